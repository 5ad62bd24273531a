#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "PhysicsFixtures.h"
#include "engine/core/Time.h"

namespace Pelmora {
namespace {

using namespace PhysicsFixtures;

constexpr float gravity = 9.81f;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Pushes its body once a frame, or once a physics step.
class Thruster : public Component {
public:
    Rigidbody* body = nullptr;
    Vec3 force{0};
    bool eachStep = false;

protected:
    void OnFrame() override {
        if (!eachStep) body->AddForce(force);
    }
    void OnPhysicsStep() override {
        if (eachStep) body->AddForce(force);
    }
};

// Writes its object's transform back every frame, as a script that keeps a car in its lane does.
class PoseKeeper : public Component {
protected:
    void OnAfterFrame() override {
        Transform& transform = GetTransform();
        transform.SetPosition({0, transform.Position().y, transform.Position().z});
    }
};

using BodyMotionTest = EngineTest;

TEST_F(BodyMotionTest, ABodyFallsAsGravitySaysAndComesToRestOnTheFloor) {
    Rigidbody& falling = Ball("Falling", {0, 20, 0});
    Floor();
    Rigidbody& resting = Ball("Resting", {5, 3, 0});

    runtime->RunFrame(0.03);  // one step, and half of the next
    const float shownY = falling.GetTransform().Position().y;
    EXPECT_LT(shownY, 20.0f) << "the transform follows the body";
    EXPECT_GT(shownY, falling.Position().y) << "and shows a pose between the last two steps";

    RunSeconds(1.0f - 0.03f);
    EXPECT_NEAR(falling.Velocity().y, -gravity, 0.02f);
    EXPECT_NEAR(falling.Position().y, 20 - 0.5f * gravity, 0.15f);

    RunSeconds(4);
    EXPECT_NEAR(resting.Position().y, 0.5f, 0.03f);
    EXPECT_LT(Length(resting.Velocity()), 0.05f);
    EXPECT_TRUE(resting.IsSleeping()) << "a body at rest falls asleep";
    resting.AddForce({0, 0, 100}, ForceMode::Impulse);
    EXPECT_FALSE(resting.IsSleeping()) << "and wakes when pushed";
}

TEST_F(BodyMotionTest, AMeshThatABodyCarriesCollidesAsItsHull) {
    Floor();
    auto cube = std::make_shared<Mesh>();
    for (int corner = 0; corner < 8; ++corner) {
        cube->positions.push_back(
            Vec3(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f));
    }
    cube->indices = {0, 1, 2, 1, 3, 2};  // only one face: the hull closes it
    SceneObject& crate = Place("Crate", {0, 3, 0});
    crate.Add<MeshCollider>().SetMesh(cube);
    auto& body = crate.Add<Rigidbody>();
    RunSeconds(3);
    EXPECT_NEAR(body.Position().y, 0.5f, 0.02f);
    EXPECT_TRUE(Logged("uses its hull"));
}

TEST_F(BodyMotionTest, EachForceModeChangesTheVelocityByItsOwnRule) {
    struct Case {
        const char* name;
        std::function<void(Rigidbody&)> push;
        Vec3 velocity;  // m/s after one step, for a 2 kg ball turned a quarter about y
        Vec3 spin;      // rad/s
    };
    const Vec3 forward{1, 0, 0};  // the ball's own forward, in the world
    const Case cases[] = {
        {"force",
         [](Rigidbody& body) {
             body.AddForce({100, 0, 0});
         },
         {1, 0, 0},
         {0, 0, 0}},
        {"acceleration",
         [](Rigidbody& body) {
             body.AddForce({0, 10, 0}, ForceMode::Acceleration);
         },
         {0, 0.2f, 0},
         {0, 0, 0}},
        {"impulse",
         [](Rigidbody& body) {
             body.AddForce({0, 0, 4}, ForceMode::Impulse);
         },
         {0, 0, 2},
         {0, 0, 0}},
        {"velocity change",
         [](Rigidbody& body) {
             body.AddForce({3, 0, 0}, ForceMode::VelocityChange);
         },
         {3, 0, 0},
         {0, 0, 0}},
        {"relative force",
         [](Rigidbody& body) {
             body.AddRelativeForce({0, 0, 5}, ForceMode::VelocityChange);
         },
         forward * 5.0f,
         {0, 0, 0}},
        {"torque",
         [](Rigidbody& body) {
             body.AddTorque({0, 2, 0}, ForceMode::VelocityChange);
         },
         {0, 0, 0},
         {0, 2, 0}},
        {"relative torque",
         [](Rigidbody& body) {
             body.AddRelativeTorque({0, 0, 1}, ForceMode::VelocityChange);
         },
         {0, 0, 0},
         forward},
    };
    for (const Case& test : cases) {
        Rigidbody& body = Ball(test.name, {0, 10, 0});
        body.GetTransform().SetEuler({0, 90, 0});
        body.SetMass(2);
        body.SetUseGravity(false);
        RunFrames(1);  // the body takes up its transform's pose, and a frame has a length
        test.push(body);
        runtime->RunFrame(Time::FixedStep());
        ExpectNear(body.Velocity(), test.velocity, 1e-3f, test.name);
        ExpectNear(body.AngularVelocity(), test.spin, 1e-3f, test.name);
        body.Object().Destroy();
        RunFrames(1);
    }

    // Off the centre an impulse also turns the body: about +x for a push along +z from above.
    Rigidbody& body = Ball("Off centre", {0, 10, 0});
    body.SetUseGravity(false);
    RunFrames(1);
    body.AddForceAtPosition({0, 0, 1}, body.WorldCenterOfMass() + Vec3(0, 0.5f, 0), ForceMode::Impulse);
    ExpectNear(body.Velocity(), {0, 0, 1}, 1e-4f, "off centre");
    EXPECT_GT(body.AngularVelocity().x, 0.1f);
}

TEST_F(BodyMotionTest, AForceAddedOnceAFrameAddsUpTheSameAtEveryFrameRate) {
    struct Case {
        int framesPerSecond;
        bool eachStep;
        float speed;  // m/s after a second of a 60 N push on a 1 kg ball
    };
    // Once a frame counts as 60 frames' worth of steps a second; once a step, as 50 steps.
    const Case cases[] = {{30, false, 72}, {60, false, 72}, {144, false, 72}, {30, true, 60}, {144, true, 60}};
    for (const Case& test : cases) {
        Restart();
        Rigidbody& body = Ball("Pushed", {0, 0, 0});
        body.SetUseGravity(false);
        auto& thruster = body.Object().Add<Thruster>();
        thruster.body = &body;
        thruster.force = {60, 0, 0};
        thruster.eachStep = test.eachStep;
        for (int frame = 0; frame < test.framesPerSecond; ++frame) runtime->RunFrame(1.0 / test.framesPerSecond);
        EXPECT_NEAR(body.Velocity().x, test.speed, test.speed * 0.04f)
            << test.framesPerSecond << " frames a second, each step " << test.eachStep;
    }
}

TEST_F(BodyMotionTest, AScriptThatRewritesTheShownPoseEveryFrameCostsTheBodyNoDistance) {
    Rigidbody& free = Ball("Free", {0, 0, 0});
    Rigidbody& kept = Ball("Kept", {0, 10, 0});
    kept.Object().Add<PoseKeeper>();
    for (Rigidbody* body : {&free, &kept}) {
        body->SetUseGravity(false);
        body->SetVelocity({0, 0, 80});
    }
    for (const int framesPerSecond : {60, 144, 30}) {
        for (int frame = 0; frame < framesPerSecond; ++frame) runtime->RunFrame(1.0 / framesPerSecond);
    }
    EXPECT_NEAR(free.Position().z, 240, 0.1f);
    EXPECT_NEAR(kept.Position().z, free.Position().z, 1e-3f) << "the shown pose lags the body, which keeps its lead";
    EXPECT_NEAR(kept.GetTransform().Position().z, free.GetTransform().Position().z, 1e-3f);
}

TEST_F(BodyMotionTest, FrozenAxesNeitherMoveNorTurn) {
    Rigidbody& body = Ball("Frozen", {0, 5, 0});
    body.SetConstraints(BodyConstraints::FreezePositionY | BodyConstraints::FreezeRotation);
    RunFrames(1);
    body.AddForce({1, 0, 0}, ForceMode::VelocityChange);
    body.AddTorque({0, 0, 5}, ForceMode::Impulse);
    RunSeconds(1);
    EXPECT_NEAR(body.Position().y, 5, 1e-4f) << "gravity cannot move it down";
    EXPECT_NEAR(body.Position().x, 1, 0.05f) << "it still moves along x";
    EXPECT_LT(Length(body.AngularVelocity()), 1e-4f);
}

TEST_F(BodyMotionTest, MaterialsDecideHowFarABodySlidesAndHowHighItBounces) {
    struct Case {
        PhysicMaterial material;  // of both the body and the floor
        float slid;               // m in a second, for a box that starts at 5 m/s
        float bounce;             // m that a ball dropped from 4.5 m comes back up to
    };
    // Both sides' values multiply: friction 0.25 brakes by 2.45 m/s², and 0.64 of the speed comes back from a bounce.
    const Case cases[] = {{{.friction = 0, .bounciness = 0}, 5, 0},
                          {{.friction = 0.5f, .bounciness = 0.8f}, 3.77f, 4.5f * 0.64f * 0.64f}};
    for (const Case& test : cases) {
        Restart();
        Floor().SetMaterial(test.material);
        SceneObject& boxObject = Place("Box", {0, 0.5f, 0});
        boxObject.Add<BoxCollider>().SetMaterial(test.material);
        auto& box = boxObject.Add<Rigidbody>();
        Rigidbody& ball = Ball("Ball", {10, 5, 0});
        ball.Object().Get<SphereCollider>().SetMaterial(test.material);
        RunFrames(1);
        box.SetVelocity({0, 0, 5});

        RunSeconds(1);
        EXPECT_NEAR(box.Position().z, test.slid, 0.15f) << test.material.friction;
        float highest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames(1);
            highest = std::max(highest, ball.Position().y - 0.5f);
        }
        EXPECT_NEAR(highest, test.bounce, 0.3f) << test.material.bounciness;
    }
}

TEST_F(BodyMotionTest, AnExplosionPushesNearerBodiesHarderAndLiftsThem) {
    std::vector<Rigidbody*> bodies;
    for (const float x : {3.0f, 6.0f, 20.0f}) {
        Rigidbody& body = Ball("At " + std::to_string(int(x)), {x, 0, 0});
        body.SetUseGravity(false);
        bodies.push_back(&body);
    }
    RunFrames(1);
    for (Rigidbody* body : bodies) body->AddExplosionForce(1000, {0, 0, 0}, 10, 1, ForceMode::Impulse);

    // The nearest point of the first ball lies 2.5 m away: three quarters of the force, pointing from 1 m lower.
    const Vec3 near = bodies[0]->Velocity();
    EXPECT_NEAR(Length(near), 750, 7.5f);
    EXPECT_NEAR(near.y / near.x, 1 / 2.5f, 0.01f);
    EXPECT_GT(Length(bodies[1]->Velocity()), 100);
    EXPECT_LT(Length(bodies[1]->Velocity()), Length(near));
    EXPECT_EQ(bodies[2]->Velocity(), Vec3(0)) << "beyond the radius";
}

TEST_F(BodyMotionTest, AKinematicBodyPushesOthersAndMovingATransformMovesItsBody) {
    Floor();
    SceneObject& pusherObject = Place("Pusher", {0, 0.5f, 0});
    pusherObject.Add<BoxCollider>();
    auto& pusher = pusherObject.Add<Rigidbody>();
    pusher.SetKinematic(true);
    Rigidbody& pushed = Ball("Pushed", {1.2f, 0.5f, 0});
    RunFrames(1);
    for (int step = 1; step <= 50; ++step) {
        pusher.MovePosition({0.05f * step, 0.5f, 0});
        runtime->RunFrame(Time::FixedStep());
    }
    EXPECT_NEAR(pusher.Position().x, 2.5f, 1e-4f);
    EXPECT_NEAR(pusher.Position().y, 0.5f, 1e-4f) << "gravity does not move it";
    EXPECT_GT(pushed.Position().x, 2.9f) << "the ball is pushed ahead";
    pusher.MoveRotation(AngleAxis(90, Axis::up));
    runtime->RunFrame(Time::FixedStep());
    EXPECT_NEAR(std::abs(Dot(pusher.Rotation() * Axis::forward, Axis::right)), 1, 1e-4f) << "it turns as told";

    // A script that moves the transform moves the body, which keeps its velocity.
    Rigidbody& flying = Ball("Flying", {0, 20, 0});
    flying.SetUseGravity(false);
    flying.SetVelocity({5, 0, 0});
    RunFrames(3);
    const Vec3 before = flying.Position();
    Transform& transform = flying.GetTransform();
    transform.SetPosition(transform.Position() + Vec3(0, 10, 0));
    runtime->RunFrame(Time::FixedStep());
    EXPECT_NEAR(flying.Position().y, before.y + 10, 1e-3f);
    EXPECT_NEAR(flying.Position().x, before.x + 5 * Time::FixedStep(), 1e-3f);
    EXPECT_NEAR(flying.Velocity().x, 5, 1e-4f);

    // The same for a kinematic body that a script leads by its transform; let go, it falls from where it was led.
    pusher.GetTransform().SetPosition({10, 3, 0});
    runtime->RunFrame(Time::FixedStep());
    EXPECT_NEAR(pusher.Position().x, 10, 1e-4f);
    pusher.SetKinematic(false);
    RunSeconds(2);
    EXPECT_NEAR(pusher.Position().x, 10, 0.05f);
    EXPECT_NEAR(pusher.Position().y, 0.5f, 0.02f);
}

}  // namespace
}  // namespace Pelmora
