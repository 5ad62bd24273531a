/*
 * Collect turns live particles into one mesh of quads for the given camera. It first brings
 * positions and velocities into world space and sorts them by distance, then applies the curves
 * over life and writes four vertices for each visible particle. Billboards are spanned by the
 * camera's axes, stretched particles by their velocity. The mesh is reused between calls and
 * rebuilt from scratch each time.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FacingQuads.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"

// How particle systems turn their particles into quads for one camera.
namespace Pelmora {
namespace {

SharedMaterial DefaultParticleMaterial() {
    static const SharedMaterial material = [] {
        auto made = Material::Create("unlit");
        made->name = "Default particles";
        made->EnableKeyword("SOFT_SPOT");
        return made;
    }();
    return material;
}

// A particle in world space for sorting. It points into the particle list, which must not change
// while these are in use.
struct Seen {
    Vec3 position;
    Vec3 velocity;
    float distance;
    const ParticleSystem::Particle* particle;
};

}  // namespace

void ParticleSystem::Collect(DrawList& list, const Camera& camera) {
    if (particles.empty()) return;
    // The default is stored in the list, so later calls find it there.
    if (materials.empty()) materials.push_back(DefaultParticleMaterial());

    // Everything in the world, sorted farthest first so that blending layers correctly.
    const Transform& eye = camera.GetTransform();
    const Vec3 eyePosition = eye.Position();
    const Vec3 right = eye.Right();
    const Vec3 up = eye.Up();
    const bool local = simulationSpace == SimulationSpace::Local;
    const Mat4& toWorld = GetTransform().WorldMatrix();
    const Quat turn = GetTransform().Rotation();
    std::vector<Seen> seen;
    seen.reserve(particles.size());
    for (const Particle& particle : particles) {
        const Vec3 position = local ? Vec3(toWorld * Vec4(particle.position, 1)) : particle.position;
        // Velocity is turned but not scaled, as in Birth, so the object's scale does not alter a
        // particle's speed.
        const Vec3 velocity = local ? turn * particle.velocity : particle.velocity;
        seen.push_back({position, velocity, Distance(position, eyePosition), &particle});
    }
    std::sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) { return a.distance > b.distance; });

    Mesh& mesh = *drawn;
    mesh.positions.clear();
    mesh.uvs.clear();
    mesh.colors.clear();
    mesh.indices.clear();
    for (const Seen& each : seen) {
        const Particle& particle = *each.particle;
        // Runs from 0 at birth towards 1. Birth keeps lifetimes above zero, so the division is
        // defined.
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * (sizeOverLifetime ? sizeOverLifetime->Evaluate(life) : 1.0f);
        Color color = particle.color;
        if (colorOverLifetime) color = color * colorOverLifetime->Evaluate(life);
        if (alphaOverLifetime) color.a *= alphaOverLifetime->Evaluate(life);
        if (size <= 0 || color.a <= 0) continue;

        Vec3 across, along;
        const float half = size * 0.5f;
        if (look == ParticleLook::Stretched && Length(each.velocity) > 1e-4f) {
            // A strip along the velocity, turned to face the camera as far as it can, its head at the particle.
            const Vec3 direction = Normalized(each.velocity);
            // Perpendicular to both the motion and the line of sight, which shows the strip at its
            // full width.
            across = Normalized(Cross(direction, eyePosition - each.position)) * half;
            // Half the strip's length. With size 0.2, lengthScale 2, speed 5 and speedScale 0.1 it
            // is (0.4 + 0.5) * 0.5 = 0.45, for a strip 0.9 long.
            along = direction * (size * lengthScale + Length(each.velocity) * speedScale) * 0.5f;
        } else {
            const float c = std::cos(particle.rotation), s = std::sin(particle.rotation);
            // Turns the camera's right and up axes by the particle's rotation within the view
            // plane. At 90 degrees across points up and along points left.
            across = (right * c + up * s) * half;
            along = (up * c - right * s) * half;
        }
        // Moving the centre back by half the length puts the strip's front end at the particle,
        // with the tail behind it.
        const Vec3 center = look == ParticleLook::Stretched ? each.position - along : each.position;
        // Taken before the four vertices are added, so it is the index of the first of them.
        const auto first = std::uint32_t(mesh.positions.size());
        mesh.positions.insert(mesh.positions.end(), {center - across - along, center + across - along,
                                                     center + across + along, center - across + along});
        mesh.uvs.insert(mesh.uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh.colors.insert(mesh.colors.end(), 4, color);
        AddFacingQuad(mesh.indices, first, across, along, eyePosition - center);
    }
    ++mesh.version;
    // Vertices are in world space already, so the matrix is identity. The sorting centre comes
    // from the box that Simulate last computed.
    list.Add(drawn, SharedMaterialOrNull(), &propertyBlock, Mat4(1), bounds.Center(), sortingOrder, false);
}

}  // namespace Pelmora
