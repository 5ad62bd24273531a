/*
 * Collects the children that have a rectangle, spaces them evenly around x 0 and then sets its own
 * width from the outer edges of the first and the last. SetButtonPosition works on that collected
 * list, so it does nothing before SetPositions has run.
 */
#include "ui/toolkit/UIHorizontalGroup.h"

#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace Pelmora::TamblinUi {

void UIHorizontalGroup::Bind(Fields& fields) {
    PELMORA_BIND(fields, posHorizontalShift, ignoreDisabledElements);
}

void UIHorizontalGroup::SetPositions() {
    rtGroupElements.clear();
    for (const auto& child : Object().Children()) {
        if (ignoreDisabledElements && !child->IsActiveSelf()) continue;
        if (RectTransform* rect = child->FindRect()) rtGroupElements.emplace_back(rect);
    }
    if (rtGroupElements.empty()) return;

    // Half the last index: four children give 1.5, so at a spacing of 80 they stand at -120, -40,
    // 40 and 120. The return above keeps size() - 1 from wrapping round.
    const float middle = float(rtGroupElements.size() - 1) / 2;
    for (std::size_t k = 0; k < rtGroupElements.size(); ++k) {
        rtGroupElements[k]->SetLocalX((float(k) - middle) * posHorizontalShift);
    }
    RectTransform& own = GetRect();
    const float left = own.ToLocal(rtGroupElements.front()->WorldCorners()[0]).x;
    const float right = own.ToLocal(rtGroupElements.back()->WorldCorners()[3]).x;
    own.SetWidth(right - left);
}

void UIHorizontalGroup::SetButtonPosition(bool useTween, int index, float finalPosition) {
    // The index counts placed children, without the skipped ones. The group's width is not fitted
    // again.
    if (useTween || index < 0 || index >= int(rtGroupElements.size())) return;
    if (rtGroupElements[std::size_t(index)]) rtGroupElements[std::size_t(index)]->SetLocalX(finalPosition);
}

}  // namespace Pelmora::TamblinUi
