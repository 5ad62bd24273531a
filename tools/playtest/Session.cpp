/*
 * Carries out script commands against a headless runtime whose clock moves a fixed step with each
 * frame. Run looks the command up in a table, boots the game unless the command is store, and
 * calls the matching member function. Commands that act on the game feed input or change the
 * runtime's state and then run frames so that the game can respond; until, expect and state look
 * at a JSON snapshot instead. A command that cannot be carried out throws CommandFailed with a
 * message for the script's author.
 */
#include "playtest/Session.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "app/Registry.h"
#include "engine/core/Display.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/io/StoredSettings.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsContext.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Interface.h"
#include "playtest/Controls.h"
#include "playtest/GameState.h"
#include "playtest/StateQuery.h"

namespace Pelmora::Playtest {

namespace {

// Seconds on the virtual clock, used when until is given no limit of its own.
constexpr double defaultUntilSeconds = 120;

// A missing argument, text that is no number and a negative number all end in the same error; zero
// is accepted.
double SecondsArgument(const std::vector<std::string>& arguments, std::size_t index) {
    const auto seconds = index < arguments.size() ? ParseDouble(arguments[index]) : std::nullopt;
    if (!seconds || *seconds < 0) throw CommandFailed("expected a number of seconds");
    return *seconds;
}

void ExpectCount(const std::vector<std::string>& arguments, std::size_t least, std::size_t most) {
    if (arguments.size() < least || arguments.size() > most) {
        throw CommandFailed(least == most ? Format("expected {} arguments", least)
                                          : Format("expected {} to {} arguments", least, most));
    }
}

}  // namespace

// In here the bare name options means the parameter, which has been moved from, so the member is
// read through this.
Session::Session(SessionOptions options) : options(std::move(options)), monkeyChances(this->options.seed) {
    const LaunchOptions& launch = this->options.launch;
    runtime = std::make_unique<Runtime>(RuntimeOptions{
        .dataFolder = launch.dataFolder, .seed = this->options.seed, .developer = launch.developer, .headless = true});
    Display::SetSize(launch.width, launch.height);
}

Session::~Session() {
    // Pictures belong to the context, which must outlive the runtime's device copies.
    runtime.reset();
    pictures.reset();
}

// Built on the first call and shared by all sessions, which works because the entries are pointers
// to members and not bound to one session.
const std::map<std::string, Session::Command>& Session::Commands() {
    static const std::map<std::string, Command> commands = {
        {"store", &Session::Store},
        {"wait", &Session::Wait},
        {"wait-real", &Session::WaitReal},
        {"until", &Session::Until},
        {"tap", &Session::Tap},
        {"expect", &Session::Expect},
        {"press", &Session::Press},
        {"release", &Session::Release},
        {"key", &Session::KeyCommand},
        {"type", &Session::Type},
        {"background", &Session::Background},
        {"screenshot", &Session::Screenshot},
        {"state", &Session::PrintState},
        {"menu", &Session::Menu},
        {"drive", &Session::Drive},
        {"monkey", &Session::Monkey},
    };
    return commands;
}

void Session::Run(const ScriptLine& line) {
    const auto found = Commands().find(line.command);
    // An unknown name fails before the boot, so a typing mistake does not start the game.
    if (found == Commands().end()) throw CommandFailed(Format("there is no command \"{}\"", line.command));
    // Store must not boot the game, since it refuses to run once the game has booted. Any other
    // command boots it, even if it then fails on its arguments.
    if (line.command != "store") Boot();
    (this->*found->second)(line.arguments);
}

bool Session::IsOver() const {
    return runtime->IsQuitRequested();
}

void Session::Boot() {
    if (booted) return;
    // Set before the start, so a start that throws is not tried a second time by a later command.
    booted = true;
    StartGame();
    RunFrame();
}

void Session::RunFrame() {
    // The step depends only on the frame rate and not on how long the frame takes to compute: at
    // 60 frames a second the game sees 1/60 s each time.
    runtime->RunFrame(1.0 / options.framesPerSecond);
}

void Session::RunFor(double seconds) {
    // Rounds to the nearest whole frame: at 60 frames a second 0.5 s gives 30 frames, 0.01 s gives
    // one and 0.005 s gives none. A quit request ends the wait early.
    const long frames = std::lround(seconds * options.framesPerSecond);
    for (long frame = 0; frame < frames && !IsOver(); ++frame) RunFrame();
}

bool Session::RunUntil(double seconds, const std::function<bool()>& done) {
    const auto frames = static_cast<long>(seconds * options.framesPerSecond);
    for (long frame = 0; frame <= frames; ++frame) {
        // Tested before a frame is run, so a condition that already holds costs no game time and a
        // limit of zero still gets one test. It also comes before the quit check, so a condition
        // met by the frame that quits counts as success.
        if (done()) return true;
        if (IsOver()) return false;
        RunFrame();
    }
    return false;
}

// Down and up are fed in separate frames, so the game gets a frame with the finger held before it
// is lifted. A tap therefore takes two frames of game time.
void Session::TouchAt(Vec2 point) {
    InputFeed::PointerDown(point);
    RunFrame();
    InputFeed::PointerUp(point);
    RunFrame();
}

void Session::TapControl(const SceneObject& control) {
    TouchAt(Interface::ScreenCenter(control));
}

// Only feeds the touch and remembers it; the caller has to run the frame in which the game sees
// it.
void Session::PutFingerDown(Vec2 point) {
    InputFeed::PointerDown(point);
    fingerDown = true;
}

void Session::LiftFinger() {
    // Makes a second call harmless: without a finger down no release is fed. The Release command,
    // in contrast, feeds one whatever the flag says.
    if (!fingerDown) return;
    InputFeed::PointerUp(Input::RawPointer().position);
    fingerDown = false;
}

Vec2 Session::Course() const {
    const auto point = CoursePoint();
    if (!point) {
        // Looked up only for the message, to tell the script's author what is in the way.
        const SceneObject* middle = Interface::ObjectAt(Display::Size() * 0.5f);
        throw CommandFailed(Format("controls cover all of the screen, with no course left to touch ({} at the middle)",
                                   middle ? middle->name : "nothing"));
    }
    return *point;
}

// Builds a complete snapshot at each call, so a caller that waits for a change has to call again
// after each frame.
Json Session::State() const {
    Json state = Json::Object{};
    AddGameFields(state);
    Json scenes = Json::Array{};
    for (const std::string& name : Scenes::LoadedNames()) scenes.Append(name);
    state.Set("scenes", std::move(scenes));
    Json texts = Json::Array{};
    for (const std::string& text : Interface::VisibleTexts()) texts.Append(text);
    state.Set("texts", std::move(texts));
    state.Set("objects", Scenes::ObjectCount());
    state.Set("tweens", Tweens::Count());
    return state;
}

void Session::Store(const std::vector<std::string>& arguments) {
    ExpectCount(arguments, 3, 3);
    // Settings are put in place ahead of StartGame, so that the game starts with them.
    if (booted) throw CommandFailed("store comes before the game boots");
    const std::string& key = arguments[0];
    const std::string& kind = arguments[1];
    const std::string& value = arguments[2];
    if (kind == "int") {
        const auto number = ParseInt(value);
        if (!number) throw CommandFailed(Format("\"{}\" is not an int", value));
        StoredSettings::SetInt(key, *number);
    } else if (kind == "float") {
        const auto number = ParseDouble(value);
        if (!number) throw CommandFailed(Format("\"{}\" is not a float", value));
        StoredSettings::SetFloat(key, float(*number));
    } else if (kind == "text") {
        StoredSettings::SetText(key, value);
    } else {
        throw CommandFailed("store takes int, float or text");
    }
}

void Session::Wait(const std::vector<std::string>& arguments) {
    ExpectCount(arguments, 1, 1);
    RunFor(SecondsArgument(arguments, 0));
}

void Session::WaitReal(const std::vector<std::string>& arguments) {
    ExpectCount(arguments, 1, 1);
    using Clock = std::chrono::steady_clock;
    // Paces the frames by the real clock, while the game still gets its fixed step.
    const auto frame = std::chrono::duration<double>(1.0 / options.framesPerSecond);
    const auto end = Clock::now() + std::chrono::duration<double>(SecondsArgument(arguments, 0));
    while (Clock::now() < end && !IsOver()) {
        // Taken before the frame runs, so the frame's own cost is part of its step: at 50 frames a
        // second a frame that takes 5 ms is followed by a sleep of about 15 ms. A frame that
        // overruns its 20 ms is followed by no sleep.
        const auto next = Clock::now() + frame;
        RunFrame();
        std::this_thread::sleep_until(next);
    }
}

void Session::Until(const std::vector<std::string>& arguments) {
    ExpectCount(arguments, 2, 3);
    const double limit = arguments.size() == 3 ? SecondsArgument(arguments, 2) : defaultUntilSeconds;
    if (RunUntil(limit, [&] { return FieldMatches(FieldAt(State(), arguments[0]), arguments[1]); })) return;
    // The field is read again here, so the message shows its value after the last frame.
    throw CommandFailed(Format("{} did not become {} within {} s: it is {}", arguments[0], arguments[1], limit,
                               FieldAt(State(), arguments[0]).Dump()));
}

void Session::Expect(const std::vector<std::string>& arguments) {
    ExpectCount(arguments, 2, 2);
    // Held in a local because field is a reference that may point into it and is used again in the
    // message.
    const Json state = State();
    const Json& field = FieldAt(state, arguments[0]);
    if (!FieldMatches(field, arguments[1])) {
        throw CommandFailed(Format("{} is {}, not {}", arguments[0], field.Dump(), arguments[1]));
    }
}

void Session::Tap(const std::vector<std::string>& arguments) {
    ExpectCount(arguments, 1, 1);
    SceneObject* control = FindControl(arguments[0]);
    if (!control) throw CommandFailed(Format("there is no control {}", arguments[0]));
    // A control outside the visible part of a list is scrolled to first. The frame lets the new
    // position take effect before visibility is asked again below.
    if (!Interface::IsVisible(*control)) {
        Interface::ScrollIntoView(*control);
        RunFrame();
    }
    if (!Interface::IsVisible(*control)) throw CommandFailed(Format("{} is not visible", arguments[0]));
    if (!Interface::IsReachable(*control)) {
        const SceneObject* cover = Interface::ObjectAt(Interface::ScreenCenter(*control));
        throw CommandFailed(
            Format("{} is covered by {}", arguments[0], cover ? cover->name : "nothing that can be touched"));
    }
    TapControl(*control);
}

void Session::Press(const std::vector<std::string>& arguments) {
    ExpectCount(arguments, 0, 0);
    // Course throws before anything is fed, so a failed press leaves no finger down. After a
    // successful one the finger stays down through the following commands until it is lifted.
    PutFingerDown(Course());
    RunFrame();
}

void Session::Release(const std::vector<std::string>& arguments) {
    ExpectCount(arguments, 0, 0);
    InputFeed::PointerUp(Input::RawPointer().position);
    fingerDown = false;
    RunFrame();
}

void Session::KeyCommand(const std::vector<std::string>& arguments) {
    ExpectCount(arguments, 1, 1);
    const auto key = EnumFromName<Key>(arguments[0]);
    if (!key) throw CommandFailed(Format("there is no key \"{}\"", arguments[0]));
    InputFeed::KeyDown(*key);
    RunFrame();
}

void Session::Type(const std::vector<std::string>& arguments) {
    ExpectCount(arguments, 1, 1);
    // Checked first so that text meant for a field is not fed when none is listening.
    if (!Input::IsTextInputActive()) throw CommandFailed("no text field has the focus");
    InputFeed::Text(arguments[0]);
    RunFrame();
}

void Session::Background(const std::vector<std::string>& arguments) {
    ExpectCount(arguments, 1, 1);
    // Read before the focus changes, so a bad argument does not leave the game in the background.
    const double seconds = SecondsArgument(arguments, 0);
    runtime->SetFocused(false);
    runtime->SetPaused(true);
    RunFrame();
    // The time away passes in one jump of the wall clock, without frames: an hour costs the two
    // frames here and not the 216000 that waiting would take at 60 frames a second. Pause and
    // focus are then undone in the reverse order.
    WallClock::Advance(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(seconds)));
    runtime->SetPaused(false);
    runtime->SetFocused(true);
    RunFrame();
}

void Session::Screenshot(const std::vector<std::string>& arguments) {
    ExpectCount(arguments, 1, 1);
    try {
        // The context is created for the first picture and kept for later ones, so a script
        // without screenshots never needs graphics. Failure to create it becomes an ordinary
        // command failure.
        if (!pictures) pictures = OffscreenContext::Create();
    } catch (const GraphicsError& error) {
        throw CommandFailed(error.what());
    }
    const LaunchOptions& launch = options.launch;
    if (!Graphics::Instance().Screenshot(arguments[0], launch.width, launch.height)) {
        throw CommandFailed(Format("cannot write {}", arguments[0]));
    }
}

void Session::PrintState(const std::vector<std::string>& arguments) {
    ExpectCount(arguments, 0, 0);
    std::fputs((State().Dump() + "\n").c_str(), stdout);
    // Flushed at once so that a program reading through a pipe gets the answer before it sends its
    // next command.
    std::fflush(stdout);
}

}  // namespace Pelmora::Playtest
