// The engine's parts together, as a game uses them: a four-wheeled body drives down a slope and off a ramp, seen by a
// chasing camera, under a panel with rich text in three scripts, a scrolling list and a button that a tween pulses.
// The pictures go beside the test program, in showcase/, to be looked at.

#include <algorithm>
#include <filesystem>

#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/physics/PhysicsFixtures.h"
#include "engine/render/RenderFixture.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Pelmora {
namespace {

using namespace PhysicsFixtures;

const Color orange = Color::FromHex(0xFE5E33);
const Color navy = Color::FromHex(0x1B2A4A);

// Holds the throttle down to the lip, then lets the car fly; keeps it in its lane, pitching only, as the game does.
class HoldingDriver : public Component {
public:
    Car car;
    float lipZ = 0;

protected:
    void OnPhysicsStep() override {
        // Lets go one unit before the lip, so that the wheels no longer drive when the car leaves
        // the ramp.
        const bool beforeLip = car.body->Position().z < lipZ - 1;
        const float speed = car.body->Velocity().z * 3.6f;  // km/h
        // The zero is written as well, so the drive ends as soon as either condition fails. 200
        // km/h is about 55.6 in the body's own units.
        for (WheelCollider* wheel : car.wheels) wheel->motorTorque = beforeLip && speed < 200 ? 300.0f : 0.0f;
    }

    void OnAfterFrame() override {
        Transform& transform = GetTransform();
        // A positive pitch puts the nose down, so this allows 35 degrees up and 40 down. The angle
        // is made signed before the clamp: a nose raised by 10 degrees but given as 350 would
        // otherwise be forced to 40.
        transform.SetEuler({std::clamp(SignedAngle(transform.Euler().x), -35.0f, 40.0f), 0, 0});
        transform.SetPosition({0, transform.Position().y, transform.Position().z});
    }
};

// Draws a wheel where its collider says it is.
class WheelPicture : public Component {
public:
    // Has to be set before the first frame runs, as the callback uses it straight away.
    WheelCollider* wheel = nullptr;

protected:
    void OnAfterFrame() override {
        const auto pose = wheel->GetWorldPose();
        GetTransform().SetPosition(pose.position);
        GetTransform().SetRotation(pose.rotation);
    }
};

// Follows the car from behind and above, looking a little ahead of it.
class ChaseCamera : public Component {
public:
    Transform* target = nullptr;

protected:
    void OnAfterFrame() override {
        const Vec3 car = target->Position();
        // The offset is along the world's axes, not the car's, so the camera does not swing when
        // the car pitches. It moves first, because the look direction depends on where it stands.
        GetTransform().SetPosition(car + Vec3(3, 4.5f, -11));
        GetTransform().LookAt(car + Vec3(0, 0.5f, 6));
    }
};

// Builds the world and the panel in separate steps and keeps the handles that the test needs
// later: the course, the car, the scrolling list and the click count. BuildWorld and BuildPanel
// must both have run before the test drives or scrolls.
class ShowcaseTest : public RenderTest {
protected:
    static constexpr int pictureWidth = 540;
    static constexpr int pictureHeight = 960;

    ShowcaseTest() {
        // Set before anything is built. The taps and the wheel further down rely on this size, at
        // which a canvas unit is 0.375 pixels.
        Display::SetSize(pictureWidth, pictureHeight);
        folder = Paths::Application() + "/showcase";
        std::filesystem::create_directories(folder);
    }

