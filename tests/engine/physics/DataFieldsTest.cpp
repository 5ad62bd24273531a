/*
 * Checks that components built from JSON text take on its values and refuse entries they don't
 * know. Each test registers the engine's types first, because Read looks a component up by name,
 * and then gives Read a scene object, a type name and the text. The first test also runs the
 * physics, so the values have to work together as a car that stands on its wheel.
 */
#include <gtest/gtest.h>

#include "PhysicsFixtures.h"
#include "engine/EngineTypes.h"
#include "engine/io/DataNode.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Fields.h"

namespace Pelmora {
namespace {

using namespace PhysicsFixtures;

class DataFieldsTest : public EngineTest {
protected:
    // Makes the component by its registered name and reads its fields as a layout would.
    template <class T>
    T& Read(SceneObject& object, const std::string& type, const std::string& json) {
        auto made = ComponentTypes::Make(type);
        EXPECT_NE(made, nullptr) << type;
        Fields fields(object, {DataNode::Parse(json, type + ".json")});
        // Bind has to run before RejectUnclaimed, which objects to entries that no field has asked
        // for, such as "weight" in a Rigidbody. Attach comes last, so a component with a bad entry
        // never reaches the object.
        made->Bind(fields);
        fields.RejectUnclaimed();
        // The cast isn't checked at run time: T must be the type registered under the name, or a
        // base of it.
        return static_cast<T&>(object.Attach(std::move(made)));
    }
};

TEST_F(DataFieldsTest, AFileDescribesACarsBodyShellAndWheels) {
    RegisterEngineTypes();
    Floor("Road");
    SceneObject& car = Place("Car", {0, 1.2f, 0});
    SceneObject& shell = SceneObject::Create("Shell", &car);
    const auto& box =
        Read<BoxCollider>(shell, "BoxCollider", R"({"size": [1.8, 0.7, 4], "material": {"friction": 0}})");
    SceneObject& holder = SceneObject::Create("Wheel", &car);
    // The single wheel sits right below the centre of mass in x and z, so it can hold the car up
    // without tipping it.
    holder.GetTransform().SetLocalPosition({0, -0.2f, 0});
    const auto& wheel = Read<WheelCollider>(holder, "WheelCollider", R"({
        "radius": 0.4, "suspensionDistance": 0.3, "suspensionSpring": {"spring": 70000, "damper": 4000},
        "forwardFriction": {"stiffness": 1.2}, "sidewaysFriction": {"stiffness": 1.2}})");
    const auto& body = Read<Rigidbody>(car, "Rigidbody", R"({
        "mass": 1200, "drag": 0.08, "centerOfMass": [0, -0.2, 0],
        "constraints": ["FreezePositionX", "FreezeRotationY", "FreezeRotationZ"]})");

    EXPECT_EQ(box.Size(), Vec3(1.8f, 0.7f, 4));
    EXPECT_EQ(box.Material().friction, 0);
    EXPECT_EQ(wheel.radius, 0.4f);
    EXPECT_EQ(wheel.suspensionSpring.spring, 70000);
    // The text gives the spring a strength and a damper but no targetPosition, so a partly filled
    // block must not reset the rest to zero.
    EXPECT_EQ(wheel.suspensionSpring.targetPosition, 0.5f) << "what the file leaves out keeps its default";
    EXPECT_EQ(wheel.sidewaysFriction.stiffness, 1.2f);
    EXPECT_EQ(body.Mass(), 1200);
    EXPECT_EQ(body.CenterOfMass(), Vec3(0, -0.2f, 0));
    EXPECT_TRUE(Contains(body.Constraints(), BodyConstraints::FreezePositionX | BodyConstraints::FreezeRotationZ));

    RunSeconds(2);
    EXPECT_TRUE(wheel.IsGrounded()) << "the wheel carries the car";
    // The shell is 0.7 m high around the car's origin, so taking off 0.35 m gives its underside.
    // Had the car sunk onto its shell, the result would be about 0.
    EXPECT_GT(body.Position().y - 0.35f, 0.1f);
}

TEST_F(DataFieldsTest, AMistakeInAFileIsReportedWithItsPlace) {
    RegisterEngineTypes();
    struct Case {
        const char* type;
        const char* json;
    };
    // Names are judged by the block they stand in: "stiffness" is accepted in a wheel's friction
    // above, but not in its spring.
    const Case cases[] = {{"Rigidbody", R"({"constraints": ["FreezeSideways"]})"},
                          {"Rigidbody", R"({"weight": 3})"},
                          {"WheelCollider", R"({"suspensionSpring": {"stiffness": 1}})"},
                          {"BoxCollider", R"({"material": {"grip": 1}})"}};
    for (const Case& test : cases) {
        SceneObject& object = SceneObject::Create(test.type);
        // Component suits the cast in Read for all three types used here, and the expected
        // exception leaves Read before there is a result to use.
        EXPECT_THROW(Read<Component>(object, test.type, test.json), DataError) << test.json;
    }
}

}  // namespace
}  // namespace Pelmora
