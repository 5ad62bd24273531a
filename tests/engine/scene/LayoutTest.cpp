/*
 * Checks how JSON descriptions become scene objects: how files are combined, references found,
 * mistakes reported, copies made and templates placed. Two small components stand in for real
 * ones; one also remembers what it saw in OnCreate, which shows that place and references are
 * ready by then. Descriptions come either from files under tests/scene or from text parsed under
 * the name inline.json, and both go through Layout. The component types must be registered before
 * a description can name them, which the fixture does.
 */
#include <gmock/gmock.h>

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Values, and references that a layout may leave out.
struct Probe : Component {
    // The defaults differ from what the layouts give, so a value that was not read stands out.
    std::string label = "none";
    int count = 0;
    float speed = 1;
    Layer kind = Layer::Default;
    LayerMask mask;
    Template effect;
    Ref<SceneObject> target;
    Ref<Probe> other;
    std::vector<Ref<SceneObject>> items;

    // What the component saw when it was created.
    Vec3 placeAtCreate{-1};
    bool hadTargetAtCreate = false;

    void Bind(Fields& fields) override {
        PELMORA_BIND(fields, label, count, speed, kind, mask, effect, items);
        // These two stay null when a layout does not mention them, while a name that is given but
        // not found is still an error.
        PELMORA_BIND_OPTIONAL(fields, target, other);
    }
    void OnCreate() override {
        placeAtCreate = GetTransform().Position();
        hadTargetAtCreate = bool(target);
    }
};

// References that a layout must satisfy, by the fields' own names unless it says otherwise.
struct Panel : Component {
    Ref<SceneObject> buttonClose;
    Ref<Probe> title;

    // Bound as required: a layout that leaves out buttonClose makes the search use that name, and
    // fails if there is no such object.
    void Bind(Fields& fields) override { PELMORA_BIND(fields, buttonClose, title); }
};

class LayoutTest : public EngineTest {
protected:
    LayoutTest() { ComponentTypes::Register<Probe, Panel>(); }

    // The second argument is the name under which errors report this text.
    static SceneObject& Build(std::string_view text) { return Layout::Build(DataNode::Parse(text, "inline.json")); }
};

TEST_F(LayoutTest, UseStartsFromAFileAndWhatStandsBesideItLiesOverItFieldByField) {
    // The text sets a new name, position and count and adds to the children; whatever else is
    // checked below must come from the files it uses.
    SceneObject& button = Build(R"({
        "use": ["tests/scene/button.json", "tests/scene/wide.json"],
        "name": "buttonBack",
        "rect": { "position": [0, 40] },
        "Probe": { "count": 3 },
        "children": [ { "name": "label", "Probe": { "label": "Back" } }, { "name": "icon" } ]
    })");
    EXPECT_EQ(button.name, "buttonBack");
    EXPECT_EQ(button.layer, Layer::UI);
    const RectTransform& rect = button.GetRect();
    EXPECT_EQ(rect.AnchorMin(), Vec2(0.5f, 0));
    EXPECT_EQ(rect.SizeDelta(), Vec2(400, 80));
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0, 40));

    const Probe& probe = button.Get<Probe>();
    // The label and the speed are not given beside "use", so the component was merged field by
    // field and not replaced as a whole.
    EXPECT_EQ(probe.label, "OK");
    EXPECT_EQ(probe.count, 3);
    EXPECT_EQ(probe.speed, 2);

    std::vector<std::string> names;
    for (const auto& child : button.Children()) names.push_back(child->name);
    // Children are matched by name: "label" is merged where it stood, "shine" stays though the
    // text does not mention it, and "icon", new here, goes to the end.
    EXPECT_THAT(names, ElementsAre("label", "shine", "icon"));
    SceneObject& label = *button.FindBelow("label");
    EXPECT_EQ(label.Get<Probe>().label, "Back");
    EXPECT_EQ(label.layer, Layer::UI);
    EXPECT_EQ(label.GetRect().OffsetMin(), Vec2(8));
    EXPECT_EQ(label.GetRect().OffsetMax(), Vec2(-8));
    EXPECT_FALSE(button.FindBelow("shine")->IsActiveSelf());
    // The text gives the icon no "rect", yet under a parent with a rect it has one too.
    EXPECT_NE(button.FindBelow("icon")->FindRect(), nullptr);
}

