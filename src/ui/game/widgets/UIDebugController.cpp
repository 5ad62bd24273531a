/*
 * Runs a sliding panel of buttons that change the game manager's settings and the physics step
 * while the game is running. Most buttons go through ChangeGame, which applies one change and then
 * rewrites all the labels from the live values, so the panel keeps no copy of them. Opening and
 * closing share Slide and one tween id, and that id blocks a new slide until the current one has
 * ended. isActive changes only at the end of a slide, and Prepare defines the closed state both at
 * creation and after closing.
 */
#include "ui/game/widgets/UIDebugController.h"

#include <array>
#include <functional>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/run/GameManager.h"
#include "game/settings/ProjectConstants.h"
#include "ui/game/tweens/UiTweens.h"
#include "ui/toolkit/Extensions.h"
#include "ui/toolkit/UIButton.h"

namespace Pelmora {
namespace {

constexpr const char* tweenIdDebugController = "tweenDebugController";
// Shared by all four parts of the slide, so the panel, fade, icon and corners finish together.
constexpr float slideSeconds = 0.3f;
// Prepare sets the closed values directly and Hide tweens to them, so the panel does not jump when
// a closing slide ends.
constexpr float closedY = -200, openY = 1470;  // the panel's anchored y
// The angles lie 180 degrees apart, so the icon makes half a turn each way.
constexpr float closedIconAngle = -90, openIconAngle = -270;
constexpr float closedCornerRadius = 70, openCornerRadius = 14;

// The physics steps offered, in seconds, in the order that "increase" walks them.
constexpr std::array<float, 3> fixedSteps = {0.01333f, 0.01666f, 0.02f};

// The next step after `current`, walking `by` places round the list; a step that is not listed stays.
float CycleStep(float current, int by) {
    // The comparison is exact, so only a step equal to one of the listed floats moves; at a step
    // of 0.01, for example, both buttons change nothing.
    for (std::size_t i = 0; i < fixedSteps.size(); ++i) {
        // Adding the list's size keeps the index from falling below zero when walking back: from
        // 0.01333, (0 + 3 - 1) % 3 = 2 gives 0.02. Walking forward from 0.02, (2 + 3 + 1) % 3 = 0
        // gives 0.01333.
        if (fixedSteps[i] == current) return fixedSteps[(i + fixedSteps.size() + by) % fixedSteps.size()];
    }
    return current;
}

// Looked up on each use and may be null, so callers test it before touching the game.
GameManager* Game() {
    return GameManager::instance.Get();
}

void Flip(bool& value) {
    value = !value;
}

// Both countdown buttons swap between normal and double speed; any other speed goes back to normal.
void FlipCountdownTimescale(GameManager& game) {
    game.uiCountdownDurationTimescale = game.uiCountdownDurationTimescale == 1 ? 2.0f : 1.0f;
}

}  // namespace

void UIDebugController::Bind(Fields& fields) {
    PELMORA_BIND(fields, containerDebug, rtContainerDebug, containerDebugContent, cgDebugContent, buttonToggleDebug,
                 tamblinUibuttonToggleDebug, cgButtonToggleDebug, imageToggleIcon, pImageButtonToggleBg);
    PELMORA_BIND(fields, buttonIncreaseFixedTimestep, buttonDecreaseFixedTimestep, buttonIncreaseLvlBoost,
                 buttonDecreaseLvlBoost, buttonIncreaseLvlEngine, buttonDecreaseLvlEngine, buttonIncreaseLvlIncome,
                 buttonDecreaseLvlIncome, buttonUnlockAllLevels, buttonUiDisableMainComponents,
                 buttonUiDisableQteComponent, buttonUiDisableLevelCompleteTween, buttonUiDisableBoostAdditionalText,
                 buttonIncreaseCountdownTimescale, buttonDecreaseCountdownTimescale, buttonEnableCameraTrackFlyby,
                 buttonEnableCameraTrackFlybyOnce);
    PELMORA_BIND(fields, textFixedTimestep, textLvlBoost, textLvlEngine, textLvlIncome, textCountdownTimescale,
                 pImageUiDisableMainComponents, pImageUiDisableQteComponent, pImageUiDisableLevelCompleteTween,
                 pImageUiDisableBoostAdditionalText, pImageEnableCameraTrackFlyby, pImageEnableCameraTrackFlybyOnce);
}

// Starts with the panel closed and its toggle button visible. Holding that button shows or hides
// it, while a click, connected in OnEnable, opens or closes the panel.
void UIDebugController::OnCreate() {
    Prepare();
    tamblinUibuttonToggleDebug->SetOnHoldStart([this] { ToggleActivityOfMainButton(); });
    ShowToggleButton();
}

void UIDebugController::OnEnable() {
    Listen(buttonToggleDebug->onClick, &UIDebugController::Toggle);
    Listen(buttonIncreaseFixedTimestep->onClick, &UIDebugController::FixedTimestepIncrease);
    Listen(buttonDecreaseFixedTimestep->onClick, &UIDebugController::FixedTimestepDecrease);
    Listen(buttonIncreaseLvlBoost->onClick, &UIDebugController::IncreaseUpgradeBoost);
    Listen(buttonDecreaseLvlBoost->onClick, &UIDebugController::DecreaseUpgradeBoost);
    Listen(buttonIncreaseLvlEngine->onClick, &UIDebugController::IncreaseUpgradeEngine);
    Listen(buttonDecreaseLvlEngine->onClick, &UIDebugController::DecreaseUpgradeEngine);
    Listen(buttonIncreaseLvlIncome->onClick, &UIDebugController::IncreaseUpgradeIncome);
    Listen(buttonDecreaseLvlIncome->onClick, &UIDebugController::DecreaseUpgradeIncome);
    Listen(buttonUnlockAllLevels->onClick, &UIDebugController::UnlockAllLevels);
    Listen(buttonUiDisableMainComponents->onClick, &UIDebugController::ToggleUiDisableMainComponents);
    Listen(buttonUiDisableQteComponent->onClick, &UIDebugController::ToggleUiDisableQteComponent);
    Listen(buttonUiDisableLevelCompleteTween->onClick, &UIDebugController::ToggleDisableLevelCompleteTween);
    Listen(buttonUiDisableBoostAdditionalText->onClick, &UIDebugController::ToggleDisableBoostAdditionalText);
    Listen(buttonIncreaseCountdownTimescale->onClick, &UIDebugController::IncreaseCountdownTimescale);
    Listen(buttonDecreaseCountdownTimescale->onClick, &UIDebugController::DecreaseCountdownTimescale);
    Listen(buttonEnableCameraTrackFlyby->onClick, &UIDebugController::ToggleEnableCameraTrackFlyby);
    Listen(buttonEnableCameraTrackFlybyOnce->onClick, &UIDebugController::ToggleEnableCameraTrackFlybyOnce);
}

// Puts the panel into its closed state at once, without tweens. It serves as the starting state
// and as the last step of a closing slide, where it also switches off the content that had to stay
// active for the fade.
void UIDebugController::Prepare() {
    isActive = false;
    containerDebugContent->SetActive(false);
    cgDebugContent->alpha = 0;
    rtContainerDebug->SetAnchoredPosition({0, closedY});
    pImageButtonToggleBg->cornerRadius = closedCornerRadius;
    imageToggleIcon->GetTransform().SetLocalEuler({0, 0, closedIconAngle});
    // The labels are written even while the content is inactive, so they are filled in before the
    // first opening.
    WriteLabels();
}

void UIDebugController::WriteLabels() {
    // Written before the game is looked up, because the physics step comes from Time and can be
    // shown without a game manager.
    textFixedTimestep->SetText(Format("Fixed timestep: <color=#{}>{}</color>",
                                      TamblinUi::Extensions::ColorToHex(ProjectConstants::colorGold),
                                      Time::FixedStep()));
    const GameManager* game = Game();
    if (!game) return;
    textLvlBoost->SetText(Format("Lvl boost: {}", game->UpgradeLevelBoost()));
    textLvlEngine->SetText(Format("Lvl engine: {}", game->UpgradeLevelEngine()));
    textLvlIncome->SetText(Format("Lvl income: {}", game->UpgradeLevelIncome()));
    textCountdownTimescale->SetText(Format("Ui: countdown timescale - : {}", game->uiCountdownDurationTimescale));
    // Each image marks a flag that is on. For the "disable" flags, a visible mark therefore means
    // that the part of the interface is switched off.
    pImageUiDisableMainComponents->SetObjectActive(game->uiDisableMainComponents);
    pImageUiDisableQteComponent->SetObjectActive(game->uiDisableQteComponent);
    pImageUiDisableLevelCompleteTween->SetObjectActive(game->uiDisableLevelCompleteTween);
    pImageUiDisableBoostAdditionalText->SetObjectActive(game->uiDisableProgressBarBoostAdditionalText);
    pImageEnableCameraTrackFlyby->SetObjectActive(game->enableCameraTrackFlyby);
    pImageEnableCameraTrackFlybyOnce->SetObjectActive(game->enableCameraTrackFlybyOnlyOnce);
}

void UIDebugController::Toggle() {
    // During a slide isActive still holds the old state, so a tap then calls the same method
    // again, and that method returns because the tween is running.
    if (isActive) {
        Hide();
    } else {
        Show();
    }
}

void UIDebugController::Show() {
    // The id is shared with Hide, so neither direction can start while the other is still moving.
    if (Tweens::IsTweening(tweenIdDebugController)) return;
    // The content must be active before the slide, or its fade from 0 to 1 would not be seen.
    containerDebugContent->SetActive(true);
    Slide(openY, 1, openIconAngle, openCornerRadius, true);
}

void UIDebugController::Hide() {
    if (Tweens::IsTweening(tweenIdDebugController)) return;
    // The content stays active while it fades; Prepare turns it off when the slide completes.
    Slide(closedY, 0, closedIconAngle, closedCornerRadius, false);
}

// Moves the panel, content, icon and button corners together to the given values. Each part starts
// from wherever it stands, so the caller passes only the targets and says which state to enter at
// the end.
void UIDebugController::Slide(float panelY, float contentAlpha, float iconAngle, float cornerRadius, bool opening) {
    // The lambdas below hold this reference and read and write the radius on the image itself, so
    // the image has to outlive the slide.
    Image& background = *pImageButtonToggleBg;
    Tweens::NewSequence(this)
        .Append(Tweens::AnchorPosY(*rtContainerDebug, panelY, slideSeconds).SetEase(Ease::OutQuart))
        .Join(UiTweens::Fade(*cgDebugContent, contentAlpha, slideSeconds).SetEase(Ease::OutQuart))
        .Join(Tweens::RotateLocal(imageToggleIcon->GetTransform(), {0, 0, iconAngle}, slideSeconds,
                                  Tweens::RotateMode::Beyond360)
                  .SetEase(Ease::OutQuart))
        .Join(Tweens::To(
                  background, [&background] { return background.cornerRadius; },
                  [&background](float radius) { background.cornerRadius = radius; }, cornerRadius, slideSeconds)
                  .SetEase(Ease::OutQuart))
        .SetId(tweenIdDebugController)
        .OnComplete([this, opening] {
            // Only a finished slide changes the state. Opening needs just the flag, while closing
            // runs Prepare, which clears the flag and fixes the closed values.
            if (opening) {
                isActive = true;
            } else {
                Prepare();
            }
        });
}

void UIDebugController::ChangeGame(const std::function<void(GameManager&)>& change) {
    // The change runs at once, before the labels are written, so they show its result. Without a
    // game manager it is skipped, and only the physics step label is refreshed.
    if (GameManager* game = Game()) change(*game);
    WriteLabels();
}

void UIDebugController::ShowToggleButton() {
    isToggleButtonVisible = true;
    cgButtonToggleDebug->alpha = 1;
}

// Only the alpha is changed; the object is not deactivated, and an open panel is left as it is.
void UIDebugController::HideToggleButton() {
    isToggleButtonVisible = false;
    cgButtonToggleDebug->alpha = 0;
}

void UIDebugController::ToggleActivityOfMainButton() {
    if (isToggleButtonVisible) {
        HideToggleButton();
    } else {
        ShowToggleButton();
    }
}

void UIDebugController::FixedTimestepIncrease() {
    // Does not use ChangeGame, as the step belongs to Time and can be changed without a game
    // manager. The new value is read back by WriteLabels.
    Time::SetFixedStep(CycleStep(Time::FixedStep(), 1));
    WriteLabels();
}

void UIDebugController::FixedTimestepDecrease() {
    // Walks the same list backwards and wraps at its start, so three presses return to the first
    // step.
    Time::SetFixedStep(CycleStep(Time::FixedStep(), -1));
    WriteLabels();
}

void UIDebugController::IncreaseUpgradeBoost() {
    // The level limits, if there are any, are left to the game manager; the label then shows the
    // level it reports.
    ChangeGame([](GameManager& game) { game.UpgradeBoost(); });
}

void UIDebugController::DecreaseUpgradeBoost() {
    ChangeGame([](GameManager& game) { game.DecreaseBoost(); });
}

void UIDebugController::IncreaseUpgradeEngine() {
    ChangeGame([](GameManager& game) { game.UpgradeEngine(); });
}

void UIDebugController::DecreaseUpgradeEngine() {
    ChangeGame([](GameManager& game) { game.DecreaseEngine(); });
}

void UIDebugController::IncreaseUpgradeIncome() {
    ChangeGame([](GameManager& game) { game.UpgradeIncome(); });
}

void UIDebugController::DecreaseUpgradeIncome() {
    ChangeGame([](GameManager& game) { game.DecreaseIncome(); });
}

void UIDebugController::UnlockAllLevels() {
    // No label on the panel reflects this change, so the rewrite that follows shows nothing new
    // for it.
    ChangeGame([](GameManager& game) { game.UnlockAllLevels(); });
}

void UIDebugController::ToggleUiDisableMainComponents() {
    // Flips the flag on the game manager, and the rewrite in ChangeGame then shows or hides the
    // matching mark. The other flag buttons work the same way.
    ChangeGame([](GameManager& game) { Flip(game.uiDisableMainComponents); });
}

void UIDebugController::ToggleUiDisableQteComponent() {
    ChangeGame([](GameManager& game) { Flip(game.uiDisableQteComponent); });
}

void UIDebugController::ToggleDisableLevelCompleteTween() {
    ChangeGame([](GameManager& game) { Flip(game.uiDisableLevelCompleteTween); });
}

void UIDebugController::ToggleDisableBoostAdditionalText() {
    ChangeGame([](GameManager& game) { Flip(game.uiDisableProgressBarBoostAdditionalText); });
}

void UIDebugController::IncreaseCountdownTimescale() {
    // With only two speeds to choose from, going up and going down are the same flip: 1 becomes 2,
    // and 2 becomes 1.
    ChangeGame([](GameManager& game) { FlipCountdownTimescale(game); });
}

void UIDebugController::DecreaseCountdownTimescale() {
    ChangeGame([](GameManager& game) { FlipCountdownTimescale(game); });
}

void UIDebugController::ToggleEnableCameraTrackFlyby() {
    ChangeGame([](GameManager& game) { Flip(game.enableCameraTrackFlyby); });
}

void UIDebugController::ToggleEnableCameraTrackFlybyOnce() {
    // A flag separate from enableCameraTrackFlyby: switching one leaves the other unchanged, so
    // both marks can be visible together.
    ChangeGame([](GameManager& game) { Flip(game.enableCameraTrackFlybyOnlyOnce); });
}

}  // namespace Pelmora
