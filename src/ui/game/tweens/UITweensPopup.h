#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class CanvasGroup;
class Image;
class ParticleSystem;
class RectTransform;
class UIPopup;

// The entry and exit of a popup: the dimmer fades in, then the content drops from above with a slight overshoot while
// it scales and fades in; on exit the content fades and then the dimmer. Every popup has one on its own object, and
// reports the ends back to it. A popup with a back button of its own also brings that in after the content, and one
// with sparks plays them while it is shown. The sequences carry no id: the navigator's Tweening view keeps a second
// entry or exit from starting while one runs.
class UITweensPopup : public Component {
public:
    static constexpr float dimmerAlpha = 0.7f;

    Ref<UIPopup> panelController;
    bool isSetPanelController = false;
    Ref<Image> imageBackgroundDimmer;
    Ref<RectTransform> containerContent;
    Ref<CanvasGroup> canvasGroupContainerContent;
    // Optional parts: a back button beside the content, and sparks around it.
    Ref<RectTransform> rtButtonBack;
    Ref<CanvasGroup> cgButtonBack;
    Ref<ParticleSystem> psSparksIdle, psSparksShiny;

    void Bind(Fields& fields) override;

    // With `ignoreAnimations` the popup stands shown at once and the entry's end is reported within the call.
    void AnimateIn(bool ignoreAnimations);
    void AnimateOut(bool ignoreAnimations);
    // Puts the popup in its start pose and activates its object. The content's scale is kept.
    void PrepareScreen(bool ignoreAnimations);
    void AnimateInFinished();
    void AnimateOutFinished();
    void SetupPanelsController();

protected:
    // The content's anchored y while hidden and while shown, in canvas units.
    UITweensPopup(float posYStartContainerContent, float posYEndContainerContent)
        : posYStartContainerContent(posYStartContainerContent), posYEndContainerContent(posYEndContainerContent) {}

    void OnCreate() override { SetupPanelsController(); }

private:
    const float posYStartContainerContent;
    const float posYEndContainerContent;
};

// The family's members, one for each popup, which differ only in their positions.
class UITweensPopupStandard : public UITweensPopup {
protected:
    UITweensPopupStandard() : UITweensPopup(1379, 59) {}
};

class UITweensIapIncentiveAds : public UITweensPopupStandard {};
class UITweensRate : public UITweensPopupStandard {};
class UITweensPlayerPersonalization : public UITweensPopupStandard {};
class UITweensNationalitySelection : public UITweensPopupStandard {};
class UITweensLanguageSelection : public UITweensPopupStandard {};
class UITweensSettings : public UITweensPopupStandard {};

class UITweensWelcomeBack : public UITweensPopup {
public:
    UITweensWelcomeBack() : UITweensPopup(750, 0) {}
};

}  // namespace Pelmora
