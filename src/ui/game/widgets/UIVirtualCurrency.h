#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/economy/CurrencyDisplay.h"

namespace Pelmora {

class Canvas;
class CanvasGroup;
class Gradient;
class SceneObject;
class Text;
class VirtualCurrencyController;

// The coin counter at the top of the menu: the coin icon, where flying coins land, and the balance written short. It
// counts to every new balance over half a second, and slides in from above the top edge when a screen asks.
class UIVirtualCurrency : public CurrencyDisplay {
public:
    static constexpr float shownY = 52;           // anchored y of the body when shown
    static constexpr float hiddenY = 212;         // above the top edge
    static constexpr float countDuration = 0.5f;  // s

    Ref<Canvas> canvas;
    Ref<VirtualCurrencyController> virtualCurrencyController;
    Ref<Text> textVcAmount;
    Ref<Text> textVcAdded;  // the "+N" of an arrival
    Ref<SceneObject> rtVc;  // the moving, scaling and fading body, with its canvas group
    Ref<CanvasGroup> cgVc;
    Ref<SceneObject> containerVcIcon;
    Ref<Gradient> gradientVcIconMask;  // the icon's shine
    bool isPrepared = false;

    void Bind(Fields& fields) override;

    void Refresh(bool useTween, bool valueAdded) override;
    void Prepare(bool ignoreAnimations);
    void TweenIn() override;
    void TweenOut() override;
    void ChangeSortingOrder(int sortingOrder) override;
    Transform& GetCurrencyAnimationDestination() override;

    // Arrival effects for the coin flight to use.
    void PrepareVcCurrencyAnimation();
    void VcTextAdded();
    void BumpVcIcon();
    void BumpVcIconFinished();

private:
    std::string TweenId(const char* word) const;
    std::int64_t Balance() const;
    int ChangedBy() const;
    void ShowBalance(std::int64_t amount);
    // The balance, which the coin flight then counts on from.
    void ShowFinalBalance();
    void PrepareAddedText();
    Tween CountAddedTextDown();
};

}  // namespace Pelmora
