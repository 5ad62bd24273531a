/*
 * Pins down when components are told that they are created, enabled, run, disabled and destroyed,
 * and in what order. Recorders write each event as "object.event" into one shared journal, and a
 * test compares what Take returns with the expected sequence. A recorder's react function runs
 * after the entry is written, which lets tests destroy, add or switch objects from inside a
 * callback. Small components of the tests' own cover routines, events and hooks. Activity changes
 * are told at once, whereas destruction takes effect at the end of a frame, so tests run a frame
 * before they look for it.
 */
#include <gmock/gmock.h>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/Recorder.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifeCycleTest : public EngineTest {
protected:
    // Recorders still alive write their last events while quitting. The journal belongs to this
    // class and is gone by the time the base destructor runs, so quitting has to happen here.
    ~LifeCycleTest() override { Quit(); }

    // What was written since the last call.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    // The recorder writes to the fixture's journal, which therefore has to outlive it.
    Recorder& Record(SceneObject& object) { return object.Add<Recorder>(journal); }

    std::vector<std::string> journal;
};

TEST_F(LifeCycleTest, ObjectsBuiltTogetherAreAllCreatedBeforeAnyIsEnabled) {
    {
        // Holds back create and enable for everything made in this scope, until the scope ends.
        const Construction construction;
        SceneObject& parent = SceneObject::Create("parent");
        Record(parent);
        Record(SceneObject::Create("child", &parent));
        EXPECT_THAT(journal, IsEmpty());
    }
    // Parents come before children, but all creates come before the first enable, so a component
    // may rely on the others being created when it is enabled.
    EXPECT_THAT(Take(), ElementsAre("parent.create", "child.create", "parent.enable", "child.enable"));

    RunFrames(2);
    // The first-frame call comes once, ahead of the frame calls of all objects; the after calls
    // wait until all frame calls are done.
    EXPECT_THAT(Take(), ElementsAre("parent.first", "child.first", "parent.frame", "child.frame", "parent.after",
                                    "child.after", "parent.frame", "child.frame", "parent.after", "child.after"));
}

TEST_F(LifeCycleTest, ActivityFollowsTheParentAndCreatesOnlyOnce) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    SceneObject& child = SceneObject::Create("child", &parent);
    Record(child);
    EXPECT_FALSE(child.IsActiveInHierarchy());
    // The object's own switch stays on; it is the parent that keeps it inactive, and so it is not
    // even created yet.
    EXPECT_TRUE(child.IsActiveSelf());
    EXPECT_THAT(Take(), IsEmpty());

    // One switch, the entries it must cause, and whether the child is active in the hierarchy
    // afterwards.
    struct Step {
        SceneObject* object;
        bool active;
        std::vector<std::string> expected;
        bool childActive;
    };
    // Each step starts from the state the one before left. Switching the child off under an
    // inactive parent writes nothing, yet it keeps the child asleep when the parent wakes. Create
    // appears in the first step and not again, and repeating a switch has no effect.
    const Step steps[] = {
        {&parent, true, {"child.create", "child.enable"}, true},
        {&parent, false, {"child.disable"}, false},
        {&child, false, {}, false},
        {&parent, true, {}, false},
        {&child, true, {"child.enable"}, true},
        {&child, true, {}, true},
    };
    for (const Step& step : steps) {
        step.object->SetActive(step.active);
        EXPECT_EQ(Take(), step.expected) << step.object->name << " made " << (step.active ? "active" : "inactive");
        EXPECT_EQ(child.IsActiveInHierarchy(), step.childActive);
    }
}

TEST_F(LifeCycleTest, MovingAnObjectChangesItsActivity) {
    SceneObject& asleep = SceneObject::Create("asleep");
    asleep.SetActive(false);
    SceneObject& awake = SceneObject::Create("awake");
    SceneObject& object = SceneObject::Create("object", &asleep);
    Record(object);

    // Activity is worked out anew from the new parent, and the first active parent also brings the
    // create that was still due.
    object.SetParent(&awake);
    EXPECT_THAT(Take(), ElementsAre("object.create", "object.enable"));
    object.SetParent(&asleep, false);
    EXPECT_THAT(Take(), ElementsAre("object.disable"));
    // Without a parent the object's own switch decides. It was created before, so it is just
    // enabled.
    object.SetParent(nullptr);
    EXPECT_THAT(Take(), ElementsAre("object.enable"));
}

