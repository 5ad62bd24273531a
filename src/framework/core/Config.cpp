#include "framework/core/Config.h"

namespace Ambrel::Config {

void ConfigNode::NotifyExternallyUpdated() {
    OnContentExternallyUpdated();
    UpdatedExternally.Raise();
}

void Config::Update(const PropertyTree& patch) {
    PropertyTree::Update(patch);
    std::erase_if(views, [](const auto& entry) { return entry.second.object.expired(); });
    for (const auto& [key, child] : patch.PropertyTrees()) {
        const auto subtree = GetPropertyTree(key);
        if (!subtree) continue;
        const auto view = views.find(subtree.get());
        // The patch function is copied: a view's handlers may ask for further views.
        if (view != views.end()) {
            const auto patchView = view->second.patch;
            patchView(*child);
        }
    }
}

}  // namespace Ambrel::Config
