/*
 * Holds one currency's balance in memory and mirrors it to the stored settings. Add and Subtract
 * record the amount, work out the new balance and hand it to Set, which stores it and raises the
 * event; the counter is redrawn after that. Init has to come before any change, or the change
 * would start from 0 and overwrite the stored balance.
 */
#include "game/economy/VirtualCurrencyController.h"

#include "engine/core/EnumNames.h"
#include "engine/scene/Fields.h"
#include "game/economy/CurrencyDisplay.h"
#include "game/economy/Saturating.h"
#include "game/settings/ProjectConstants.h"
#include "game/settings/SaveDataManager.h"

namespace Pelmora {

std::string VirtualCurrencyController::StorageKey(VcType type) {
    // The key contains the enum value's name, so renaming a currency would leave its saved balance
    // behind under the old key.
    return std::string(ProjectConstants::savePathVirtualCurrency) + std::string(NameOf(type));
}

void VirtualCurrencyController::Bind(Fields& fields) {
    PELMORA_BIND(fields, currentVcType);
    PELMORA_BIND_OPTIONAL(fields, uiVirtualCurrency);
}

void VirtualCurrencyController::Init() {
    vcAmount = SaveDataManager::GetLong(StorageKey(currentVcType), 0);
    Refresh(false, true);
}

void VirtualCurrencyController::Add(int vcToAdd) {
    // Recorded before Set, because Set raises the event and a handler may want the amount that
    // belongs to this change.
    vcAmountToChangeBy = vcToAdd;
    Set(Saturating::Add<std::int64_t>(vcAmount, vcToAdd));
    Refresh(true, true);
}

void VirtualCurrencyController::Subtract(int vcToSubtract) {
    vcAmountToChangeBy = vcToSubtract;
    Set(Saturating::Subtract<std::int64_t>(vcAmount, vcToSubtract));
    Refresh(true, false);
}

void VirtualCurrencyController::Set(std::int64_t value) {
    vcAmount = value;
    SaveDataManager::SetLong(StorageKey(currentVcType), value);
    SaveDataManager::Save();
    // Raised last, so a handler that reads the balance, from here or from the settings, gets the
    // new one.
    onVcAmountChange.Raise();
}

void VirtualCurrencyController::Refresh(bool useTween, bool valueAdded) {
    if (uiVirtualCurrency) uiVirtualCurrency->Refresh(useTween, valueAdded);
}

void VirtualCurrencyController::TweenIn() {
    if (uiVirtualCurrency) uiVirtualCurrency->TweenIn();
}

void VirtualCurrencyController::TweenOut() {
    if (uiVirtualCurrency) uiVirtualCurrency->TweenOut();
}

Transform& VirtualCurrencyController::GetCurrencyAnimationDestination() {
    return uiVirtualCurrency->GetCurrencyAnimationDestination();
}

void VirtualCurrencyController::ChangeSortingOrder(int sortingOrder) {
    if (uiVirtualCurrency) uiVirtualCurrency->ChangeSortingOrder(sortingOrder);
}

}  // namespace Pelmora
