/*
 * Answers questions about what is on screen from the interface system's draw list and the screen
 * bounds of graphics. Touch queries go through RaycastTop, while visibility and text queries test
 * each draw item with Shows. The two can differ, since a fully faded graphic shows nothing yet may
 * still take touches.
 */
#include "engine/ui/Interface.h"

#include "engine/core/Display.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/ScrollRect.h"

namespace Pelmora::Interface {
namespace {

// Whether the item shows anything on screen.
bool Shows(const UiDrawItem& item) {
    if (!item.drawn || item.groupAlpha * item.graphic->DrawnColor().a <= 0) return false;
    Rect area = ScreenSpace::Bounds(item.graphic->GetRect());
    Rect seen{Vec2(0), Display::Size()};
    // The clip narrows the screen's area, so an item must overlap both at once; merely touching an
    // edge leaves no area and does not count.
    if (item.clip) seen = {glm::max(seen.min, item.clip->min), glm::min(seen.max, item.clip->max)};
    area = {glm::max(area.min, seen.min), glm::min(area.max, seen.max)};
    return area.max.x > area.min.x && area.max.y > area.min.y;
}

}  // namespace

void SetInlineSprites(const std::string& set, std::vector<SharedSprite> icons) {
    Runtime::Get<InterfaceSystem>().Resources().SetInlineSprites(set, std::move(icons));
}

SceneObject* ObjectAt(Vec2 screenPoint) {
    Graphic* top = RaycastTop(Runtime::Get<InterfaceSystem>().DrawList(), screenPoint);
    return top ? &top->Object() : nullptr;
}

bool IsVisible(const SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return false;
    for (const UiDrawItem& item : Runtime::Get<InterfaceSystem>().DrawList()) {
        if (item.graphic->Object().IsWithin(object) && Shows(item)) return true;
    }
    return false;
}

bool IsReachable(const SceneObject& object) {
    // Tests one point alone: an object whose middle is covered is not reachable, even if its edges
    // are free.
    const SceneObject* hit = ObjectAt(ScreenCenter(object));
    return hit && hit->IsWithin(object);
}

void ScrollIntoView(const SceneObject& object) {
    const RectTransform* rect = object.FindRect();
    if (!rect) return;
    // The walk starts at the parent, so a scroll view given as the object does not scroll itself.
    // Inner views go first because their scrolling moves the object, and the outer ones must then
    // work from its new place.
    for (SceneObject* at = object.Parent(); at; at = at->Parent()) {
        if (auto* scroll = at->Find<ScrollRect>(); scroll && scroll->IsRunning()) scroll->BringIntoView(*rect);
    }
}

Vec2 ScreenCenter(const SceneObject& object) {
    const RectTransform* rect = object.FindRect();
    // An object without a rectangle gives (0, 0), the lower left corner of the screen.
    return rect ? ScreenSpace::Bounds(*rect).Center() : Vec2(0);
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const UiDrawItem& item : Runtime::Get<InterfaceSystem>().DrawList()) {
        if (!Shows(item)) continue;
        const std::string text = item.graphic->VisibleText();
        if (!text.empty()) texts.push_back(text);
    }
    return texts;
}

}  // namespace Pelmora::Interface