TEST_F(LayoutTest, ReferencesFindTheNearestObjectOfTheirName) {
    SceneObject& panel = Layout::Load("tests/scene/panel.json");
    SceneObject& header = *panel.FindBelow("header");
    SceneObject& buttonClose = *panel.FindBelow("buttonClose");
    SceneObject& label = *panel.FindBelow("buttonClose/label");
    // Two objects are called "title". This one is a direct child of the panel, and it comes after
    // the header that holds the other.
    SceneObject& nearTitle = *panel.Children().back();
    SceneObject& deepTitle = *panel.FindBelow("header/title");
    // Stops the test here if the file's order has changed, as the checks below depend on which
    // title is which.
    ASSERT_EQ(nearTitle.name, "title");

    const Panel& fields = panel.Get<Panel>();
    EXPECT_EQ(fields.buttonClose.Get(), &buttonClose);
    // A search straight down through the children would meet the title in the header first; the
    // nearer one wins although it comes last.
    EXPECT_EQ(fields.title.Get(), &nearTitle.Get<Probe>());

    EXPECT_EQ(deepTitle.Get<Probe>().target.Get(), &deepTitle);
    const Probe& labelProbe = label.Get<Probe>();
    EXPECT_EQ(labelProbe.label, "Close");
    EXPECT_EQ(labelProbe.target.Get(), &deepTitle);
    EXPECT_EQ(labelProbe.other.Get(), &nearTitle.Get<Probe>());
    // References are filled in before OnCreate, even one to an object elsewhere in the layout.
    EXPECT_TRUE(labelProbe.hadTargetAtCreate);
    // A list of references keeps its order and may mix objects from different depths.
    EXPECT_THAT(nearTitle.Get<Probe>().items, ElementsAre(Ref(header), Ref(label), Ref(nearTitle)));
    EXPECT_EQ(buttonClose.Get<Probe>().count, 5);
    EXPECT_EQ(buttonClose.Get<Probe>().other.Get(), nullptr);
    EXPECT_EQ(panel.FindBelow("icon")->tag, "icon");

    EXPECT_EQ(panel.GetRect().OffsetMin(), Vec2(10, 20));
    EXPECT_EQ(panel.GetRect().OffsetMax(), Vec2(-30, -40));
}

TEST_F(LayoutTest, ObjectMembersAndValueFieldsAreRead) {
    SceneObject& prop = Layout::Load("tests/scene/prop.json");
    EXPECT_EQ(prop.name, "prop");
    EXPECT_EQ(prop.tag, "prop");
    EXPECT_EQ(prop.layer, Layer::Prop);
    EXPECT_EQ(prop.FindRect(), nullptr);
    const Transform& transform = prop.GetTransform();
    EXPECT_EQ(transform.LocalPosition(), Vec3(0, 1, 0));
    // The angle passes through a rotation and back, so it is compared with a tolerance.
    EXPECT_NEAR(transform.LocalEuler().y, 90, 1e-3);
    EXPECT_EQ(transform.LocalScale(), Vec3(2));

    SceneObject& object = Build(R"({
        "name": "object", "active": false,
        "Probe": { "enabled": false, "kind": "Obstacle", "mask": ["Ground", "Actor"], "effect": "effects/blast.json" }
    })");
    const Probe& probe = object.Get<Probe>();
    EXPECT_FALSE(object.IsActiveSelf());
    EXPECT_EQ(probe.kind, Layer::Obstacle);
    EXPECT_TRUE(probe.mask.Contains(Layer::Ground));
    EXPECT_TRUE(probe.mask.Contains(Layer::Actor));
    EXPECT_FALSE(probe.mask.Contains(Layer::Default));
    EXPECT_EQ(probe.effect.Name(), "effects/blast.json");

    object.SetActive(true);
    // Activating the object leaves the component's own switch off, and running needs both.
    EXPECT_FALSE(probe.IsEnabled());
    EXPECT_FALSE(probe.IsRunning());
}

