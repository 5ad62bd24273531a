#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Pelmora {

// An overlay that covers the whole screen, runs an action while covered, and uncovers. The back key does nothing from
// the moment it starts to cover until it has gone. A request while it stands is dropped, with its action.
class UIOverlayCover : public Component {
public:
    bool isEnabled = false;
    Action actionOnFade;

    void FadeIn(Action action);
    // Called by the tween controller once the screen is covered.
    void AnimateInFinished();
    void FadeOut();
    // Called by the tween controller once the overlay has gone.
    void AnimateOutFinished();

protected:
    virtual void TweenIn() = 0;
    virtual void TweenOut() = 0;
};

// Disables the back key while an overlay stands, and enables it again when it has gone.
void LockBackKey(bool locked);

}  // namespace Pelmora
