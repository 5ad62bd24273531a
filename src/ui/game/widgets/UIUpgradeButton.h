#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/economy/UpgradeType.h"

namespace Pelmora {

class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class SceneObject;
class Text;
class UIUpgradesController;

// One button of the upgrade row: the upgrade's name, its level and the coin price of the next level. A tap pays and
// raises the level, or, when the coins do not reach, shows a toast and flashes red. While the coins do not reach, the
// button wears grey, so the player sees before tapping which upgrades are within reach.
class UIUpgradeButton : public Component {
public:
    static constexpr float restHeight = 624;   // of the button body
    static constexpr float pulseHeight = 644;  // at the top of the success pulse

    UpgradeType currentUpgradeType = UpgradeType::Boost;
    Ref<UIUpgradesController> upgradesController;
    Ref<Button> buttonUpgrade;
    Ref<CanvasGroup> cgButton;
    Ref<SceneObject> rtButtonScaler;  // slides, scales and fades in and out
    Ref<SceneObject> rtButton;        // the body whose height pulses on success
    Ref<Image> imageDecorTriangle;
    Ref<Text> textUpgradePrice;
    Ref<Text> textUpgrade;
    Ref<ParticleSystem> psUpgradeBurstCircles;
    Ref<Image> imageBgInside;  // the type-coloured inner fill
    Ref<Image> imageUpgradeTypePad;
    Ref<Text> textUpgradeType;
    Ref<Image> imageIconUpgradeType;
    Ref<Text> textLevel;
    Ref<Text> textCurrentLevel;
    Ref<Image> imageCurrencyIcon;
    Ref<SceneObject> textWatchAd;
    bool isUpgradeableWithVideoAd = false;
    int priceUpgrade = 0;  // coins, in coin mode

    void Bind(Fields& fields) override;

    void Setup(UpgradeType type);
    // Re-reads the level and the price.
    void SetData();
    void SetUpgradeMethod();
    // Whether the coins reach the price shown.
    bool IsAffordable() const;

    void Prepare();
    void TweenIn(float delay, Action actionOnComplete);
    void TweenOut(float delay, Action actionOnComplete);

    void InitiateUpgrade();
    void TryToUpgradeWithCurrency();
    void Upgrade();
    void TweenUpgradeSuccess();
    void TweenUpgradeFailed();

protected:
    void OnEnable() override;

private:
    std::string TweenId(const char* word) const;
    void Flash(Color color, const std::string& id);
};

}  // namespace Pelmora
