#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/CanvasScaling.h"

namespace Pelmora {

// The root of an interface, drawn over the world. A root canvas sizes itself to the screen by its scaling, so that
// canvas units below it stay the layout's own; its world space is the screen's pixels. Canvases draw in order of
// `sortingOrder`, later ones over earlier ones. A canvas inside another draws with its parent unless it overrides the
// sorting. Switching a canvas off hides all that it holds.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;
    CanvasScaling scaling;

    void Bind(Fields& fields) override;

    bool IsRoot() const;

    // Pixels a canvas unit.
    float ScaleFactor() const;

    // Fits a root canvas to the screen; the interface does this at every frame.
    void FitToScreen();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CanvasFrame frame;
};

}  // namespace Pelmora
