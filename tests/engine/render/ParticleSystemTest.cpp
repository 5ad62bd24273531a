#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

// Particle systems move without a window or a graphics context.
class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem& Make(const std::function<void(ParticleSystem&)>& configure, SceneObject* parent = nullptr) {
        SceneObject& object = SceneObject::Create("Effect", parent);
        Construction building;
        auto& system = object.Add<ParticleSystem>();
        system.randomSeed = 7;
        configure(system);
        return system;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndInItsBurstsOverFrames) {
    struct Case {
        const char* name;
        float rate;
        std::vector<ParticleBurst> bursts;
        float seconds;
        int expected;
    };
    const Case cases[] = {
        {"ten a second for a second", 10, {}, 1.0f, 10},
        {"a burst at the start", 0, {{.time = 0, .count = 30}}, 0.1f, 30},
        {"a burst not yet due", 0, {{.time = 0.5f, .count = 30}}, 0.25f, 0},
        {"three repeats of a burst", 0, {{.time = 0, .count = 5, .cycles = 3, .interval = 0.2f}}, 1.0f, 15},
        {"rate and burst together", 20, {{.time = 0.3f, .count = 4}}, 0.5f, 14},
    };
    for (const Case& c : cases) {
        ParticleSystem& system = Make([&c](ParticleSystem& s) {
            s.rateOverTime = c.rate;
            s.bursts = c.bursts;
            s.startLifetime = 10;
        });
        RunSeconds(c.seconds);
        EXPECT_EQ(system.ParticleCount(), c.expected) << c.name;
        system.Object().Destroy();
        RunFrames();
    }
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticlesEveryTime) {
    const auto configure = [](ParticleSystem& s) {
        s.shape = EmitterShape::Sphere;
        s.startSpeed = {2, 6};
        s.startSize = {0.1f, 0.5f};
        s.gravityModifier = 1;
        s.rateOverTime = 50;
    };
    ParticleSystem& first = Make(configure);
    ParticleSystem& second = Make(configure);
    RunSeconds(1);
    ASSERT_EQ(first.ParticleCount(), second.ParticleCount());
    ASSERT_GT(first.ParticleCount(), 0);
    for (int i = 0; i < first.ParticleCount(); ++i) {
        EXPECT_EQ(first.Particles()[i].position, second.Particles()[i].position);
        EXPECT_EQ(first.Particles()[i].size, second.Particles()[i].size);
    }
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLivesAndFallWithGravity) {
    ParticleSystem& system = Make([](ParticleSystem& s) {
        s.rateOverTime = 0;
        s.startLifetime = 0.5f;
        s.shape = EmitterShape::Point;
        s.startSpeed = 0;
        s.gravityModifier = 1;
        s.simulationSpace = SimulationSpace::World;
        s.playOnAwake = false;
    });
    system.Emit(5);
    RunSeconds(0.25f);
    ASSERT_EQ(system.ParticleCount(), 5);
    // About half of g times t squared, by steps of a frame.
    EXPECT_NEAR(system.Particles()[0].position.y, -0.5f * 9.81f * 0.25f * 0.25f, 0.03f);
    RunSeconds(0.3f);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, StoppingLetsTheLivingRunOutAndClearingRemovesThem) {
    ParticleSystem& system = Make([](ParticleSystem& s) {
        s.rateOverTime = 100;
        s.startLifetime = 1;
    });
    RunSeconds(0.5f);
    EXPECT_TRUE(system.IsEmitting());
    system.Stop();
    const int alive = system.ParticleCount();
    RunSeconds(0.2f);
    EXPECT_EQ(system.ParticleCount(), alive) << "no more are born, none has died yet";
    EXPECT_TRUE(system.IsPlaying());
    RunSeconds(1);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsAlive());

    system.Play();
    RunSeconds(0.5f);
    EXPECT_GT(system.ParticleCount(), 0);
    system.Clear();
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ACycleThatDoesNotLoopEndsAndPlayingAgainRepeatsItsBursts) {
    ParticleSystem& system = Make([](ParticleSystem& s) {
        s.looping = false;
        s.duration = 0.5f;
        s.rateOverTime = 0;
        s.bursts = {{.time = 0, .count = 8}};
        s.startLifetime = 0.2f;
    });
    RunSeconds(1);
    EXPECT_FALSE(system.IsPlaying());
    system.Play();
    RunFrames();
    EXPECT_EQ(system.ParticleCount(), 8);
}

TEST_F(ParticleSystemTest, PlayingAParentPlaysTheSystemsBelowIt) {
    ParticleSystem& parent = Make([](ParticleSystem& s) { s.playOnAwake = false; });
    ParticleSystem& child = Make([](ParticleSystem& s) { s.playOnAwake = false; }, &parent.Object());
    RunFrames();
    EXPECT_FALSE(child.IsPlaying());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    parent.Stop(true, true);
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanItsLimit) {
    ParticleSystem& system = Make([](ParticleSystem& s) {
        s.maxParticles = 25;
        s.rateOverTime = 1000;
    });
    RunSeconds(1);
    EXPECT_EQ(system.ParticleCount(), 25);
}

}  // namespace
}  // namespace Pelmora
