/*
 * Connects the layout's panel objects to static accessors and translates the navigator's Screen
 * and Popup values into panels. Bind reads the references, OnCreate copies them and sets which
 * panels start visible, and OnFirstFrame hands the intro to the navigator. As the accessors are
 * static, lookups need no Panels instance, but they give null until OnCreate has run.
 */
#include "ui/toolkit/Panels.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Fields.h"
#include "ui/toolkit/PanelContracts.h"
#include "ui/toolkit/PanelsManager.h"

namespace Pelmora::TamblinUi {
namespace {

// Passes over references that the layout left empty, so the calls in OnCreate need no checks of
// their own.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// A new Screen value needs a case here: without one the lookup ends in null, and the navigator
// skips the animation without any error.
ScreenPanel* Panels::ScreenPanelOf(Screen screen) {
    switch (screen) {
        case Screen::Intro: return intro.As<ScreenPanel>();
        case Screen::Game: return game.As<ScreenPanel>();
        case Screen::Result: return result.As<ScreenPanel>();
        case Screen::WorldSelect: return worldSelect.As<ScreenPanel>();
        case Screen::CarSelect: return carSelect.As<ScreenPanel>();
        case Screen::None: break;
    }
    return nullptr;
}

// Null also comes back for an object that has no PopupPanel component; ShowPopup then leaves the
// view and its stack untouched.
PopupPanel* Panels::PopupPanelOf(Popup popup) {
    switch (popup) {
        case Popup::FreeCar: return freeCar.As<PopupPanel>();
        case Popup::IapIncentiveAds: return iapIncentiveAds.As<PopupPanel>();
        case Popup::Rate: return rate.As<PopupPanel>();
        case Popup::Settings: return settings.As<PopupPanel>();
        case Popup::PlayerPersonalization: return playerPersonalization.As<PopupPanel>();
        case Popup::NationalitySelection: return nationalitySelection.As<PopupPanel>();
        case Popup::LanguageSelection: return languageSelection.As<PopupPanel>();
        case Popup::None: break;
    }
    return nullptr;
}

void Panels::Bind(Fields& fields) {
    // A layout may leave out panels that its scene does not have.
    PELMORA_BIND_OPTIONAL(fields, _intro, _game, _result, _worldSelect, _carSelect, _freeCar, _iapIncentiveAds, _rate,
                          _settings, _playerPersonalization, _nationalitySelection, _languageSelection,
                          _notificationController, _overlayLoading, _touchBlocker, _distanceCounter, _overlayFader,
                          _overlayTransition, _uiTutorial, _tamblinQarroHelper, _debugController);
}

void Panels::OnCreate() {
    // The accessors are filled before any object is switched on or off, so whatever runs on
    // activation can already look panels up.
    intro.object = _intro;
    game.object = _game;
    result.object = _result;
    worldSelect.object = _worldSelect;
    carSelect.object = _carSelect;
    freeCar.object = _freeCar;
    iapIncentiveAds.object = _iapIncentiveAds;
    rate.object = _rate;
    settings.object = _settings;
    playerPersonalization.object = _playerPersonalization;
    nationalitySelection.object = _nationalitySelection;
    languageSelection.object = _languageSelection;
    notificationController.object = _notificationController;
    overlayLoading.object = _overlayLoading;
    touchBlocker.object = _touchBlocker;
    distanceCounter.object = _distanceCounter;
    overlayFader.object = _overlayFader;
    overlayTransition.object = _overlayTransition;
    uiTutorial.object = _uiTutorial;
    tamblinQarroHelper.object = _tamblinQarroHelper;
    debugController.object = _debugController;

    // The car selection and the cross-promotion holder keep the state that the layout gives them.
    SetActive(_intro, true);
    SetActive(_notificationController, true);
    // A panel added to the registry belongs in this list too if it must start hidden; otherwise it
    // keeps whatever state its layout gives it. The list holds addresses, so no reference is
    // copied.
    for (const auto* hidden :
         {&_game, &_result, &_worldSelect, &_freeCar, &_iapIncentiveAds, &_rate, &_settings, &_playerPersonalization,
          &_nationalitySelection, &_languageSelection, &_overlayLoading, &_touchBlocker, &_distanceCounter,
          &_overlayFader, &_overlayTransition, &_debugController, &_uiTutorial}) {
        SetActive(*hidden, false);
    }
    // The developer menu is for a game started with --developer alone.
    if (Runtime::Current().Options().developer) SetActive(_debugController, true);
}

void Panels::OnFirstFrame() {
    // Must come before Init: the navigator carries out a change of screen only from a Screen or
    // Popup view, and the opening ends in such a change. While the intro is current, ShowPopup
    // also holds popups back.
    PanelsManager::Instance().SetCurrentPanelData(ViewType::Screen, Screen::Intro);
    if (ScreenPanel* opening = intro.As<ScreenPanel>()) opening->Init();
}

}  // namespace Pelmora::TamblinUi
