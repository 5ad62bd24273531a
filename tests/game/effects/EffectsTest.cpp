/*
 * Runs the visual effects of a level frame by frame and checks what they show at chosen moments.
 * Each scene test builds its objects inside a Construction scope, lets frames or seconds pass, and
 * reads the particle systems, transforms, sprites or line points that the effect drives. Times and
 * frame counts add up within a test, so a changed wait shifts every check after it. The line
 * smoother is also tested alone, without a scene.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/effects/BarierAnimation.h"
#include "game/effects/CurvedLineRenderer.h"
#include "game/effects/FinishLineEffects.h"
#include "game/effects/ImageEffects.h"
#include "game/effects/LineSmoother.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

class EffectsTest : public EngineTest {
protected:
    // With playOnAwake off, IsPlaying is true only once the effect under test has started the
    // system.
    static ParticleSystem& Particles(SceneObject& parent) {
        ParticleSystem& system = SceneObject::Create("Particles", &parent).Add<ParticleSystem>();
        system.playOnAwake = false;
        return system;
    }
};

TEST_F(EffectsTest, FinishLineExplosionsGoOffInPairsAndTheCentreLast) {
    FinishLineEffects* effects = nullptr;
    {
        Construction building;
        SceneObject& object = SceneObject::Create("Finish Line");
        effects = &object.Add<FinishLineEffects>();
        for (int k = 0; k < 3; ++k) {
            effects->psFinishLineExplosionL.push_back(&Particles(object));
            effects->psFinishLineExplosionR.push_back(&Particles(object));
        }
        effects->psFinishLineExplosionCenter = &Particles(object);
        effects->psFinishLineFireworksL = &Particles(object);
        effects->psFinishLineFireworksR = &Particles(object);
        effects->m3dFinishLine = &SceneObject::Create("Text", &object).Add<TextMesh>();
    }
    RunFrames();
    // Expects the first `pairs` explosions to play on both sides and the rest to be silent, so an
    // explosion that starts too early fails as well as one that starts late.
    const auto playing = [&](std::size_t pairs, bool centre) {
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(effects->psFinishLineExplosionL[k]->IsPlaying(), k < pairs) << k;
            EXPECT_EQ(effects->psFinishLineExplosionR[k]->IsPlaying(), k < pairs) << k;
        }
        EXPECT_EQ(effects->psFinishLineExplosionCenter->IsPlaying(), centre);
    };

    effects->OnFinishLineReached();
    EXPECT_TRUE(effects->psFinishLineFireworksL->IsPlaying());
    EXPECT_TRUE(effects->psFinishLineFireworksR->IsPlaying());
    RunFrames();
    playing(1, false);
    // The checks at about 0.15, 0.25, 0.45 and 0.65 s fit a step of 0.2 s between explosions. They
    // keep clear of the moments of change, where a single frame could decide the result.
    RunSeconds(0.15f);
    playing(1, false);
    RunSeconds(0.1f);  // 0.25 s
    playing(2, false);
    RunSeconds(0.2f);  // 0.45 s
    playing(3, false);
    RunSeconds(0.2f);  // 0.65 s
    playing(3, true);

    effects->OnResetLevel();
    EXPECT_EQ(effects->m3dFinishLine->text, "FINISH LINE");
}

TEST_F(EffectsTest, TheStartBarrierOpensAtTheStartAndClosesAtReset) {
    BarierAnimation* barrier = nullptr;
    Transform* arm = nullptr;
    {
        Construction building;
        SceneObject& object = SceneObject::Create("Barrier");
        arm = &SceneObject::Create("Arm", &object).GetTransform();
        barrier = &object.Add<BarierAnimation>();
    }
    RunFrames();
    // The test never assigns this member: the component has to find the arm among its children,
    // which is why the arm is created first.
    ASSERT_EQ(barrier->barrier.Get(), arm);
    barrier->OnGameStarted();
    RunSeconds(1);
    EXPECT_GT(Distance(arm->LocalEuler(), Vec3(0)), 30);  // out-circ moves most of the way early
    RunSeconds(2);
    // Angles are read from 0 to 360, so a quarter turn backwards appears as 270.
    EXPECT_NEAR(arm->LocalEuler().z, 270, 0.01f);
    barrier->OnResetLevel();
    RunSeconds(2);
    // An arm back at rest may read as just under 360, which SignedAngle brings close to 0.
    EXPECT_NEAR(SignedAngle(arm->LocalEuler().z), 0, 0.01f);
}

TEST_F(EffectsTest, RaysTurnSteadilyAndBreatheUntilDisabled) {
    RaysAnimation* rays = nullptr;
    {
        Construction building;
        rays = &SceneObject::Create("Rays").Add<RaysAnimation>();
    }
    Transform& container = rays->GetTransform();
    const auto turned = [&] { return container.Euler().z; };
    // A turn of 90 degrees in 1.25 s is 72 degrees a second, or one full turn in 5 s. The scale
    // takes 2.5 s to reach initialScale and another 2.5 s to return to 1. At 7.5 s the angle is
    // 540 degrees, read as 180.
    RunSeconds(1.25f);
    EXPECT_NEAR(turned(), 90, 0.5f);
    RunSeconds(1.25f);
    EXPECT_NEAR(container.LocalScale().x, rays->initialScale, 1e-3f);
    RunSeconds(2.5f);
    EXPECT_NEAR(container.LocalScale().x, 1, 1e-3f);
    RunSeconds(2.5f);  // one turn and a half, and a breath in again
    EXPECT_NEAR(turned(), 180, 0.5f);
    EXPECT_NEAR(container.LocalScale().x, rays->initialScale, 1e-3f);
    RunSeconds(1.25f);
    EXPECT_NEAR(turned(), 270, 0.5f);

    rays->SetEnabled(false);
    const Quat stopped = container.Rotation();
    RunSeconds(1);
    // Exact equality is meant: once disabled, the component may not write the rotation at all.
    EXPECT_EQ(container.Rotation(), stopped);
}

TEST_F(EffectsTest, AFlipBookShowsEachSpriteForItsFramesAndMayDestroyItself) {
    struct Case {
        bool loop;
        bool destroyOnEnd;
        bool destroyedAfterOneCycle;
    };
    // destroyOnEnd wins over loop: the first row asks for both and is gone after one cycle.
    const std::vector<Case> cases{{true, true, true}, {false, true, true}, {true, false, false}, {false, false, false}};
    for (const Case& c : cases) {
        std::vector<SharedSprite> sprites;
        for (int i = 0; i < 3; ++i) sprites.push_back(std::make_shared<Sprite>());
        ImageAnimation* animation = nullptr;
        Image* image = nullptr;
        {
            Construction building;
            SceneObject& object = SceneObject::CreateRect("Flip Book");
            image = &object.Add<Image>();
            animation = &object.Add<ImageAnimation>();
            animation->sprites = sprites;
            animation->loop = c.loop;
            animation->destroyOnEnd = c.destroyOnEnd;
        }
        // The reference turns empty when the object is destroyed. `animation` and `image` are
        // plain pointers and may not be used after that.
        const Ref<SceneObject> object = &animation->Object();
        // With N for spritePerFrame, the checks fall at frames N, 3N - 1, 3N + 1 and 4N + 1. By
        // the last one a looping book is back at its first sprite, and another still holds its
        // last.
        RunFrames(animation->spritePerFrame);
        EXPECT_EQ(image->sprite, sprites[0]);
        RunFrames(animation->spritePerFrame * 2 - 1);
        EXPECT_EQ(image->sprite, sprites[1]);
        RunFrames(2);  // the last sprite shows, and the cycle ends
        EXPECT_EQ(!object, c.destroyedAfterOneCycle) << c.loop << c.destroyOnEnd;
        if (!object) continue;
        RunFrames(animation->spritePerFrame);
        EXPECT_EQ(image->sprite, c.loop ? sprites[0] : sprites[2]);
        // The surviving book is removed, and a frame passes, before the next row builds its own.
        object->Destroy();
        RunFrames();
    }
}

TEST_F(EffectsTest, ARoadLineIsSmoothedThroughThePointsBelowIt) {
    LineRenderer* line = nullptr;
    {
        Construction building;
        SceneObject& object = SceneObject::Create("Road Line");
        line = &object.Add<LineRenderer>();
        CurvedLineRenderer& curved = object.Add<CurvedLineRenderer>();
        curved.lineSegmentSize = 0.5f;
        curved.useCustomEndWidth = true;
        curved.endWidth = 0.3f;
        // The order in which the children are created is the order of the points along the line.
        for (const Vec3& at : {Vec3(0, 0, 0), Vec3(0, 0, 2), Vec3(2, 0, 2)}) {
            SceneObject::Create("Point", &object).GetTransform().SetPosition(at);
        }
    }
    RunFrames();
    // Two stretches of length 2 in segments of 0.5 give three added points each: 3 + 2 * 3 = 9.
    ASSERT_EQ(line->PositionCount(), 9);
    EXPECT_EQ(line->positions.back(), Vec3(2, 0, 2));
    // The start width is not set here, so 0.1 is the component's default; the end width applies
    // because useCustomEndWidth is on.
    EXPECT_FLOAT_EQ(line->startWidth, 0.1f);
    EXPECT_FLOAT_EQ(line->endWidth, 0.3f);
}

TEST(LineSmootherTest, AddsCurvePointsBetweenNeighboursThatAreAtLeastTwoSegmentsApart) {
    // 1 / 0.15 is 6.67, cut down to 6 equal steps, hence 7 points 1/6 apart. A length of 0.2 gives
    // one step and so no added point.
    const std::vector<Vec3> apart = LineSmoother::SmoothLine({{0, 0, 0}, {0, 0, 1}}, 0.15f);
    ASSERT_EQ(apart.size(), 7u);
    for (std::size_t j = 0; j < apart.size(); ++j) EXPECT_NEAR(apart[j].z, float(j) / 6, 1e-5f) << j;

    EXPECT_EQ(LineSmoother::SmoothLine({{0, 0, 0}, {0, 0, 0.2f}}, 0.15f).size(), 2u);
    EXPECT_TRUE(LineSmoother::SmoothLine({}, 0.15f).empty());

    // A bend keeps its points, and the curve between them passes smoothly near the chords.
    const std::vector<Vec3> bend{{0, 0, 0}, {0, 0, 2}, {2, 0, 2}};
    const std::vector<Vec3> smoothed = LineSmoother::SmoothLine(bend, 0.5f);
    ASSERT_EQ(smoothed.size(), 1 + 3 + 1 + 3 + 1u);
    EXPECT_EQ(smoothed[0], bend[0]);
    EXPECT_EQ(smoothed[4], bend[1]);
    EXPECT_EQ(smoothed[8], bend[2]);
    // The points lie 0.5 apart along the chords; the limit of 0.8 leaves room for the curve to
    // swing out but not for a jump.
    for (std::size_t i = 1; i < smoothed.size(); ++i) EXPECT_LT(Distance(smoothed[i - 1], smoothed[i]), 0.8f) << i;
}

}  // namespace
}  // namespace Pelmora