TEST_F(LifeCycleTest, AnObjectDestroyedWhileBeingBuiltIsNeverTold) {
    {
        const Construction construction;
        SceneObject& object = SceneObject::Create("object");
        Record(object);
        Record(SceneObject::Create("child", &object));
        // The child goes with its parent. Neither was told of its creation, so neither hears of
        // its destruction.
        object.Destroy();
    }
    RunFrames();
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST_F(LifeCycleTest, DisabledComponentsAreCreatedButNotCalled) {
    SceneObject& object = SceneObject::Create("object");
    Recorder* recorder = nullptr;
    {
        // The recorder has to be switched off before the scope ends, or it would have been enabled
        // already.
        const Construction construction;
        recorder = &Record(object);
        recorder->SetEnabled(false);
    }
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("object.create"));
    EXPECT_FALSE(recorder->IsRunning());

    recorder->SetEnabled(true);
    RunFrames();
    // The first-frame call was kept until the component was enabled; create is not repeated.
    EXPECT_THAT(Take(), ElementsAre("object.enable", "object.first", "object.frame", "object.after"));
}

TEST_F(LifeCycleTest, ComponentsAddedDuringAFrameStartInTheNext) {
    SceneObject& early = SceneObject::Create("early");
    Recorder& recorder = Record(early);
    recorder.react = [this](std::string_view event) {
        // Runs in the middle of a frame. The new recorder is created and enabled right away, but
        // its first, frame and after calls begin in the second frame.
        if (event == "first") Record(SceneObject::Create("late"));
    };
    RunFrames(2);
    EXPECT_THAT(Take(),
                ElementsAre("early.create", "early.enable", "early.first", "late.create", "late.enable", "early.frame",
                            "early.after", "late.first", "early.frame", "late.frame", "early.after", "late.after"));
}

TEST_F(LifeCycleTest, DestructionWaitsForTheEndOfTheFrame) {
    SceneObject& parent = SceneObject::Create("parent");
    Record(parent);
    SceneObject& child = SceneObject::Create("child", &parent);
    Record(child);
    SceneObject& asleep = SceneObject::Create("asleep");
    // Switched off before its recorder is added, so that recorder is never created and writes
    // nothing when destroyed.
    asleep.SetActive(false);
    Record(asleep);
    const Ref<SceneObject> parentRef = parent;
    const Ref<SceneObject> childRef = child;
    const Ref<SceneObject> asleepRef = asleep;
    RunFrames();
    // Drops the entries of the start and the first frame.
    Take();

    parent.Destroy();
    // Asking twice changes nothing: each object is disabled and destroyed once below.
    parent.Destroy();
    asleep.Destroy();
    // The mark reaches the children at once, while references and the object count hold until the
    // frame ends.
    EXPECT_TRUE(child.IsBeingDestroyed());
    EXPECT_TRUE(parentRef);
    EXPECT_EQ(Scenes::ObjectCount(), 3);

    RunFrames();
    // Objects marked for destruction still get their frame and after calls; then all are disabled
    // before the first is destroyed.
    EXPECT_THAT(Take(), ElementsAre("parent.frame", "child.frame", "parent.after", "child.after", "parent.disable",
                                    "child.disable", "parent.destroy", "child.destroy"));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(asleepRef);
    EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST_F(LifeCycleTest, AComponentCanBeDestroyedAlone) {
    SceneObject& object = SceneObject::Create("object");
    Recorder& recorder = Record(object);
    const Ref<Recorder> ref = recorder;
    // The object stays; only this component goes, after a full frame that includes its first-frame
    // call.
    object.Destroy(recorder);
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("object.create", "object.enable", "object.first", "object.frame", "object.after",
                                    "object.disable", "object.destroy"));
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.Find<Recorder>(), nullptr);
    // An object cannot be without its transform, so asking for this is refused.
    EXPECT_THROW(object.Destroy(object.GetTransform()), std::invalid_argument);
}

