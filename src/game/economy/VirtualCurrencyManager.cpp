/*
 * Passes each currency call on to the controller registered for its type. The map is filled on
 * creation, but the balances are loaded only on the first frame, so an earlier Get returns the
 * controller's initial 0.
 */
#include "game/economy/VirtualCurrencyManager.h"

#include <stdexcept>

#include "engine/core/EnumNames.h"
#include "engine/scene/Fields.h"
#include "game/economy/VirtualCurrencyController.h"

namespace Pelmora {

void VirtualCurrencyManager::Bind(Fields& fields) {
    PELMORA_BIND(fields, vcType1);
}

void VirtualCurrencyManager::OnCreate() {
    instance = this;
    // An unset field leaves no entry, and a later call for coins then ends in the exception from
    // Controller.
    if (vcType1) vcControllers[VcType::Coins] = vcType1;
}

// Init also draws the counter, so it waits until the scene's components have all been created.
void VirtualCurrencyManager::OnFirstFrame() {
    for (const auto& [type, controller] : vcControllers) {
        if (controller) controller->Init();
    }
}

// Throwing instead of returning null lets the forwarding methods use the result unchecked. The
// const covers the map, not the controller, which callers may change.
VirtualCurrencyController& VirtualCurrencyManager::Controller(VcType type) const {
    const auto found = vcControllers.find(type);
    if (found == vcControllers.end() || !found->second) {
        throw std::logic_error("No controller for the currency " + std::string(NameOf(type)));
    }
    return *found->second;
}

std::int64_t VirtualCurrencyManager::Get(VcType type) const {
    return Controller(type).Get();
}

void VirtualCurrencyManager::Add(VcType type, int vcToAdd) {
    Controller(type).Add(vcToAdd);
}

void VirtualCurrencyManager::Subtract(VcType type, int vcToSubtract) {
    Controller(type).Subtract(vcToSubtract);
}

void VirtualCurrencyManager::Set(VcType type, int value) {
    // Unlike Add and Subtract, this leaves both the drawn counter and the last change amount as
    // they were.
    Controller(type).Set(value);
}

std::int64_t VirtualCurrencyManager::GetAddedVc(VcType type) const {
    // The amount carries no direction: after subtracting 50 it is 50, not -50.
    return Controller(type).vcAmountToChangeBy;
}

void VirtualCurrencyManager::TweenIn(VcType type) {
    Controller(type).TweenIn();
}

void VirtualCurrencyManager::TweenOut(VcType type) {
    Controller(type).TweenOut();
}

Transform& VirtualCurrencyManager::GetCurrencyAnimationDestination(VcType type) {
    return Controller(type).GetCurrencyAnimationDestination();
}

void VirtualCurrencyManager::ChangeSortingOrder(VcType type, int sortingOrder) {
    Controller(type).ChangeSortingOrder(sortingOrder);
}

}  // namespace Pelmora
