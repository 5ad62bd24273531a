/*
 * Queues what the host delivers and turns it into one steady picture of the input for each frame.
 * The InputFeed functions append to `pending`, Latch empties the queue into the public fields in
 * the Input phase, and the Input functions read those fields until the next latch. Capturers do
 * not change what is latched; they only decide whether Pointer and WasPressed show it.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <variant>
#include <vector>

#include "engine/core/Runtime.h"

namespace Pelmora {
namespace {

struct PointerEvent {
    enum class Kind { Down, Move, Up } kind;
    Vec2 position;
};
struct WheelEvent {
    float notches;
};
struct KeyEvent {
    Key key;
};
struct TextEvent {
    std::string utf8;
};
using DeviceEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent>;

// What the host delivered, latched at the start of each frame.
class InputState : public System {
public:
    void Run(FramePhase phase) override {
        if (phase == FramePhase::Input) Latch();
    }

    // Takes no lock, so events must come from the thread that runs the frames.
    void Deliver(DeviceEvent event) { pending.push_back(std::move(event)); }

    // A reference that tests false no longer counts, so an owner that was destroyed without
    // releasing does not block the game.
    bool IsCaptured() const {
        return std::ranges::any_of(capturers, [](const auto& capturer) { return bool(capturer); });
    }

    void Capture(const Tracked& owner) {
        std::erase_if(capturers, [](const auto& capturer) { return !capturer; });
        // An owner is listed once however often it captures, so a single release is enough.
        // Several owners may hold the input at once, and it stays captured until the last has
        // gone.
        if (std::ranges::find(capturers, &owner) == capturers.end()) capturers.emplace_back(&owner);
    }

    void ReleaseCapture(const Tracked& owner) {
        std::erase_if(capturers, [&](const auto& capturer) { return !capturer || capturer == &owner; });
    }

    PointerState pointer;
    // A set, so a key that came twice in one frame counts as one press.
    std::set<Key> pressedKeys;
    std::string typedText;
    bool textInputActive = false;

private:
    // Takes the events in the order they came. A press and a release that came together are kept a frame apart,
    // so that the game sees the finger down for at least one frame however quick the tap.
    void Latch() {
        // These last for one frame and are cleared first. The position and `held` carry over until
        // an event changes them.
        pointer.pressed = false;
        pointer.released = false;
        pointer.wheel = 0;
        pressedKeys.clear();
        typedText.clear();
        while (!pending.empty()) {
            // The event stays at the front, and whatever is behind it waits too, which keeps the
            // order. If Down, Up and a key arrive together, the first frame sees the press, and
            // the second sees the release and the key.
            if (const auto* event = std::get_if<PointerEvent>(&pending.front()); event && !TakePointer(*event)) break;
            if (const auto* event = std::get_if<WheelEvent>(&pending.front())) pointer.wheel += event->notches;
            if (const auto* event = std::get_if<KeyEvent>(&pending.front())) pressedKeys.insert(event->key);
            if (const auto* event = std::get_if<TextEvent>(&pending.front())) typedText += event->utf8;
            pending.pop_front();
        }
    }

    // False when the event must wait for the next frame.
    bool TakePointer(const PointerEvent& event) {
        using enum PointerEvent::Kind;
        // Moves are taken at any time. A second press or release waits once this frame has one, so
        // a quick double tap spreads over four frames.
        if (event.kind != Move && (pointer.pressed || pointer.released)) return false;
        pointer.position = event.position;
        // A Down while already held, or an Up while not, only moves the position, so presses and
        // releases alternate.
        if (event.kind == Down && !pointer.held) {
            pointer.held = true;
            pointer.pressed = true;
        }
        if (event.kind == Up && pointer.held) {
            pointer.held = false;
            pointer.released = true;
        }
        return true;
    }

    std::deque<DeviceEvent> pending;
    std::vector<Ref<const Tracked>> capturers;
};

InputState& State() {
    return Runtime::Get<InputState>();
}

}  // namespace

namespace Input {

PointerState Pointer() {
    const auto& state = State();
    if (!state.IsCaptured()) return state.pointer;
    // The game still learns where the pointer is, but the other fields take their defaults: not
    // held, not pressed, not released, no wheel.
    return {.position = state.pointer.position};
}

bool WasPressed(Key key) {
    return !State().IsCaptured() && WasPressedRaw(key);
}

PointerState RawPointer() {
    return State().pointer;
}

bool WasPressedRaw(Key key) {
    return State().pressedKeys.contains(key);
}

bool WasDeveloperKeyPressed(Key key) {
    // Goes through WasPressed, so a capture silences the shortcuts too.
    return Runtime::Current().Options().developer && !IsTextInputActive() && WasPressed(key);
}

void Capture(const Tracked& owner) {
    State().Capture(owner);
}

void ReleaseCapture(const Tracked& owner) {
    State().ReleaseCapture(owner);
}

void SetTextInputActive(bool active) {
    State().textInputActive = active;
}

bool IsTextInputActive() {
    return State().textInputActive;
}

// A capture does not hold this back. The reference is to the live field, whose text is replaced at
// the next latch.
const std::string& TypedText() {
    return State().typedText;
}

}  // namespace Input

namespace InputFeed {

void PointerDown(Vec2 position) {
    State().Deliver(PointerEvent{PointerEvent::Kind::Down, position});
}

void PointerMove(Vec2 position) {
    State().Deliver(PointerEvent{PointerEvent::Kind::Move, position});
}

void PointerUp(Vec2 position) {
    State().Deliver(PointerEvent{PointerEvent::Kind::Up, position});
}

void Wheel(float notches) {
    State().Deliver(WheelEvent{notches});
}

void KeyDown(Key key) {
    State().Deliver(KeyEvent{key});
}

void Text(const std::string& utf8) {
    State().Deliver(TextEvent{utf8});
}

}  // namespace InputFeed

}  // namespace Pelmora
