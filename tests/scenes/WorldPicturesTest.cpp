// Every world's levels drawn as a player first sees them, from behind the cars at the start, and from the side over
// the whole course. The pictures go beside the test program, in worlds/, to be looked at.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/Registry.h"
#include "engine/core/Format.h"
#include "engine/io/Paths.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/vehicle/WheelVehicle.h"

namespace Pelmora {
namespace {

class WorldPicturesTest : public RenderTest {
protected:
    static constexpr int pictureWidth = 540;
    static constexpr int pictureHeight = 960;

    WorldPicturesTest() {
        RegisterEverything();
        Display::SetSize(pictureWidth, pictureHeight);
        folder = Paths::Application() + "/worlds";
        std::filesystem::create_directories(folder);
    }

    static Vec3 At(const std::string& name) { return Scenes::Find(name)->GetTransform().Position(); }

    // Four cars in their places, held still, as before a run.
    static void PlaceCars() {
        for (int place = 0; place < 4; ++place) {
            SceneObject& car = Template(Format("cars/car{:02}.json", place))
                                   .Instantiate(At(Format("Place{}", place)), Quat(1, 0, 0, 0));
            car.Get<VehicleBehaviour::WheelVehicle>().SetEnabled(false);
        }
    }

    void Picture(const std::string& name) {
        EXPECT_TRUE(Graphics::Instance().Screenshot(folder + "/" + name, pictureWidth, pictureHeight)) << name;
    }

    std::string folder;
};

TEST_F(WorldPicturesTest, EachWorldIsDrawnFromBehindTheCarsAndFromTheSide) {
    for (const char* scene : {"Level1", "Level5", "Level6", "Level7", "Level8", "BonusWorld1"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(Scenes::Load(scene));
        RunFrames(2);
        PlaceCars();
        RunFrames(3);
        Picture(Format("{}-start.png", scene));

        // Drawn at once, before the camera's own behaviours move it back.
        Transform& camera = Camera::Main()->GetTransform();
        const Vec3 lip = At("JumpStartPoint");
        camera.SetPosition({-150, lip.y * 0.5f + 40, lip.z * 0.55f});
        camera.LookAt({0, lip.y * 0.6f, lip.z * 0.6f});
        Picture(Format("{}-side.png", scene));

        camera.SetPosition({6, lip.y + 12, lip.z - 40});
        camera.LookAt({0, lip.y - 7, lip.z + 120});
        Picture(Format("{}-landing.png", scene));

        Scenes::Unload(scene);
        RunFrames(2);
    }
}

}  // namespace
}  // namespace Pelmora
