#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "framework/core/Json.h"
#include "framework/core/PropertyTree.h"

namespace Ambrel::Config {

// The base of every configuration node: a typed view of one subtree of the configuration. A remote patch that
// reaches the subtree updates the view in place and then raises UpdatedExternally.
class ConfigNode {
public:
    virtual ~ConfigNode() = default;

    // Whether patches may change this view in place.
    virtual bool WantsExternalUpdates() const { return true; }
    // Repairs values of an older form; true when something changed.
    virtual bool Validate() { return false; }
    virtual bool IsValid() const { return true; }

    // Runs OnContentExternallyUpdated, then raises UpdatedExternally.
    void NotifyExternallyUpdated();

    Pelmora::Event<> UpdatedExternally;

protected:
    virtual void OnContentExternallyUpdated() {}
};

// The "diagnostics" node; its subtree is also what failure reporting follows.
struct DiagnosticsConfig : ConfigNode {
    bool throwExceptions = true;

    template <class Fields>
    void Describe(Fields& fields) {
        fields("throwExceptions", throwExceptions);
    }
};

// The whole configuration: one tree, and the typed views already handed out, each made once per subtree.
class Config : public PropertyTree {
public:
    // Takes over the entries of a parsed tree.
    explicit Config(PropertyTree& parsed) { TakeContents(parsed); }
    Config() = default;

    // The subtree at `key` as a T, made once and shared while anyone holds it; defaults when the key is absent.
    template <class T>
    std::shared_ptr<T> GetDeserializedPropertyTree(std::string_view key) {
        const auto subtree = GetPropertyTree(key);
        if (!subtree) {
            Log::InfoFormat("Could not find property tree data under {0}. Defaulting values!", key);
            return std::make_shared<T>();
        }
        View& view = views[subtree.get()];
        if (view.tree.lock() != subtree) view = View{};
        if (auto alive = view.object.lock()) {
            if (view.type == typeid(T)) return std::static_pointer_cast<T>(alive);
            Log::ErrorFormat(
                "Requested property tree as type '{0}' is incompatible with instance cache (type '{1}'). This error "
                "might be caused because an incorrect type or property tree key was selected for getting a "
                "deserialized property tree from Config.",
                typeid(T).name(), view.type.name());
        }
        auto made = std::make_shared<T>(Serialization::Json::Json::DeserializeFromPropertyTree<T>(*subtree));
        view.object = made;
        view.tree = subtree;
        view.type = typeid(T);
        view.patch = [weak = std::weak_ptr<T>(made)](const PropertyTree& patch) {
            const auto target = weak.lock();
            if (!target) return;
            if constexpr (std::derived_from<T, ConfigNode>) {
                if (!target->WantsExternalUpdates()) return;
            }
            Serialization::Json::Json::UpdateFromPropertyTree(patch, *target);
            if constexpr (std::derived_from<T, ConfigNode>) target->NotifyExternallyUpdated();
        };
        return made;
    }

    // Merges the patch, then updates in place the views of the subtrees that it reached.
    void Update(const PropertyTree& patch) override;

private:
    struct View {
        std::weak_ptr<void> object;
        std::weak_ptr<PropertyTree> tree;  // the subtree it was made from, lest another take its place
        std::type_index type = typeid(void);
        std::function<void(const PropertyTree&)> patch;
    };

    std::map<const PropertyTree*, View> views;
};

}  // namespace Ambrel::Config
