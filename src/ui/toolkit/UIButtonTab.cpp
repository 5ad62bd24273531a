/*
 * Fits a tab's width to its text and colours its border, fill and text for the selected or idle
 * state. Enabling the tab starts a routine that sets the width at the end of the frame. Activate
 * and Deactivate both go through ApplySelectionLook, which gets isFillPrepared by reference so
 * that the caller keeps it between calls.
 */
#include "ui/toolkit/UIButtonTab.h"

#include <algorithm>

#include "engine/core/Routine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/settings/ProjectConstants.h"
#include "ui/toolkit/ColorTweens.h"

namespace Pelmora::TamblinUi {
namespace {

constexpr float lookSeconds = 0.25f;

void SetColor(Graphic* graphic, Color color, bool useTween) {
    if (!graphic) return;
    // An older tween still running would go on writing its colour over the new one.
    Tweens::KillTweensOf(*graphic);
    if (useTween) {
        ColorTweens::GraphicColor(*graphic, color, lookSeconds).SetEase(Ease::InSine);
    } else {
        graphic->color = color;
    }
}

void SetAlpha(Graphic* graphic, float alpha, bool useTween) {
    if (graphic) SetColor(graphic, Color{graphic->color.r, graphic->color.g, graphic->color.b, alpha}, useTween);
}

// Waits for the text's own layout at the end of the frame, then fits the tab around it.
Routine FitLater(Ref<UIButtonTab> tab) {
    co_await Wait::EndOfFrame();
    // The tab may be destroyed during the wait, hence the test.
    if (tab) tab->SetButtonWidth();
}

}  // namespace

void ApplySelectionLook(Image* border, Image* fill, Text* text, bool useFill, bool& isFillPrepared, bool selected,
                        bool useTween) {
    const Color orange = ProjectConstants::colorOrange;
    if (useFill && fill && !isFillPrepared) {
        // SetAlpha keeps the current red, green and blue, so the fill has to be orange before its
        // first fade; at alpha 0 it can fade in from nothing.
        fill->color = Color{orange.r, orange.g, orange.b, 0};
        isFillPrepared = true;
    }
    if (!useFill && fill) SetAlpha(fill, 0, false);

    SetColor(border, selected ? orange : Colors::white, useTween);
    if (useFill) {
        SetAlpha(fill, selected ? 1.0f : 0.0f, useTween);
        SetColor(text, Colors::white, useTween);
    } else {
        SetColor(text, selected ? orange : Colors::white, useTween);
    }
}

void UIButtonTab::Bind(Fields& fields) {
    PELMORA_BIND(fields, rtButton, imageBorder, textTab, minimalWidth, additionalWidth, useFill);
    PELMORA_BIND_OPTIONAL(fields, imageFill);
}

void UIButtonTab::OnEnable() {
    Setup();
}

void UIButtonTab::Setup() {
    StartRoutine(FitLater(this));
}

void UIButtonTab::SetButtonWidth() {
    if (!rtButton || !textTab) return;
    // With the defaults 200 and 50, a text 120 wide gives max(200, 170) = 200, and one 180 wide
    // gives 230.
    rtButton->SetWidth(std::max(minimalWidth, textTab->PreferredSize().x + additionalWidth));
}

void UIButtonTab::Activate(bool useTween) {
    ApplySelectionLook(imageBorder.Get(), imageFill.Get(), textTab.Get(), useFill, isFillPrepared, true, useTween);
}

void UIButtonTab::Deactivate(bool useTween) {
    ApplySelectionLook(imageBorder.Get(), imageFill.Get(), textTab.Get(), useFill, isFillPrepared, false, useTween);
}

}  // namespace Pelmora::TamblinUi
