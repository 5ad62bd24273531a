/*
 * Tints a button's two gradient colours with the disabled pair while vcNeeded is above 0 and gives
 * it back its own colours otherwise. SetupVcNeeded stores the amount and, from its second call on,
 * repaints through RefreshButton, as does each enable after the first call.
 */
#include "ui/toolkit/UIButtonVcAmountListener.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Gradient.h"
#include "ui/toolkit/ColorTweens.h"

namespace Pelmora::TamblinUi {
namespace {

constexpr float tintSeconds = 0.2f;

}  // namespace

void UIButtonVcAmountListener::Bind(Fields& fields) {
    PELMORA_BIND(fields, gradientButtonBg, colorDisabled1, colorDisabled2);
}

void UIButtonVcAmountListener::OnEnable() {
    // Before the first SetupVcNeeded the original colours are not captured yet, and a refresh
    // could paint the button with unset ones.
    if (isVcSet) RefreshButton();
}

void UIButtonVcAmountListener::SetupVcNeeded(int needed) {
    vcNeeded = needed;
    if (!isVcSet) {
        // The first call only learns the button's own colours; the tint follows at the next call or enable.
        isVcSet = true;
        if (gradientButtonBg) {
            colorOriginal1 = gradientButtonBg->color1;
            colorOriginal2 = gradientButtonBg->color2;
        }
        return;
    }
    RefreshButton();
}

void UIButtonVcAmountListener::RefreshButton() {
    if (!gradientButtonBg) return;
    Gradient& gradient = *gradientButtonBg;
    const bool missing = vcNeeded > 0;
    const Color first = missing ? colorDisabled1 : colorOriginal1;
    const Color second = missing ? colorDisabled2 : colorOriginal2;
    // An inactive button takes its colours at once, as a fade could not be seen.
    if (gradient.Object().IsActiveInHierarchy()) {
        ColorTweens::GradientColor1(gradient, first, tintSeconds).SetEase(Ease::InOutSine);
        ColorTweens::GradientColor2(gradient, second, tintSeconds).SetEase(Ease::InOutSine);
    } else {
        gradient.color1 = first;
        gradient.color2 = second;
    }
}

}  // namespace Pelmora::TamblinUi
