#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class Button;
class GameManager;
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class Text;

namespace TamblinUi {
class UIButton;
}

// The developer's panel: slides up over the game and flips the game's developer switches (the physics step, the
// upgrade levels, unlocking every level, hiding parts of the interface, the countdown speed, the camera fly-by). It is
// shown only when the game is started with --developer. None of its switches is stored.
class UIDebugController : public Component {
public:
    Ref<SceneObject> containerDebug;
    Ref<RectTransform> rtContainerDebug;
    Ref<SceneObject> containerDebugContent;
    Ref<CanvasGroup> cgDebugContent;
    Ref<Button> buttonToggleDebug;
    Ref<TamblinUi::UIButton> tamblinUibuttonToggleDebug;
    Ref<CanvasGroup> cgButtonToggleDebug;
    Ref<Image> imageToggleIcon;
    Ref<Image> pImageButtonToggleBg;

    Ref<Button> buttonIncreaseFixedTimestep, buttonDecreaseFixedTimestep;
    Ref<Button> buttonIncreaseLvlBoost, buttonDecreaseLvlBoost;
    Ref<Button> buttonIncreaseLvlEngine, buttonDecreaseLvlEngine;
    Ref<Button> buttonIncreaseLvlIncome, buttonDecreaseLvlIncome;
    Ref<Button> buttonUnlockAllLevels;
    Ref<Button> buttonUiDisableMainComponents, buttonUiDisableQteComponent, buttonUiDisableLevelCompleteTween,
        buttonUiDisableBoostAdditionalText;
    Ref<Button> buttonIncreaseCountdownTimescale, buttonDecreaseCountdownTimescale;
    Ref<Button> buttonEnableCameraTrackFlyby, buttonEnableCameraTrackFlybyOnce;

    Ref<Text> textFixedTimestep, textLvlBoost, textLvlEngine, textLvlIncome, textCountdownTimescale;
    // Check marks, shown exactly while their switch is on.
    Ref<Image> pImageUiDisableMainComponents, pImageUiDisableQteComponent, pImageUiDisableLevelCompleteTween,
        pImageUiDisableBoostAdditionalText, pImageEnableCameraTrackFlyby, pImageEnableCameraTrackFlybyOnce;

    bool isActive = false;  // the panel is open
    bool isToggleButtonVisible = false;

    void Bind(Fields& fields) override;

    // The closed pose, with every label written from the current values.
    void Prepare();
    void Toggle();
    void Show();
    void Hide();
    void ShowToggleButton();
    void HideToggleButton();
    // Holding the toggle hides or shows the toggle itself.
    void ToggleActivityOfMainButton();

    void FixedTimestepIncrease();
    void FixedTimestepDecrease();
    void IncreaseUpgradeBoost();
    void DecreaseUpgradeBoost();
    void IncreaseUpgradeEngine();
    void DecreaseUpgradeEngine();
    void IncreaseUpgradeIncome();
    void DecreaseUpgradeIncome();
    void UnlockAllLevels();
    void ToggleUiDisableMainComponents();
    void ToggleUiDisableQteComponent();
    void ToggleDisableLevelCompleteTween();
    void ToggleDisableBoostAdditionalText();
    void IncreaseCountdownTimescale();
    void DecreaseCountdownTimescale();
    void ToggleEnableCameraTrackFlyby();
    void ToggleEnableCameraTrackFlybyOnce();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void WriteLabels();
    // Applies a developer change to the game and shows the new values.
    void ChangeGame(const std::function<void(GameManager&)>& change);
    void Slide(float panelY, float contentAlpha, float iconAngle, float cornerRadius, bool opening);
};

}  // namespace Pelmora
