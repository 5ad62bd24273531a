#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

// Endless animations of interface pictures: turning rays behind a prize, a blinking hint, a flip-book.
namespace Pelmora {

class Image;
class Transform;

// Turns its rays without end while they breathe in and out, for as long as it is enabled.
class RaysAnimation : public Component {
public:
    float animationTime = 5;              // s of one turn
    float initialScale = 0.9f;            // the scale it breathes to, over 2.5 s and back
    Vec3 oneSequenceRotation{0, 0, 360};  // degrees of one turn, about world axes
    Ref<Transform> rayContainer;
    std::string animationId;

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

// Fades a picture in, holds it, fades it out and waits, over and over while enabled.
class ToggleAnimation : public Component {
public:
    Ref<Image> image;
    float toggleOnDuration = 0;  // s
    float toggleOffDuration = 0;
    float fadeInDuration = 0;
    float fadeOutDuration = 0;
    std::string instanceId;

    void Bind(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Shows its sprites one after another, each for `spritePerFrame` frames; at the end it starts over or stops, and may
// destroy its object.
class ImageAnimation : public Component {
public:
    std::vector<SharedSprite> sprites;
    int spritePerFrame = 6;
    bool loop = true;
    bool destroyOnEnd = false;  // also after the first cycle of a loop
    int index = 0;
    int frame = 0;
    Ref<Image> image;

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace Pelmora
