/*
 * Checks how a rectangle's anchors, pivot, anchored position and size delta turn into a size, a
 * local position and four world corners, and that offsets and the plain transform describe the
 * same rectangle. The fixture nests a child rectangle in a parent; the tests alter one of them and
 * compare what the child, or a piece nested deeper, then reports. No frame is run between a change
 * and a reading, so the getters have to be up to date on their own.
 */
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

using RectTransformTest = EngineTest;

::testing::AssertionResult Near(Vec2 actual, Vec2 expected) {
    // A NaN fails both comparisons, so a broken calculation cannot pass as near.
    if (std::abs(actual.x - expected.x) < 1e-3f && std::abs(actual.y - expected.y) < 1e-3f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                         << expected.y << ")";
}

// A 400 × 200 parent with its pivot in the middle, so that its own rectangle runs from (-200, -100) to (200, 100).
class RectFixture : public RectTransformTest {
protected:
    RectFixture() { parent.SetSizeDelta({400, 200}); }

    // Stands before the child because members are built in this order and the child's initializer
    // needs the parent's object.
    RectTransform& parent = SceneObject::CreateRect("parent").GetRect();
    RectTransform& child = SceneObject::CreateRect("child", &parent.Object()).GetRect();
};

TEST_F(RectFixture, AnchorsPivotAndSizeGiveTheRectangle) {
    // The size is the span between the anchors plus the size delta. For "filling less margins"
    // that is 400 - 40 = 360 by 200 - 60 = 140; with the middle pivot at (-10, -10) the lower left
    // falls at (-10 - 180, -10 - 70) = (-190, -80).
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Vec2 size, pivotInParent, lowerLeft, upperRight;
    };
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {100, 50},
         {0, 0},
         {-50, -25},
         {50, 25}},
        {"top left corner",
         {0, 1},
         {0, 1},
         {0, 1},
         {40, -40},
         {200, 200},
         {200, 200},
         {-160, 60},
         {-160, -140},
         {40, 60}},
        {"filling less margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-10, -10},
         {-40, -60},
         {360, 140},
         {-10, -10},
         {-190, -80},
         {170, 60}},
        {"a band across the middle",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0},
         {0, 10},
         {-20, 80},
         {380, 80},
         {0, 10},
         {-190, 10},
         {190, 90}},
        {"pivot off the anchors",
         {1, 0},
         {1, 0},
         {0.25f, 0.75f},
         {0, 0},
         {40, 40},
         {40, 40},
         {200, -100},
         {190, -130},
         {230, -90}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The same child serves each case and comes out of the last one 10 units larger and 5
        // further right, so all of its inputs are set again.
        child.SetAnchors(test.anchorMin, test.anchorMax);
        child.SetPivot(test.pivot);
        child.SetAnchoredPosition(test.position);
        child.SetSizeDelta(test.sizeDelta);
        EXPECT_TRUE(Near(child.Size(), test.size));
        EXPECT_TRUE(Near(Vec2(child.LocalPosition()), test.pivotInParent));
        const auto corners = child.WorldCorners();
        EXPECT_TRUE(Near(Vec2(corners[0]), test.lowerLeft));
        // The corners run from the lower left through the upper left and upper right to the lower
        // right.
        EXPECT_TRUE(Near(Vec2(corners[1]), {test.lowerLeft.x, test.upperRight.y}));
        EXPECT_TRUE(Near(Vec2(corners[2]), test.upperRight));
        EXPECT_TRUE(Near(Vec2(corners[3]), {test.upperRight.x, test.lowerLeft.y}));

        // The offsets are the corners from their anchors, and give the same rectangle back.
        const Vec2 offsetMin = child.OffsetMin();
        const Vec2 offsetMax = child.OffsetMax();
        EXPECT_TRUE(Near(offsetMin, test.lowerLeft - (Vec2(-200, -100) + Vec2(400, 200) * test.anchorMin)));
        // Other offsets go in first, so that writing the old ones back has to restore the
        // rectangle and cannot pass by doing nothing.
        child.SetOffsets({0, 0}, {1, 1});
        child.SetOffsets(offsetMin, offsetMax);
        EXPECT_TRUE(Near(child.SizeDelta(), test.sizeDelta));
        EXPECT_TRUE(Near(child.AnchoredPosition(), test.position));

        // Setting the size or the place through the plain transform says the same in the rectangle's terms.
        child.SetSize(test.size + Vec2(10));
        EXPECT_TRUE(Near(child.SizeDelta(), test.sizeDelta + Vec2(10)));
        child.SetLocalPosition({test.pivotInParent + Vec2(5, 0), 2});
        EXPECT_TRUE(Near(child.AnchoredPosition(), test.position + Vec2(5, 0)));
        // The third coordinate of the local position is kept as the depth, outside the rectangle's
        // own terms.
        EXPECT_EQ(child.Depth(), 2);
    }
}

TEST_F(RectFixture, ResizingTheParentMovesAndStretchesWhatIsAnchoredToIt) {
    child.SetAnchors({0, 0}, {1, 1});
    child.SetOffsets({10, 10}, {-10, -10});
    RectTransform& corner = SceneObject::CreateRect("corner", &child.Object()).GetRect();
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetSizeDelta({20, 20});
    const std::uint32_t version = corner.Version();
    // The child fills the parent less 10 on each side, so its upper right is (200 - 10, 100 - 10),
    // and the corner piece hangs from that point by its own upper right.
    EXPECT_TRUE(Near(Vec2(corner.WorldCorners()[2]), {190, 90}));

    parent.SetSizeDelta({600, 400});
    // Only the grandparent was resized, yet the version of the piece two levels down must change.
    EXPECT_NE(corner.Version(), version);
    EXPECT_TRUE(Near(child.Size(), {580, 380}));
    EXPECT_TRUE(Near(Vec2(corner.WorldCorners()[2]), {290, 190}));
    EXPECT_TRUE(Near(Vec2(corner.WorldCorners()[0]), {270, 170}));

    // Moved and scaled as a whole, the corners follow.
    parent.SetLocalPosition({1000, 0, 0});
    parent.SetLocalScale(0.5f);
    // The corner at (290, 190) is halved and then moved: 1000 + 145 = 1145 and 95.
    EXPECT_TRUE(Near(Vec2(corner.WorldCorners()[2]), {1145, 95}));
}

TEST_F(RectTransformTest, OnlyInterfaceObjectsHaveARectangle) {
    SceneObject& plain = SceneObject::Create("plain");
    EXPECT_EQ(plain.FindRect(), nullptr);
    EXPECT_THROW(plain.GetRect(), std::logic_error);
    SceneObject& root = SceneObject::CreateRect("root");
    root.GetRect().SetSizeDelta({1440, 2560});
    EXPECT_EQ(root.GetRect().LocalRect(), (Rect{{-720, -1280}, {720, 1280}}));
}

}  // namespace
}  // namespace Pelmora
