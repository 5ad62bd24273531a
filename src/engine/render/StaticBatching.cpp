/*
 * Gathers the static renderers below a root, groups those that can share one draw, and replaces
 * each group of two or more with a single merged mesh on a new child of the root. Grouping
 * finishes before the first child is created, so the search does not run over a hierarchy that is
 * changing. The source renderers are disabled and not removed, so their objects stay in place for
 * whatever else uses them.
 */
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/Format.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

// Merges scenery that never moves into few meshes, one for each material and cell of the ground.
namespace Pelmora {
namespace {

// The side of a cell, in metres: small enough that culling leaves most of a course out, large enough that a cell
// holds many pieces.
constexpr float cellSize = 40;

// In a merged mesh, an index past the end of its own piece would reach into the vertices of the
// next one, so such meshes are kept out.
bool IndicesAreValid(const Mesh& mesh) {
    for (const std::uint32_t index : mesh.indices) {
        if (index >= mesh.positions.size()) return false;
    }
    return true;
}

// Renderers merge only when all of these agree, since the merged renderer has just one value of
// each. The order follows the material's address, so the order of batches can differ between runs.
struct BatchKey {
    Material* material;
    Layer layer;
    bool castShadows;
    int cellX;
    int cellZ;

    auto operator<=>(const BatchKey&) const = default;
};

void Append(Mesh& into, const Mesh& piece, const Mat4& toRoot) {
    const auto first = std::uint32_t(into.positions.size());
    // The inverse transpose keeps normals at right angles to their surface when the scale is
    // uneven; the plain matrix would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(toRoot)));
    for (std::size_t i = 0; i < piece.positions.size(); ++i) {
        into.positions.push_back(Vec3(toRoot * Vec4(piece.positions[i], 1)));
        // A piece without a matching set of normals, coordinates or colours gets a default for
        // each vertex, because the merged arrays must stay the same length.
        into.normals.push_back(
            Normalized(normalMatrix * (piece.normals.size() == piece.positions.size() ? piece.normals[i] : Axis::up)));
        into.uvs.push_back(piece.uvs.size() == piece.positions.size() ? piece.uvs[i] : Vec2(0));
        into.colors.push_back(piece.colors.size() == piece.positions.size() ? piece.colors[i] : Colors::white);
    }
    // A mirrored piece would turn its faces inside out.
    const bool mirrored = glm::determinant(glm::mat3(toRoot)) < 0;
    // Swapping the last two corners restores the winding of a mirrored piece. An incomplete
    // triangle at the end is dropped.
    for (std::size_t i = 0; i + 2 < piece.indices.size(); i += 3) {
        into.indices.push_back(first + piece.indices[i]);
        into.indices.push_back(first + piece.indices[mirrored ? i + 2 : i + 1]);
        into.indices.push_back(first + piece.indices[mirrored ? i + 1 : i + 2]);
    }
}

}  // namespace

void Graphics::CombineStatic(SceneObject& root) {
    const Mat4 fromWorld = glm::inverse(root.GetTransform().WorldMatrix());
    std::map<BatchKey, std::vector<MeshRenderer*>> batches;
    for (MeshRenderer* renderer : root.FindAllInChildren<MeshRenderer>()) {
        Material* material = renderer->SharedMaterialOrNull();
        // A property block holds values for one renderer alone, which a shared draw could not keep
        // apart, so renderers with one are left as they are.
        if (!renderer->isStatic || !renderer->IsEnabled() || !renderer->Object().IsActiveInHierarchy() ||
            !renderer->mesh || !material || !renderer->propertyBlock.IsEmpty() || !IndicesAreValid(*renderer->mesh)) {
            continue;
        }
        const Vec3 center = renderer->WorldBounds().Center();
        // floor and not a plain cast: a centre at x -5 gives -0.125 and so cell -1, where a cast
        // would give 0 and make the cells around zero twice as wide.
        const BatchKey key{material, renderer->Object().layer, renderer->castShadows,
                           int(std::floor(center.x / cellSize)), int(std::floor(center.z / cellSize))};
        batches[key].push_back(renderer);
    }
    for (const auto& [key, members] : batches) {
        // A single piece would gain nothing from a copy.
        if (members.size() < 2) continue;
        auto merged = std::make_shared<Mesh>();
        merged->name = Format("{} ({}, {})", key.material->name, key.cellX, key.cellZ);
        for (MeshRenderer* member : members) {
            // From the piece to the world and on into the root's space, since the merged object
            // hangs directly below the root.
            Append(*merged, *member->mesh, fromWorld * member->GetTransform().WorldMatrix());
        }
        SceneObject& holder = SceneObject::Create("Combined " + merged->name, &root);
        holder.layer = key.layer;
        auto& renderer = holder.Add<MeshRenderer>();
        renderer.mesh = std::move(merged);
        renderer.materials = members.front()->materials;
        renderer.castShadows = key.castShadows;
        renderer.isStatic = true;
        for (MeshRenderer* member : members) member->SetEnabled(false);
    }
}

}  // namespace Pelmora
