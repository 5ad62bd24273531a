/*
 * Checks that seeded random numbers repeat, that the game's stream and the cosmetic one are
 * independent, and that ranges keep to their bounds.
 */
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

using RandomTest = EngineTest;

std::vector<float> Draw(RandomGenerator& generator, int count) {
    std::vector<float> numbers;
    for (int i = 0; i < count; ++i) numbers.push_back(generator.Range(0.0f, 100.0f));
    return numbers;
}

TEST_F(RandomTest, TheSeedDecidesTheGameAndTheCosmeticStreamNeverDisturbsIt) {
    const auto first = Draw(Random(), 20);
    Restart();
    // If both streams shared one state, these 50 draws would shift the game's numbers and the next
    // comparison would fail.
    Draw(CosmeticRandom(), 50);
    EXPECT_EQ(Draw(Random(), 20), first);

    Restart(2);
    EXPECT_NE(Draw(Random(), 20), first);
    EXPECT_NE(Draw(CosmeticRandom(), 20), Draw(Random(), 20));
}

TEST(RandomGeneratorTest, RangesStayInsideTheirBoundsAndReachAcrossThem) {
    RandomGenerator generator(42);
    std::set<int> faces;
    for (int i = 0; i < 10000; ++i) {
        // The upper bound is excluded, so this rolls 1 to 6 and the set ends with six faces.
        const int face = generator.Range(1, 7);
        ASSERT_GE(face, 1);
        ASSERT_LT(face, 7);
        faces.insert(face);
        const float value = generator.Range(-2.0f, 3.0f);
        ASSERT_GE(value, -2.0f);
        ASSERT_LT(value, 3.0f);
        ASSERT_LE(glm::length(generator.InsideUnitDisc()), 1.0f);
        ASSERT_NEAR(glm::length(generator.OnUnitSphere()), 1.0f, 1e-5f);
    }
    EXPECT_EQ(faces.size(), 6u);
    EXPECT_EQ(generator.Range(5, 5), 5);
    // An empty or reversed range gives its first bound.
    EXPECT_EQ(generator.Range(5, 2), 5);
    EXPECT_EQ(generator.Range(1.5f, 1.5f), 1.5f);
    // The width of this range does not fit in an int, so it must be computed in a wider or
    // unsigned type.
    const int wide = generator.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());

    int heads = 0;
    for (int i = 0; i < 10000; ++i) heads += generator.Chance(0.25f);
    // The expected count is 10000 * 0.25, with a spread of about 43, so 200 leaves ample room.
    EXPECT_NEAR(heads, 2500, 200);
    EXPECT_FALSE(generator.Chance(0));
}

TEST(RandomGeneratorTest, GivesTheSameNumbersOnEveryMachine) {
    // Written down once; a change here changes every seeded race.
    RandomGenerator generator(1);
    EXPECT_EQ(generator.Next(), 0x910A2DEC89025CC1ULL);
    EXPECT_EQ(generator.Next(), 0xBEEB8DA1658EEC67ULL);
}

}  // namespace
}  // namespace Pelmora
