/*
 * Checks rays, sphere casts and overlap queries against a small fixed scene. The fixture's
 * constructor lays the objects out along z, on different layers and with one trigger among them,
 * so that a mask, a trigger choice or a maximum distance changes which one is found. The tests
 * compare object names, and their expected distances follow from the positions and sizes set in
 * the constructor. Moving or resizing an object there therefore means working out the numbers in
 * the tests again.
 */
#include <gtest/gtest.h>

#include "PhysicsFixtures.h"
#include "engine/scene/Scenes.h"

namespace Pelmora {
namespace {

using namespace PhysicsFixtures;

class QueryTest : public EngineTest {
protected:
    // The floor's top is at y = 0 and the other objects are centred 1 m above it. Along z the
    // crate fills 4.5 to 5.5, the zone 9 to 11 and the orb 14.5 to 15.5. The pill stands aside at
    // x = 5 and, lying along z with a height of 3, reaches from 18.5 to 21.5.
    QueryTest() {
        Floor().Object().layer = Layer::Ground;
        Make("Crate", {0, 1, 5}, Layer::Prop).Add<BoxCollider>();
        auto& zone = Make("Zone", {0, 1, 10}, Layer::Default).Add<BoxCollider>();
        zone.SetSize(Vec3(2));
        zone.SetTrigger(true);
        Make("Orb", {0, 1, 15}, Layer::Debris).Add<SphereCollider>();
        auto& pill = Make("Pill", {5, 1, 20}, Layer::Debris).Add<CapsuleCollider>();
        pill.SetAxis(CapsuleAxis::Z);
        pill.SetHeight(3);
    }

    static SceneObject& Make(const std::string& name, Vec3 position, Layer layer) {
        SceneObject& object = Place(name, position);
        object.layer = layer;
        return object;
    }

    // A miss gets a name of its own, so hits and misses can share one table of expected names.
    static std::string NameOf(const std::optional<RaycastHit>& hit) { return hit ? hit->Object().name : "nothing"; }

    static std::vector<std::string> NamesOf(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        for (const Collider* collider : colliders) names.push_back(collider->Object().name);
        return names;
    }
};

TEST_F(QueryTest, ARayFindsTheNearestColliderThatItsMaskAndTriggerChoiceAllow) {
    struct Case {
        Vec3 origin;
        Vec3 direction;
        float maxDistance;
        LayerMask mask;
        QueryTriggers triggers;
        const char* hit;
        float distance;
    };
    const LayerMask all = LayerMask::All();
    // The direction {0, 0, 3} still gives 14.5, so distances are in metres and not in lengths of
    // the direction. A limit of 4 ends the ray half a metre before the crate, and a direction of
    // zero length hits nothing. The downward rays start at y = 5: they meet the crate's top at 1.5
    // after 3.5 m, or the floor after 5 m when the mask leaves the crate out.
    const Case cases[] = {
        {{0, 1, 0}, {0, 0, 1}, Physics::unlimited, all, QueryTriggers::Ignore, "Crate", 4.5f},
        {{0, 1, 0}, {0, 0, 3}, Physics::unlimited, all.Without(Layer::Prop), QueryTriggers::Ignore, "Orb", 14.5f},
        {{0, 1, 0}, {0, 0, 1}, Physics::unlimited, all.Without(Layer::Prop), QueryTriggers::Collide, "Zone", 9},
        {{0, 1, 0}, {0, 0, 1}, 4, all, QueryTriggers::Ignore, "nothing", 0},
        {{0, 1, 0}, {0, 0, 1}, Physics::unlimited, {Layer::Ground}, QueryTriggers::Ignore, "nothing", 0},
        {{0, 5, 5}, {0, -1, 0}, Physics::unlimited, all, QueryTriggers::Ignore, "Crate", 3.5f},
        {{0, 5, 5}, {0, -1, 0}, Physics::unlimited, {Layer::Ground}, QueryTriggers::Ignore, "Floor", 5},
        {{0, 1, 0}, {0, 0, 0}, Physics::unlimited, all, QueryTriggers::Ignore, "nothing", 0},
        {{5, 5, 20}, {0, -1, 0}, Physics::unlimited, all, QueryTriggers::Ignore, "Pill", 3.5f},
        {{5, 1, 0}, {0, 0, 1}, Physics::unlimited, all, QueryTriggers::Ignore, "Pill", 18.5f},
    };
    for (const Case& test : cases) {
        const auto hit = Physics::Raycast(test.origin, test.direction, test.maxDistance, test.mask, test.triggers);
        ASSERT_EQ(NameOf(hit), test.hit) << test.hit << " at " << test.distance;
        // For an expected miss the distance in the table is a mere filler and isn't compared.
        if (hit) {
            EXPECT_NEAR(hit->distance, test.distance, 1e-3f) << test.hit;
        }
    }

    const auto down = Physics::Raycast({0, 5, 5}, {0, -1, 0});
    ASSERT_TRUE(down);
    EXPECT_NEAR(down->normal.y, 1, 1e-4f);
    EXPECT_NEAR(down->point.y, 1.5f, 1e-3f);
    // The crate has a collider but no Rigidbody, so there is no body to report.
    EXPECT_EQ(down->Body(), nullptr);
}

TEST_F(QueryTest, RaycastAllGivesEveryHitNearestFirst) {
    // The ray starts at z = -1, so each distance is 1 more than the z of the face it meets: 4.5 +
    // 1 = 5.5 for the crate. The hit point stays in world coordinates.
    const auto hits =
        Physics::RaycastAll({0, 1, -1}, {0, 0, 1}, Physics::unlimited, LayerMask::All(), QueryTriggers::Collide);
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) names.push_back(hit.Object().name);
    EXPECT_EQ(names, (std::vector<std::string>{"Crate", "Zone", "Orb"}));
    // This has to stop the test on a wrong count, because the next lines index up to hits[2].
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].distance, 5.5f, 1e-3f);
    EXPECT_NEAR(hits[2].point.z, 14.5f, 1e-3f);
    EXPECT_EQ(Physics::RaycastAll({0, 1, -1}, {0, 0, 1}).size(), 2u) << "without the trigger";
}

