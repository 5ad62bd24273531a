#include <gtest/gtest.h>

#include "engine/ui/ScrollMotion.h"

namespace Pelmora {
namespace {

using ScrollMotion::Span;

TEST(ScrollMotion, OffsetBringsTheContentBackIntoTheView) {
    struct Case {
        Span content;
        float pivot;
        float offset;
    };
    const Span view{0, 100};
    const Case cases[] = {
        {{-50, 100}, 1, 0},   // within: a longer content covering the view
        {{10, 160}, 1, -10},  // pulled up past its start
        {{-80, 90}, 1, 10},   // pushed past its end
        {{40, 90}, 1, 10},    // shorter than the view: kept at its top
        {{40, 90}, 0, -40},   // shorter, pivot at the bottom: kept at the bottom
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ScrollMotion::Offset(view, c.content, c.pivot), c.offset)
            << c.content.min << ".." << c.content.max;
    }
}

TEST(ScrollMotion, RubberBandGrowsEverSlowerTowardsTheViewLength) {
    EXPECT_FLOAT_EQ(ScrollMotion::RubberBand(0, 500), 0);
    float previous = 0;
    for (const float pull : {50.0f, 200.0f, 1000.0f, 10000.0f}) {
        const float shown = ScrollMotion::RubberBand(pull, 500);
        EXPECT_GT(shown, previous);
        EXPECT_LT(shown, pull);
        EXPECT_LT(shown, 500);
        EXPECT_FLOAT_EQ(ScrollMotion::RubberBand(-pull, 500), -shown);
        previous = shown;
    }
}

// Runs a released content, hanging from its top edge at `position`, for `seconds` of 60 frames a second.
float Release(float position, float& velocity, const ScrollMotion::Settings& settings, Span view, float length,
              float seconds) {
    for (int frame = 0; frame < int(seconds * 60); ++frame) {
        position = ScrollMotion::Glide(view, {position - length, position}, 1, position, velocity, settings, 1.0f / 60);
    }
    return position;
}

TEST(ScrollMotion, InertiaDecaysUntilTheContentRests) {
    ScrollMotion::Settings settings;
    settings.movement = MovementType::Unrestricted;
    float velocity = 2000;
    const float afterOne = Release(0, velocity, settings, {0, 100}, 1000, 1);
    EXPECT_NEAR(velocity, 2000 * settings.decelerationRate, 20);
    EXPECT_GT(afterOne, 700);
    const float afterAll = Release(afterOne, velocity, settings, {0, 100}, 1000, 5);
    EXPECT_EQ(velocity, 0);
    EXPECT_LT(afterAll - afterOne, 2000 * settings.decelerationRate);

    settings.inertia = false;
    velocity = 2000;
    EXPECT_EQ(Release(0, velocity, settings, {0, 100}, 1000, 1), 0);
}

TEST(ScrollMotion, ReleasedContentEndsWithinTheView) {
    // Content 1000 long hanging from its top edge `position`; the view is 0..100, so its top may lie in 100..1000.
    for (const MovementType movement : {MovementType::Elastic, MovementType::Clamped}) {
        ScrollMotion::Settings settings;
        settings.movement = movement;
        for (const float start : {60.0f, 1200.0f}) {
            for (const float throwSpeed : {0.0f, 5000.0f, -5000.0f}) {
                float velocity = throwSpeed;
                const float end = Release(start, velocity, settings, {0, 100}, 1000, 3);
                SCOPED_TRACE(testing::Message() << int(movement) << " from " << start << " at " << throwSpeed);
                EXPECT_GE(end, 100 - 0.5f);
                EXPECT_LE(end, 1000 + 0.5f);
                EXPECT_EQ(velocity, 0);
            }
        }
    }
}

TEST(ScrollMotion, ElasticOvershootSettlesSmoothlyWithinAboutItsTime) {
    ScrollMotion::Settings settings;
    float velocity = 0;
    float position = 1150;  // a content 1000 long, dragged 150 past the end of a 0..100 view
    float previous = position;
    for (int frame = 0; frame < 30; ++frame) {
        position =
            ScrollMotion::Glide({0, 100}, {position - 1000, position}, 1, position, velocity, settings, 1.0f / 60);
        EXPECT_LE(position, previous);  // never bounces back out
        previous = position;
    }
    EXPECT_NEAR(position, 1000, 1);
}

}  // namespace
}  // namespace Pelmora
