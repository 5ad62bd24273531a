#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Pelmora {

enum class Key { Escape, Return, Backspace, Delete, Left, Right, Home, End, A, B, M, N };

// The one finger, or the mouse standing in for it. It goes down and up in different frames, however quick the tap.
struct PointerState {
    Vec2 position;  // a screen point
    bool held = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
    float wheel = 0;        // notches this frame, positive away from the player
};

// What the player does in this frame.
namespace Input {

// The finger and the keys as the game sees them: idle while a system dialog has captured the input.
PointerState Pointer();
bool WasPressed(Key key);

// The same whoever has captured the input; for the interface and for the dialogs themselves.
PointerState RawPointer();
bool WasPressedRaw(Key key);

// A developer's shortcut: only under --developer, and never while text is being typed.
bool WasDeveloperKeyPressed(Key key);

// Keeps the input from the game until `owner` releases it or is destroyed.
void Capture(const Tracked& owner);
void ReleaseCapture(const Tracked& owner);

// While a text field has the focus, the host offers a keyboard and delivers what is typed.
void SetTextInputActive(bool active);
bool IsTextInputActive();
const std::string& TypedText();

}  // namespace Input

// How a host delivers device events. They take effect at the start of the next frame.
namespace InputFeed {

void PointerDown(Vec2 position);
void PointerMove(Vec2 position);
void PointerUp(Vec2 position);
void Wheel(float notches);
void KeyDown(Key key);
void Text(const std::string& utf8);

}  // namespace InputFeed

}  // namespace Pelmora
