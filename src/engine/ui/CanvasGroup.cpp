/*
 * Answers how the canvas groups on an object and its ancestors affect it. Each query walks up the
 * parents through ForEachGroup and computes its result afresh, so nothing is cached.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Fields.h"

namespace Pelmora {
namespace {

// Visits the enabled groups that bear on `object`, nearest first, while `visit` returns true.
template <class Visit>
void ForEachGroup(const SceneObject& object, Visit visit) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        const CanvasGroup* group = at->Find<CanvasGroup>();
        // A disabled group is passed over whole, so its `ignoreParentGroups` does not end the walk
        // either.
        if (!group || !group->IsEnabled()) continue;
        // The group is visited before its flag is tested, so a group that ignores its parents
        // still counts itself. Alphas of 0.5 inside 0.8 give 0.4, but 0.5 if the inner group
        // ignores the outer.
        if (!visit(*group) || group->ignoreParentGroups) return;
    }
}

}  // namespace

void CanvasGroup::Bind(Fields& fields) {
    PELMORA_BIND(fields, alpha, interactable, blocksRaycasts, ignoreParentGroups);
}

float CanvasGroup::AlphaOf(const SceneObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&alpha](const CanvasGroup& group) {
        alpha *= Clamp01(group.alpha);
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    bool allowed = true;
    // The lambda returns the value it assigns, so the first group that forbids interaction ends
    // the walk with false.
    ForEachGroup(object, [&allowed](const CanvasGroup& group) { return allowed = group.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsTouches(const SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&allowed](const CanvasGroup& group) { return allowed = group.blocksRaycasts; });
    return allowed;
}

}  // namespace Pelmora
