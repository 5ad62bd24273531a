#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Shapes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/cameras/CameraFollow.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

class CameraFollowTest : public EngineTest {};

TEST_F(CameraFollowTest, TrailsTheObjectAndDrawsBackAsItFliesHigher) {
    struct Case {
        float height;  // m above the ground
        float distance;
    };
    // On the ground and up to 3 m above it the camera is nearest; 10 m higher it is farthest.
    const std::vector<Case> cases{{1, 1}, {3, 1}, {8, 1.5f}, {13, 2}, {40, 2}};
    for (const Case& c : cases) {
        CameraFollow* follow = nullptr;
        Transform* followed = nullptr;
        {
            Construction building;
            SceneObject& ground = SceneObject::Create("Ground");
            ground.GetTransform().SetPosition({0, -0.5f, 0});
            ground.Add<BoxCollider>().SetSize({200, 1, 200});
            followed = &SceneObject::Create("Followed").GetTransform();
            followed->SetPosition({0, c.height, 0});
            follow = &SceneObject::Create("Camera").Add<CameraFollow>();
            follow->transformToFollow = followed;
            follow->offset = {0, 3, -6};
        }
        RunSeconds(10);  // the turn is slow: it closes about 40 % of what is left in a second
        EXPECT_NEAR(follow->cameraDistance, c.distance, 1e-3f) << c.height;
        const Vec3 wanted = followed->Position() + follow->offset * c.distance;
        EXPECT_NEAR(Distance(follow->GetTransform().Position(), wanted), 0, 0.01f) << c.height;
        const Vec3 toFollowed = Normalized(followed->Position() - follow->GetTransform().Position());
        EXPECT_GT(Dot(follow->GetTransform().Forward(), toFollowed), 0.999f) << c.height;
        Quit();
        Restart();
    }
}

}  // namespace
}  // namespace Pelmora
