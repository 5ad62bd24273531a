#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {
class RectTransform;
}

namespace Pelmora::TamblinUi {

// Puts its children on a row centred on its middle, at a fixed spacing, and fits its width to them.
class UIHorizontalGroup : public Component {
public:
    float posHorizontalShift = 80;  // canvas units between the children's centres
    bool ignoreDisabledElements = true;
    std::vector<Ref<RectTransform>> rtGroupElements;  // the children placed last

    void Bind(Fields& fields) override;

    void SetPositions();
    // Puts one placed child at `finalPosition`; there is no animated placement, so `useTween` leaves it where it is.
    void SetButtonPosition(bool useTween, int index, float finalPosition);
};

}  // namespace Pelmora::TamblinUi
