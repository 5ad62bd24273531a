#include <algorithm>
#include <cstdio>

#include <gtest/gtest.h>

#include "PhysicsFixtures.h"
#include "engine/core/Time.h"

namespace Pelmora {
namespace {

using namespace PhysicsFixtures;

// Plays as someone who holds the finger down from start to finish, with the forces that the game's vehicle controller
// adds at a given engine and boost level: throttle on the road, a dive in the air, the boost after the lip.
class HoldingDriver : public Component {
public:
    Car car;
    const Course* course = nullptr;
    float speedModifier = 1;
    float boost = 0;               // s
    float lowestClearance = 1e9f;  // m from the car's middle down to the surface below it

protected:
    void OnFrame() override {
        if (Grounded()) return;
        if (!DiveDisabled()) {
            car.body->SetAngularVelocity({1, 0, 0});
            car.body->AddForce({0, -7500 * std::min(speedModifier, 3.5f), 0});
        } else if (!FinalFlight() && Speed() > 3) {
            car.body->SetAngularVelocity({-1, 0, 0});
        }
    }

    void OnPhysicsStep() override {
        const Vec3 at = car.body->Position();
        lowestClearance = std::min(lowestClearance, at.y - course->SurfaceAt(at.z));
        const Transform& transform = GetTransform();
        if (!FinalFlight()) {
            if (Speed() < 5) car.body->AddForce(transform.Forward() * 7500.0f);
            for (WheelCollider* wheel : car.wheels)
                wheel->motorTorque = MotorTorque(Speed() / speedModifier) * speedModifier;
            car.body->AddForce(-transform.Up() * (Speed() * speedModifier));
            return;
        }
        if (!launched) {
            launched = true;
            car.body->SetConstraints(BodyConstraints::None);
            for (WheelCollider* wheel : car.wheels)
                wheel->suspensionSpring = {120000, 100, wheel->suspensionSpring.targetPosition};
        }
        for (WheelCollider* wheel : car.wheels) wheel->motorTorque = 0.00001f;
        if (boost > 0.1f) {
            car.body->AddForce(transform.Forward() * 5000.0f);
            boost = std::max(boost - Time::FixedStep(), 0.0f);
        }
    }

    // The game keeps its cars in their lanes, pitching only.
    void OnAfterFrame() override {
        Transform& transform = GetTransform();
        const float pitch = std::clamp(SignedAngle(transform.Euler().x), -35.0f, 40.0f);
        transform.SetEuler({pitch, 0, 0});
        transform.SetPosition({0, transform.Position().y, transform.Position().z});
    }

private:
    float Speed() const { return car.body->Velocity().z * 3.6f; }  // km/h
    bool Grounded() const {
        return std::ranges::all_of(car.wheels, [](const WheelCollider* wheel) { return wheel->IsGrounded(); });
    }
    bool DiveDisabled() const { return car.body->Position().z > course->curveZ; }
    bool FinalFlight() const { return car.body->Position().z > course->lipZ - 1; }

    // N·m at the speed in km/h: 200 at rest, 300 at 50, nothing from 200 on.
    static float MotorTorque(float speed) {
        return speed < 50 ? Lerp(200, 300, speed / 50) : Lerp(300, 0, (speed - 50) / 150);
    }

