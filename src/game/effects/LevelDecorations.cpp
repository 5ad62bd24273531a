/*
 * Holds small independent behaviours for scenery, most of them driven by the frame callback.
 * Rotation and texture scrolling scale with the frame time, so their speed does not depend on the
 * frame rate. The random colours and the frame rate request are applied once, in the first frame.
 */
#include "game/effects/LevelDecorations.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Pelmora {
namespace {

constexpr float noiseSpread = 1000;  // range of the random row of the flicker's noise
constexpr int targetFrameRate = 60;

}  // namespace

void SimpleRotator::Bind(Fields& fields) {
    PELMORA_BIND_OPTIONAL(fields, axis, speed);
    // Any text other than "Self" means world space; a missing field keeps the present value.
    if (const auto node = fields.Find("space")) space = node->As<std::string>() == "Self" ? Space::Self : Space::World;
}

void SimpleRotator::OnFrame() {
    // At speed 10 a frame of 0.02 s turns 0.2 degrees about a unit axis; an axis of length 2
    // doubles that.
    const Quat turn = FromEuler(axis * (Time::Delta() * speed));
    if (space == Space::World) {
        GetTransform().Rotate(turn);
    } else {
        GetTransform().RotateLocal(turn);
    }
}

void LightFlicker::Bind(Fields& fields) {
    PELMORA_BIND_OPTIONAL(fields, flicker, flickerIntensity);
}

void LightFlicker::OnCreate() {
    lightComp = Object().Find<Light>();
    // Read before any frame changes the light, since this value is the upper end of the flicker.
    if (lightComp) baseIntensity = lightComp->intensity;
}

void LightFlicker::OnFrame() {
    if (!flicker || !lightComp) return;
    const float n = PerlinNoise(CosmeticRandom().Range(0.f, noiseSpread), float(Time::Now()));
    // With a base of 2, a flicker intensity of 0.5 and noise of 0.5, the light gets 1.75.
    lightComp->intensity = Lerp(baseIntensity - flickerIntensity, baseIntensity, n);
}

void RandomColor::OnFirstFrame() {
    RandomGenerator& random = CosmeticRandom();
    for (const auto& child : Object().Children()) {
        MeshRenderer* renderer = child->Find<MeshRenderer>();
        if (!renderer) continue;
        const Color color{random.Range(0.f, 1.f), random.Range(0.f, 1.f), random.Range(0.f, 1.f), 1};
        // The colours go into this renderer's own property block, so the children can differ while
        // using one material.
        renderer->propertyBlock.SetColor("_MainColor", color);
        renderer->propertyBlock.SetColor("_AmbinetColor", color);
    }
}

void MaterialTextureScroller::Bind(Fields& fields) {
    PELMORA_BIND(fields, lineRenderer);
    PELMORA_BIND_OPTIONAL(fields, speedModifier);
}

void MaterialTextureScroller::OnFrame() {
    if (!lineRenderer || !lineRenderer->IsEnabled() || !lineRenderer->SharedMaterialOrNull()) return;
    // The first call gives the line a copy of its material, so that other lines using it stay still.
    Material& material = lineRenderer->InstanceMaterial();
    offset += Time::Delta() * speedModifier;
    material.SetTextureOffset("_MainTex", {-offset, 0});
    material.SetFloat("_offset", offset);
}

void FrameRate::OnFirstFrame() {
    Time::SetTargetFrameRate(targetFrameRate);
}

}  // namespace Pelmora
