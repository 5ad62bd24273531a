#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Layout.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

class DrawingFromDataTest : public EngineTest {
protected:
    DrawingFromDataTest() { RegisterEngineTypes(); }

    SceneObject& Build(std::string_view json) { return Layout::Build(DataNode::Parse(json, "test.json")); }
};

TEST_F(DrawingFromDataTest, LayoutsSetCamerasMaterialsAndParticles) {
    SceneObject& root = Build(R"({
        "name": "Root",
        "children": [
            {"name": "View", "Camera": {"fieldOfView": 50, "clear": "Color", "background": "#102030",
                                        "cullingMask": ["Default", "Ground"], "depth": 2}},
            {"name": "Glass", "MeshRenderer": {"castShadows": true, "isStatic": true, "materials": [
                {"shader": "CustomMobile/Universal", "keywords": ["USE_SKYBOX"],
                 "properties": {"_Color": "#80C0FF80", "_Reflection": 0.6, "_Offset": [1, 2, 3, 4]}}]}},
            {"name": "Plain", "MeshRenderer": {"materials": ["CustomMobile/Universal"]}},
            {"name": "Also plain", "MeshRenderer": {"materials": ["CustomMobile/Universal"]}},
            {"name": "Sparks", "ParticleSystem": {"rateOverTime": 0, "bursts": [{"time": 0.1, "count": 12}],
                                                  "startSpeed": [2, 4], "shape": "Sphere", "look": "Stretched",
                                                  "alphaOverLifetime": [[0, 1], [1, 0]]}}
        ]})");

    const Camera& camera = root.FindBelow("View")->Get<Camera>();
    EXPECT_EQ(camera.fieldOfView, 50);
    EXPECT_EQ(camera.clear, CameraClear::Color);
    EXPECT_EQ(camera.background, Color::FromHex(0x102030));
    EXPECT_TRUE(camera.cullingMask.Contains(Layer::Ground));
    EXPECT_FALSE(camera.cullingMask.Contains(Layer::Actor));
    EXPECT_EQ(camera.depth, 2);

    const MeshRenderer& glass = root.FindBelow("Glass")->Get<MeshRenderer>();
    EXPECT_TRUE(glass.castShadows);
    EXPECT_TRUE(glass.isStatic);
    ASSERT_EQ(glass.materials.size(), 1u);
    const Material& material = *glass.materials[0];
    EXPECT_TRUE(material.IsKeywordEnabled("USE_SKYBOX"));
    EXPECT_EQ(material.GetColor("_Color"), Color::FromBytes(0x80, 0xC0, 0xFF, 0x80));
    EXPECT_FLOAT_EQ(material.GetFloat("_Reflection"), 0.6f);
    EXPECT_EQ(material.GetVector("_Offset"), Vec4(1, 2, 3, 4));

    EXPECT_EQ(root.FindBelow("Plain")->Get<MeshRenderer>().materials[0],
              root.FindBelow("Also plain")->Get<MeshRenderer>().materials[0])
        << "materials named by their shader alone are shared, so that they merge";

    ParticleSystem& sparks = root.FindBelow("Sparks")->Get<ParticleSystem>();
    EXPECT_EQ(sparks.shape, EmitterShape::Sphere);
    EXPECT_EQ(sparks.look, ParticleLook::Stretched);
    EXPECT_EQ(sparks.startSpeed.max, 4);
    RunSeconds(0.2f);
    EXPECT_EQ(sparks.ParticleCount(), 12);
}

}  // namespace
}  // namespace Pelmora
