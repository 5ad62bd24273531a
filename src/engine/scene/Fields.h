#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/io/DataNode.h"
#include "engine/scene/SceneObject.h"

// Lists a component's fields once, under their own names:
//
//     void UIScreenGame::Bind(Fields& fields) { PELMORA_BIND(fields, buttonStartGame, textLevel, duration); }
#define PELMORA_BIND(fields, ...) (fields).BindAll(true, #__VA_ARGS__, __VA_ARGS__)

// The same for references that a layout may leave out.
#define PELMORA_BIND_OPTIONAL(fields, ...) (fields).BindAll(false, #__VA_ARGS__, __VA_ARGS__)

namespace Pelmora {

// What a layout says about one component. It is read once the layout's objects and components all exist.
//
// A value (anything with a Read function) keeps its default unless the layout gives it. A Ref names an object: "." for
// the component's own, else the nearest of that name, looked for below the own object first and then below each object
// above it; "A/B" is a B below an A. A required Ref that the layout does not mention means the object named as the
// field. A vector of Refs is an array of names. A member that no field claims is a mistake.
class Fields {
public:
    Fields(SceneObject& owner, std::vector<DataNode> layers);

    // What the layout gives under `name`, for a component that reads it in a way of its own.
    std::optional<DataNode> Find(std::string_view name);

    template <class T>
    void Bind(std::string_view name, T& field, bool /*required*/ = true) {
        if (const auto node = Find(name)) Read(*node, field);
    }

    template <class T>
    void Bind(std::string_view name, Ref<T>& field, bool required = true) {
        if (const auto node = Find(name)) {
            field = Link<T>(*node, node->As<std::string>());
        } else if (required) {
            field = Link<T>(layers.back(), name);
        }
    }

    template <class T>
    void Bind(std::string_view name, std::vector<Ref<T>>& field, bool /*required*/ = true) {
        const auto node = Find(name);
        if (!node) return;
        field.clear();
        for (const DataNode& element : node->Elements()) field.push_back(Link<T>(element, element.As<std::string>()));
    }

    template <class... Types>
    void BindAll(bool required, std::string_view names, Types&... members) {
        (Bind(TakeName(names), members, required), ...);
    }

    void RejectUnclaimed() const;

private:
    template <class T>
    T* Link(const DataNode& place, std::string_view path) const {
        SceneObject& target = Resolve(place, path);
        if constexpr (std::is_same_v<T, SceneObject>) {
            return &target;
        } else {
            T* component = target.Find<T>();
            if (!component) FailMissing(place, target, typeid(T));
            return component;
        }
    }

    static std::string_view TakeName(std::string_view& names);
    SceneObject& Resolve(const DataNode& place, std::string_view path) const;
    [[noreturn]] static void FailMissing(const DataNode& place, const SceneObject& target, const std::type_info& type);

    SceneObject& owner;
    std::vector<DataNode> layers;
    std::vector<std::string> claimed;
};

}  // namespace Pelmora
