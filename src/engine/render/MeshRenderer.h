#pragma once

#include "engine/render/Renderer.h"

namespace Pelmora {

// Draws a mesh at its object's transform, with its first material (the mesh has one part).
class MeshRenderer : public Renderer {
public:
    SharedMesh mesh;

    // Scenery that never moves, which Graphics::CombineStatic may merge.
    bool isStatic = false;

    Bounds WorldBounds() const override;
    void Collect(DrawList& list, const Camera& camera) override;
};

}  // namespace Pelmora
