#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/economy/VcType.h"

namespace Pelmora {

class Transform;
class VirtualCurrencyController;

// The scene singleton through which every screen reads and changes balances. Balances are loaded in its first frame;
// before that each reads as 0. A currency without a controller is a fault of the scene's wiring and throws.
class VirtualCurrencyManager : public Component {
public:
    static inline Ref<VirtualCurrencyManager> instance;

    // The coins' controller.
    Ref<VirtualCurrencyController> vcType1;
    std::map<VcType, Ref<VirtualCurrencyController>> vcControllers;

    std::int64_t Get(VcType type) const;
    void Add(VcType type, int vcToAdd);
    void Subtract(VcType type, int vcToSubtract);
    void Set(VcType type, int value);

    // The amount of the last Add or Subtract.
    std::int64_t GetAddedVc(VcType type) const;

    void TweenIn(VcType type);
    void TweenOut(VcType type);
    Transform& GetCurrencyAnimationDestination(VcType type);
    void ChangeSortingOrder(VcType type, int sortingOrder);

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    VirtualCurrencyController& Controller(VcType type) const;
};

}  // namespace Pelmora
