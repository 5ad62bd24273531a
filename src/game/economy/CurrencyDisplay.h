#pragma once

#include "engine/scene/Component.h"

namespace Pelmora {

class Transform;

// What a currency's controller asks of the counter widget that shows its balance.
class CurrencyDisplay : public Component {
public:
    // Redraws the balance, counting up or down to it when `useTween`; `valueAdded` says which way it changed.
    virtual void Refresh(bool useTween, bool valueAdded) = 0;

    virtual void TweenIn() = 0;
    virtual void TweenOut() = 0;

    // Where flying coins land.
    virtual Transform& GetCurrencyAnimationDestination() = 0;

    // Draws the counter above or below other canvases.
    virtual void ChangeSortingOrder(int sortingOrder) = 0;
};

}  // namespace Pelmora
