#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "ui/toolkit/UICurrencyAnimationObject.h"

namespace Pelmora {
class Camera;
class Canvas;
class SceneObject;
class Text;
class Transform;
}  // namespace Pelmora

namespace Pelmora::TamblinUi {

// The coin flight: when the player is paid, a burst of pooled coins springs out of what paid them and flies, one after
// another, into the coin counter. The game goes on when the burst's completion action runs, which it always does, also
// when the pool runs short.
class UICurrencyAnimationController : public Component {
public:
    using CurrencyObject = TamblinUi::CurrencyObject;
    using CurrencyObjectRenderMode = TamblinUi::CurrencyObjectRenderMode;

    // The last one created; Instance() finds or makes one on "Container - Currency Animation" when there is none.
    static inline Ref<UICurrencyAnimationController> instance;
    static UICurrencyAnimationController& Instance();

    Template coinTemplate;  // carries a UICurrencyAnimationObject
    Ref<Transform> parentPooledObjectsCoins;
    Ref<Transform> tAltFromPosition;
    Ref<Canvas> canvasUi;
    Ref<Camera> cameraMain;
    std::vector<Ref<SceneObject>> listSpawnedObjCurrencyCoins;
    int qtyTotalPool = 30;
    int qtySpawnedObjects = 10;         // coins a burst, at least 2
    float delayStepNextObject = 0.04f;  // seconds between the coins of a burst
    // The amount that a counted text showed last; the coin counter writes it too.
    std::int64_t currentAnimatedValueGold = 0;
    int totalAnimationsGold = 0;  // counted texts running

    void Bind(Fields& fields) override;

    // One burst from `tweenFrom` to `tweenTo`, after `delay` seconds. With a text, it also counts that text up to the
    // coin balance. Every action is optional.
    void StartAnimation(CurrencyObject currencyObject, bool convertFromWorldPosition, bool useDefaultFromPoint,
                        SceneObject* tweenFrom, SceneObject* tweenTo, float delay, Text* textDestinationValue,
                        Action actionOnAnimationStart, Action actionOnFirstObjComplete,
                        Action actionOnEveryDestinationReached, Action actionOnEveryObjComplete,
                        Action actionOnComplete, bool forceCurrencyObjectVisibility);
    // Counts `text` up to `valueTotal`, without coins.
    void AnimateText(CurrencyObject currencyObject, Text& text, std::int64_t valueAdded, std::int64_t valueTotal);
    // Adds another pool of the same size.
    void PreapreObjectsPool();

protected:
    void OnCreate() override;

private:
    struct Burst;

    void TweenObject(const std::shared_ptr<Burst>& burst);
    void CoinLanded(const std::shared_ptr<Burst>& burst, UICurrencyAnimationObject& coin);
    void EndIfDone(const std::shared_ptr<Burst>& burst);
    SceneObject* FreeCoin() const;
    Vec3 SourcePoint(bool convertFromWorldPosition, bool useDefaultFromPoint, SceneObject* tweenFrom) const;
    void StartCountedText(Text& text);
    void CountText(CurrencyObject currencyObject, Text& text, std::int64_t valueAdded, std::int64_t valueTotal);
};

}  // namespace Pelmora::TamblinUi