TEST_F(QueryTest, ASphereCastMeetsWhatItsRayWouldPassBy) {
    // 0.3 m beside the crate's edge: the ray passes, a ball of 0.5 m meets the edge 0.4 m before its face.
    EXPECT_EQ(NameOf(Physics::Raycast({0.8f, 1, 0}, {0, 0, 1})), "nothing");
    // The distance is how far the ball's middle travels. Touching an edge 0.3 m to the side, it is
    // still sqrt(0.5² - 0.3²) = 0.4 m short of the face at 4.5, which gives 4.1.
    const auto hit = Physics::SphereCast({0.8f, 1, 0}, 0.5f, {0, 0, 1});
    ASSERT_EQ(NameOf(hit), "Crate");
    EXPECT_NEAR(hit->distance, 4.1f, 0.03f);
    EXPECT_EQ(NameOf(Physics::SphereCast({0.8f, 1, 0}, 0.5f, {0, 0, 1}, Physics::unlimited,
                                         LayerMask::All().Without(Layer::Prop))),
              "Orb");
}

TEST_F(QueryTest, OverlapsFindTheCollidersInsideAShape) {
    struct Case {
        const char* name;
        std::vector<Collider*> found;
        std::vector<std::string> expected;
    };
    const LayerMask all = LayerMask::All();
    const Quat quarter = AngleAxis(90, Axis::up);
    // The names are compared in order, so the floor must come before the crate. The sphere at {0,
    // 2, 8} is 1 m from the zone and 2 m above the floor, so with a radius of 1.5 it touches just
    // the trigger. The box sizes are half extents: unturned, the box spans x from 1.6 to 2.0, and
    // a quarter turn swings its long side round to reach from -0.2 to 3.8, across the crate's side
    // at 0.5.
    const Case cases[] = {
        {"sphere at the crate", Physics::OverlapSphere({0, 1, 5}, 0.9f), {"Crate"}},
        {"sphere reaching the floor", Physics::OverlapSphere({0, 1, 5}, 1.2f), {"Floor", "Crate"}},
        {"sphere by the zone", Physics::OverlapSphere({0, 2, 8}, 1.5f), {}},
        {"sphere by the zone, triggers",
         Physics::OverlapSphere({0, 2, 8}, 1.5f, all, QueryTriggers::Collide),
         {"Zone"}},
        {"sphere, masked", Physics::OverlapSphere({0, 1, 5}, 1.2f, {Layer::Prop}), {"Crate"}},
        {"box beside the crate", Physics::OverlapBox({1.8f, 1, 5}, {0.2f, 0.2f, 2}), {}},
        {"box turned onto the crate", Physics::OverlapBox({1.8f, 1, 5}, {0.2f, 0.2f, 2}, quarter), {"Crate"}},
    };
    for (const Case& test : cases) EXPECT_EQ(NamesOf(test.found), test.expected) << test.name;
}

TEST_F(QueryTest, QuestionsSeeAMovedColliderAndABodyAtOnce) {
    SceneObject& crate = *Scenes::Find("Crate");
    crate.GetTransform().SetPosition({0, 1, 30});
    // No frame runs between the move and the ray, so the query itself has to take the new position
    // into account. The mask keeps the orb, now nearer than the crate, out of the way.
    EXPECT_EQ(NameOf(Physics::Raycast({0, 1, 0}, {0, 0, 1}, Physics::unlimited, {Layer::Prop})), "Crate");
    EXPECT_NEAR(Physics::Raycast({0, 1, 0}, {0, 0, 1}, Physics::unlimited, {Layer::Prop})->distance, 29.5f, 1e-3f);

    Rigidbody& ball = Ball("Ball", {0, 1, 2});
    const auto hit = Physics::Raycast({0, 1, 0}, {0, 0, 1});
    ASSERT_EQ(NameOf(hit), "Ball");
    EXPECT_EQ(hit->Body(), &ball);
}

}  // namespace
}  // namespace Pelmora
