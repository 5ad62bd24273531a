// Random play from the seed, to shake out what no script thinks of.

#include "engine/core/Display.h"
#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/ui/Interface.h"
#include "playtest/Controls.h"
#include "playtest/Session.h"
#include "ui/toolkit/PanelsManager.h"

namespace Pelmora::Playtest {

namespace {

// The shares of each kind of step, in the order MonkeyStep draws them.
constexpr float controlShare = 0.6f;
constexpr float pointShare = 0.1f;
constexpr float dragShare = 0.1f;
constexpr float keyShare = 0.1f;
constexpr float pauseShare = 0.05f;  // the rest is waiting

constexpr int dragFrames = 12;
constexpr float longestWait = 2;    // s
constexpr float longestPause = 30;  // s away from the game

// The back key, except where a second one would quit the game: on the game screen with no popup open.
Key SafeKey(RandomGenerator& chances) {
    const auto* navigator = TamblinUi::PanelsManager::instance.Get();
    const bool couldQuit = !navigator || (navigator->currentScreen == TamblinUi::Screen::Game &&
                                          navigator->currentPopup == TamblinUi::Popup::None);
    return !couldQuit && chances.Chance(0.5f) ? Key::Escape : Key::Return;
}

}  // namespace

void Session::MonkeyStep() {
    const Vec2 size = Display::Size();
    const auto anywhere = [&] { return Vec2{monkeyChances.Range(0.0f, size.x), monkeyChances.Range(0.0f, size.y)}; };
    float draw = monkeyChances.Range(0.0f, 1.0f);
    if ((draw -= controlShare) < 0) {
        const auto controls = TappableControls();
        TouchAt(controls.empty()
                    ? anywhere()
                    : Interface::ScreenCenter(*controls[std::size_t(monkeyChances.Range(0, int(controls.size())))]));
    } else if ((draw -= pointShare) < 0) {
        TouchAt(anywhere());
    } else if ((draw -= dragShare) < 0) {
        const Vec2 from = anywhere();
        const Vec2 to = anywhere();
        InputFeed::PointerDown(from);
        RunFrame();
        for (int frame = 1; frame <= dragFrames; ++frame) {
            InputFeed::PointerMove(from + (to - from) * (float(frame) / dragFrames));
            RunFrame();
        }
        InputFeed::PointerUp(to);
        RunFrame();
    } else if ((draw -= keyShare) < 0) {
        InputFeed::KeyDown(SafeKey(monkeyChances));
        RunFrame();
    } else if ((draw -= pauseShare) < 0) {
        Background({Format("{}", monkeyChances.Range(0.0f, longestPause))});
    } else {
        RunFor(monkeyChances.Range(0.0f, longestWait));
    }
}

void Session::Monkey(const std::vector<std::string>& arguments) {
    const auto steps = arguments.size() == 1 ? ParseInt(arguments[0]) : std::nullopt;
    if (!steps || *steps < 0) throw CommandFailed("monkey takes a number of steps");
    LiftFinger();
    for (long step = 1; step <= *steps; ++step) {
        MonkeyStep();
        if (IsOver()) throw CommandFailed(Format("the game quit at the monkey's step {}", step));
    }
}

}  // namespace Pelmora::Playtest
