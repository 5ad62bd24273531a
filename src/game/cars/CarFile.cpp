/*
 * Turns a Car into JSON text and back. Write puts out every field, with a placeholder where the
 * template would be. Read starts from a default Car and overwrites what the text holds, but leaves
 * `carPrefab` empty, so its caller has to supply the template.
 */
#include "game/cars/CarFile.h"

#include "engine/io/DataNode.h"
#include "engine/io/Json.h"

namespace Pelmora::CarFile {
namespace {

constexpr int indent = 4;

// The engine's form of an object reference, which holds only while the game runs; nothing reads it back.
Json ObjectReference() {
    return Json(Json::Object{{"instanceID", Json(0)}});
}

}  // namespace

std::string NameOf(int id) {
    return "Car" + std::to_string(id) + ".json";
}

std::string Write(const Car& car) {
    // The state goes out as its number, while the catalogue names it, so renumbering CarState
    // would change what files already on disk mean.
    const Json file(Json::Object{
        {"id", Json(car.id)},
        {"currentCarState", Json(static_cast<int>(car.currentCarState))},
        {"unlockPrice", Json(car.unlockPrice)},
        {"uiSpriteName", Json(car.uiSpriteName)},
        {"parameterSpeed", Json(car.parameterSpeed)},
        {"parameterWeight", Json(car.parameterWeight)},
        {"isInApp", Json(car.isInApp)},
        {"carPrefab", ObjectReference()},
    });
    return file.Dump(indent);
}

Car Read(std::string_view text, std::string fileName) {
    const DataNode node = DataNode::Parse(text, std::move(fileName));
    if (!node.IsObject()) node.Fail("expected an object");
    Car car;
    car.id = node.Get("id", car.id);
    const int state = node.Get("currentCarState", static_cast<int>(car.currentCarState));
    // The check has to precede the cast and relies on the states running from 0 to 4 without a
    // gap: 4 passes as LockedInApp, 5 and -1 fail. A state added at the end needs a new upper
    // bound here.
    if (state < static_cast<int>(CarState::LockedVc) || state > static_cast<int>(CarState::LockedInApp)) {
        node["currentCarState"].Fail("is not a car's state");
    }
    car.currentCarState = static_cast<CarState>(state);
    car.unlockPrice = node.Get("unlockPrice", car.unlockPrice);
    car.uiSpriteName = node.Get("uiSpriteName", car.uiSpriteName);
    car.parameterSpeed = node.Get("parameterSpeed", car.parameterSpeed);
    car.parameterWeight = node.Get("parameterWeight", car.parameterWeight);
    car.isInApp = node.Get("isInApp", car.isInApp);
    // Only the shape of the reference is checked, and a missing one is accepted.
    if (const auto reference = node.Find("carPrefab"); reference && !reference->IsObject()) {
        reference->Fail("expected an object reference");
    }
    return car;
}

}  // namespace Pelmora::CarFile
