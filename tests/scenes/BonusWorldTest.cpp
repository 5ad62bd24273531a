#include <string>

#include <gtest/gtest.h>

#include "app/Registry.h"
#include "engine/core/Format.h"
#include "engine/physics/Shapes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

class BonusWorldTest : public EngineTest {
protected:
    BonusWorldTest() { RegisterEverything(); }
};

// The glass walls stand on the final ground, past the lip and in reach of a jump, one after another with the
// multipliers rising, each with a pane to hide and a label; and nothing of them stops a car before it is smashed.
TEST_F(BonusWorldTest, TheGlassWallsStandInARowOfRisingMultipliersOnTheFinalGround) {
    ASSERT_TRUE(Scenes::Load("BonusWorld1"));
    RunFrames(2);
    const Vec3 lip = Scenes::Find("JumpStartPoint")->GetTransform().Position();
    const float groundY = Scenes::Find("FinishPoint")->GetTransform().Position().y;
    SceneObject* walls = Scenes::Find("GlassWalls");
    ASSERT_NE(walls, nullptr);
    ASSERT_EQ(walls->Children().size(), 8u);

    const char* labels[] = {"x1.2", "x1.5", "x2", "x2.5", "x3", "x4", "x5", "x6"};
    float previousZ = lip.z;
    for (std::size_t i = 0; i < walls->Children().size(); ++i) {
        SceneObject& wall = *walls->Children()[i];
        SCOPED_TRACE(wall.name);
        EXPECT_EQ(wall.name, Format("Glass{}", i + 1));
        const Vec3 at = wall.GetTransform().Position();
        EXPECT_NEAR(at.y, groundY, 0.01f);
        EXPECT_GT(at.z, previousZ + 10);
        previousZ = at.z;
        EXPECT_NE(wall.FindBelow("Pane"), nullptr);
        ASSERT_NE(wall.FindBelow("Multiplier"), nullptr);
        EXPECT_EQ(wall.FindBelow("Multiplier")->Get<TextMesh>().text, labels[i]);
        EXPECT_TRUE(wall.FindAllInChildren<Collider>().empty());
    }
    EXPECT_LT(previousZ - lip.z, 381) << "the last wall is within the longest jump's reach";
}

}  // namespace
}  // namespace Pelmora
