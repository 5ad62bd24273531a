#pragma once

#include "engine/scene/Component.h"

namespace Pelmora::TamblinUi {

// A full-screen panel that catches every touch while it is active, for transitions that the game starts itself.
// The navigator lifts it after every screen entry.
class UITouchBlocker : public Component {
public:
    void Enable(bool disableBackButton);
    void Disable(bool enableBackButton);
};

}  // namespace Pelmora::TamblinUi
