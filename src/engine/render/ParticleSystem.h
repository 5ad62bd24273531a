#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace Pelmora {

class DataNode;

// A value picked at random between two bounds for each particle; equal bounds give a constant.
struct ValueRange {
    float min = 0;
    float max = 0;

    constexpr ValueRange() = default;
    constexpr ValueRange(float constant) : min(constant), max(constant) {}
    constexpr ValueRange(float min, float max) : min(min), max(max) {}
};

enum class EmitterShape {
    Point,
    Sphere,      // from inside a ball, outwards
    Hemisphere,  // the upper half of it, along the object's forward axis
    Cone,        // from a disc, spreading by `angle` about the forward axis
    Box,         // from inside `boxSize`, along the forward axis
    Circle,      // from a ring in the object's xy plane, outwards
};

enum class SimulationSpace {
    Local,  // particles move with their object
    World,  // particles stay where they were born
};

enum class ParticleLook {
    Billboard,  // square, facing the camera
    Stretched,  // drawn out along its velocity, as speed lines and sparks
};

// A burst of particles at a time within each cycle of the system.
struct ParticleBurst {
    float time = 0;  // seconds from the start of the cycle
    int count = 10;
    int cycles = 1;         // how often it repeats within a cycle
    float interval = 0.1f;  // seconds between repeats
};

void Read(const DataNode& node, ValueRange& out);  // a number, or [min, max]
void Read(const DataNode& node, ParticleBurst& out);

// A cloud of small, short-lived quads: exhaust, dust, sparks, fireworks. It moves in FramePhase::Effects, with or
// without a window; playing a system plays those below it too. A system without materials looks like soft round spots.
class ParticleSystem : public Renderer {
public:
    // How one cycle goes.
    float duration = 5;  // seconds
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0;
    int maxParticles = 1000;

    // What each particle starts with.
    ValueRange startLifetime = 5;  // seconds
    ValueRange startSpeed = 5;     // metres a second
    ValueRange startSize = 1;      // metres
    ValueRange startRotation = 0;  // degrees about the view axis
    Color startColor = Colors::white;
    std::optional<Color> startColorMax;  // when set, a random mix of the two

    // How they move.
    float gravityModifier = 0;  // times 9.81 m/s² downward
    float drag = 0;             // the share of speed lost in a second
    SimulationSpace simulationSpace = SimulationSpace::Local;
    float simulationSpeed = 1;

    // How many are born.
    float rateOverTime = 10;     // a second
    float rateOverDistance = 0;  // a metre that the object moves
    std::vector<ParticleBurst> bursts;

    // Where they are born.
    EmitterShape shape = EmitterShape::Cone;
    float radius = 1;
    float angle = 25;  // degrees, for cones
    Vec3 boxSize{1};
    bool randomDirection = false;

    // Over each particle's life, from 0 at birth to 1 at death: factors of its start size, colour and alpha.
    std::optional<Curve> sizeOverLifetime;
    std::optional<ColorGradient> colorOverLifetime;
    std::optional<Curve> alphaOverLifetime;

    ParticleLook look = ParticleLook::Billboard;
    float lengthScale = 1;    // stretched: length as a share of the width
    float speedScale = 0.1f;  // stretched: metres of length for each metre a second

    // 0 takes a seed from the cosmetic stream when the system first plays.
    int randomSeed = 0;

    void Play(bool withChildren = true);

    // Stops emitting; what lives runs out, unless `clear` removes it too.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);

    // Emits at once, wherever the system is and whether or not it plays.
    void Emit(int count);

    // Moves everything on by `seconds` of its own time (times simulationSpeed).
    void Simulate(float seconds);

    bool IsPlaying() const { return playing; }
    bool IsEmitting() const { return playing && !stopped; }

    // Playing, or with particles still alive.
    bool IsAlive() const { return playing || !particles.empty(); }
    int ParticleCount() const { return int(particles.size()); }

    struct Particle {
        Vec3 position{0};  // in the simulation space
        Vec3 velocity{0};
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;  // radians
        Color color;
    };
    const std::vector<Particle>& Particles() const { return particles; }

    Bounds WorldBounds() const override;
    void Collect(DrawList& list, const Camera& camera) override;
    void Bind(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ForEachBelow(bool withChildren, void (ParticleSystem::*action)());
    void StartPlaying();
    void StopEmitting();
    void RemoveAll();
    void EmitOne();
    void Birth(Particle& particle);
    void AgeAndMove(float seconds);
    RandomGenerator& Generator();

    std::vector<Particle> particles;
    std::optional<RandomGenerator> generator;
    std::shared_ptr<Mesh> drawn = std::make_shared<Mesh>();
    Bounds bounds;
    Vec3 lastPosition{0};
    float cycleTime = 0;
    float delayLeft = 0;
    float emitDebt = 0;
    float distanceDebt = 0;
    std::vector<int> burstsDone;
    bool playing = false;
    bool stopped = false;
    bool hasLastPosition = false;
};

}  // namespace Pelmora
