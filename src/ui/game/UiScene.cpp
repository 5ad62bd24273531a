/*
 * Makes the game's screens, popups, overlays and widgets known to the engine by type, then
 * registers the scene that is built out of them. The type lists come first because the scene's
 * callback loads a layout file that names these types. The callback itself does two things in
 * order: it sets the icons that texts can show inline, and then it loads the layout.
 */
#include "ui/game/UiScene.h"

#include "engine/core/Runtime.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "engine/ui/InterfaceSystem.h"
#include "game/settings/ProjectConstants.h"
#include "ui/game/overlays/UILoadingDots.h"
#include "ui/game/overlays/UIOverlayFader.h"
#include "ui/game/overlays/UIOverlayLoading.h"
#include "ui/game/overlays/UIOverlayTransition.h"
#include "ui/game/popups/UIPopupOffers.h"
#include "ui/game/popups/UIPopupPlayerPersonalization.h"
#include "ui/game/popups/UIPopupSelections.h"
#include "ui/game/popups/UIPopupSettings.h"
#include "ui/game/popups/UIPopupWelcomeBack.h"
#include "ui/game/screens/UIScreenGame.h"
#include "ui/game/screens/UIScreenIntro.h"
#include "ui/game/screens/UIScreenResult.h"
#include "ui/game/screens/UISelectionScreen.h"
#include "ui/game/tutorial/TutorialManager.h"
#include "ui/game/tutorial/TutorialTriggerStep.h"
#include "ui/game/tutorial/UITutorial.h"
#include "ui/game/tweens/UITweensGame.h"
#include "ui/game/tweens/UITweensPopup.h"
#include "ui/game/tweens/UITweensResult.h"
#include "ui/game/widgets/LocalizedText.h"
#include "ui/game/widgets/UIAtlasMain.h"
#include "ui/game/widgets/UIBonusGaugeController.h"
#include "ui/game/widgets/UIBonusGaugeFillZone.h"
#include "ui/game/widgets/UICar.h"
#include "ui/game/widgets/UICarParameter.h"
#include "ui/game/widgets/UICarSelectController.h"
#include "ui/game/widgets/UIDebugController.h"
#include "ui/game/widgets/UIDistanceCounter.h"
#include "ui/game/widgets/UIFlagSelection.h"
#include "ui/game/widgets/UILevel.h"
#include "ui/game/widgets/UILevelResult.h"
#include "ui/game/widgets/UILevelSelectController.h"
#include "ui/game/widgets/UIUpgradeButton.h"
#include "ui/game/widgets/UIUpgradesController.h"
#include "ui/game/widgets/UIVirtualCurrency.h"
#include "ui/game/widgets/UIWorldSeparator.h"

namespace Pelmora {

void RegisterUiScene() {
    // A component class that the layout names has to stand in one of these lists, so a new widget
    // needs its header above and an entry here. The split into several calls groups the types by
    // theme.
    ComponentTypes::Register<UIScreenIntro, UIScreenGame, UITweensGame, UIScreenResult, UITweensResult,
                             UIVirtualCurrency, UIUpgradesController, UIUpgradeButton, UIDistanceCounter, UILevelResult,
                             UIBonusGaugeController, UIBonusGaugeFillZone, UIDebugController, Tutorial::TutorialManager,
                             UITutorial, Tutorial::TutorialTriggerStep, LocalizedText>();
    // UIOverlayCover is left out because it is abstract: the layout can name its subclasses
    // UIOverlayFader and UIOverlayTransition. The dots need both types, since the controller
    // refers to separate UILoadingDot components.
    ComponentTypes::Register<UIOverlayFader, UIOverlayTransition, UIOverlayLoading, UILoadingDotsController,
                             UILoadingDot>();
    // Each popup stands beside its tween controller. A popup without a bound controller looks one
    // up through its object, so registering the popup alone is not enough.
    ComponentTypes::Register<UIPopupIapIncentiveAds, UITweensIapIncentiveAds, UIPopupRate, UITweensRate,
                             UIPopupSettings, UITweensSettings, UIPopupPlayerPersonalization,
                             UITweensPlayerPersonalization, UIPopupNationalitySelection, UITweensNationalitySelection,
                             UIPopupLanguageSelection, UITweensLanguageSelection, UIPopupWelcomeBack,
                             UITweensWelcomeBack>();
    // World and car selection.
    ComponentTypes::Register<UIScreenWorldSelect, UITweensWorldSelect, UIScreenCarSelect, UITweensCarSelect,
                             UILevelSelectController, UIWorldSeparator, UILevel, UICarSelectController, UICar,
                             UICarParameter, UIAtlasMain, UIFlag, UIFlagSelectController, UILanguageSelectController>();
    Scenes::Register(ProjectConstants::sceneNameUi, [] {
        // The icons that amounts show inline: index 0 the coin, 1 the video.
        InterfaceResources& resources = Runtime::Get<InterfaceSystem>().Resources();
        // The position in this list is the index that texts use, so a new icon belongs at the end;
        // put in front, it would turn the coin into index 1.
        Interface::SetInlineSprites(
            "fontSprites", {resources.FindSprite("ui/icons/coin.svg"), resources.FindSprite("ui/icons/video.svg")});
        // Loaded last, so that the inline icons are already set when the layout's texts come into
        // being.
        Layout::Load("ui/ui.json");
    });
}

}  // namespace Pelmora
