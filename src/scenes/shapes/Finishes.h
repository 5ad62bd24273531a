#pragma once

#include <map>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Pelmora {

class SceneObject;

// How a surface looks, whatever its colour: the colour itself rides on the mesh's vertices. Data files name them.
enum class Finish {
    Matte,   // road, ground, buildings, tyres
    Paint,   // a car's glossy body
    Chrome,  // rims and trim
    Glass,   // windows that mirror the sky
    Lamp,    // headlights, which glow
    Tail,    // tail lights, which glow red
};

// The materials of one scene or template, one for each finish, made when first asked for. Sharing them lets static
// scenery of one finish merge into few meshes.
class Finishes {
public:
    const SharedMaterial& For(Finish finish);

private:
    std::map<Finish, SharedMaterial> materials;
};

// A child object that draws `mesh`; static scenery may later be merged.
SceneObject& AddMeshObject(const std::string& name, SceneObject& parent, SharedMesh mesh, SharedMaterial material,
                           bool isStatic);

}  // namespace Pelmora
