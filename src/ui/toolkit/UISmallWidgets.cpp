/*
 * Binds an optional object reference, and switches a label on or off by the SDK wrapper's review
 * state, on enabling or on request.
 */
#include "ui/toolkit/UISmallWidgets.h"

#include "engine/scene/Fields.h"
#include "sdk/game/FnkSDKWrapper.h"

namespace Pelmora::TamblinUi {

void UITamblinQarroHelper::Bind(Fields& fields) {
    PELMORA_BIND_OPTIONAL(fields, qarro);
}

void UIWatchAdText::Bind(Fields& fields) {
    PELMORA_BIND(fields, showOnEnable);
}

void UIWatchAdText::OnEnable() {
    // When false, the label keeps its state until CheckVisibility is called from elsewhere.
    if (showOnEnable) CheckVisibility();
}

void UIWatchAdText::CheckVisibility() {
    SetObjectActive(FnkSDKWrapper::IsInReview());
}

}  // namespace Pelmora::TamblinUi