// Each way of destroying from inside a callback must leave nothing dangling, as the address sanitizer checks.
TEST_F(LifeCycleTest, DestroyingFromInsideItsOwnCallbacksIsSafe) {
    // Arrange only prepares the destruction or sets it off; the loop below supplies the frames and
    // the signal.
    struct Case {
        const char* name;
        std::function<void(SceneObject& parent, SceneObject& child, Recorder& recorder)> arrange;
    };
    // Declared outside the loop because handlers subscribe to it, and their owners must be gone
    // before it is.
    Event<> signal;
    const Case cases[] = {
        {"itself in its frame",
         [](SceneObject&, SceneObject& child, Recorder& recorder) {
             recorder.react = [&child](std::string_view event) {
                 if (event == "frame") child.Destroy();
             };
         }},
        {"its parent in its first frame",
         [](SceneObject& parent, SceneObject&, Recorder& recorder) {
             recorder.react = [&parent](std::string_view event) {
                 if (event == "first") parent.Destroy();
             };
         }},
        {"its component and object in its enable",
         [](SceneObject&, SceneObject& child, Recorder& recorder) {
             recorder.react = [&child, &recorder](std::string_view event) {
                 if (event != "enable") return;
                 // The component is marked first and then its whole object, so it is due to go for
                 // two reasons and must still go once.
                 child.Destroy(recorder);
                 child.Destroy();
             };
             // The recorder was enabled when it was added, before react was set. Switching it off
             // and on brings another enable.
             recorder.SetEnabled(false);
             recorder.SetEnabled(true);
         }},
        {"again and its parent in its destroy",
         [](SceneObject& parent, SceneObject& child, Recorder& recorder) {
             recorder.react = [&parent, &child](std::string_view event) {
                 if (event == "frame") child.Destroy();
                 // The child is already on its way out, so its second request must add nothing,
                 // while the parent is newly marked during the destruction itself.
                 if (event == "destroy") {
                     child.Destroy();
                     parent.Destroy();
                 }
             };
         }},
        {"itself and then its parent in its frame",
         [](SceneObject& parent, SceneObject& child, Recorder& recorder) {
             recorder.react = [&parent, &child](std::string_view event) {
                 if (event != "frame") return;
                 // The child is marked before its parent, which then marks it again from above.
                 child.Destroy();
                 parent.Destroy();
             };
         }},
        {"itself from an event handler",
         [&signal](SceneObject&, SceneObject& child, Recorder& recorder) {
             signal.Subscribe(&recorder, [&child] { child.Destroy(); });
         }},
        {"itself from a delayed call",
         [](SceneObject&, SceneObject& child, Recorder& recorder) {
             // Far less than a frame of 1/60 s, so the call falls within the frames that the loop
             // runs.
             Routines::CallAfter(&recorder, 0.001f, [&child] { child.Destroy(); });
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SceneObject& parent = SceneObject::Create("parent");
        SceneObject& child = SceneObject::Create("child", &parent);
        Recorder& recorder = Record(child);
        const Ref<SceneObject> parentRef = parent;
        const Ref<SceneObject> childRef = child;
        test.arrange(parent, child, recorder);
        RunFrames();
        // Matters for the case that subscribed; in the others nobody listens.
        signal.Raise();
        RunFrames();
        EXPECT_FALSE(childRef);
        // Some cases destroy only the child. The parent is removed here, so that nothing is left
        // over for the next case.
        if (parentRef) parentRef->Destroy();
        RunFrames();
        EXPECT_EQ(Scenes::ObjectCount(), 0);
        // Take also empties the journal, so each case counts its own entries.
        EXPECT_EQ(std::ranges::count(Take(), "child.destroy"), 1);
    }
}

TEST_F(LifeCycleTest, ARoutineThatDestroysItsOwnerStopsAtItsNextWait) {
    struct Destroyer : Component {
        // Points to a variable of the test, which can still be read once the component is gone.
        int* after = nullptr;
        Routine Run() {
            // Moves the destruction out of OnEnable and into a later frame.
            co_await Wait::NextFrame();
            Object().Destroy();
            // The routine ends here: its owner is destroyed at the end of this frame, so the
            // increment must not be reached.
            co_await Wait::NextFrame();
            ++*after;
        }
        void OnEnable() override { StartRoutine(Run()); }
    };
    int after = 0;
    SceneObject& object = SceneObject::Create("object");
    const Ref<SceneObject> ref = object;
    {
        const Construction construction;
        // The pointer is set before the scope ends, and so before OnEnable starts the routine.
        object.Add<Destroyer>().after = &after;
    }
    RunFrames(4);
    EXPECT_FALSE(ref);
    EXPECT_EQ(after, 0);
}

TEST_F(LifeCycleTest, ActivityChangedFromInsideEnableAndDisableSettles) {
    SceneObject& object = SceneObject::Create("object");
    object.SetActive(false);
    Recorder& recorder = Record(object);
    int bounces = 0;
    recorder.react = [&](std::string_view event) {
        if (event == "enable") object.SetActive(false);
        // The third disable does not switch the object on again, which ends the exchange: three
        // enables and three disables, with the object inactive at the end.
        if (event == "disable" && ++bounces < 3) object.SetActive(true);
    };
    object.SetActive(true);
    EXPECT_FALSE(object.IsActiveInHierarchy());
    EXPECT_FALSE(recorder.IsRunning());
    EXPECT_THAT(Take(), ElementsAre("object.create", "object.enable", "object.disable", "object.enable",
                                    "object.disable", "object.enable", "object.disable"));
    // Left inactive, the recorder does not even get its first-frame call.
    RunFrames();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(LifeCycleTest, ListeningEndsWhenDisabled) {
    struct Listener : Component {
        Event<int>* event = nullptr;
        int heard = 0;
        void OnEnable() override {
            // Ends with the next disable, so subscribing again at each enable does not make values
            // count twice.
            Listen(*event, [this](int value) { heard += value; });
        }
    };
    Event<int> event;
    SceneObject& object = SceneObject::Create("object");
    Listener* listener = nullptr;
    {
        const Construction construction;
        listener = &object.Add<Listener>();
        // OnEnable follows this pointer, so it is set before the scope ends.
        listener->event = &event;
    }
    event.Raise(1);
    listener->SetEnabled(false);
    event.Raise(10);
    listener->SetEnabled(true);
    event.Raise(100);
    // The values show which calls were heard: 1 + 100. A subscription kept while disabled would
    // add 10, and one made twice another 100.
    EXPECT_EQ(listener->heard, 101);

    object.Destroy();
    RunFrames();
    event.Raise(1000);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST_F(LifeCycleTest, PauseFocusAndQuitReachRunningComponentsInOrder) {
    Record(SceneObject::Create("first"));
    // Created, but not running: it hears nothing of pause, focus, quit or disable, and only its
    // destruction is told.
    Record(SceneObject::Create("second")).SetEnabled(false);
    Record(SceneObject::Create("third"));
    Take();
    runtime->SetPaused(true);
    runtime->SetFocused(false);
    runtime->SetPaused(false);
    Quit();
    // Each event reaches all running components before the next one starts. Quitting tells them
    // first, then disables and then destroys.
    EXPECT_THAT(Take(), ElementsAre("first.pause", "third.pause", "first.blur", "third.blur", "first.resume",
                                    "third.resume", "first.quit", "third.quit", "first.disable", "third.disable",
                                    "first.destroy", "second.destroy", "third.destroy"));
}

// Each of the two components overrides a different hook, so a mix-up in dropping the unused ones
// would cost one of them its calls.
TEST_F(LifeCycleTest, HooksThatAreNotOverriddenAreDroppedWithoutDisturbingTheOthers) {
    struct Stepper : Component {
        int steps = 0;
        void OnPhysicsStep() override { ++steps; }
    };
    struct Framer : Component {
        int frames = 0;
        void OnFrame() override { ++frames; }
    };
    SceneObject& object = SceneObject::Create("object");
    auto& stepper = object.Add<Stepper>();
    auto& framer = object.Add<Framer>();
    RunSeconds(1);
    // A simulated second is exactly 60 frames.
    EXPECT_EQ(framer.frames, 60);
    // Physics steps have a length of their own, and one may fall just before or after the end of
    // the second: a step of 0.02 s would give 50, give or take 1.
    EXPECT_NEAR(stepper.steps, 1 / Time::FixedStep(), 1);
}

}  // namespace
}  // namespace Pelmora
