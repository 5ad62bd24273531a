/*
 * Runs an emitter from its start until its last particle has died. Play, Stop and Clear go through
 * ForEachBelow to the steps that change the playing and stopped flags; with both set, emission has
 * ended but the remaining particles live on. Simulate first ages and moves the living, then turns
 * elapsed time, distance travelled and bursts into calls of EmitOne, where Birth draws the
 * starting values. It ends by computing the box that WorldBounds returns.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/io/DataNode.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleEffects.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Pelmora {
namespace {

constexpr float gravity = 9.81f;  // m/s²

float Pick(RandomGenerator& random, ValueRange range) {
    // Equal bounds draw no random number, so turning a fixed value into a range shifts all later
    // draws from the same seed.
    return range.min == range.max ? range.min : random.Range(range.min, range.max);
}

}  // namespace

// A plain number gives a fixed value; anything else is read as a pair of minimum and maximum.
void Read(const DataNode& node, ValueRange& out) {
    if (node.IsNumber()) {
        out = ValueRange(node.As<float>());
    } else {
        const auto bounds = node.As<Vec2>();
        out = ValueRange(bounds.x, bounds.y);
    }
}

void Read(const DataNode& node, ParticleBurst& out) {
    node.AllowOnly({"time", "count", "cycles", "interval"});
    // Each key that is left out keeps the value already in the burst.
    out.time = node.Get("time", out.time);
    out.count = node.Get("count", out.count);
    out.cycles = node.Get("cycles", out.cycles);
    out.interval = node.Get("interval", out.interval);
}

void ParticleSystem::Bind(Fields& fields) {
    Renderer::Bind(fields);
    PELMORA_BIND(fields, duration, looping, playOnAwake, startDelay, maxParticles, startLifetime, startSpeed, startSize,
                 startRotation, startColor, startColorMax, gravityModifier, drag, simulationSpace, simulationSpeed,
                 rateOverTime, rateOverDistance, bursts, shape, radius, angle, boxSize, randomDirection,
                 sizeOverLifetime, colorOverLifetime, alphaOverLifetime, look, lengthScale, speedScale, randomSeed);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    ParticleEffects::Instance().Add(*this);
    // Disabling does not clear playing, so a system enabled again carries on where it was instead
    // of restarting.
    if (playOnAwake && !playing) StartPlaying();
}

void ParticleSystem::OnDisable() {
    ParticleEffects::Instance().Remove(*this);
    Renderer::OnDisable();
}

// Made on first need, from randomSeed or, when that is 0, from the shared cosmetic generator.
// StartPlaying does not reseed it, so a second play continues the sequence.
RandomGenerator& ParticleSystem::Generator() {
    if (!generator) generator.emplace(randomSeed != 0 ? std::uint64_t(randomSeed) : CosmeticRandom().Next());
    return *generator;
}

void ParticleSystem::ForEachBelow(bool withChildren, void (ParticleSystem::*action)()) {
    if (!withChildren) {
        (this->*action)();
        return;
    }
    for (ParticleSystem* system : Object().FindAllInChildren<ParticleSystem>()) (system->*action)();
}

void ParticleSystem::Play(bool withChildren) {
    ForEachBelow(withChildren, &ParticleSystem::StartPlaying);
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEachBelow(withChildren, clear ? &ParticleSystem::RemoveAll : &ParticleSystem::StopEmitting);
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachBelow(withChildren, &ParticleSystem::RemoveAll);
}

void ParticleSystem::StartPlaying() {
    // Playing one that already plays changes nothing; one that is stopping starts a new cycle.
    if (playing && !stopped) return;
    playing = true;
    stopped = false;
    cycleTime = 0;
    delayLeft = startDelay;
    emitDebt = 0;
    distanceDebt = 0;
    // One counter for each burst, because Simulate uses the same index for both lists.
    burstsDone.assign(bursts.size(), 0);
    // Forgets the old position, so that distance covered between two plays emits nothing.
    hasLastPosition = false;
}

// Living particles are kept, and playing stays set until Simulate finds none left.
void ParticleSystem::StopEmitting() {
    if (!playing) return;
    stopped = true;
    if (particles.empty()) playing = false;
}

void ParticleSystem::RemoveAll() {
    StopEmitting();
    particles.clear();
    playing = false;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the limit new particles are dropped, not queued; the callers still count them as emitted.
    if (int(particles.size()) >= maxParticles) return;
    Birth(particles.emplace_back());
}

// Chooses position and direction in the object's own space, with forward along z, and converts
// them at the end if particles live in the world.
void ParticleSystem::Birth(Particle& particle) {
    RandomGenerator& random = Generator();
    Vec3 position(0);
    Vec3 direction = Axis::forward;
    switch (shape) {
        case EmitterShape::Point: break;
        case EmitterShape::Sphere:
            direction = random.OnUnitSphere();
            // The cube root spreads particles evenly through the volume. A draw of 0.125 gives
            // half the radius, so one eighth of them fall in the inner half, which has one eighth
            // of the volume.
            position = direction * radius * std::cbrt(random.Range(0.0f, 1.0f));
            break;
        case EmitterShape::Hemisphere:
            direction = random.OnUnitSphere();
            // Folds the back half of the sphere onto the front, so no draw is wasted.
            direction.z = std::abs(direction.z);
            position = direction * radius * std::cbrt(random.Range(0.0f, 1.0f));
            break;
        case EmitterShape::Cone: {
            // Particles from the rim leave at the cone's angle, those from the middle straight ahead.
            const Vec2 disc = random.InsideUnitDisc();
            position = Vec3(disc * radius, 0);
            // At the rim the disc vector has length 1, so an angle of 30 gives a sideways part of
            // 0.577 against 1 forward, which is 30 degrees. The clamp keeps the tangent finite.
            direction = Normalized(Vec3(disc * std::tan(Radians(std::clamp(angle, 0.0f, 89.0f))), 1));
            break;
        }
        case EmitterShape::Box:
            position = Vec3(random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)) * boxSize;
            break;
        case EmitterShape::Circle: {
            const float turn = random.Range(0.0f, 2 * pi);
            direction = Vec3(std::cos(turn), std::sin(turn), 0);
            // The square root spreads particles evenly over the area: a draw of 0.25 gives half
            // the radius.
            position = direction * radius * std::sqrt(random.Range(0.0f, 1.0f));
            break;
        }
    }
    // Replaces only the direction; the position from the shape stays.
    if (randomDirection) direction = random.OnUnitSphere();

    particle.velocity = direction * Pick(random, startSpeed);
    particle.position = position;
    // Converted once at birth, so the object can move away and leave its particles behind. Only
    // rotation is applied to the velocity, which keeps startSpeed independent of scale.
    if (simulationSpace == SimulationSpace::World) {
        const Mat4& toWorld = GetTransform().WorldMatrix();
        particle.position = Vec3(toWorld * Vec4(position, 1));
        particle.velocity = GetTransform().Rotation() * particle.velocity;
    }
    particle.age = 0;
    // The floor keeps age divided by lifetime finite for the curves.
    particle.lifetime = std::max(Pick(random, startLifetime), 0.001f);
    particle.size = Pick(random, startSize);
    particle.rotation = Radians(Pick(random, startRotation));
    particle.color = startColorMax ? Lerp(startColor, *startColorMax, random.Range(0.0f, 1.0f)) : startColor;
}

void ParticleSystem::AgeAndMove(float seconds) {
    // Dead particles go first, so none is moved or drawn past its lifetime.
    std::erase_if(particles, [seconds](Particle& particle) {
        particle.age += seconds;
        return particle.age >= particle.lifetime;
    });
    const Vec3 pull = Vec3(0, -gravity * gravityModifier, 0) * seconds;
    // Drag 5 over 0.1 s keeps half the velocity. Without the floor, drag 20 would give -1 and
    // reverse the motion.
    const float keep = std::max(0.0f, 1 - drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity + pull) * keep;
        particle.position += particle.velocity * seconds;
    }
}

void ParticleSystem::Simulate(float seconds) {
    seconds *= simulationSpeed;
    if (seconds <= 0) return;
    // Done before emission, so new particles begin at age 0 where they were born.
    AgeAndMove(seconds);

    if (IsEmitting()) {
        float emitting = seconds;
        if (delayLeft > 0) {
            delayLeft -= seconds;
            // Only the time past the delay emits: with 0.1 s left and a step of 0.3 s, delayLeft
            // becomes -0.2 and 0.2 s remains.
            emitting = std::max(0.0f, -delayLeft);
        }
        if (emitting > 0) {
            cycleTime += emitting;
            // Fractions carry over between steps. A rate of 10 over 0.25 s owes 2.5 particles: two
            // are born and 0.5 waits.
            emitDebt += rateOverTime * emitting;
            const Vec3 position = GetTransform().Position();
            // The first step after a start only records the position, as there is nothing yet to
            // measure from.
            if (hasLastPosition) distanceDebt += rateOverDistance * Distance(position, lastPosition);
            lastPosition = position;
            hasLastPosition = true;
            for (; emitDebt >= 1; emitDebt -= 1) EmitOne();
            for (; distanceDebt >= 1; distanceDebt -= 1) EmitOne();
            for (std::size_t index = 0; index < bursts.size(); ++index) {
                const ParticleBurst& burst = bursts[index];
                // The counter is a reference, so it persists between steps, and a long step
                // catches up on missed cycles. With time 0, interval 0.5 and 3 cycles, a cycleTime
                // of 0.6 has fired two.
                for (int& done = burstsDone[index];
                     done < burst.cycles && burst.time + float(done) * burst.interval <= cycleTime; ++done) {
                    Emit(burst.count);
                }
            }
            if (cycleTime >= duration) {
                // A zero duration must not reach fmod, so it ends emission even when looping.
                // Otherwise the excess carries over: 2.3 s into a 2 s cycle becomes 0.3, and
                // bursts due by then fire in the next step.
                if (looping && duration > 0) {
                    cycleTime = std::fmod(cycleTime, duration);
                    std::fill(burstsDone.begin(), burstsDone.end(), 0);
                } else {
                    stopped = true;
                }
            }
        }
    }
    if (stopped && particles.empty()) playing = false;

    // The box that culling sees, in the world.
    if (particles.empty()) {
        bounds = {GetTransform().Position(), GetTransform().Position()};
        return;
    }
    const Mat4& toWorld = GetTransform().WorldMatrix();
    const bool local = simulationSpace == SimulationSpace::Local;
    float largest = 0;
    float fastest = 0;
    // Starts from a real particle, since a default box would stretch to include the world's
    // origin.
    bounds.min = bounds.max = local ? Vec3(toWorld * Vec4(particles.front().position, 1)) : particles.front().position;
    for (const Particle& particle : particles) {
        bounds.Encapsulate(local ? Vec3(toWorld * Vec4(particle.position, 1)) : particle.position);
        largest = std::max(largest, particle.size);
        fastest = std::max(fastest, Length(particle.velocity));
    }
    // Room for sizes that grow over life and for stretched tails.
    const Vec3 room(largest * (1 + lengthScale) + fastest * speedScale + 1);
    bounds.min -= room;
    bounds.max += room;
}

// This is the box from the last Simulate; movement of the object since then does not show in it.
Bounds ParticleSystem::WorldBounds() const {
    return bounds;
}

}  // namespace Pelmora
