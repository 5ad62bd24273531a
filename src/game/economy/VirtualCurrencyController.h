#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/economy/VcType.h"

namespace Pelmora {

class CurrencyDisplay;
class Transform;

// Owns the balance of one currency: stores it on disk after every change, raises `onVcAmountChange` once it is there,
// and tells its counter widget to redraw.
class VirtualCurrencyController : public Component {
public:
    VcType currentVcType = VcType::Coins;
    Ref<CurrencyDisplay> uiVirtualCurrency;

    // Raised after every change, once the new balance is on disk.
    Event<> onVcAmountChange;

    // The amount of the last Add or Subtract, for the coin flight.
    int vcAmountToChangeBy = 0;

    // Loads the balance and draws it without counting.
    void Init();

    std::int64_t Get() const { return vcAmount; }
    std::int64_t VcAmount() const { return vcAmount; }
    void SetVcAmount(std::int64_t value) { vcAmount = value; }

    // Each stops at the ends of the 64-bit range rather than wrapping round.
    void Add(int vcToAdd);
    void Subtract(int vcToSubtract);

    // Stores the balance without redrawing the widget.
    void Set(std::int64_t value);

    void TweenIn();
    void TweenOut();
    Transform& GetCurrencyAnimationDestination();
    void ChangeSortingOrder(int sortingOrder);

    // "_game_vc_" followed by the currency's name.
    static std::string StorageKey(VcType type);

    void Bind(Fields& fields) override;

private:
    void Refresh(bool useTween, bool valueAdded);

    std::int64_t vcAmount = 0;
};

}  // namespace Pelmora
