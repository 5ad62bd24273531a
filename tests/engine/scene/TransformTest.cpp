/*
 * Checks how local positions, rotations and scales combine down a chain of parents, and how world
 * values are turned back into local ones. The tests build small hierarchies, set local poses and
 * compare world results with values worked out by hand, then reparent objects and watch the
 * version counter that tells of changes. Comparisons allow for rounding, and rotations count as
 * equal whichever sign their quaternion has.
 */
#include <glm/gtc/epsilon.hpp>

#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

using TransformTest = EngineTest;

// Serves both as the greatest difference per coordinate and as the distance of a quaternion dot
// product from 1, which are different measures.
constexpr float tolerance = 1e-4f;

::testing::AssertionResult Near(Vec3 actual, Vec3 expected) {
    if (glm::all(glm::epsilonEqual(actual, expected, tolerance))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

::testing::AssertionResult Near(Quat actual, Quat expected) {
    // q and -q are the same turn.
    if (std::abs(glm::dot(actual, expected)) > 1 - tolerance) return ::testing::AssertionSuccess();
    // The dot of two unit quaternions is the cosine of half the angle between them, so the limit
    // of 0.9999 lets about 1.6 degrees pass.
    return ::testing::AssertionFailure() << "the rotations differ";
}

// A local pose whose defaults change nothing, so a case need only give the leading values: {{10,
// 0, 0}} is a plain move. Angles are in degrees.
struct Pose {
    Vec3 position{0};
    Vec3 euler{0};
    Vec3 scale{1};
};

void Place(Transform& transform, const Pose& pose) {
    transform.SetLocalPosition(pose.position);
    transform.SetLocalEuler(pose.euler);
    transform.SetLocalScale(pose.scale);
}

TEST_F(TransformTest, WorldPlacesFollowTheChain) {
    struct Case {
        const char* name;
        Pose grandparent, parent;
        Vec3 point;
        Vec3 expected;
    };
    // In each pose the scale applies first, then the turn, then the move, and the parent's pose
    // comes before the grandparent's. In "scaled outside a turn", (1, 0, 0) turns to (0, 0, -1),
    // moves to (0, 0, 4) and is doubled to (0, 0, 8). In "turned outside a move", (1, 0, 0)
    // doubles to (2, 0, 0), turns to (0, 0, -2) and moves to (0, 0, 3).
    const Case cases[] = {
        {"identity", {}, {}, {1, 2, 3}, {1, 2, 3}},
        {"moved", {{10, 0, 0}}, {{0, 5, 0}}, {1, 2, 3}, {11, 7, 3}},
        {"turned about y", {}, {{}, {0, 90, 0}}, {1, 0, 0}, {0, 0, -1}},
        {"a positive turn about x puts the nose down", {}, {{}, {90, 0, 0}}, {0, 0, 1}, {0, -1, 0}},
        {"scaled", {{}, {}, {2, 3, 4}}, {}, {1, 1, 1}, {2, 3, 4}},
        {"scaled outside a turn", {{}, {}, Vec3(2)}, {{0, 0, 5}, {0, 90, 0}}, {1, 0, 0}, {0, 0, 8}},
        {"turned outside a move", {{0, 0, 5}, {0, 90, 0}, Vec3(2)}, {{1, 0, 0}}, {0, 0, 0}, {0, 0, 3}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SceneObject& grandparent = SceneObject::Create("grandparent");
        SceneObject& parent = SceneObject::Create("parent", &grandparent);
        Place(grandparent.GetTransform(), test.grandparent);
        Place(parent.GetTransform(), test.parent);
        const Transform& transform = parent.GetTransform();
        EXPECT_TRUE(Near(transform.ToWorld(test.point), test.expected));
        EXPECT_TRUE(Near(transform.ToLocal(test.expected), test.point));

        // A child standing at the point is where the point is, and can be put back there from the world.
        Transform& child = SceneObject::Create("child", &parent).GetTransform();
        child.SetLocalPosition(test.point);
        EXPECT_TRUE(Near(child.Position(), test.expected));
        // Moves the child first, so that the next call has to work out the local position again
        // and not just leave it.
        child.SetPosition({0, 0, 0});
        child.SetPosition(test.expected);
        EXPECT_TRUE(Near(child.LocalPosition(), test.point));
        grandparent.Destroy();
        // Lets the destruction take effect before the next case builds its own chain.
        RunFrames();
    }
}

TEST_F(TransformTest, WorldRotationAndDirectionsCombineDownTheChain) {
    Transform& parent = SceneObject::Create("parent").GetTransform();
    Transform& child = SceneObject::Create("child", &parent.Object()).GetTransform();
    parent.SetLocalEuler({0, 90, 0});
    child.SetLocalEuler({90, 0, 0});
    EXPECT_TRUE(Near(child.Rotation(), FromEuler({0, 90, 0}) * FromEuler({90, 0, 0})));
    // The child's pitch turns forward to straight down, and the parent's turn about y leaves that
    // direction as it is.
    EXPECT_TRUE(Near(child.Forward(), {0, -1, 0}));
    EXPECT_TRUE(Near(child.Right(), {0, 0, -1}));

    child.SetRotation(Quat(1, 0, 0, 0));
    // The constructor takes w first, so this was the identity in the world; the local rotation
    // must cancel the parent's 90 degrees.
    EXPECT_TRUE(Near(child.LocalRotation(), FromEuler({0, -90, 0})));

    child.SetPosition({0, 0, 10});
    child.LookAt({0, 0, 0});
    EXPECT_TRUE(Near(child.Forward(), {0, 0, -1}));

    child.RotateAround({0, 0, 0}, Axis::up, 90);
    // A quarter turn about y takes +z to +x. The object's own rotation turns with it, so it still
    // faces the centre.
    EXPECT_TRUE(Near(child.Position(), {10, 0, 0}));
    EXPECT_TRUE(Near(child.Forward(), {-1, 0, 0}));
}

TEST_F(TransformTest, ParentingKeepsTheWorldPoseOrTheLocalOne) {
    SceneObject& from = SceneObject::Create("from");
    Place(from.GetTransform(), {{1, 2, 3}, {0, 30, 0}, Vec3(2)});
    SceneObject& to = SceneObject::Create("to");
    Place(to.GetTransform(), {{-5, 0, 4}, {0, 0, 60}, Vec3(0.5f)});

    SceneObject& object = SceneObject::Create("object", &from);
    Place(object.GetTransform(), {{1, 0, 0}, {10, 0, 0}, Vec3(3)});
    const Transform& transform = object.GetTransform();
    // Copied before the move, because the transform reference goes on to report the new state.
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();

    object.SetParent(&to);
    EXPECT_EQ(object.Parent(), &to);
    EXPECT_EQ(to.Children().back().get(), &object);
    EXPECT_TRUE(from.Children().empty());
    EXPECT_TRUE(Near(transform.Position(), position));
    EXPECT_TRUE(Near(transform.Rotation(), rotation));
    EXPECT_TRUE(Near(transform.WorldScale(), Vec3(6)));
    // The world scale is 2 * 3 = 6, and under a parent scaled by 0.5 it takes a local 12 to keep
    // it. The scales are uniform, so the rotated parents cause no skew.
    EXPECT_TRUE(Near(transform.LocalScale(), Vec3(12)));

    const Vec3 local = transform.LocalPosition();
    // With false the local numbers stay and the world pose changes, the reverse of the default.
    object.SetParent(&from, false);
    EXPECT_TRUE(Near(transform.LocalPosition(), local));

    object.SetParent(nullptr);
    EXPECT_EQ(object.Parent(), nullptr);
    EXPECT_TRUE(Near(transform.LocalPosition(), transform.Position()));

    SceneObject& child = SceneObject::Create("child", &object);
    EXPECT_THROW(object.SetParent(&child), std::invalid_argument);
    EXPECT_THROW(object.SetParent(&object), std::invalid_argument);
    // The refused calls, which would have closed a loop, left the hierarchy as it was.
    EXPECT_EQ(child.Parent(), &object);
}

TEST_F(TransformTest, TheVersionMovesWhenThisOrAnythingAboveChanges) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& middle = SceneObject::Create("middle", &root);
    SceneObject& leaf = SceneObject::Create("leaf", &middle);
    SceneObject& sibling = SceneObject::Create("sibling", &root);
    const Transform& watched = leaf.GetTransform();

    // One step in a running sequence: the changes build on each other, so their order matters. The
    // sibling leaves the leaf alone at first, but affects it once the middle has been moved
    // beneath it. The root still counts as "the old parent" because the sibling hangs from it.
    struct Change {
        const char* name;
        std::function<void()> apply;
        bool moves;
    };
    const Change changes[] = {
        {"nothing", [] {}, false},
        {"reading the world", [&] { (void)watched.WorldMatrix(); }, false},
        {"the leaf", [&] { leaf.GetTransform().SetLocalX(1); }, true},
        {"the root", [&] { root.GetTransform().SetLocalScale(2); }, true},
        {"the root twice unread", [&] { root.GetTransform().SetLocalY(1), root.GetTransform().SetLocalY(2); }, true},
        {"a sibling", [&] { sibling.GetTransform().SetLocalX(5); }, false},
        {"the middle's parent", [&] { middle.SetParent(&sibling); }, true},
        {"the new parent",
         [&] {
             sibling.GetTransform().SetLocalEuler({0, 45, 0});
         },
         true},
        {"the old parent", [&] { root.GetTransform().SetLocalX(-3); }, true},
    };
    for (const Change& change : changes) {
        // Read anew for each step, since only a difference matters and not by how much the version
        // moves.
        const std::uint32_t before = watched.Version();
        change.apply();
        EXPECT_EQ(watched.Version() != before, change.moves) << change.name;
    }
    // After all those steps the world position must still agree with the chain, so the new
    // versions went with fresh values.
    EXPECT_TRUE(Near(watched.Position(), middle.GetTransform().ToWorld(watched.LocalPosition())));
}

}  // namespace
}  // namespace Pelmora
