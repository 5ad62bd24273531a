/*
 * Exercises the loading, unloading and lookup of scenes through small scenes whose objects write
 * their callbacks into one journal. Load and unload requests are queued and carried out while
 * frames run, so the tests make a request, check what has changed at once, run frames and then
 * check the rest. The journal also receives the loaded announcements, which makes their order
 * relative to the component callbacks testable.
 */
#include <cctype>

#include <gmock/gmock.h>

#include "engine/scene/Recorder.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Scenes named "One", "Two" and "Three", each with a root object of the scene's name in lower case and a child
// "shared", and "Broken", which fails half-way.
class ScenesTest : public EngineTest {
protected:
    ScenesTest() {
        for (const std::string name : {"One", "Two", "Three"}) {
            // The builder runs later, when the scene is loaded, so it holds its own copy of the
            // name; the loop variable is gone by then.
            Scenes::Register(name, [this, name] {
                std::string lower = name;
                lower[0] = char(std::tolower(lower[0]));
                SceneObject& root = SceneObject::Create(lower);
                root.tag = "root";
                root.Add<Recorder>(journal);
                SceneObject::Create("shared", &root).Add<Recorder>(journal);
            });
        }
        // Throws after making an object, so that the tests can see whether the half-built scene is
        // cleared away.
        Scenes::Register("Broken", [this] {
            SceneObject::Create("half").Add<Recorder>(journal);
            throw std::runtime_error("the data is faulty");
        });
        Scenes::Loaded().Subscribe([this](const std::string& name) { journal.push_back("loaded " + name); });
    }
    // The recorders refer to the journal, which is destroyed before the base class's destructor
    // runs, so quitting happens here while callbacks can still write to it.
    ~ScenesTest() override { Quit(); }

    // Hands over the events so far and leaves the journal empty, so that the next check sees only
    // what came after.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
};

TEST_F(ScenesTest, ALoadCompletesAtTheStartOfTheNextFrameAndIsAnnouncedBeforeItsFirstFrame) {
    EXPECT_TRUE(Scenes::Load("One"));
    EXPECT_FALSE(Scenes::IsLoaded("One"));
    EXPECT_EQ(Scenes::ActiveName(), "");

    RunFrames();
    EXPECT_TRUE(Scenes::IsLoaded("One"));
    EXPECT_EQ(Scenes::ActiveName(), "One");
    // Each stage runs for the whole scene, root before child, before the next stage starts: both
    // creates, then both enables, then the announcement, and only then the first frame.
    EXPECT_THAT(Take(),
                ElementsAre("one.create", "shared.create", "one.enable", "shared.enable", "loaded One", "one.first",
                            "shared.first", "one.frame", "shared.frame", "one.after", "shared.after"));

    // The first loaded stays active.
    Scenes::Load("Two");
    RunFrames();
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("One", "Two"));
    EXPECT_EQ(Scenes::ActiveName(), "One");

    // A second copy of a loaded scene is refused, since scenes are known by name.
    Scenes::Load("One");
    RunFrames();
    EXPECT_TRUE(Logged("\"One\" is loaded already"));
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("One", "Two"));
    // Two scenes of two objects each; the refused copy added none.
    EXPECT_EQ(Scenes::ObjectCount(), 4);
}

TEST_F(ScenesTest, UnknownOrFaultySceneIsReportedAndStaysUnloaded) {
    EXPECT_FALSE(Scenes::Load("Nowhere"));
    EXPECT_TRUE(Logged("Nowhere"));
    // An unknown name still gives a load object, already done, so a caller that waits for it does
    // not wait for ever.
    EXPECT_TRUE(Scenes::LoadAsync("Nowhere")->done);

    const auto load = Scenes::LoadAsync("Broken");
    RunFrames();
    // Done means finished, not succeeded: it is set even though the builder threw.
    EXPECT_TRUE(load->done);
    EXPECT_TRUE(Logged("the data is faulty"));
    EXPECT_THAT(Scenes::LoadedNames(), IsEmpty());
    EXPECT_EQ(Scenes::ObjectCount(), 0);
    // Not even "half.create" was written, so callbacks wait until the builder has returned.
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(ScenesTest, AnAsyncLoadWaitsForPermissionAndHoldsBackThoseBehindIt) {
    const auto first = Scenes::LoadAsync("One");
    // Set before a frame runs, so the load cannot complete first. The second load has permission
    // but must still wait its turn.
    first->allowActivation = false;
    const auto second = Scenes::LoadAsync("Two");
    RunFrames(3);
    EXPECT_FALSE(first->done);
    EXPECT_FALSE(second->done);
    EXPECT_THAT(Scenes::LoadedNames(), IsEmpty());

    first->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(first->done);
    EXPECT_TRUE(second->done);
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("One", "Two"));
}

