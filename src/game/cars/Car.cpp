/*
 * Fills a Car from one catalogue entry in three steps: a reset to defaults, a read of each field,
 * and last the checks on the numbers.
 */
#include "game/cars/Car.h"

#include "engine/io/DataNode.h"

namespace Pelmora {

void Read(const DataNode& node, Car& out) {
    node.AllowOnly({"id", "currentCarState", "unlockPrice", "uiSpriteName", "parameterSpeed", "parameterWeight",
                    "isInApp", "carPrefab"});
    // The reset comes first because each optional field falls back on the value `out` already
    // holds; without it, a reused record would pass its old price or sprite on.
    out = Car{};
    out.id = node["id"].As<int>();
    out.currentCarState = node["currentCarState"].As<CarState>();
    out.unlockPrice = node.Get("unlockPrice", out.unlockPrice);
    out.uiSpriteName = node.Get("uiSpriteName", out.uiSpriteName);
    out.parameterSpeed = node.Get("parameterSpeed", out.parameterSpeed);
    out.parameterWeight = node.Get("parameterWeight", out.parameterWeight);
    out.isInApp = node.Get("isInApp", out.isInApp);
    out.carPrefab = node.Get("carPrefab", out.carPrefab);
    if (out.id < 0) node["id"].Fail("a car's id is never negative");
    if (out.unlockPrice < 0) node["unlockPrice"].Fail("a price is never negative");
}

}  // namespace Pelmora
