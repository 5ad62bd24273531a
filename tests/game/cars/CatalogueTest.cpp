/*
 * Reads the shipped catalogue straight from its file, without a scene, and checks each car by the
 * range its id falls in.
 */
#include <set>

#include <gtest/gtest.h>

#include "game/cars/CarsManager.h"

namespace Pelmora {

// The shipped catalogue: one owned car, eleven bought with ever more coins, and the four that purchases unlock.
TEST(CatalogueTest, HoldsSixteenCarsOfWhichOneIsOwned) {
    const std::vector<Car> cars = CarsManager::ReadCatalogue("cars/catalogue.json");
    ASSERT_EQ(cars.size(), 16u);
    std::set<int> ids;
    int lastPrice = 0;
    for (const Car& car : cars) {
        SCOPED_TRACE(car.id);
        ids.insert(car.id);
        EXPECT_TRUE(car.carPrefab);
        EXPECT_FALSE(car.uiSpriteName.empty());
        if (car.id == 0) {
            EXPECT_EQ(car.currentCarState, CarState::Unlocked);
        } else if (car.id <= 11) {
            EXPECT_EQ(car.currentCarState, CarState::LockedVc);
            EXPECT_FALSE(car.isInApp);
            // Prices have to rise strictly in the order of the list, and the first must be above
            // 0.
            EXPECT_GT(car.unlockPrice, lastPrice);
            lastPrice = car.unlockPrice;
        } else {
            EXPECT_EQ(car.currentCarState, CarState::LockedInApp);
            EXPECT_TRUE(car.isInApp);
        }
    }
    // With the size fixed at 16 above, 16 different ids also rule out duplicates.
    EXPECT_EQ(ids, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

}  // namespace Pelmora
