#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class SceneObject;
class Transform;

// What every level and bonus-world scene tells the game: where the cars start, where the jump is measured from and
// where the finish is. Objects that a run leaves in the level hang below it and go when the run is reset, so the
// places and points themselves stand elsewhere in the scene.
class LevelManager : public Component {
public:
    // The last one created.
    static inline Ref<LevelManager> instance;

    std::vector<Ref<Transform>> places;      // the start places, one per car; the cars run towards +z
    Ref<Transform> finishPointTransform;     // its z is the finish line
    Ref<Transform> jumpStartPointTransform;  // its z is where the jump is measured from
    Ref<SceneObject> cameraFollowTarget;     // the run camera

    void Bind(Fields& fields) override;

    // Destroys every direct child of this object.
    void DestroyChilds();

protected:
    void OnCreate() override { instance = this; }
};

}  // namespace Pelmora
