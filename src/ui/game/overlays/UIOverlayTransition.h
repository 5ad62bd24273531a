#pragma once

#include "engine/core/Ref.h"
#include "ui/game/overlays/UIOverlayCover.h"

namespace Pelmora {

class Image;

// Covers the screen with a green disc that grows from the middle, then opens it into a thin ring.
class UIOverlayTransition : public UIOverlayCover {
public:
    static constexpr float coverSize = 5000;   // canvas units across the grown disc
    static constexpr float restBorder = 2501;  // a border wider than the radius fills the disc
    static constexpr float openBorder = 1;
    static constexpr float growSeconds = 0.5f;
    static constexpr float openSeconds = 0.5f;

    Ref<Image> pImageTransition;

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override { Rest(); }
    void TweenIn() override;
    void TweenOut() override;

private:
    void Rest();
};

}  // namespace Pelmora
