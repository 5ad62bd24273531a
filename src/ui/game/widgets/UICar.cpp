/*
 * Fills a car card from a catalogue entry and carries out its button. Setup resets everything an
 * earlier car or state may have left on the card, then SetCar switches on the pieces that belong
 * to the car's state. A tap goes through CarAction, which looks the car up afresh by idCar and
 * leads to Unlock, Select or nothing. Unlock always ends in Select, so a newly unlocked car
 * becomes the current one. On the popup the same card skips the price and closes the popup instead
 * of changing the screen.
 */
#include "ui/game/widgets/UICar.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cars/CarData.h"
#include "game/cars/CarsManager.h"
#include "game/economy/VirtualCurrencyManager.h"
#include "game/run/GameManager.h"
#include "game/settings/ProjectConstants.h"
#include "sdk/game/Analytics.h"
#include "ui/game/ScriptLocalization.h"
#include "ui/game/screens/UIScreenGame.h"
#include "ui/game/widgets/SelectionCardTweens.h"
#include "ui/game/widgets/UIAtlasMain.h"
#include "ui/game/widgets/UICarParameter.h"
#include "ui/toolkit/Extensions.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/PanelsManager.h"
#include "ui/toolkit/UINotificationController.h"

namespace Pelmora {
namespace {

using namespace ProjectConstants;
using TamblinUi::Panels;
using TamblinUi::PanelsManager;

const Vec3 inAppModelScale{60, 60, 60};  // canvas units a metre, so a car fills the cover

// Name terms of the cars sold in the store, by id from 12.
std::string InAppCarName(int id) {
    using Vehicles = ScriptLocalization::Vehicles;
    // An id outside the list gives an empty name, which Setup takes as a sign to leave the name
    // label as it is.
    switch (id) {
        case 12: return Vehicles::Future_car();
        case 13: return Vehicles::Monster_truck();
        case 14: return Vehicles::Helicopter();
        case 15: return Vehicles::Tank();
        default: return {};
    }
}

// Takes only the two ends of the colour ramp, at 0 and 1; colours between them do not reach the
// card. A card without a gradient is left unpainted.
void Paint(Gradient* gradient, const ColorGradient& colors) {
    if (!gradient) return;
    gradient->color1 = colors.Evaluate(0);
    gradient->color2 = colors.Evaluate(1);
}

}  // namespace

void UICar::Bind(Fields& fields) {
    PELMORA_BIND(fields, carParameterWeight, carParameterSpeed, textCarName, textCarOwned, textCarSelected,
                 textCarComingSoon, imageCoverCar, imageCoverLock, buttonCarAction, imageButtonBgGreen,
                 imageButtonBgGrey, imageButtonCarActionIconLock, textButtonCarActionUnlock, textButtonCarActionPrice,
                 textButtonCarActionSelect, pImageIndicatorCurrentCar);
    // These four may be absent from a card's layout, so each use of them is preceded by a null
    // test. The fields bound above are used without one.
    PELMORA_BIND_OPTIONAL(fields, rtPlaceForInAppPrefab, gradientImageCoverCar, imageCarParametersDimmer,
                          textButtonCarActionWatchAd);
}

void UICar::OnEnable() {
    Listen(buttonCarAction->onClick, &UICar::CarAction);
}

void UICar::OnDisable() {
    // Once killed here, the card's tweens come back only through Setup; enabling the card again
    // just reconnects the button.
    SelectionCardTweens::KillCardTweens(*this);
}

void UICar::ShowCover(const Car& car) {
    SharedSprite picture;
    if (UIAtlasMain::instance) picture = UIAtlasMain::Find(UIAtlasMain::instance->atlasUiCars, car.uiSpriteName);
    // If the atlas or the named sprite is not found, the image keeps the sprite it already had.
    if (picture) {
        imageCoverCar->sprite = picture;
        imageCoverCar->SetNativeSize();
    }
    // Undoes the black tint that SetCar gives a car that is coming soon, as the same card may be
    // set up again after the car's state has changed.
    imageCoverCar->color = Colors::white;
}

// Can be run repeatedly on one card: the car list calls it again on later showings. Whatever
// SetCar switches on for one state must therefore be switched off or overwritten here or at the
// top of SetCar, or it would linger into the next state.
void UICar::Setup(const Car& car) {
    idCar = car.id;
    // Running tweens are stopped before the indicator is reset, so that none of them can write
    // over the reset values.
    SelectionCardTweens::KillCardTweens(*this);
    SelectionCardTweens::ResetIndicator(*pImageIndicatorCurrentCar);
    pImageIndicatorCurrentCar->borderColor = colorGold;
    // The model of the previous setup goes first; otherwise each new setup of a store car would
    // place another model over the last.
    if (inAppModel) inAppModel->Destroy();
    inAppModel = nullptr;
    if (car.isInApp) {
        // A store car is shown by its model, so the flat picture is hidden; the other branch turns
        // it back on.
        imageCoverCar->SetObjectActive(false);
        if (const std::string name = InAppCarName(car.id); !name.empty()) textCarName->SetText(name);
        // A model missing from the content leaves the card without one rather than without its list.
        if (rtPlaceForInAppPrefab && car.carPrefab.Exists()) {
            SceneObject& model = car.carPrefab.Instantiate(&rtPlaceForInAppPrefab->Object());
            model.GetTransform().SetLocalScale(inAppModelScale);
            inAppModel = &model;
        }
    } else {
        imageCoverCar->SetObjectActive(true);
        textCarName->SetText(Format("{} {}", ScriptLocalization::Game::Car(), car.id));
        // Written before SetCar runs, because SetCar replaces this text for some of the locked
        // states.
        textButtonCarActionPrice->SetText(TamblinUi::Extensions::KiloFormat(car.unlockPrice) + fontSpriteCoin);
        ShowCover(car);
    }
    // All the state labels start hidden, and SetCar then shows just those its state needs.
    for (Text* label : {textCarOwned.Get(), textCarSelected.Get(), textButtonCarActionUnlock.Get(),
                        textButtonCarActionPrice.Get(), textButtonCarActionSelect.Get(), textCarComingSoon.Get()})
        label->SetObjectActive(false);
    if (textButtonCarActionWatchAd) textButtonCarActionWatchAd->SetObjectActive(false);
    imageButtonCarActionIconLock->SetObjectActive(false);
    if (imageCarParametersDimmer) imageCarParametersDimmer->SetObjectActive(false);
    // Must be settled before SetCar, which uses it to tell the selected car from one that is
    // merely owned.
    isCurrentlySelectedCar = CarsManager::instance && car.id == CarsManager::instance->CurrentCarId();
    carParameterSpeed->Setup(CarParameters::Speed, car.parameterSpeed);
    carParameterWeight->Setup(CarParameters::Weight, car.parameterWeight);
    SetCar(car);
}

void UICar::SetCar(const Car& car) {
    const CarsManager& cars = *CarsManager::instance;
    const CarState state = car.currentCarState;
    // The three locked states share the green button and the lock over the cover; an unlocked or
    // coming car gets the grey button and no lock.
    const bool locked = state == CarState::LockedVc || state == CarState::LockedAd || state == CarState::LockedInApp;
    imageButtonBgGreen->SetObjectActive(locked);
    imageButtonBgGrey->SetObjectActive(!locked);
    imageCoverLock->SetObjectActive(locked);
    // Turned on for every state first, since the selected and coming-soon cases below turn it off
    // and the card may be reused after either.
    buttonCarAction->SetObjectActive(true);
    // The default for locked cars, kept by the coin and ad cases; the other cases point to a
    // gradient of their own. The pointer refers into the cars manager, so no gradient is copied.
    const ColorGradient* cover = &cars.gradientCarCoverLocked;
    switch (state) {
        case CarState::LockedVc:
            textButtonCarActionUnlock->SetObjectActive(true);
            textButtonCarActionPrice->SetObjectActive(true);
            break;
        case CarState::LockedAd:
            if (textButtonCarActionWatchAd) textButtonCarActionWatchAd->SetObjectActive(true);
            textButtonCarActionPrice->SetObjectActive(true);
            textButtonCarActionPrice->SetText(ScriptLocalization::Game::Car());
            break;
        case CarState::LockedInApp:
            textButtonCarActionUnlock->SetObjectActive(true);
            textButtonCarActionPrice->SetObjectActive(true);
            textButtonCarActionPrice->SetText(ScriptLocalization::Generic::Unlock() + " (getPrice)1$");
            cover = &cars.gradientCarCoverLockedInApp;
            break;
        case CarState::Unlocked:
            // The current car has nothing left to choose, so its button gives way to the
            // "selected" label and the animated indicator.
            if (isCurrentlySelectedCar) {
                textCarSelected->SetObjectActive(true);
                if (imageCarParametersDimmer) imageCarParametersDimmer->SetObjectActive(true);
                buttonCarAction->SetObjectActive(false);
                SelectionCardTweens::ShowIndicator(*pImageIndicatorCurrentCar, *this);
                cover = &cars.gradientCarCoverSelected;
            } else {
                textCarOwned->SetObjectActive(true);
                textButtonCarActionSelect->SetObjectActive(true);
                cover = &cars.gradientCarCoverUnlocked;
            }
            break;
        case CarState::ComingSoon:
            textCarComingSoon->SetObjectActive(true);
            buttonCarAction->SetObjectActive(false);
            // Black multiplied into the sprite leaves only the car's outline visible.
            imageCoverCar->color = Colors::black;
            cover = &cars.gradientCarCoverComingSoon;
            break;
    }
    Paint(gradientImageCoverCar.Get(), *cover);
    if (gradientImageCoverCar) SelectionCardTweens::StartGradientLoop(*gradientImageCoverCar, *this);
}

// Offers the first locked car. When there is none, or no cars manager, the card stays as it was
// and isOnPopup is not set.
void UICar::SetupForPopup() {
    Car* car = CarsManager::instance ? CarsManager::instance->GetFirstLockedCar() : nullptr;
    if (!car) return;
    Setup(*car);
    isOnPopup = true;
    // Has to follow Setup, which ends by painting the cover for the car's locked state; here the
    // selected look replaces it.
    Paint(gradientImageCoverCar.Get(), CarsManager::instance->gradientCarCoverSelected);
}

void UICar::CarAction() {
    // Taps are ignored while the panels are moving between views, so a second tap during the
    // transition cannot buy or select again.
    if (PanelsManager::Instance().currentViewType == TamblinUi::ViewType::Tweening || !CarsManager::instance) return;
    Car* car = CarsManager::instance->GetCarData(idCar);
    if (!car) return;
    // Checked before the car's state, so the popup's car is unlocked without looking at the price
    // or the balance.
    if (isOnPopup) {
        Unlock();
        return;
    }
    switch (car->currentCarState) {
        case CarState::LockedVc:
        case CarState::LockedAd: {
            // A store car sold from its card needs the store, which answers later; none is sold this way yet.
            if (car->isInApp) return;
            VirtualCurrencyManager* coins = VirtualCurrencyManager::instance.Get();
            // The balance may equal the price: with a price of 500, 499 coins bring the
            // notification and 500 buy the car, leaving 0.
            if (!coins || coins->Get(VcType::Coins) < car->unlockPrice) {
                if (Panels::notificationController)
                    Panels::notificationController->ShowNotificationMsg(
                        ScriptLocalization::Notifications_In_Game::Not_enough_coins(), toastSeconds);
                return;
            }
            // The coins are taken only after the balance test has passed, and before the car is
            // unlocked.
            coins->Subtract(VcType::Coins, car->unlockPrice);
            Unlock();
            return;
        }
        case CarState::Unlocked: Select(); return;
        case CarState::ComingSoon:
        case CarState::LockedInApp: return;
    }
}

// Takes no payment and checks no price; CarAction has done both where they apply. It relies on
// CarAction having found the cars manager.
void UICar::Unlock() {
    Analytics::OnUnlockCar(idCar);
    if (Car* car = CarsManager::instance->GetCarData(idCar)) car->currentCarState = CarState::Unlocked;
    // The new state is stored before Select, which may dismiss the popup or leave the screen.
    if (CarData::instance) CarData::instance->Save();
    Select();
}

void UICar::Select() {
    // The choice is written to both managers, so the run and the car catalogue agree on the
    // current car.
    if (GameManager::instance) GameManager::instance->currentSelectedCar = idCar;
    CarsManager::instance->SetCurrentCarId(idCar);
    if (isOnPopup) {
        PanelsManager::Instance().DismissCurrentPopup();
        // The popup path changes no screen, so the game panel is told directly to show the new
        // car.
        if (Panels::game) Panels::game->SetCurrentCarSprite();
        return;
    }
    PanelsManager::Instance().ChangeScreen(TamblinUi::Screen::Game);
}

}  // namespace Pelmora
