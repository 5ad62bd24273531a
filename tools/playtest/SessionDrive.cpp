// One run played as a player would: a tap on the start, then the finger on the course in one of three styles.

#include "engine/core/Format.h"
#include "playtest/Controls.h"
#include "playtest/DiveWindow.h"
#include "playtest/GameState.h"
#include "playtest/Session.h"
#include "ui/game/tutorial/TutorialManager.h"

namespace Pelmora::Playtest {

namespace {

constexpr double driveSeconds = 180;  // of the virtual clock, before a run counts as stuck
// How far into the dive window a skilled player presses: past the point that grades Perfect, short of the end.
constexpr float perfectPressFill = 0.92f;

enum class Style { Skilled, Hold, Idle };

using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

TutorialStep TutorialStepShown() {
    return TutorialManager::instance ? TutorialManager::instance->currentTutorialStep : TutorialStep::None;
}

Style StyleNamed(const std::vector<std::string>& arguments) {
    if (arguments.size() == 1) {
        if (arguments[0] == "skilled") return Style::Skilled;
        if (arguments[0] == "hold") return Style::Hold;
        if (arguments[0] == "idle") return Style::Idle;
    }
    throw CommandFailed("drive takes skilled, hold or idle");
}

}  // namespace

void Session::Drive(const std::vector<std::string>& arguments) {
    const Style style = StyleNamed(arguments);
    if (!MenuStandsIdle()) throw CommandFailed("drive starts from the idle menu (run menu first)");
    const DiveWindow window;
    TapControl(*FindControl("buttonStartGame"));

    bool leftMenu = false;
    bool dived = false;
    const bool ended = RunUntil(driveSeconds, [&] {
        if (ResultStands() || (leftMenu && MenuStandsIdle())) return true;
        leftMenu |= !MenuStandsIdle();
        // A tutorial step waits for its own touch: the finger lifted for "release", a fresh press for the others.
        if (const TutorialStep step = TutorialStepShown(); step != TutorialStep::None && style != Style::Idle) {
            if (fingerDown) {
                LiftFinger();
            } else if (step != TutorialStep::ReleaseFinger) {
                PutFingerDown(Course());
            }
            return false;
        }
        // The skilled player lets go as the ring comes up and presses again at its perfect point, then holds on to
        // boost; the others hold from start to end, or never touch.
        bool hold = style != Style::Idle;
        if (const auto fill = window.Fill(); style == Style::Skilled && fill && !dived) {
            dived = *fill >= perfectPressFill;
            hold = dived;
        }
        if (hold && !fingerDown) PutFingerDown(Course());
        if (!hold) LiftFinger();
        return false;
    });
    LiftFinger();
    RunFrame();
    if (!ended) throw CommandFailed(Format("the run did not end within {} s: {}", driveSeconds, WhereThePlayerIs()));
}

}  // namespace Pelmora::Playtest
