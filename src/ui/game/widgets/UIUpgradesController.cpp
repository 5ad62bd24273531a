/*
 * The controller makes one button per upgrade type and links each back to itself, so the buttons
 * reach the shared upgrades pointer through it. A purchase in one button comes back through
 * RefreshData and updates them all. TrySetupUpgrades has to run before the tweens, which otherwise
 * find an empty row.
 */
#include "ui/game/widgets/UIUpgradesController.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layout.h"
#include "engine/scene/RectTransform.h"
#include "game/economy/UpgradeType.h"
#include "ui/game/widgets/UIUpgradeButton.h"

namespace Pelmora {

void UIUpgradesController::Bind(Fields& fields) {
    PELMORA_BIND(fields, goTemplateUpgradeButton, parentUpgradeButtons);
}

void UIUpgradesController::TrySetupUpgrades() {
    if (upgradesSet) return;
    // The template is hidden and each copy switched on by itself, so the template does not show as
    // an extra button.
    goTemplateUpgradeButton->SetActive(false);
    for (const UpgradeType type : {UpgradeType::Boost, UpgradeType::Engine, UpgradeType::Income}) {
        SceneObject& copy = Layout::Copy(*goTemplateUpgradeButton, parentUpgradeButtons.Get());
        copy.name = Format("Scaler - Upgrade - {}", NameOf(type));
        copy.SetActive(true);
        auto& button = copy.Get<UIUpgradeButton>();
        // The link is set before SetData, which reads the level and price through it.
        button.upgradesController = this;
        button.Setup(type);
        button.SetData();
        upgradeButtons.emplace_back(&button);
    }
    upgradesSet = true;
}

void UIUpgradesController::RefreshData() {
    for (const auto& button : upgradeButtons)
        if (button) button->SetData();
}

void UIUpgradesController::SetPositions() {
    // With three buttons the middle is 1, which puts them at x -420, 0 and 420.
    const float middle = float(upgradeButtons.size() - 1) / 2;
    for (std::size_t i = 0; i < upgradeButtons.size(); ++i)
        if (upgradeButtons[i]) upgradeButtons[i]->GetRect().SetAnchoredX((float(i) - middle) * spacing);
}

// Delays are 0, 0.05 and 0.1 s from left to right.
void UIUpgradesController::TweenIn(Action actionOnComplete) {
    SetPositions();
    for (std::size_t i = 0; i < upgradeButtons.size(); ++i) {
        if (!upgradeButtons[i]) continue;
        const bool last = i + 1 == upgradeButtons.size();
        upgradeButtons[i]->Prepare();
        upgradeButtons[i]->TweenIn(stagger * float(i), last ? actionOnComplete : Action{});
    }
}

void UIUpgradesController::TweenOut(Action actionOnComplete) {
    float delay = 0;
    // Counts down from the right: Income leaves at 0 s, Engine at 0.05 and Boost at 0.1. The delay
    // grows in the loop header, so a skipped button still takes its slot.
    for (std::size_t i = upgradeButtons.size(); i-- > 0; delay += stagger) {
        if (!upgradeButtons[i]) continue;
        upgradeButtons[i]->TweenOut(delay, i == 0 ? actionOnComplete : Action{});
    }
}

}  // namespace Pelmora
