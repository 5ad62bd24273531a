#pragma once

#include "engine/core/Math.h"

// The surface that the game shows on, whether or not anything draws it. Screen points are pixels from its lower left.
namespace Pelmora::Display {

Vec2 Size();

// Told by the host.
void SetSize(int width, int height);

bool IsCursorVisible();
void SetCursorVisible(bool visible);

}  // namespace Pelmora::Display
