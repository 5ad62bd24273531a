/*
 * Fills the car list from the catalogue resource on creation and answers lookups by walking it
 * from the front. The current car is kept only as an id in the stored settings, and each request
 * turns that id into a record again. The pointers handed out lead into `carsData` itself, so
 * writing through them changes the catalogue, and they hold only while the vector is not resized.
 */
#include "game/cars/CarsManager.h"

#include <algorithm>

#include "engine/io/DataNode.h"
#include "engine/scene/Fields.h"
#include "game/settings/ProjectConstants.h"
#include "game/settings/SaveDataManager.h"

namespace Pelmora {
namespace {

constexpr int firstCarId = 0;

}  // namespace

std::vector<Car> CarsManager::ReadCatalogue(const std::string& resource) {
    const DataNode file = DataNode::Load(resource);
    file.AllowOnly({"cars"});
    std::vector<Car> cars;
    for (const DataNode& entry : file["cars"].Elements()) {
        Car car = entry.As<Car>();
        // Each car's file is named by its id, so two cars of one id would overwrite each other's.
        const auto same = [&car](const Car& other) { return other.id == car.id; };
        // The comparison runs over the cars already accepted, so the later of two equal ids is the
        // one reported.
        if (std::any_of(cars.begin(), cars.end(), same)) entry["id"].Fail("another car has this id");
        cars.push_back(std::move(car));
    }
    return cars;
}

void CarsManager::Bind(Fields& fields) {
    PELMORA_BIND(fields, catalogue, gradientCarCoverLocked, gradientCarCoverLockedInApp, gradientCarCoverUnlocked,
                 gradientCarCoverUnlockedInApp, gradientCarCoverSelected, gradientCarCoverComingSoon);
}

void CarsManager::OnCreate() {
    instance = this;
    carsData = ReadCatalogue(catalogue);
}

int CarsManager::CurrentCarId() const {
    const auto byId = [](const Car& a, const Car& b) { return a.id < b.id; };
    // The list is in display order, not id order, so both ends are searched for: ids 4, 0 and 7
    // give 0 and 7.
    const auto [lowest, highest] = std::minmax_element(carsData.begin(), carsData.end(), byId);
    // An empty catalogue has no ends to read, so the stored id is returned without limits.
    if (lowest == carsData.end()) return SaveDataManager::GetInt(ProjectConstants::ppCurrentCarId, firstCarId);
    return SaveDataManager::GetIntWithin(ProjectConstants::ppCurrentCarId, firstCarId, lowest->id, highest->id);
}

void CarsManager::SetCurrentCarId(int id) {
    SaveDataManager::SetInt(ProjectConstants::ppCurrentCarId, id);
}

Car* CarsManager::GetCurrentCarData() {
    // Ids may have gaps. With cars 0 and 2, a stored 1 lies within the limits but finds no car,
    // and the result is null.
    return GetCarData(CurrentCarId());
}

Car* CarsManager::GetCarData(int id) {
    const auto found = std::find_if(carsData.begin(), carsData.end(), [id](const Car& car) { return car.id == id; });
    return found == carsData.end() ? nullptr : &*found;
}

Car* CarsManager::GetFirstLockedCar() {
    const auto found = std::find_if(carsData.begin(), carsData.end(), [](const Car& car) {
        const bool lockedForCoins =
            car.currentCarState == CarState::LockedVc || car.currentCarState == CarState::LockedAd;
        return lockedForCoins && !car.isInApp;
    });
    return found == carsData.end() ? nullptr : &*found;
}

}  // namespace Pelmora
