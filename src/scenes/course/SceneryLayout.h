#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "scenes/course/CourseProfile.h"
#include "scenes/shapes/MeshBuilder.h"

namespace Pelmora {

// The same numbers for the same seed on every machine, unlike the engine's generator, which the game's runs share.
class LayoutChance {
public:
    explicit LayoutChance(unsigned seed) : state(seed * 2654435761u + 1) {}

    float Next() {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 24);
    }
    float Range(float from, float to) { return from + (to - from) * Next(); }
    template <class T>
    const T& Pick(const std::vector<T>& from) {
        return from[std::min(from.size() - 1, std::size_t(Next() * float(from.size())))];
    }

private:
    unsigned state;
};

// The ground that scenery stands on: the road's height beside the road, and the final ground past the lip.
struct SceneryGround {
    const CourseProfile& profile;
    float lipZ;
    float finalHeight;

    SceneryGround(const CourseDescription& course, const CourseProfile& profile)
        : profile(profile), lipZ(profile.Lip().z), finalHeight(profile.Lip().y - course.landingDrop) {}

    // The lowest height of the ground under a footprint from z0 to z1.
    float Under(float z0, float z1) const {
        if (z1 > lipZ) return finalHeight;
        return std::min(profile.HeightAt(z0), profile.HeightAt(z1));
    }
};

// Scenery cut into pieces along the course, so that culling leaves out what the camera has passed.
class SceneryPieces {
public:
    static constexpr float pieceLength = 60;  // m of course in one drawn piece

    explicit SceneryPieces(std::string name) : name(std::move(name)) {}

    MeshBuilder& At(float z) { return pieces.try_emplace(int(std::floor(z / pieceLength)), name).first->second; }

    std::vector<SharedMesh> Build() const {
        std::vector<SharedMesh> meshes;
        for (const auto& [key, mesh] : pieces) {
            if (!mesh.IsEmpty()) meshes.push_back(mesh.Build());
        }
        return meshes;
    }

private:
    std::string name;
    std::map<int, MeshBuilder> pieces;
};

}  // namespace Pelmora
