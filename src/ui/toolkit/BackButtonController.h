#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora::TamblinUi {

// Routes the back key (Escape on a desktop) to the current screen or popup, once the view has settled.
class BackButtonController : public Component {
public:
    enum class BackState { Enabled, Disabled };

    // The last one created; Instance() finds or makes one on the root object "TamblinUI" when there is none.
    static inline Ref<BackButtonController> instance;
    static BackButtonController& Instance();

    // Overlays and the touch blocker switch the key off while they stand.
    BackState currentBackState = BackState::Enabled;

protected:
    void OnCreate() override { instance = this; }
    void OnFrame() override;
};

}  // namespace Pelmora::TamblinUi
