/*
 * Builds the car cards from the catalogue the first time and refreshes them in place afterwards,
 * then places the scroll. Cards and catalogue entries are matched by index, so both must keep
 * their order.
 */
#include "ui/game/widgets/UICarSelectController.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/cars/CarsManager.h"
#include "game/settings/SaveDataManager.h"
#include "ui/game/widgets/ScrollList.h"
#include "ui/game/widgets/UICar.h"
#include "ui/toolkit/Extensions.h"

namespace Pelmora {

void UICarSelectController::Bind(Fields& fields) {
    PELMORA_BIND(fields, goTemplateCar, scrollCars, rtScrollCarsViewport, rtContent);
}

void UICarSelectController::TryToPopulateScroll() {
    // isPopulated stays false here, so the next enabling tries again.
    if (!CarsManager::instance) return;
    const std::vector<Car>& catalogue = CarsManager::instance->carsData;
    if (isPopulated) {
        // Stops at the shorter list: cars added to the catalogue after the build get no card.
        for (std::size_t index = 0; index < cars.size() && index < catalogue.size(); ++index)
            if (cars[index]) cars[index]->Setup(catalogue[index]);
        CenterOnCurrentCar();
        return;
    }
    ScrollList list(*rtContent);
    for (const Car& car : catalogue) {
        SceneObject& row = list.Append(goTemplateCar, Format("Container - Car - {}", car.id), offsetCar);
        UICar& card = *row.Find<UICar>();
        card.Setup(car);
        cars.emplace_back(&card);
    }
    isPopulated = true;
    // A missing key reads as 1, which makes an unsaved player a first visitor; the 0 written below
    // ends that for later visits.
    if (SaveDataManager::GetInt(ppCarSelectionFirstVisit, 1) == 1) {
        rtContent->SetAnchoredPosition({0, 0});
        SaveDataManager::SetInt(ppCarSelectionFirstVisit, 0);
        return;
    }
    CenterOnCurrentCar();
}

// Expects an existing cars manager and cards already set up, since it compares the idCar that
// Setup writes. Without a match the scroll stays where it is.
void UICarSelectController::CenterOnCurrentCar() {
    const int current = CarsManager::instance->CurrentCarId();
    for (const Ref<UICar>& card : cars) {
        if (!card || card->idCar != current) continue;
        TamblinUi::Extensions::CenterScrollOnItem(*scrollCars, *rtScrollCarsViewport, card->Object().GetRect());
        return;
    }
}

}  // namespace Pelmora
