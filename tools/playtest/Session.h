#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/host/LaunchOptions.h"
#include "engine/io/Json.h"
#include "playtest/ScriptLine.h"

namespace Pelmora {
class OffscreenContext;
class SceneObject;
}  // namespace Pelmora

namespace Pelmora::Playtest {

// A command that cannot be carried out. Its text says why, for standard error.
class CommandFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SessionOptions {
    LaunchOptions launch;
    int framesPerSecond = 60;
    std::uint64_t seed = 1;
};

// The real game on a virtual clock, played one script command at a time. It boots at the first command that is not
// `store`, and quits in the ordinary way when it is destroyed.
class Session {
public:
    explicit Session(SessionOptions options);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    // Throws CommandFailed.
    void Run(const ScriptLine& line);

    // Whether the game has asked to end.
    bool IsOver() const;

private:
    using Command = void (Session::*)(const std::vector<std::string>&);
    static const std::map<std::string, Command>& Commands();

    void Boot();
    void RunFrame();
    void RunFor(double seconds);
    Json State() const;
    // Runs frames until `done` holds, for `seconds` of the virtual clock at most; says whether it came to hold.
    bool RunUntil(double seconds, const std::function<bool()>& done);

    // The finger: down and up a frame apart, or held down until let go.
    void TouchAt(Vec2 point);
    void TapControl(const SceneObject& control);
    void PutFingerDown(Vec2 point);
    void LiftFinger();
    Vec2 Course() const;

    void Store(const std::vector<std::string>& arguments);
    void Wait(const std::vector<std::string>& arguments);
    void WaitReal(const std::vector<std::string>& arguments);
    void Until(const std::vector<std::string>& arguments);
    void Expect(const std::vector<std::string>& arguments);
    void Tap(const std::vector<std::string>& arguments);
    void Press(const std::vector<std::string>& arguments);
    void Release(const std::vector<std::string>& arguments);
    void KeyCommand(const std::vector<std::string>& arguments);
    void Type(const std::vector<std::string>& arguments);
    void Background(const std::vector<std::string>& arguments);
    void Screenshot(const std::vector<std::string>& arguments);
    void PrintState(const std::vector<std::string>& arguments);
    void Menu(const std::vector<std::string>& arguments);
    void Drive(const std::vector<std::string>& arguments);
    void Monkey(const std::vector<std::string>& arguments);

    // One step of the way back to the menu.
    void StepTowardsMenu();
    // Taps the first of the named controls that the player can tap; says whether there was one.
    bool TapFirstOf(std::span<const std::string_view> names);
    // One random touch, drag, key, pause or wait.
    void MonkeyStep();

    SessionOptions options;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<OffscreenContext> pictures;
    bool booted = false;
    bool fingerDown = false;
    RandomGenerator monkeyChances;  // apart from the game's, so that the game's chances stay as its seed makes them
};

}  // namespace Pelmora::Playtest
