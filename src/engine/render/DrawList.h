#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Pelmora {

// One mesh to be drawn with one material, as a camera collects them.
struct DrawItem {
    SharedMesh mesh;
    Material* material = nullptr;
    const MaterialPropertyBlock* block = nullptr;  // null or empty for none
    Mat4 model{1};
    int queue = 2000;
    int sortingOrder = 0;
    float distance = 0;  // from the camera, in metres: blended things draw farthest first
    bool castShadows = false;
};

// What one camera draws this frame. Renderers add to it; the frame sorts and draws it.
struct DrawList {
    Vec3 cameraPosition{0};
    std::vector<DrawItem> items;

    // `center` is where the drawing stands in the world, for ordering blended things.
    void Add(SharedMesh mesh, Material* material, const MaterialPropertyBlock* block, const Mat4& model, Vec3 center,
             int sortingOrder, bool castShadows) {
        if (!mesh || !material || mesh->indices.empty()) return;
        items.push_back({std::move(mesh), material, block && !block->IsEmpty() ? block : nullptr, model,
                         material->RenderQueue(), sortingOrder, Distance(center, cameraPosition), castShadows});
    }
};

}  // namespace Pelmora