    void BuildWorld() {
        // Comes first, since the road, the ground, the towers and the driver all read from the
        // course.
        course = BuildCourse();
        AddSun({50, 30, 0});
        Graphics::Instance().environment.fogStart = 80;
        Graphics::Instance().environment.fogEnd = 500;

        // The road as it is felt, drawn: a grey strip with a white edge on either side.
        auto road = std::make_shared<Mesh>();
        // Neighbouring bands share an edge position but not its vertices, because colour belongs
        // to the vertex and shared ones would blend white into grey.
        const float edges[] = {-10, -9.5f, 9.5f, 10};
        const Color bands[] = {Colors::white, Color::FromHex(0x5A6170), Colors::white};
        for (int band = 0; band < 3; ++band) {
            // Where this band's vertices begin. Each profile point adds two, so with 100 points
            // the second band starts at 200.
            const auto first = std::uint32_t(road->positions.size());
            for (const Vec2& point : course.profile) {
                for (const float x : {edges[band], edges[band + 1]}) {
                    // The profile's x is the distance along the road and so becomes z. The strip
                    // is drawn 0.02 above the profile.
                    road->positions.push_back({x, point.y + 0.02f, point.x});
                    // Straight up even on the slope, so the light does not vary with the
                    // steepness.
                    road->normals.push_back(Axis::up);
                    road->colors.push_back(bands[band]);
                }
            }
            // Adding to the index, not subtracting from the unsigned size, keeps an empty profile
            // from wrapping round to a huge count.
            for (std::uint32_t index = 0; index + 1 < course.profile.size(); ++index) {
                const std::uint32_t left = first + 2 * index, right = left + 1;
                // Two triangles that share the edge from right to left + 2 and wind the same way.
                // The first square of the first band gives 0, 2, 1 and 1, 2, 3.
                road->indices.insert(road->indices.end(), {left, left + 2, right, right, left + 2, left + 3});
            }
        }
        AddMesh(road, {0, 0, 0});
        AddMesh(Plane(2000, Color::FromHex(0x7CC26A)), {0, course.finalY, course.lipZ + 400});

        // Towers beside the slope, so that speed shows.
        for (int index = 0; index < 30; ++index) {
            // The towers run from z 20 to 426 on alternating sides. They are 6 wide and stand at
            // 18, so they reach in to 15 and stay clear of the road's edge at 10. The heights,
            // from 8 to 20, come from the index, so each run gives the same picture.
            const float z = 20.0f + index * 14.0f;
            const float side = index % 2 ? 1.0f : -1.0f;
            const float height = 8.0f + float(index * 7 % 13);
            const Color colour = index % 3 ? Color::FromHex(0xF2C57C) : Color::FromHex(0x8FB8DE);
            // Half the height less 1 puts the foot 1 below the surface, so that no gap shows on
            // the slope.
            AddMesh(Box({6, height, 6}, colour), {side * 18, course.SurfaceAt(z) + height / 2 - 1, z});
        }

        car = BuildCar({0, 1.2f, 4});
        Transform& carTransform = car.body->GetTransform();
        // Relies on BuildCar having made an object of this name below the body.
        SceneObject& shell = *carTransform.Object().FindBelow("Shell");
        auto& shellPicture = shell.Add<MeshRenderer>();
        shellPicture.mesh = Box({1.8f, 0.7f, 4}, orange);
        shellPicture.SetSharedMaterial(Material::Create("CustomMobile/Universal"));
        shellPicture.castShadows = true;
        for (WheelCollider* wheel : car.wheels) {
            // Placed once from the collider here; WheelPicture then moves it after each frame.
            MeshRenderer& tyre =
                AddMesh(Box({0.3f, 0.8f, 0.8f}, Color::FromHex(0x222222)), wheel->GetWorldPose().position);
            tyre.castShadows = true;
            tyre.Object().Add<WheelPicture>().wheel = wheel;
        }
        auto& driver = carTransform.Object().Add<HoldingDriver>();
        // Filled in right after the component is added, before a physics step can run and read it.
        driver.car = car;
        driver.lipZ = course.lipZ;

        SceneObject& camera = AddCamera({0, 5, -8}, {20, 0, 0});
        camera.Add<ChaseCamera>().target = &carTransform;
    }

