#include "engine/core/Display.h"

#include "engine/core/Runtime.h"

namespace Pelmora::Display {
namespace {

struct Surface : System {
    // A phone held upright, until the host says otherwise; in pixels.
    Vec2 size{540, 960};
    bool cursorVisible = true;
};

Surface& TheSurface() {
    return Runtime::Get<Surface>();
}

}  // namespace

Vec2 Size() {
    return TheSurface().size;
}

void SetSize(int width, int height) {
    TheSurface().size = Vec2(width, height);
}

bool IsCursorVisible() {
    return TheSurface().cursorVisible;
}

void SetCursorVisible(bool visible) {
    TheSurface().cursorVisible = visible;
}

}  // namespace Pelmora::Display
