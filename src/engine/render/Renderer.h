#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class Camera;
struct DrawList;

// Something that the cameras draw: a mesh, particles, a line, a sprite. Drawing is left out while it is disabled or its
// object inactive, and wherever its bounds lie outside the camera's view.
class Renderer : public Component {
public:
    // One for each part of what it draws; a renderer with none draws nothing.
    std::vector<SharedMaterial> materials;

    // Its first material.
    Material* SharedMaterialOrNull() const { return materials.empty() ? nullptr : materials.front().get(); }
    void SetSharedMaterial(SharedMaterial material);

    // Its first material as a copy of its own, made on the first call, so that changing it changes no other renderer.
    Material& InstanceMaterial();

    // Overrides of the materials' properties for this renderer alone; empty for none.
    MaterialPropertyBlock propertyBlock;

    // Drops a shadow on what lies beneath it. Meant for a few moving things, such as cars.
    bool castShadows = false;

    // Among renderers of the same render queue, higher orders draw later, over the others.
    int sortingOrder = 0;

    // The world box that holds what it draws.
    virtual Bounds WorldBounds() const = 0;

    // Adds what it draws to a camera's list; called only when it is running and its bounds are in view.
    virtual void Collect(DrawList& list, const Camera& camera) = 0;

    // Reads materials (by the shader's name, or objects with "shader" and properties), castShadows and sortingOrder.
    void Bind(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool ownsInstance = false;
};

}  // namespace Pelmora