TEST_F(LayoutTest, MistakesNameTheFileAndWhatIsWrong) {
    // A description with one mistake, and a piece of the message it must cause.
    struct Case {
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {R"({ "Nope": {} })", "\"Nope\" is not a known component"},
        {R"({ "Probe": { "colour": 1 } })", "\"colour\" is not a field"},
        {R"({ "colour": 1 })", "\"colour\" is not something that an object has"},
        {R"({ "Probe": 3 })", "a component is described by a JSON object"},
        {R"({ "children": [ 3 ] })", "an object is described by a JSON object"},
        {R"({ "Probe": { "target": "ghost" } })", "no object \"ghost\""},
        {R"({ "children": [ { "name": "bare" } ], "Probe": { "other": "bare" } })", "\"bare\" has no Probe"},
        {R"({ "Panel": { "title": "." } })", "no object \"buttonClose\""},
        {R"({ "use": "tests/scene/missing.json" })", "no layout \"tests/scene/missing.json\""},
        {R"({ "use": "tests/scene/loop.json" })", "\"tests/scene/loop.json\" uses itself"},
        {R"({ "rect": { "width": 3 } })", "width"},
    };
    for (const Case& test : cases) {
        try {
            Build(test.text);
            // Records a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << test.text << " was accepted";
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(test.problem));
            // Problems that name a file themselves concern a layout that was used; the others must
            // say that the mistake is in inline.json.
            if (std::string_view(test.problem).find(".json") == std::string_view::npos) {
                EXPECT_THAT(error.what(), HasSubstr("inline.json")) << test.text;
            }
        }
    }
    // What was made before the mistake was found goes without a word to its components.
    RunFrames();
    // The objects that a failed build had already made are gone after one frame.
    EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST_F(LayoutTest, ACopyIsMadeFromTheDescriptionAsActiveAsTheOriginal) {
    SceneObject& original = Layout::Load("tests/scene/button.json");
    // None of these changes is part of the description. The copy takes over just the last of them,
    // the activity of the object itself.
    original.Get<Probe>().label = "changed";
    original.FindBelow("shine")->SetActive(true);
    original.SetActive(false);

    SceneObject& holder = SceneObject::CreateRect("holder");
    SceneObject& copy = Layout::Copy(original, &holder);
    EXPECT_EQ(copy.Parent(), &holder);
    EXPECT_EQ(copy.Get<Probe>().label, "OK");
    EXPECT_FALSE(copy.FindBelow("shine")->IsActiveSelf());
    EXPECT_FALSE(copy.IsActiveSelf());
    EXPECT_FALSE(copy.Get<Probe>().IsRunning());

    SceneObject& made = SceneObject::Create("made");
    // An object made in code has no description to copy from.
    EXPECT_THROW(Layout::Copy(made, nullptr), std::logic_error);
}

TEST_F(LayoutTest, TemplatesAreBuildersOrLayoutsAndCreateTheirObjectInPlace) {
    // The builder is not told the place, so Instantiate has to see to it that OnCreate finds the
    // object already there.
    Template::Register("made", [](SceneObject* parent) -> SceneObject& {
        SceneObject& object = SceneObject::Create("made", parent);
        object.Add<Probe>().label = "built";
        return object;
    });
    SceneObject& parent = SceneObject::Create("parent");
    parent.GetTransform().SetLocalPosition({0, 0, 100});

    SceneObject& made = Template("made").Instantiate({1, 2, 3}, Quat(1, 0, 0, 0), &parent);
    EXPECT_EQ(made.Parent(), &parent);
    EXPECT_EQ(made.Get<Probe>().label, "built");
    EXPECT_EQ(made.Get<Probe>().placeAtCreate, Vec3(1, 2, 3));
    // The place is given in world space: under a parent at z = 100, a world z of 3 becomes 3 - 100
    // = -97.
    EXPECT_EQ(made.GetTransform().LocalPosition(), Vec3(1, 2, -97));

    SceneObject& prop = Template("tests/scene/prop.json").Instantiate({5, 0, 0}, FromEuler({0, 180, 0}));
    EXPECT_EQ(prop.Get<Probe>().placeAtCreate, Vec3(5, 0, 0));
    EXPECT_NEAR(prop.GetTransform().Euler().y, 180, 1e-3);
    // Without a place, the object keeps the position that its layout gives it.
    EXPECT_EQ(Template("tests/scene/prop.json").Instantiate().GetTransform().LocalPosition(), Vec3(0, 1, 0));
}

}  // namespace
}  // namespace Pelmora
