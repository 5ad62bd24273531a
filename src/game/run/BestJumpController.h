#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class ParticleSystem;
class SceneObject;
class TextMesh;
class Transform;

// The line across a level at the player's best landing, with a floating label of its distance, and the fireworks of
// a new best. One stands in every level scene.
class BestJumpController : public Component {
public:
    // The last one created.
    static inline Ref<BestJumpController> instance;

    Ref<SceneObject> containerBestJumpLine;
    Ref<Transform> tTextBestJump;
    Ref<TextMesh> modularTextDistance;
    Ref<ParticleSystem> psFireworksL;
    Ref<ParticleSystem> psFireworksR;
    bool isSetNewBestJumpRecord = false;  // the last landing beat the best; cleared by Enable

    // The stored best landing z of `level`, and the store of a new one.
    static float StoredBestJump(int level);
    static void StoreBestJump(int level, float z);

    void Bind(Fields& fields) override;

    // Shows the line at the stored best of the selected level, or hides it when there is none.
    void Enable();
    void Disable();
    void TweenText();
    void NewBestJumpSet();

protected:
    void OnCreate() override { instance = this; }
};

}  // namespace Pelmora