    bool launched = false;
};

// Writes down how near the car's middle came to the surface below it.
class ClearanceWatch : public Component {
public:
    Rigidbody* body = nullptr;
    const Course* course = nullptr;
    float lowest = 1e9f;  // m

protected:
    void OnPhysicsStep() override {
        const Vec3 at = body->Position();
        lowest = std::min(lowest, at.y - course->SurfaceAt(at.z));
    }
};

struct CourseRun {
    std::vector<Vec3> positions;  // shown, frame by frame
    std::vector<Quat> rotations;
    float lowestClearance = 0;
    float topSpeed = 0;      // m/s
    float jump = 0;          // m from the lip to the first touch of the final ground
    double landingTime = 0;  // s from the start
};

class CourseTest : public EngineTest {
protected:
    // The engine and boost levels give the car's strength as the game works it out.
    CourseRun Drive(int level, int framesPerSecond = 60, float seconds = 32) {
        const float speedModifier = level <= 7 ? 1 + 0.05f * level : 1.35f + 0.02f * (level - 7);
        const float boost = level <= 10 ? 0.8f + 0.08f * level : 1.6f + 0.05f * (level - 10);

        const Course course = BuildCourse();
        Car car = BuildCar({0, course.SurfaceAt(2) + 0.72f, 2});
        car.body->SetMass(car.body->Mass() * (1 - 0.1f * (speedModifier - 1)));
        car.body->SetConstraints(BodyConstraints::FreezePositionX | BodyConstraints::FreezeRotationY |
                                 BodyConstraints::FreezeRotationZ);
        auto& driver = car.body->Object().Add<HoldingDriver>();
        driver.car = car;
        driver.course = &course;
        driver.speedModifier = speedModifier;
        driver.boost = boost;
        auto& log = car.body->Object().Add<ContactLog>();

        CourseRun run;
        const Transform& transform = car.body->GetTransform();
        for (int frame = 0; frame < int(seconds * framesPerSecond); ++frame) {
            runtime->RunFrame(1.0 / framesPerSecond);
            run.positions.push_back(transform.Position());
            run.rotations.push_back(transform.Rotation());
            run.topSpeed = std::max(run.topSpeed, Length(car.body->Velocity()));
            const bool landed =
                std::ranges::any_of(log.entries, [](const auto& entry) { return entry.tag == "FinalGround"; });
            if (run.landingTime == 0 && landed) {
                run.landingTime = Time::Now();
                run.jump = car.body->Position().z - course.lipZ;
            }
        }
        run.lowestClearance = driver.lowestClearance;
        return run;
    }
};

TEST_F(CourseTest, ACarDrivesDownTheCourseAndJumpsOffTheLipAsFarAsTheTuningSays) {
    struct Case {
        int level;
        float jump;       // m, as measured when the tuning was made
        float tolerance;  // a share of it; the strongest cars depend most on the shape of the crests
    };
    const Case cases[] = {{1, 151, 0.2f}, {10, 206, 0.2f}, {40, 317, 0.35f}};
    float lastJump = 0;
    for (const Case& test : cases) {
        Restart();
        const CourseRun run = Drive(test.level);
        std::printf("level %d: top speed %.1f m/s, jump %.1f m, landed after %.1f s, lowest clearance %.2f m\n",
                    test.level, run.topSpeed, run.jump, run.landingTime, run.lowestClearance);
        EXPECT_GT(run.lowestClearance, 0.0f) << "the car's middle never went below the road";
        ASSERT_GT(run.landingTime, 0) << "it reached the final ground";
        EXPECT_NEAR(run.jump, test.jump, test.jump * test.tolerance) << "level " << test.level;
        EXPECT_GT(run.jump, lastJump) << "a stronger car jumps further";
        EXPECT_LT(run.topSpeed, 90) << "level " << test.level;
        lastJump = run.jump;
    }
}

TEST_F(CourseTest, AJumpIsAsLongAtEveryFrameRate) {
    const float jump = Drive(10).jump;
    for (const int framesPerSecond : {30, 144}) {
        Restart();
        // Unweighted, the dive's force made jumps 15 to 55 % shorter at 30 frames a second.
        EXPECT_NEAR(Drive(10, framesPerSecond).jump, jump, jump * 0.08f) << framesPerSecond << " frames a second";
    }
}

TEST_F(CourseTest, ACarLandingHardAtAnyAngleStaysOnTheRoad) {
    const Course course = BuildCourse();
    const float z = 260;  // on the long slope of 34°
    for (const float speed : {30.0f, 60.0f, 90.0f}) {
        for (const float descent : {0.0f, 30.0f, 60.0f}) {  // degrees below the horizontal
            for (const float pitch : {-20.0f, 20.0f, 40.0f}) {
                Car car = BuildCar({0, course.SurfaceAt(z) + 6, z});
                car.body->GetTransform().SetEuler({pitch, 0, 0});
                car.body->SetConstraints(BodyConstraints::FreezePositionX | BodyConstraints::FreezeRotationY |
                                         BodyConstraints::FreezeRotationZ);
                auto& watch = car.body->Object().Add<ClearanceWatch>();
                watch.body = car.body;
                watch.course = &course;
                RunFrames(1);
                car.body->SetVelocity(Vec3(0, -std::sin(Radians(descent)), std::cos(Radians(descent))) * speed);
                RunSeconds(2);
                EXPECT_GT(watch.lowest, 0.0f) << speed << " m/s, " << descent << "° down, pitched " << pitch << "°";
                car.body->Object().Destroy();
                RunFrames(1);
            }
        }
    }
}

TEST_F(CourseTest, TheSameRunGivesTheSamePosesFrameByFrame) {
    const CourseRun first = Drive(10);
    Restart();
    const CourseRun second = Drive(10);
    ASSERT_EQ(first.positions.size(), second.positions.size());
    for (std::size_t frame = 0; frame < first.positions.size(); ++frame) {
        ASSERT_EQ(first.positions[frame], second.positions[frame]) << "frame " << frame;
        ASSERT_EQ(first.rotations[frame], second.rotations[frame]) << "frame " << frame;
    }
}

}  // namespace
}  // namespace Pelmora
