#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace Pelmora {
namespace {

// Ribbons and stretched particles turn to the camera whichever way they run, so that no direction hides them.
class FacingDrawingTest : public RenderTest {
protected:
    FacingDrawingTest() {
        Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0}).Get<Camera>();
        camera.clear = CameraClear::Color;
        camera.background = Colors::black;
        Graphics::Instance().environment.fog = false;
    }

    int LitPixels() {
        Redraw();
        int lit = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) lit += At(x, y).Brightness() > 150;
        }
        return lit;
    }
};

const Vec3 directions[] = {
    Axis::right, -Axis::right, Axis::up, -Axis::up, Normalized(Vec3(1, 1, 0)), Normalized(Vec3(-1, 0.3f, 0.5f))};

TEST_F(FacingDrawingTest, LinesShowWhicheverWayTheyRun) {
    auto& line = SceneObject::Create("Line").Add<LineRenderer>();
    line.startWidth = line.endWidth = 0.5f;
    for (const Vec3& direction : directions) {
        line.positions = {-direction * 2.0f, Vec3(0), direction * 2.0f};
        EXPECT_GT(LitPixels(), 200) << direction.x << " " << direction.y << " " << direction.z;
    }
}

TEST_F(FacingDrawingTest, StretchedParticlesShowWhicheverWayTheyFly) {
    for (const Vec3& direction : directions) {
        SceneObject& object = SceneObject::Create("Sparks");
        object.GetTransform().SetRotation(LookRotation(direction));
        auto& sparks = object.Add<ParticleSystem>();
        sparks.look = ParticleLook::Stretched;
        sparks.shape = EmitterShape::Point;
        sparks.startSpeed = 10;
        sparks.startSize = 0.4f;
        sparks.speedScale = 0.2f;
        sparks.rateOverTime = 0;
        sparks.playOnAwake = false;
        sparks.Emit(1);
        EXPECT_GT(LitPixels(), 30) << direction.x << " " << direction.y << " " << direction.z;
        object.Destroy();
        RunFrames();
    }
}

}  // namespace
}  // namespace Pelmora