TEST_F(ScenesTest, UnloadingEndsWithTheFrameBeforeALaterLoadBegins) {
    Scenes::Load("One");
    Scenes::Load("Two");
    RunFrames();
    // New objects go into the active scene, so the object made next belongs to "Two" and must go
    // with it.
    Scenes::SetActive("Two");
    SceneObject& made = SceneObject::Create("made");
    const Ref<SceneObject> madeRef = made;
    // Drops the events of the first loading; otherwise the search below would find the old
    // "two.create", which comes before the destroy.
    Take();

    Scenes::Unload("Two");
    Scenes::Load("Two");
    // The active scene changes as soon as the unload is asked for, while the objects live on until
    // the frame runs.
    EXPECT_EQ(Scenes::ActiveName(), "One");
    EXPECT_TRUE(madeRef);
    RunFrames();
    EXPECT_FALSE(madeRef);
    const auto events = Take();
    const auto destroyed = std::ranges::find(events, "two.destroy");
    const auto created = std::ranges::find(events, "two.create");
    ASSERT_NE(destroyed, events.end());
    ASSERT_NE(created, events.end());
    EXPECT_LT(destroyed, created);
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("One", "Two"));

    Scenes::Unload("Two");
    // The first request is still pending, so a second one for the same scene is refused.
    Scenes::Unload("Two");
    EXPECT_TRUE(Logged("cannot be unloaded"));
    Scenes::Unload("One");
    EXPECT_EQ(Scenes::ActiveName(), "");
    RunFrames();
    EXPECT_EQ(Scenes::ObjectCount(), 0);

    Scenes::SetActive("One");
    EXPECT_TRUE(Logged("cannot be made active"));
}

TEST_F(ScenesTest, PersistentObjectsOutlastTheirScene) {
    Scenes::Load("One");
    RunFrames();
    SceneObject& kept = SceneObject::Create("kept");
    SceneObject& child = SceneObject::Create("child", &kept);
    const Ref<SceneObject> keptRef = kept;
    kept.MakePersistent();
    // Only a root can be made persistent; the child stays because its parent does.
    child.MakePersistent();
    EXPECT_TRUE(Logged("not a root object"));

    Scenes::Unload("One");
    RunFrames();
    EXPECT_TRUE(keptRef);
    EXPECT_THAT(Scenes::Roots(), ElementsAre(&kept));

    // Objects made while no scene is loaded stay too, and a scene loaded later takes new roots.
    SceneObject& loose = SceneObject::Create("loose");
    Scenes::Load("Two");
    RunFrames();
    SceneObject& later = SceneObject::Create("later");
    // "Two" became active when it was loaded with no other scene present, so "later" belongs to
    // it, whereas "loose" was made before and does not.
    Scenes::Unload("Two");
    const Ref<SceneObject> laterRef = later;
    RunFrames();
    EXPECT_FALSE(laterRef);
    EXPECT_THAT(Scenes::Roots(), ElementsAre(&kept, &loose));
}

TEST_F(ScenesTest, FindingLooksAtActiveObjectsOnly) {
    Scenes::Load("One");
    Scenes::Load("Two");
    RunFrames();
    SceneObject& one = *Scenes::Find("one");
    SceneObject& two = *Scenes::Find("two");
    // Both scenes have a "shared"; the one from the scene loaded first is found.
    EXPECT_EQ(Scenes::Find("shared")->Parent(), &one);
    EXPECT_EQ(Scenes::FindWithTag("root"), &one);

    one.SetActive(false);
    EXPECT_EQ(Scenes::Find("one"), nullptr);
    // Switching off a root hides its children from the search as well, so the other scene's
    // "shared" is found.
    EXPECT_EQ(Scenes::Find("shared")->Parent(), &two);
    EXPECT_EQ(Scenes::FindWithTag("root"), &two);
    two.Destroy();
    // A destroyed object is not found from the moment of the call, before a frame has run.
    EXPECT_EQ(Scenes::Find("two"), nullptr);
    EXPECT_EQ(Scenes::FindWithTag("nothing"), nullptr);
}

TEST_F(ScenesTest, FindOrCreateMakesWhateverIsMissing) {
    struct Counter : Component {
        int count = 0;
    };
    Scenes::Load("One");
    RunFrames();
    SceneObject& shared = *Scenes::Find("shared");
    Counter& existing = shared.Add<Counter>();
    EXPECT_EQ(&Scenes::FindOrCreate<Counter>("shared"), &existing);

    // The object exists but lacks the component, so the component is added to it and no second
    // "one" is made.
    Counter& added = Scenes::FindOrCreate<Counter>("one");
    EXPECT_EQ(&added.Object(), Scenes::Find("one"));

    Counter& made = Scenes::FindOrCreate<Counter>("Counter");
    EXPECT_EQ(made.Object().name, "Counter");
    EXPECT_EQ(made.Object().Parent(), nullptr);
    // The new object is in use at once, without a frame in between.
    EXPECT_TRUE(made.IsRunning());
    EXPECT_EQ(&Scenes::FindOrCreate<Counter>("Counter"), &made);
    // "one", "shared" and the new "Counter"; the other calls made no objects.
    EXPECT_EQ(Scenes::ObjectCount(), 3);
}

}  // namespace
}  // namespace Pelmora
