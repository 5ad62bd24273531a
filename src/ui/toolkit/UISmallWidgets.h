#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora::TamblinUi {

// Holds the cross-promotion square's player, which the SDK wrapper reaches through the registry.
class UITamblinQarroHelper : public Component {
public:
    Ref<SceneObject> qarro;  // the player's object

    void Bind(Fields& fields) override;
};

// A label that shows only while the store reviews the game.
class UIWatchAdText : public Component {
public:
    bool showOnEnable = true;

    void Bind(Fields& fields) override;

    void CheckVisibility();

protected:
    void OnEnable() override;
};

}  // namespace Pelmora::TamblinUi
