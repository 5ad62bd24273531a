#include "scenes/course/WorldLook.h"

#include <map>

#include "scenes/course/BridgeScenery.h"
#include "scenes/course/CityScenery.h"

namespace Pelmora {

namespace {

RoadColors BridgeRoad() {
    RoadColors road;
    road.barrier = Color::FromHex(0xE6E9EE);
    road.barrierStripe = Color::FromHex(0xE2572B);
    // The landing is on the far shore: grass with a touch of sand.
    road.grass = Color::FromHex(0x9CC765);
    road.grassDark = Color::FromHex(0x8BBB58);
    road.vergeWidth = 0;
    return road;
}

RoadColors GoldRoad() {
    RoadColors road;
    road.asphalt = Color::FromHex(0x4E4A52);
    road.marking = Color::FromHex(0xFFF3C4);
    road.kerbRed = Color::FromHex(0xE3A21A);
    road.kerbWhite = Color::FromHex(0xFFF1C2);
    road.barrier = Color::FromHex(0xFFE7A0);
    road.barrierStripe = Color::FromHex(0xD98E04);
    road.grass = Color::FromHex(0xE2B04A);
    road.grassDark = Color::FromHex(0xD6A23C);
    return road;
}

}  // namespace

const WorldLook* FindWorldLook(const std::string& world) {
    static const std::map<std::string, WorldLook> looks{
        {"City", {RoadColors{}, &BuildCityScenery}},
        {"Bridge", {BridgeRoad(), &BuildBridgeScenery}},
        // The gold worlds keep the skyline of the City, cast in gold by their files' colours.
        {"Bonus", {GoldRoad(), &BuildCityScenery}},
    };
    const auto found = looks.find(world);
    return found == looks.end() ? nullptr : &found->second;
}

}  // namespace Pelmora
