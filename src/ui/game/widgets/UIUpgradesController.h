#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class SceneObject;
class UIUpgradeButton;
class Upgrades;

// The row of three upgrade buttons on the menu, built once from a template, refreshed whenever something may have
// changed a price or a level, and slid in and out with a stagger.
class UIUpgradesController : public Component {
public:
    static constexpr float stagger = 0.05f;  // s between neighbouring buttons
    static constexpr float spacing = 420;    // canvas units between the buttons' centres

    Ref<SceneObject> goTemplateUpgradeButton;
    Ref<SceneObject> parentUpgradeButtons;
    bool upgradesSet = false;
    std::vector<Ref<UIUpgradeButton>> upgradeButtons;  // Boost, Engine, Income

    // The levels the row shows and raises: the game's own, handed over by the game screen.
    Upgrades* upgrades = nullptr;

    void Bind(Fields& fields) override;

    void TrySetupUpgrades();
    void RefreshData();
    // The last button to arrive runs `actionOnComplete`.
    void TweenIn(Action actionOnComplete);
    // The first button, Boost, leaves last and runs `actionOnComplete`.
    void TweenOut(Action actionOnComplete);

private:
    void SetPositions();
};

}  // namespace Pelmora
