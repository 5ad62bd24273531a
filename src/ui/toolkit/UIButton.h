#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"

namespace Pelmora {
class EventTrigger;
class Image;
class ScrollRect;
class Transform;
}  // namespace Pelmora

namespace Pelmora::TamblinUi {

// The feel of a button, beside the engine's button that does the acting: a pressed look (a scale or a move down, and
// optionally a tint), the click sound on release, and an optional hold that may stay held until the next tap.
class UIButton : public Component, public BeginDragHandler, public EndDragHandler {
public:
    enum class TweenType { Scale, Position };

    TweenType tweenType = TweenType::Scale;
    Ref<Transform> tweenTarget;  // its own transform when empty
    float scaleDefault = 1;
    float scalePressed = 1.05f;
    float posyDefault = 0;  // local y, canvas units
    float posyPressed = 0;
    float duration = 0.2f;  // seconds, of every press and release
    Ease easeTypePressed = Ease::OutQuad;
    Ease easeTypeNotPressed = Ease::InQuad;

    bool useColorTransition = false;
    Ref<Image> imageTargetTransition;
    Color colorTransitionBase = Colors::white;
    Color colorTransitionTarget = Colors::black;

    bool isPartOfScroll = false;
    Ref<ScrollRect> scrollRect;
    bool playDefaultButtonSfx = true;

    bool allowHold = false;
    bool allowHoldActions = false;
    bool allowHoldAndStay = false;
    float timeToHoldAction = 0.5f;  // seconds of real time
    Action actionOnHoldStart;
    Action actionOnAutoHoldEnd;

    void Bind(Fields& fields) override;

    void SetOnHoldStart(Action action) { actionOnHoldStart = std::move(action); }
    void SetOnAutoHoldEnd(Action action) { actionOnAutoHoldEnd = std::move(action); }
    // A new pressed height, taking effect after `changeDelay` seconds, or after `duration` when so asked.
    void SetPressedPosY(float newPosY, float changeDelay, bool useDurationAsDelay);
    void SetTransitionColors(Color cBase, Color cTarget);
    bool IsButtonDown() const { return isDown; }
    // Ends a hold that stays, running its end action; the release is silent when the button is being disabled.
    void DeactivateAutoHold(bool onDisable);

    // What the pointer does to the button, as its event trigger reports it.
    void OnPointerDownDelegate();
    void OnPointerUpDelegate();
    // The pressed look; unless `tweenOnly`, the button also counts as held down from now.
    void OnPointerDown(bool tweenOnly);
    // The released look, with the click sound unless `onDisable`.
    void OnPointerUp(bool onDisable);
    void OnBeginDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void Look(float scale, float posY, Color tint, Ease ease);
    std::string PressedPosYId() const;

    Ref<EventTrigger> trigger;
    Tween lookTween;
    Tween tintTween;
    bool isDown = false;
    double downTime = 0;  // real time of the press; 0 when no hold is being timed
    bool holdJustEnabled = false;
    bool isAutoHeld = false;
    bool autoHoldJustEnabled = false;
    bool isDragged = false;
};

}  // namespace Pelmora::TamblinUi
