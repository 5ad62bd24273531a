/*
 * A button shows one upgrade type and sells its next level for coins. Setup fixes the type and its
 * colours, then SetData reads the level and price through the controller's upgrades and tints the
 * button by whether the coins suffice. A tap runs through InitiateUpgrade to
 * TryToUpgradeWithCurrency, which either plays the failure flash or pays and calls Upgrade, and
 * that refreshes the whole row. Prepare, TweenIn and TweenOut move the scaler object, while the
 * success pulse works on the body, so an entry and a pulse do not write to the same transform.
 */
#include "ui/game/widgets/UIUpgradeButton.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/Vibration.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/economy/Upgrades.h"
#include "game/economy/VirtualCurrencyManager.h"
#include "game/settings/ProjectConstants.h"
#include "ui/game/ScriptLocalization.h"
#include "ui/game/screens/UIScreenGame.h"
#include "ui/game/tweens/UITweensGame.h"
#include "ui/game/tweens/UiTweens.h"
#include "ui/game/widgets/UIUpgradesController.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/UINotificationController.h"

namespace Pelmora {
namespace {

using namespace ProjectConstants;

// An exit ends 80 units lower than an entry begins; Prepare puts the scaler back at hiddenY before
// the next entry.
constexpr float hiddenY = -800;  // anchored y of the scaler before an entry
constexpr float goneY = -880;    // and after an exit
constexpr float restScale = 0.85f;
constexpr float goneScale = 0.75f;
constexpr float entryDuration = 0.25f;  // s
constexpr float exitDuration = 0.15f;   // s
constexpr float flashIn = 0.25f;        // s to the flash colour
constexpr float flashHold = 0.1f;       // s
constexpr float flashOut = 0.2f;        // s back to white
constexpr float toastSeconds = 0.75f;
constexpr Color unaffordableTint{0.55f, 0.55f, 0.6f, 1};  // of the fill and the pad while the coins do not reach

// The name is kept as a function, so the text is fetched each time SetData calls it and not once
// when the look is made.
struct TypeLook {
    Color pad;   // the type pad and the level label
    Color text;  // the type's name, the "Upgrade" label and the watch-ad text
    std::string (*name)();
};

// A new UpgradeType needs a case here: the empty look at the end has a null name, and SetData
// calls name without testing it.
TypeLook LookOf(UpgradeType type) {
    switch (type) {
        case UpgradeType::Boost:
            return {colorUpgradeYellow, colorUpgradeTextYellow, ScriptLocalization::Upgrades::Boost};
        case UpgradeType::Engine:
            return {colorUpgradeGreen, colorUpgradeTextGreen, ScriptLocalization::Upgrades::Engine};
        case UpgradeType::Income: return {colorUpgradeBlue, colorUpgradeTextBlue, ScriptLocalization::Upgrades::Income};
    }
    return {};
}

// The tween reads and writes the colour through a reference, so the graphic has to outlive it.
Tween Tint(Graphic& graphic, Color color, float duration) {
    return Tweens::To(
        graphic, [&graphic] { return graphic.color; }, [&graphic](Color value) { graphic.color = value; }, color,
        duration);
}

}  // namespace

void UIUpgradeButton::Bind(Fields& fields) {
    PELMORA_BIND(fields, upgradesController, buttonUpgrade, cgButton, rtButtonScaler, rtButton, imageDecorTriangle,
                 textUpgradePrice, textUpgrade, imageBgInside, imageUpgradeTypePad, textUpgradeType, textLevel,
                 textCurrentLevel);
    // Code that uses one of these fields tests it for null first, unlike most of the fields bound
    // above.
    PELMORA_BIND_OPTIONAL(fields, psUpgradeBurstCircles, imageIconUpgradeType, imageCurrencyIcon, textWatchAd);
}

void UIUpgradeButton::OnEnable() {
    Listen(buttonUpgrade->onClick, &UIUpgradeButton::InitiateUpgrade);
}

// The instance id keeps the buttons' tweens apart: killing a flash on one leaves the same flash on
// its neighbours running.
std::string UIUpgradeButton::TweenId(const char* word) const {
    return word + std::to_string(Object().InstanceId());
}

// Must run before SetData, which looks up level, price and name by currentUpgradeType. The pad
// colour set here is the untinted one; SetUpgradeMethod replaces it with the tinted one.
void UIUpgradeButton::Setup(UpgradeType type) {
    currentUpgradeType = type;
    const TypeLook look = LookOf(type);
    imageUpgradeTypePad->color = look.pad;
    textLevel->color = look.pad;
    textUpgradeType->color = look.text;
    textUpgrade->color = look.text;
    if (textWatchAd)
        if (auto* watchAd = textWatchAd->Find<Text>()) watchAd->color = look.text;
    textUpgrade->SetText(ScriptLocalization::Generic::Upgrade());
    if (imageIconUpgradeType) {
        // The file name is built from NameOf(type), so the icon files have to be named after the
        // enumerators.
        const std::string icon = Format("ui/icons/iconUpgrade{}.svg", NameOf(type));
        imageIconUpgradeType->sprite = Runtime::Get<InterfaceSystem>().Resources().FindSprite(icon);
        // Comes after the sprite is assigned, since the native size is taken from it.
        imageIconUpgradeType->SetNativeSize();
    }
}

// Without a controller or its upgrades the button shows level 0 and price 0.
void UIUpgradeButton::SetData() {
    const Upgrades* upgrades = upgradesController ? upgradesController->upgrades : nullptr;
    textCurrentLevel->SetText(std::to_string(upgrades ? upgrades->Level(currentUpgradeType) : 0));
    textUpgradeType->SetText(LookOf(currentUpgradeType).name());
    SetUpgradeMethod();
}

// Puts the button back into coin mode on each refresh, clearing the video flag and hiding the ad
// text. The price is stored before the tint is chosen because IsAffordable compares against
// priceUpgrade.
void UIUpgradeButton::SetUpgradeMethod() {
    const Upgrades* upgrades = upgradesController ? upgradesController->upgrades : nullptr;
    isUpgradeableWithVideoAd = false;
    priceUpgrade = upgrades ? upgrades->GetUpgradePrice(currentUpgradeType) : 0;
    textUpgradePrice->SetText(std::to_string(priceUpgrade));
    if (textWatchAd) textWatchAd->SetActive(false);
    const Color tint = IsAffordable() ? Colors::white : unaffordableTint;
    imageBgInside->color = tint;
    // The pad starts again from the type's own colour, so repeated refreshes do not darken it
    // further. White leaves it unchanged; the unaffordable tint takes a red channel of 0.8 down to
    // 0.8 * 0.55 = 0.44.
    imageUpgradeTypePad->color = LookOf(currentUpgradeType).pad * tint;
}

// Having exactly the price is enough: 100 coins buy an upgrade at 100. A missing currency manager
// counts as unaffordable, which also lets TryToUpgradeWithCurrency use the instance without a test
// of its own.
bool UIUpgradeButton::IsAffordable() const {
    return VirtualCurrencyManager::instance && VirtualCurrencyManager::instance->Get(VcType::Coins) >= priceUpgrade;
}

void UIUpgradeButton::InitiateUpgrade() {
    TryToUpgradeWithCurrency();
}

void UIUpgradeButton::TryToUpgradeWithCurrency() {
    // The balance is read again at the tap, since the coins may have changed after the tint was
    // last set.
    if (!IsAffordable()) {
        if (TamblinUi::Panels::notificationController)
            TamblinUi::Panels::notificationController->ShowNotificationMsg(
                ScriptLocalization::Notifications_In_Game::Not_enough_coins(), toastSeconds);
        TweenUpgradeFailed();
        return;
    }
    // Payment comes before Upgrade because the refresh in there overwrites priceUpgrade with the
    // price of the following level.
    VirtualCurrencyManager::instance->Subtract(VcType::Coins, priceUpgrade);
    Upgrade();
}

// Takes no coins itself, so the caller has to have paid.
void UIUpgradeButton::Upgrade() {
    TweenUpgradeSuccess();
    if (psUpgradeBurstCircles) psUpgradeBurstCircles->Play();
    if (AudioManager* audio = AudioManager::instance.Get(); audio && audio->audioSourceUi && audio->buySample)
        audio->audioSourceUi->PlayOneShot(audio->buySample);
    // The level is raised before the row is refreshed, so that the new level and price are shown.
    // The whole row is refreshed because the coins just spent may have put the other upgrades out
    // of reach.
    if (upgradesController && upgradesController->upgrades) upgradesController->upgrades->Upgrade(currentUpgradeType);
    if (upgradesController) upgradesController->RefreshData();
    if (TamblinUi::Panels::game && TamblinUi::Panels::game->tweensController)
        TamblinUi::Panels::game->tweensController->CheckVisibilityIndicatorNewCar();
}

// The triangle and the price run together, as each Join starts with the Append before it: 0.25 s
// to the colour, 0.1 s held and 0.2 s back to white, 0.55 s in all.
void UIUpgradeButton::Flash(Color color, const std::string& id) {
    Tweens::NewSequence(this)
        .SetId(id)
        .Append(Tint(*imageDecorTriangle, color, flashIn).SetEase(Ease::InSine))
        .Join(Tint(*textUpgradePrice, color, flashIn).SetEase(Ease::InSine))
        .AppendInterval(flashHold)
        .Append(Tint(*imageDecorTriangle, Colors::white, flashOut).SetEase(Ease::OutSine))
        .Join(Tint(*textUpgradePrice, Colors::white, flashOut).SetEase(Ease::OutSine));
}

// Both graphics go back to white first, so a second tap during a flash does not start from a
// half-red colour.
void UIUpgradeButton::TweenUpgradeFailed() {
    const std::string id = TweenId(tweenIdButtonUpgradeFail);
    imageDecorTriangle->color = Colors::white;
    textUpgradePrice->color = Colors::white;
    Tweens::Kill(id);
    Flash(colorRed, id);
}

// The pulse and the flash share one id, so a single Kill stops both, and it has to come before
// either is created. Height, colours and icon scale are reset because a run cut short would leave
// them part of the way, and the punch should work around a scale of 1.
void UIUpgradeButton::TweenUpgradeSuccess() {
    const std::string id = TweenId(tweenIdButtonUpgradeSucces);
    RectTransform& body = rtButton->GetRect();
    body.SetHeight(restHeight);
    imageDecorTriangle->color = Colors::white;
    textUpgradePrice->color = Colors::white;
    Tweens::Kill(id);
    Sequence pulse = Tweens::NewSequence(this).SetId(id);
    if (imageIconUpgradeType) {
        Transform& icon = imageIconUpgradeType->GetTransform();
        icon.SetLocalScale(1);
        pulse.Insert(0, Tweens::PunchScale(icon, {0.15f, 0.15f, 0}, 0.45f, {2, 1}).SetEase(Ease::OutSine));
    }
    const auto height = [&body](float to, float duration) {
        return Tweens::To(
            body, [&body] { return body.Size().y; }, [&body](float h) { body.SetHeight(h); }, to, duration);
    };
    // The body grows from 624 to 644 in 0.25 s and is back at 0.45 s, together with the end of the
    // icon's punch. The second insert time equals the first duration, so change them together.
    pulse.Insert(0, height(pulseHeight, 0.25f).SetEase(Ease::InSine));
    pulse.Insert(0.25f, height(restHeight, 0.2f).SetEase(Ease::OutSine));
    Flash(colorGreen, id);
}

// TweenIn animates from wherever the scaler stands, so call this first to give it the hidden
// position, the starting scale and zero alpha.
void UIUpgradeButton::Prepare() {
    RectTransform& scaler = rtButtonScaler->GetRect();
    scaler.SetAnchoredY(hiddenY);
    scaler.SetLocalScale(scaleButtonInitial);
    cgButton->alpha = 0;
}

// The scaler comes to rest at y 0 and scale 0.85, not 1; OutBack carries it slightly past both
// before it settles.
void UIUpgradeButton::TweenIn(float delay, Action actionOnComplete) {
    RectTransform& scaler = rtButtonScaler->GetRect();
    Tweens::NewSequence(this)
        .AppendInterval(delay)
        .Append(Tweens::AnchorPosY(scaler, 0, entryDuration).SetEase(Ease::OutBack))
        .Join(Tweens::Scale(scaler, Vec3(restScale, restScale, 1), entryDuration).SetEase(Ease::OutBack))
        .Join(UiTweens::Fade(*cgButton, 1, entryDuration).SetEase(Ease::InSine))
        .OnComplete([action = std::move(actionOnComplete)] {
            // The row hands an empty action to every button but one, hence the test.
            if (action) action();
        });
}

void UIUpgradeButton::TweenOut(float delay, Action actionOnComplete) {
    RectTransform& scaler = rtButtonScaler->GetRect();
    Tweens::NewSequence(this)
        .AppendInterval(delay)
        .Append(Tweens::AnchorPosY(scaler, goneY, exitDuration).SetEase(Ease::OutQuart))
        .Join(Tweens::Scale(scaler, Vec3(goneScale, goneScale, 1), exitDuration).SetEase(Ease::OutQuart))
        .Join(UiTweens::Fade(*cgButton, 0, exitDuration).SetEase(Ease::InSine))
        .OnComplete([action = std::move(actionOnComplete)] {
            if (action) action();
        });
}

}  // namespace Pelmora