    void BuildPanel() {
        SceneObject& canvasObject = SceneObject::CreateRect("Canvas");
        canvasObject.Add<Canvas>();

        SceneObject& panel = Rect("Panel", canvasObject, {0, 860}, {1300, 620});
        RoundedWithBorder(panel, navy.WithAlpha(0.92f), 70, 10);

        auto& title = Rect("Title", panel, {0, 175}, {1240, 230}).Add<Text>();
        title.SetText("Ready? <color=#FFC400>Готовы?</color> مستعد؟");
        title.settings.fontSize = 96;
        title.outlineWidth = 0.15f;
        title.outlineColor = Colors::black;
        title.shadowColor = Colors::black.WithAlpha(0.45f);

        // A list that runs on below its viewport.
        SceneObject& view = Rect("List", panel, {0, -135}, {1200, 300});
        view.Add<Image>().color = Colors::black.WithAlpha(0.25f);
        view.Add<Mask>();
        SceneObject& content = Rect("Content", view, {0, 0}, {1200, 0});
        // Hangs the content from the view's top edge at full width, so that it grows downwards
        // from there.
        content.GetRect().SetAnchors({0, 1}, {1, 1});
        content.GetRect().SetPivot({0.5f, 1});
        // Must follow the new anchors: with the width stretched, a delta of 0 means the view's
        // full 1200, and the 1200 set by Rect would double it. The height is 12 rows of 100 with
        // 10 between them, 1320 in all, of which the view shows 300.
        content.GetRect().SetSizeDelta({0, 12 * 110.0f});
        auto& column = content.Add<VerticalLayoutGroup>();
        column.spacing = 10;
        column.childControlWidth = true;
        column.childForceExpandWidth = true;
        const char* names[] = {"City", "Мост", "الميناء", "Night City"};
        for (int row = 0; row < 12; ++row) {
            SceneObject& line = Rect("Row", content, {0, 0}, {1100, 100});
            Image& plate = line.Add<Image>();
            plate.color = row % 2 ? Color::FromHex(0x2E4A7A) : Color::FromHex(0x345A94);
            plate.cornerRadius = 30;
            auto& label = Rect("Label", line, {0, 0}, {1000, 90}).Add<Text>();
            // The names repeat every four rows while the distance grows, from "City" at 150 m to
            // "Night City" at 425 m.
            label.SetText(Format("{}  <color=#FFC400>{} m</color>", names[row % 4], 150 + row * 25));
            label.settings.fontSize = 60;
        }
        // Kept so that the test can read how far the list has scrolled.
        scroll = &view.Add<ScrollRect>();
        scroll->content = content.GetRect();
        scroll->horizontal = false;

        SceneObject& buttonObject = Rect("Play", canvasObject, {0, -900}, {700, 220});
        RoundedWithBorder(buttonObject, orange, 110, 8);
        auto& label = Rect("Label", buttonObject, {0, 0}, {650, 200}).Add<Text>();
        label.SetText("PLAY");
        label.settings.fontSize = 120;
        label.outlineWidth = 0.15f;
        buttonObject.Add<Button>().onClick.Subscribe([this] { ++clicks; });
        // Goes on until the test ends, so the button's size at the moment of the tap lies
        // somewhere in the pulse.
        Tweens::Scale(buttonObject.GetTransform(), 1.08f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    }

    // A filled rectangle with rounded corners and a white border, in canvas units.
    static void RoundedWithBorder(SceneObject& object, Color fill, float radius, float border) {
        Image& image = object.Add<Image>();
        image.color = fill;
        image.cornerRadius = radius;
        image.borderWidth = border;
        image.borderColor = Colors::white;
    }

    // Makes a child whose centre is given from the middle of its parent, which holds while anchors
    // and pivot keep their defaults. A caller that changes the anchors has to set the size again.
    // Inside this class the name hides the engine's Rect type.
    static SceneObject& Rect(const std::string& name, SceneObject& parent, Vec2 center, Vec2 size) {
        SceneObject& object = SceneObject::CreateRect(name, &parent);
        object.GetRect().SetAnchoredPosition(center);
        object.GetRect().SetSizeDelta(size);
        return object;
    }

    // Checks only that the picture was made; what it shows is left to the eye. A failure is noted
    // and the drive goes on.
    void Picture(const std::string& name) {
        EXPECT_TRUE(Graphics::Instance().Screenshot(folder + "/" + name, pictureWidth, pictureHeight)) << name;
    }

    std::string folder;
    Course course;
    Car car;
    ScrollRect* scroll = nullptr;
    int clicks = 0;
};

TEST_F(ShowcaseTest, ACarDrivesOffTheRampUnderAPanel) {
    BuildWorld();
    BuildPanel();
    RunSeconds(4);
    Picture("slope.png");

    // The list scrolls when the wheel turns over it, and glides to rest.
    const float before = scroll->VerticalNormalizedPosition();
    // The list's middle in pixels: it lies 860 - 135 = 725 canvas units above the centre, so 480 +
    // 725 * 0.375 is about 752.
    InputFeed::PointerMove({270, 480 + (860 - 135) * 0.375f});
    InputFeed::Wheel(-3);
    RunSeconds(1);
    // The position falls as the list moves towards its end.
    EXPECT_LT(scroll->VerticalNormalizedPosition(), before);

    float highestAboveGround = 0;
    bool flew = false;
    // Stops after 2400 frames, so a car that stalls on the slope fails the test and does not hang
    // it.
    for (int frame = 0; frame < 60 * 40 && !flew; ++frame) {
        RunFrames();
        const Vec3 at = car.body->Position();
        // Checked on each frame, so a brief sinking is caught too, with the place where it
        // happened. The half unit leaves room for the suspension.
        EXPECT_GT(at.y, course.SurfaceAt(at.z) - 0.5f) << "the car sank into the road at z " << at.z;
        // Counts only past the lip, since the slope itself may lie far above the final ground.
        if (at.z > course.lipZ) highestAboveGround = std::max(highestAboveGround, at.y - course.finalY);
        flew = at.z > course.lipZ + 40;
    }
    // Ends the test here, because the height and landing checks mean nothing without a flight.
    ASSERT_TRUE(flew) << "the car never left the ramp";
    Picture("flight.png");
    EXPECT_GT(highestAboveGround, 10) << "off the lip the car rises well above the final ground";

    // It lands and stays on the final ground.
    RunSeconds(8);
    const Vec3 landed = car.body->Position();
    EXPECT_GT(landed.z, course.lipZ + 60);
    // At rest the body's origin is expected about 0.6 above the ground; the margin of 1 covers the
    // car's settling.
    EXPECT_NEAR(landed.y, course.finalY + 0.6f, 1.0f);
    Picture("landing.png");

    // The pulsing button still takes a tap.
    const Vec2 button{270, 480 - 900 * 0.375f};
    // The button's centre, at 480 - 337.5 = 142.5 pixels, stays inside it at each point of the
    // pulse. Press and release get a frame each, so that the interface sees them one after the
    // other.
    InputFeed::PointerDown(button);
    RunFrames();
    InputFeed::PointerUp(button);
    RunFrames();
    // Exactly one: the earlier pointer move and wheel turn must not have counted as clicks.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Pelmora
