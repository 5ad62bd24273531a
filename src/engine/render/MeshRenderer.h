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

    // Also reads isStatic. The mesh itself is given by the code that builds the object.
    void Bind(Fields& fields) override;

private:
    mutable Bounds localBounds;
    mutable const Mesh* boundsMesh = nullptr;
    mutable std::uint32_t boundsVersion = 0;
};

}  // namespace Pelmora
