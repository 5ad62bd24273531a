#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Pelmora {

// Writes each thing that happens to it into a journal as "object.event", and then runs `react`, so that a test can act
// from inside any callback.
class Recorder : public Component {
public:
    explicit Recorder(std::vector<std::string>& journal) : journal(journal) {}

    std::function<void(std::string_view event)> react;

    void Note(std::string_view event) {
        journal.push_back(Object().name + "." + std::string(event));
        if (react) react(event);
    }

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnQuit() override { Note("quit"); }

private:
    std::vector<std::string>& journal;
};

}  // namespace Pelmora
