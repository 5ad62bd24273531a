#pragma once

#include <string>

#include "engine/scene/Template.h"

namespace Pelmora {

class DataNode;

// How a car may be had. A car locked behind an ad is bought with coins from its card like one locked for coins.
enum class CarState { LockedVc = 0, LockedAd = 1, Unlocked = 2, ComingSoon = 3, LockedInApp = 4 };

// The two bars of a car card.
enum class CarParameters { Speed = 0, Weight = 1 };

// One vehicle of the catalogue. Its id is also its index among the run's car templates and its file's number.
struct Car {
    int id = 0;
    CarState currentCarState = CarState::LockedVc;
    int unlockPrice = 0;        // coins, when locked for coins
    std::string uiSpriteName;   // the picture in the cars atlas
    float parameterSpeed = 0;   // 0 to 1, the speed bar
    float parameterWeight = 0;  // 0 to 1, the weight bar
    bool isInApp = false;       // unlocked by a purchase
    Template carPrefab;         // the model shown in place of the picture for purchasable cars
};

// A car of the catalogue file, its state by name.
void Read(const DataNode& node, Car& out);

}  // namespace Pelmora
