#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/cars/Car.h"

namespace Pelmora {

// The scene singleton that holds the car catalogue and the player's current car. The catalogue is content, read from
// `catalogue` when the component is created; its order is the order the car screens show. Whoever changes a record
// writes every car file again with CarData::Save.
class CarsManager : public Component {
public:
    using CarState = Pelmora::CarState;
    using CarParameters = Pelmora::CarParameters;

    static inline Ref<CarsManager> instance;

    std::string catalogue = "cars/catalogue.json";
    std::vector<Car> carsData;

    // The car cards' covers.
    ColorGradient gradientCarCoverLocked;
    ColorGradient gradientCarCoverLockedInApp;
    ColorGradient gradientCarCoverUnlocked;
    ColorGradient gradientCarCoverUnlockedInApp;
    ColorGradient gradientCarCoverSelected;
    ColorGradient gradientCarCoverComingSoon;

    // Read from the stored settings on every call, and stored at once. A stored id beyond the catalogue's ids is
    // brought within them.
    int CurrentCarId() const;
    void SetCurrentCarId(int id);

    // Each is the first match in catalogue order, or null.
    Car* GetCurrentCarData();
    Car* GetCarData(int id);

    // The first car locked for coins or behind an ad that no purchase unlocks.
    Car* GetFirstLockedCar();

    // The catalogue file's cars, in its order.
    static std::vector<Car> ReadCatalogue(const std::string& resource);

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
};

}  // namespace Pelmora
