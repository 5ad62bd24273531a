#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {
class RectTransform;
}

namespace Pelmora::TamblinUi {

// An endlessly scrolling tiled background: the rectangle slides left and starts over.
class UITiledImageTweener : public Component {
public:
    Ref<RectTransform> rtTile;
    bool activeOnEnable = true;
    float maxOffsetValue = 5000;  // canvas units of one pass
    float duration = 50;          // seconds of one pass

    void Bind(Fields& fields) override;

    void Activate();
    // Stops every tiled background.
    void Deactivate();

protected:
    void OnEnable() override;
    void OnDisable() override { Deactivate(); }

private:
    // One pass, which starts the next at its end.
    void Scroll();
};

}  // namespace Pelmora::TamblinUi
