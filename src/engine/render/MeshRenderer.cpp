/*
 * Submits one mesh with its object's transform and works out its world box. The mesh's local box
 * is cached, while the transform is applied afresh on each call, so moving the object needs no
 * rescan of the vertices.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/WorldBounds.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Pelmora {

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {GetTransform().Position(), GetTransform().Position()};
    // Both checks are needed, as two different meshes can have the same version.
    if (mesh->version != boundsVersion || mesh.get() != boundsMesh) {
        localBounds = mesh->ComputeBounds();
        boundsVersion = mesh->version;
        boundsMesh = mesh.get();
    }
    return TransformBounds(localBounds, GetTransform().WorldMatrix());
}

void MeshRenderer::Collect(DrawList& list, const Camera& /*camera*/) {
    list.Add(mesh, SharedMaterialOrNull(), &propertyBlock, GetTransform().WorldMatrix(), WorldBounds().Center(),
             sortingOrder, castShadows);
}

void MeshRenderer::Bind(Fields& fields) {
    Renderer::Bind(fields);
    PELMORA_BIND(fields, isStatic);
}

}  // namespace Pelmora
