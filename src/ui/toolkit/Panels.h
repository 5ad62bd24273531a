#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/PanelKinds.h"
#include "ui/toolkit/PanelRef.h"

namespace Pelmora {
class UIScreenIntro;
class UIScreenGame;
class UIScreenResult;
class UIScreenWorldSelect;
class UIScreenCarSelect;
class UIPopupFreeCar;
class UIPopupIapIncentiveAds;
class UIPopupRate;
class UIPopupSettings;
class UIPopupPlayerPersonalization;
class UIPopupNationalitySelection;
class UIPopupLanguageSelection;
class UIOverlayLoading;
class UIDistanceCounter;
class UIOverlayFader;
class UIOverlayTransition;
class UITutorial;
class UIDebugController;
}  // namespace Pelmora

// The registry through which the whole game reaches every screen, popup and overlay of the interface scene:
// Panels::game->TryToQuit(), Panels::touchBlocker->Enable(true). The layout names each panel's object in the field of
// the same name with a leading underscore.
namespace Pelmora::TamblinUi {

class ScreenPanel;
class PopupPanel;
class UINotificationController;
class UITouchBlocker;
class UITamblinQarroHelper;

class Panels : public Component {
public:
    static inline PanelRef<UIScreenIntro> intro;
    static inline PanelRef<UIScreenGame> game;
    static inline PanelRef<UIScreenResult> result;
    static inline PanelRef<UIScreenWorldSelect> worldSelect;
    static inline PanelRef<UIScreenCarSelect> carSelect;
    static inline PanelRef<UIPopupFreeCar> freeCar;
    static inline PanelRef<UIPopupIapIncentiveAds> iapIncentiveAds;
    static inline PanelRef<UIPopupRate> rate;
    static inline PanelRef<UIPopupSettings> settings;
    static inline PanelRef<UIPopupPlayerPersonalization> playerPersonalization;
    static inline PanelRef<UIPopupNationalitySelection> nationalitySelection;
    static inline PanelRef<UIPopupLanguageSelection> languageSelection;
    static inline PanelRef<UINotificationController> notificationController;
    static inline PanelRef<UIOverlayLoading> overlayLoading;
    static inline PanelRef<UITouchBlocker> touchBlocker;
    static inline PanelRef<UIDistanceCounter> distanceCounter;
    static inline PanelRef<UIOverlayFader> overlayFader;
    static inline PanelRef<UIOverlayTransition> overlayTransition;
    static inline PanelRef<UITutorial> uiTutorial;
    static inline PanelRef<UITamblinQarroHelper> tamblinQarroHelper;
    static inline PanelRef<UIDebugController> debugController;

    // The panel that the navigator moves for a screen or popup; null for None and for panels that are missing.
    static ScreenPanel* ScreenPanelOf(Screen screen);
    static PopupPanel* PopupPanelOf(Popup popup);

    // The layout's references, copied into the accessors when the registry is created.
    Ref<SceneObject> _intro, _game, _result, _worldSelect, _carSelect;
    Ref<SceneObject> _freeCar, _iapIncentiveAds, _rate, _settings, _playerPersonalization, _nationalitySelection,
        _languageSelection;
    Ref<SceneObject> _notificationController, _overlayLoading, _touchBlocker, _distanceCounter, _overlayFader,
        _overlayTransition, _uiTutorial, _tamblinQarroHelper, _debugController;

    void Bind(Fields& fields) override;

protected:
    // Fills the accessors and puts every panel in its starting state: the intro and the toast shown, the rest hidden.
    void OnCreate() override;
    // Reports the intro as the current screen and starts its opening.
    void OnFirstFrame() override;
};

}  // namespace Pelmora::TamblinUi
