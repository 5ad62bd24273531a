#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// Small behaviours that keep a level's scenery alive: turning signs, flickering lamps, mixed colours and moving lines.
namespace Pelmora {

class Light;
class LineRenderer;

// Turns steadily about an axis.
class SimpleRotator : public Component {
public:
    enum class Space { World, Self };

    Space space = Space::World;
    Vec3 axis = Axis::up;
    float speed = 10;  // degrees a second

    void Bind(Fields& fields) override;

protected:
    void OnFrame() override;
};

// Makes a light waver below its authored intensity, as a failing lamp does.
class LightFlicker : public Component {
public:
    bool flicker = true;
    float flickerIntensity = 0.5f;  // how far below the authored intensity it may dip
    float baseIntensity = 0;
    Ref<Light> lightComp;

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnFrame() override;
};

// Gives each child's mesh a colour of its own, chosen at random once, such as the cars parked along a street.
class RandomColor : public Component {
protected:
    void OnFirstFrame() override;
};

// Scrolls a line's texture along it, as on moving arrows; the line gets a material of its own for it.
class MaterialTextureScroller : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    float speedModifier = 1;  // texture lengths a second
    float offset = 0;

    void Bind(Fields& fields) override;

protected:
    void OnFrame() override;
};

// Asks for sixty frames a second once the scene runs.
class FrameRate : public Component {
protected:
    void OnFirstFrame() override;
};

}  // namespace Pelmora
