#pragma once

#include <vector>

#include "engine/ui/UiDrawList.h"

namespace Pelmora {

class Graphic;

// The touch targets under a screen point, top first: the graphics that take touches there and that no mask or
// canvas group shuts out.
std::vector<Graphic*> RaycastAll(const std::vector<UiDrawItem>& drawList, Vec2 screenPoint);

// Only the top one, or null.
Graphic* RaycastTop(const std::vector<UiDrawItem>& drawList, Vec2 screenPoint);

}  // namespace Pelmora
