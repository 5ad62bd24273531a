#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {
class Image;
class MeshRenderer;
class ParticleSystem;
class RectTransform;
}  // namespace Pelmora

namespace Pelmora::TamblinUi {

enum class CurrencyObject { Coin };
// A 3D coin model drawn in the interface, or a flat image.
enum class CurrencyObjectRenderMode { Model, Sprite };

// One pooled coin of the coin flight: what is scaled and spun, and its particles.
class UICurrencyAnimationObject : public Component {
public:
    CurrencyObjectRenderMode currencyObjectRenderMode = CurrencyObjectRenderMode::Sprite;
    CurrencyObject currencyObject = CurrencyObject::Coin;
    Ref<RectTransform> tweenTargetCurrency;  // set by Prepare
    Ref<RectTransform> modelCurrency;
    Ref<MeshRenderer> mrModelCurrency;  // found below modelCurrency when the layout names none
    Ref<Image> imageCurrency;
    Ref<ParticleSystem> psSpawn;
    Ref<ParticleSystem> psFinish;
    bool isFirstInAnimation = false;
    bool isLastInAnimation = false;

    void Bind(Fields& fields) override;

    // Ready for a flight, at scale 0. A model coin shows when forced, or on the game screen with no popup over it.
    void Prepare(bool forceCurrencyObjectVisibility);
    void PlayParticleSpawn();
    void PlayParticleFinish();
};

}  // namespace Pelmora::TamblinUi
