#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/toolkit/PanelContracts.h"

namespace Pelmora {

class Image;

// The picture the player sees while the interface starts. After a moment it hands over to the game screen, readies the
// menu's widgets and, when the free car is due, offers it.
class UIScreenIntro : public TamblinUi::ScreenPanel {
public:
    static constexpr float holdSeconds = 1.5f;     // real seconds before the game screen
    static constexpr float fadeSeconds = 0.5f;     // of the background on the way out
    static constexpr float freeCarDelay = 1.5f;    // s after the hand-over
    static constexpr int freeCarEarlyMinutes = 5;  // the free car is offered this much before it is due

    Ref<Image> imageBackground;

    void Bind(Fields& fields) override;

    void Init() override;
    void AnimateOut(bool ignoreAnimations) override;
    void PreapreUiComponents();

private:
    Routine Opening();
    void OfferFreeCarWhenDue();
};

}  // namespace Pelmora
