/*
 * Finds the graphics under a screen point by walking the draw list backwards, because what is
 * drawn last lies on top. Both searches share one test, so the single hit is also the first of the
 * full list.
 */
#include "engine/ui/Raycast.h"

#include "engine/ui/Graphic.h"

namespace Pelmora {
namespace {

// An item without a clip is limited only by its graphic's own shape.
bool Takes(const UiDrawItem& item, Vec2 point) {
    return item.graphic->raycastTarget && item.touchable && (!item.clip || item.clip->Contains(point)) &&
           item.graphic->Contains(point);
}

}  // namespace

std::vector<Graphic*> RaycastAll(const std::vector<UiDrawItem>& drawList, Vec2 screenPoint) {
    std::vector<Graphic*> hits;
    for (auto item = drawList.rbegin(); item != drawList.rend(); ++item) {
        if (Takes(*item, screenPoint)) hits.push_back(item->graphic);
    }
    return hits;
}

Graphic* RaycastTop(const std::vector<UiDrawItem>& drawList, Vec2 screenPoint) {
    for (auto item = drawList.rbegin(); item != drawList.rend(); ++item) {
        if (Takes(*item, screenPoint)) return item->graphic;
    }
    return nullptr;
}

}  // namespace Pelmora
