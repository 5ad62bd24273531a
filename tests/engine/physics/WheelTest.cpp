#include <gtest/gtest.h>

#include "PhysicsFixtures.h"

namespace Pelmora {
namespace {

using namespace PhysicsFixtures;

using WheelTest = EngineTest;

TEST_F(WheelTest, MotorAndBrakeTorquesDriveAndHoldTheCar) {
    struct Case {
        const char* name;
        float motorTorque;  // N·m on each wheel
        float brakeTorque;
        float startSpeed;  // m/s
        float speed;       // after a second
        float tolerance;
    };
    // 4 × 300 N·m on wheels of 0.4 m push 1200 kg at 2.5 m/s²; the brakes could hold more than the tyres' grip, which
    // stops the car from 10 m/s in less than a second. Rolling freely, only the drag of 0.08 slows it.
    const Case cases[] = {
        {"driven", 300, 0, 0, 2.4f, 0.15f}, {"braked", 0, 1500, 10, 0, 0.05f}, {"rolling", 0, 0, 10, 9.23f, 0.05f}};
    for (const Case& test : cases) {
        Restart();
        Floor("Road");
        Car car = BuildCar({0, 0.71f, 0});
        RunSeconds(1);
        car.body->SetVelocity({0, 0, test.startSpeed});
        for (WheelCollider* wheel : car.wheels) {
            wheel->motorTorque = test.motorTorque;
            wheel->brakeTorque = test.brakeTorque;
        }
        RunSeconds(1);
        EXPECT_NEAR(car.body->Velocity().z, test.speed, test.tolerance) << test.name;
        EXPECT_NEAR(car.body->Velocity().x, 0, 0.01f) << test.name;
    }
}

TEST_F(WheelTest, AWheelShowsWhereItStandsHowItIsSteeredAndHowFastItSpins) {
    Floor("Road");
    Car car = BuildCar({0, 0.71f, 0});
    RunSeconds(1);
    WheelCollider& wheel = *car.wheels.front();
    const WheelCollider::Pose resting = wheel.GetWorldPose();
    EXPECT_NEAR(resting.position.y, wheel.radius, 0.02f) << "its middle is a radius above the road";
    EXPECT_NEAR(resting.position.x, -0.8f, 1e-3f);

    car.body->SetVelocity({0, 0, 4});
    RunFrames(3);
    EXPECT_NEAR(wheel.Rpm(), 4 / wheel.radius * 60 / (2 * pi), 3) << "it rolls with the road";

    wheel.steerAngle = 30;
    RunFrames(3);
    EXPECT_NEAR(wheel.GetGroundHit()->forwardDir.x, 0.5f, 0.02f) << "steered 30° to the right";
    const Vec3 axle = wheel.GetWorldPose().rotation * Axis::right;  // the spin leaves the axle where it is
    EXPECT_NEAR(axle.z, -0.5f, 0.02f);

    car.body->SetPosition({0, 5, 0});
    RunFrames(3);
    EXPECT_FALSE(wheel.IsGrounded());
    EXPECT_FALSE(wheel.GetGroundHit());
    EXPECT_NEAR(Distance(wheel.GetWorldPose().position, wheel.GetTransform().Position()), wheel.suspensionDistance,
                1e-3f)
        << "in the air it hangs all the way out";
}

}  // namespace
}  // namespace Pelmora
