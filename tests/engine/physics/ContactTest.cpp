/*
 * Lets bodies fall, roll and stand in small scenes and checks which objects hear of the contacts,
 * how often and with what details. ContactLog components record the events while the simulation
 * runs, and the tests read the logs afterwards. They cover colliders on child objects, triggers
 * carried by a body, wheels, the layer matrix, and objects destroyed from inside a handler. Tests
 * with several cases restart the engine for each, so no body or log is left over from the case
 * before.
 */
#include <gtest/gtest.h>

#include "PhysicsFixtures.h"

namespace Pelmora {
namespace {

using namespace PhysicsFixtures;

// Destroys an object as soon as its own object hears of a contact.
class Destroyer : public Component, public CollisionHandler {
public:
    // Has to be set before the first contact, because the handlers use it without a check.
    SceneObject* victim = nullptr;
    // Chooses which of the two handlers acts; the other one then ignores its event.
    bool onTrigger = false;

    void OnCollisionEnter(const Collision&) override {
        if (!onTrigger) victim->Destroy();
    }
    void OnTriggerEnter(Collider&) override {
        if (onTrigger) victim->Destroy();
    }
};

using ContactTest = EngineTest;

TEST_F(ContactTest, ATouchIsToldToBothSidesWithTheOtherTagAndATriggerWhenEnteredAndLeft) {
    BoxCollider& floor = Floor();
    auto& floorLog = floor.Object().Add<ContactLog>();
    SceneObject& gate = Place("Gate", {0, 4, 0});
    gate.tag = "Gate";
    auto& gateBox = gate.Add<BoxCollider>();
    // The gate spans y 3 to 5. The ball starts at 8, falls through it and lands on the floor
    // below, so one fall gives a trigger enter, a trigger exit and a landing.
    gateBox.SetSize({4, 2, 4});
    gateBox.SetTrigger(true);
    auto& gateLog = gate.Add<ContactLog>();

    // The body's collider sits on a child of its object: both objects hear.
    SceneObject& ball = Place("Ball", {0, 8, 0});
    SceneObject& shell = SceneObject::Create("Shell", &ball);
    shell.tag = "Car";
    shell.Add<SphereCollider>();
    auto& body = ball.Add<Rigidbody>();
    auto& ballLog = ball.Add<ContactLog>();
    auto& shellLog = shell.Add<ContactLog>();

    // The fall of 7.5 m takes about 1.2 s, which leaves time to settle before the logs are read.
    RunSeconds(3);
    for (const ContactLog* log : {&ballLog, &shellLog}) {
        EXPECT_EQ(log->Count("trigger enter", "Gate"), 1);
        EXPECT_EQ(log->Count("trigger exit", "Gate"), 1);
        // This has to stop the test on failure, because the first entry is dereferenced next.
        ASSERT_EQ(log->Count("enter", "Floor"), 1);
        EXPECT_EQ(log->Count("exit", "Floor"), 0) << "a body at rest stays in touch";
        const auto& landing = *log->First("enter");
        EXPECT_EQ(landing.tag, "Floor");
        // The object named is the one that holds the collider, also in the log of its parent.
        EXPECT_EQ(landing.ownName, "Shell");
        EXPECT_GT(landing.contacts, 0u);
        EXPECT_GT(landing.normal.y, 0.9f) << "the normal pushes the receiver away";
        EXPECT_GT(landing.impulse.y, 0.0f);
    }
    EXPECT_EQ(gateLog.Count("trigger enter", "Shell"), 1);
    EXPECT_EQ(gateLog.Count("trigger exit", "Shell"), 1);
    ASSERT_EQ(floorLog.Count("enter", "Shell"), 1);
    EXPECT_EQ(floorLog.First("enter")->tag, "Car");
    // The same landing seen from the floor: its normal points down, opposite to the one the ball
    // received. The tag above is the shell's, because the shell holds the collider.
    EXPECT_LT(floorLog.First("enter")->normal.y, -0.9f);

    // Moving the body away ends the touch without a bounce or a roll. The exits are told once the
    // next steps have run.
    body.SetPosition({0, 20, 0});
    RunFrames(3);
    EXPECT_EQ(ballLog.Count("exit", "Floor"), 1);
    EXPECT_EQ(floorLog.Count("exit", "Shell"), 1);
}

TEST_F(ContactTest, ATriggerThatABodyCarriesFeelsWhatItPasses) {
    Floor();
    SceneObject& post = Place("Post", {3, 1, 0});
    post.Add<BoxCollider>();
    Rigidbody& ball = Ball("Ball", {0, 0.5f, 0});
    SceneObject& sensor = SceneObject::Create("Sensor", &ball.Object());
    auto& reach = sensor.Add<SphereCollider>();
    reach.SetRadius(1.5f);
    reach.SetTrigger(true);
    auto& log = ball.Object().Add<ContactLog>();
    RunFrames(1);

    ball.SetVelocity({4, 0, 0});  // rolls past the post's side, 1.5 m off its line
    // The post's side lies at z -0.5, so the ball's centre passes 1.3 m from it. That is within
    // the sensor's 1.5 m but beyond the ball's own 0.5 m, so only the trigger can meet the post.
    ball.Object().GetTransform().SetPosition({0, 0.5f, -1.8f});
    RunSeconds(2);
    EXPECT_EQ(log.Count("trigger enter", "Post"), 1);
    EXPECT_EQ(log.Count("trigger exit", "Post"), 1);
    EXPECT_EQ(log.Count("enter", "Post"), 0) << "the ball itself passes by";
    // The sensor has no body of its own and belongs to the one on its parent.
    EXPECT_EQ(reach.AttachedRigidbody(), &ball);
}

TEST_F(ContactTest, ABodyOnItsWheelsAloneIsInTouchWithTheGround) {
    Floor("Road");
    Car car = BuildCar({0, 1.2f, 0});
    auto& log = car.body->Object().Add<ContactLog>();
    RunSeconds(3);

    EXPECT_EQ(log.Count("enter", "Road"), 4) << "each wheel counts";
    for (const auto& entry : log.entries) {
        EXPECT_EQ(entry.ownName, "Wheel");
        EXPECT_EQ(entry.tag, "Road");
        EXPECT_GE(entry.impulse.y, 0.0f) << "a wheel may touch before it carries";
    }
    for (const WheelCollider* wheel : car.wheels) {
        // The ground hit is dereferenced below, so a wheel in the air has to end the test here.
        ASSERT_TRUE(wheel->IsGrounded());
        EXPECT_EQ(wheel->GetGroundHit()->collider->Object().name, "Road");
        // Four wheels share the weight of 1200 kg.
        EXPECT_NEAR(wheel->GetGroundHit()->force, 1200 * 9.81f / 4, 300);
    }
    EXPECT_GT(car.body->Position().y - 0.35f, 0.2f) << "the shell hangs clear of the road";
    EXPECT_LT(Length(car.body->Velocity()), 0.05f);
}

TEST_F(ContactTest, ContactsFollowTheLayerMatrix) {
    struct Case {
        Layer ballLayer;
        bool falls;
    };
    const Case cases[] = {{Layer::Prop, true}, {Layer::Debris, false}};
    for (const Case& test : cases) {
        Restart();
        BoxCollider& floor = Floor();
        floor.Object().layer = Layer::Ground;
        // Set as Prop with Ground and asked below as Ground with Prop: the order of the two layers
        // does not matter.
        Physics::IgnoreLayerCollision(Layer::Prop, Layer::Ground);
        EXPECT_FALSE(Physics::LayersCollide(Layer::Ground, Layer::Prop));
        Rigidbody& ball = Ball("Ball", {0, 2, 0});
        ball.Object().layer = test.ballLayer;
        // In 1.5 s a free ball drops about 11 m, from 2 to about -9, while a ball that the floor
        // holds rests at 0.5. The limit of -1 separates the two clearly.
        RunSeconds(1.5f);
        EXPECT_EQ(ball.Position().y < -1, test.falls) << int(test.ballLayer);
    }
}

TEST_F(ContactTest, AnObjectMayBeDestroyedInsideItsOwnOrAnotherContactHandler) {
    struct Case {
        const char* name;
        bool destroySelf;
        bool onTrigger;
    };
    const Case cases[] = {{"itself on landing", true, false},
                          {"itself in a trigger", true, true},
                          {"the other on landing", false, false}};
    for (const Case& test : cases) {
        Restart();
        BoxCollider& floor = Floor();
        auto& floorLog = floor.Object().Add<ContactLog>();
        SceneObject& zone = Place("Zone", {0, 1, 0});
        auto& zoneBox = zone.Add<BoxCollider>();
        zoneBox.SetTrigger(true);
        // The zone spans y 0.5 to 1.5 and is wide enough for both balls to pass through it before
        // they reach the floor.
        zoneBox.SetSize({10, 1, 10});

        Rigidbody& doomed = Ball("Doomed", {0, 3, 0});
        // Falls from the same height as the doomed ball, so both land together. Its own landing
        // must still be told although the other ball is destroyed around that moment.
        Rigidbody& survivor = Ball("Survivor", {3, 3, 0});
        auto& survivorLog = survivor.Object().Add<ContactLog>();
        auto& destroyer = (test.destroySelf ? doomed.Object() : floor.Object()).Add<Destroyer>();
        destroyer.victim = &doomed.Object();
        destroyer.onTrigger = test.onTrigger;
        // A Ref turns false once its object is destroyed, which a plain pointer could not show.
        const Ref<SceneObject> watched(&doomed.Object());

        RunSeconds(2);
        EXPECT_FALSE(watched) << test.name;
        EXPECT_EQ(survivorLog.Count("enter", "Floor"), 1) << test.name;
        EXPECT_NEAR(survivor.Position().y, 0.5f, 0.05f) << test.name;
        // Destroyed in the zone, the ball never reaches the floor. Destroyed on landing, it is
        // still told to the floor once, even when its own handler destroyed it.
        EXPECT_EQ(floorLog.Count("enter", "Doomed"), test.onTrigger ? 0 : 1) << test.name;
        // The sphere covers y 0.1 to 0.9 where the ball would have come to rest, clear of the
        // floor and of the survivor 3 m away. It does reach into the zone, so the empty result
        // also relies on the query leaving triggers out.
        EXPECT_TRUE(Physics::OverlapSphere({0, 0.5f, 0}, 0.4f).empty()) << "nothing of it is left behind";
    }
}

}  // namespace
}  // namespace Pelmora
