#include "engine/ui/UiDrawList.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScreenSpace.h"

namespace Pelmora {
namespace {

struct Walk {
    float alpha = 1;
    bool touchable = true;
    std::optional<Rect> clip;
    float clipRadius = 0;
};

class Collector {
public:
    std::vector<UiDrawItem> items;

    // The canvases that draw on their own, in the order they are found.
    std::vector<Canvas*> units;

    void Visit(SceneObject& object, Walk walk) {
        if (!object.IsActiveInHierarchy() || object.IsBeingDestroyed()) return;
        if (auto* group = object.Find<CanvasGroup>(); group && group->IsEnabled()) {
            const float alpha = Clamp01(group->alpha);
            walk.alpha = group->ignoreParentGroups ? alpha : walk.alpha * alpha;
            walk.touchable = group->blocksRaycasts && (group->ignoreParentGroups || walk.touchable);
        }
        // Only what has a rectangle can be drawn in one.
        const bool placed = object.FindRect() != nullptr;
        const Mask* mask = object.Find<Mask>();
        const bool masking = mask && mask->IsRunning() && placed;
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->IsRunning() || !placed) continue;
            items.push_back(
                {graphic, walk.alpha, walk.clip, walk.clipRadius, walk.touchable, !masking || mask->showMaskGraphic});
        }
        if (masking) {
            const Rect own = ScreenSpace::Bounds(object.GetRect());
            walk.clip = walk.clip ? Rect{glm::max(own.min, walk.clip->min), glm::min(own.max, walk.clip->max)} : own;
            // A mask clips to its image's rounded corners too.
            const auto* image = object.Find<Image>();
            const RectTransform& rect = object.GetRect();
            walk.clipRadius = image ? image->cornerRadius * Length(Vec3(rect.WorldMatrix()[0])) : 0;
        }
        for (const auto& child : object.Children()) {
            auto* canvas = child->Find<Canvas>();
            // A switched-off canvas hides what it holds; one that sorts itself draws on its own.
            if (canvas && !canvas->IsEnabled()) continue;
            if (canvas && canvas->IsRunning() && canvas->overrideSorting) {
                units.push_back(canvas);
                continue;
            }
            Visit(*child, walk);
        }
    }
};

}  // namespace

std::vector<UiDrawItem> CollectUiDrawList(const std::vector<Canvas*>& canvases) {
    Collector collector;
    for (Canvas* canvas : canvases) {
        if (canvas->IsRoot()) collector.units.push_back(canvas);
    }
    // Sorting in the end keeps the order of discovery among equals.
    std::vector<std::pair<Canvas*, std::vector<UiDrawItem>>> drawn;
    for (std::size_t index = 0; index < collector.units.size(); ++index) {
        Canvas* canvas = collector.units[index];
        collector.items.clear();
        SceneObject& object = canvas->Object();
        // The groups above a nested canvas still bear on it.
        Walk walk{object.Parent() ? CanvasGroup::AlphaOf(*object.Parent()) : 1.0f,
                  !object.Parent() || CanvasGroup::AllowsTouches(*object.Parent())};
        collector.Visit(object, walk);
        drawn.emplace_back(canvas, std::move(collector.items));
    }
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const auto& a, const auto& b) { return a.first->sortingOrder < b.first->sortingOrder; });
    std::vector<UiDrawItem> items;
    for (auto& [canvas, list] : drawn) items.insert(items.end(), list.begin(), list.end());
    return items;
}

}  // namespace Pelmora
