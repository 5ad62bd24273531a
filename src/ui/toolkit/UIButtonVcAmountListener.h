#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {
class Gradient;
}

namespace Pelmora::TamblinUi {

// Greys a buy button's gradient while the coins it needs are missing.
class UIButtonVcAmountListener : public Component {
public:
    Ref<Gradient> gradientButtonBg;
    Color colorOriginal1, colorOriginal2;  // captured from the gradient at the first SetupVcNeeded
    Color colorDisabled1 = Color{0.78f, 0.78f, 0.78f, 1};
    Color colorDisabled2 = Color{0.39f, 0.39f, 0.39f, 1};
    int vcNeeded = 0;  // coins still missing; 0 or less shows the button's own colours
    bool isVcSet = false;

    void Bind(Fields& fields) override;

    void SetupVcNeeded(int vcNeeded);
    void RefreshButton();

protected:
    void OnEnable() override;
};

}  // namespace Pelmora::TamblinUi
