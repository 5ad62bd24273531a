#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/GL.h"

namespace Pelmora {
namespace {

// A camera 2 m above a wide grey ground, looking along the course and slightly down, under a sun from the upper left.
class SceneDrawingTest : public RenderTest {
protected:
    SceneDrawingTest() {
        AddCamera({0, 2, 0}, {8, 0, 0});
        sun = &AddSun({50, 30, 0});
        ground = &AddMesh(Plane(2000, Color::FromHex(0x808080)), {0, 0, 0});
    }

    SceneObject* sun;
    MeshRenderer* ground;
};

TEST_F(SceneDrawingTest, SkyRunsFromItsTopColourDownToTheHorizon) {
    auto& environment = Graphics::Instance().environment;
    environment.skyTop = Color::FromHex(0x0040FF);
    environment.skyHorizon = Color::FromHex(0xFFFFFF);
    environment.fog = false;

    const Pixel top = At(width / 2, 0);
    const Pixel lower = At(width / 2, height / 3);
    EXPECT_GT(top.b, top.r + 40) << "the top of the frame shows the blue of the sky's top";
    EXPECT_GT(lower.r, top.r) << "nearer the horizon the sky pales";
    EXPECT_GT(lower.b, 200);
}

TEST_F(SceneDrawingTest, SunlitFacesAreBrighterThanFacesTurnedAway) {
    Graphics::Instance().environment.fog = false;
    // A box in front of the camera that turns one side to the sun and one away; the camera sees both.
    auto& box = AddMesh(Box({2, 2, 2}), {0, 1, 8});
    box.GetTransform().SetEuler({0, 45, 0});

    const Pixel left = At(width / 2 - 12, height / 2 + 10);
    const Pixel right = At(width / 2 + 12, height / 2 + 10);
    // The sun shines from the left: its forward axis points to the right, down and along the course.
    EXPECT_GT(left.Brightness(), right.Brightness() + 60);
    EXPECT_GT(right.Brightness(), 60) << "the ambient light keeps the shaded side from black";
}

TEST_F(SceneDrawingTest, FogFadesTheDistantGroundTowardsItsColour) {
    auto& environment = Graphics::Instance().environment;
    environment.fog = true;
    environment.fogColor = Color::FromHex(0xFF0000);
    environment.fogStart = 5;
    environment.fogEnd = 200;

    const Pixel near = At(width / 2, height - 2);
    // The horizon lies 8 degrees above the middle, 16 rows at this field of view; two rows below it the ground is
    // about 100 m away.
    const Pixel far = At(width / 2, height / 2 - 14);
    const auto redness = [](Pixel p) { return p.r - (p.g + p.b) / 2; };
    EXPECT_GT(redness(far), redness(near) + 40);
}

TEST_F(SceneDrawingTest, CamerasLeaveOutTheLayersThatTheirMaskExcludes) {
    Graphics::Instance().environment.fog = false;
    auto& box = AddMesh(Box({2, 2, 2}, Color::FromHex(0x00FF00)), {0, 1, 8});
    box.Object().layer = Layer::Prop;
    const auto green = [this] {
        const Pixel p = At(width / 2, height / 2 + 10);
        return p.g > p.r + 60;
    };
    EXPECT_TRUE(green());

    Camera::Main()->cullingMask = LayerMask::All().Without(Layer::Prop);
    Redraw();
    EXPECT_FALSE(green());
}

TEST_F(SceneDrawingTest, CastersOutOfViewStillDarkenTheGroundBelowThem) {
    Graphics::Instance().environment.fog = false;
    // Looking straight down from 10 m, under a sun that shines down at 45 degrees along the course.
    Camera::Main()->GetTransform().SetPosition({0, 10, 0});
    Camera::Main()->GetTransform().SetEuler({90, 0, 0});
    sun->GetTransform().SetEuler({45, 0, 0});
    const Pixel before = At(width / 2, height / 2);

    // A slab up the sun's ray from the middle of the picture, too high and too far back for the camera to see.
    auto& slab = AddMesh(Box({3, 0.2f, 3}), {0, 8, -8});
    slab.castShadows = true;
    Redraw();
    const Pixel after = At(width / 2, height / 2);
    const Pixel aside = At(8, 8);
    EXPECT_LT(after.Brightness(), before.Brightness() - 60);
    EXPECT_EQ(aside.Brightness(), before.Brightness()) << "the shadow is only under the slab";
}

TEST_F(SceneDrawingTest, AMeshThatPointsPastItsVerticesIsReportedAndLeftOut) {
    auto broken = std::make_shared<Mesh>(*Box({1, 1, 1}));
    broken->name = "Broken";
    broken->indices.back() = 9999;
    AddMesh(broken, {0, 1, 8});
    Graphics::Instance().Capture(width, height);
    EXPECT_TRUE(Logged("The mesh Broken points past its 24 vertices"));
    EXPECT_EQ(Graphics::Instance().LastFrame().triangles, 2) << "only the ground";
}

TEST_F(SceneDrawingTest, AFrameCountsItsDrawCallsAndTriangles) {
    AddMesh(Box({1, 1, 1}), {0, 1, 8});
    AddMesh(Box({1, 1, 1}), {0, 1, -8});  // behind the camera: culled
    Graphics::Instance().Capture(width, height);
    const auto statistics = Graphics::Instance().LastFrame();
    EXPECT_EQ(statistics.triangles, 2 + 12);
    EXPECT_EQ(statistics.drawCalls, 3);  // the ground, the box and the sky
}

TEST_F(SceneDrawingTest, MergedSceneryLooksTheSameInFewerDrawCalls) {
    SceneObject& scenery = SceneObject::Create("Scenery");
    const auto material = Material::Create("CustomMobile/Universal");
    for (int i = 0; i < 20; ++i) {
        auto& box = AddMesh(Box({1, 1 + float(i % 3), 1}, Color::FromHex(0x4080C0)),
                            {float(i % 4) * 3 - 4.5f, 1, 6.0f + float(i - i % 4) * 1.25f}, material);
        box.Object().SetParent(&scenery);
        box.isStatic = true;
    }
    const auto before = Graphics::Instance().Capture(width, height);
    const auto drawn = Graphics::Instance().LastFrame();

    Graphics::Instance().CombineStatic(scenery);
    RunFrames();
    const auto after = Graphics::Instance().Capture(width, height);
    const auto merged = Graphics::Instance().LastFrame();
    EXPECT_LT(merged.drawCalls, drawn.drawCalls - 10);
    EXPECT_EQ(merged.triangles, drawn.triangles);
    int differing = 0;
    for (std::size_t i = 0; i < before.size(); ++i) differing += std::abs(int(before[i]) - int(after[i])) > 2;
    EXPECT_LT(differing, int(before.size() / 1000)) << "hardly a pixel changes";
}

TEST_F(SceneDrawingTest, ScreenshotsArePicturesOfTheAskedSize) {
    const std::string path = dataFolder / "frame.png";
    ASSERT_TRUE(Graphics::Instance().Screenshot(path, 90, 160));
    const auto picture = Texture::Load(path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 90);
    EXPECT_EQ(picture->Height(), 160);
    EXPECT_EQ(picture->Pixels()[3], 255);

    EXPECT_FALSE(Graphics::Instance().Screenshot(dataFolder / "no/such/folder/frame.png", 90, 160));
    EXPECT_TRUE(Logged("Cannot write the picture"));
}

TEST_F(SceneDrawingTest, OverlayPassesDrawOverTheWorldInOrderWhileTheirOwnersLive) {
    // Each paints the lower left corner of the frame in its colour.
    const auto paint = [](Color color) {
        return [color](const FrameSize& size) {
            EXPECT_EQ(size.width, width);
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, 10, 10);
            glClearColor(color.r, color.g, color.b, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        };
    };
    auto first = std::make_unique<Tracked>();
    auto second = std::make_unique<Tracked>();
    Graphics::Instance().AddOverlayPass(*second, 2, paint(Color::FromHex(0x0000FF)));
    Graphics::Instance().AddOverlayPass(*first, 1, paint(Color::FromHex(0xFF0000)));
    EXPECT_EQ(At(2, height - 3).b, 255) << "the higher order draws last";

    second.reset();
    Redraw();
    EXPECT_EQ(At(2, height - 3).r, 255);
    Graphics::Instance().RemoveOverlayPasses(*first);
    Redraw();
    EXPECT_LT(At(2, height - 3).r, 250);
}

TEST_F(SceneDrawingTest, PropertyBlocksTintOneRendererOfASharedMaterialOnly) {
    Graphics::Instance().environment.fog = false;
    const auto material = Material::Create("CustomMobile/Universal");
    material->SetMainColor(Color::FromHex(0xFFFFFF));
    auto& left = AddMesh(Box({1.5f, 1.5f, 1.5f}), {-1.2f, 1, 8}, material);
    auto& right = AddMesh(Box({1.5f, 1.5f, 1.5f}), {1.2f, 1, 8}, material);
    left.propertyBlock.SetColor("_MainColor", Color::FromHex(0xFF0000));
    right.sortingOrder = 1;  // drawn after the tinted one, so that a tint left behind would show

    const Pixel tinted = At(width / 2 - 18, height / 2);
    const Pixel plain = At(width / 2 + 18, height / 2);
    EXPECT_GT(tinted.r, tinted.g + 80);
    EXPECT_LT(std::abs(plain.r - plain.g), 40);
}

TEST_F(SceneDrawingTest, AnOverlayPassDrawsItsOwnCameraOverWhatItPaintedBefore) {
    // The pass paints the frame white, as a canvas would, then shows a green box through its own camera.
    SceneObject& overlayView = SceneObject::Create("Interface camera");
    overlayView.GetTransform().SetPosition({0, 50, 0});
    auto& camera = overlayView.Add<Camera>();
    camera.drawnByOverlay = true;
    camera.clear = CameraClear::DepthOnly;
    camera.cullingMask = {Layer::UI};
    auto& coin = AddMesh(Box({2, 2, 2}, Color::FromHex(0x00FF00)), {0, 50, 6});
    coin.Object().layer = Layer::UI;

    auto owner = std::make_unique<Tracked>();
    Graphics::Instance().AddOverlayPass(*owner, 0, [&camera](const FrameSize& size) {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        Graphics::Instance().DrawCamera(camera, size);
    });
    const Pixel middle = At(width / 2, height / 2);
    EXPECT_GT(middle.g, middle.r + 60);
    const Pixel corner = At(2, 2);
    EXPECT_EQ(corner.Brightness(), 3 * 255) << "the camera clears only depth";
}

}  // namespace
}  // namespace Pelmora
