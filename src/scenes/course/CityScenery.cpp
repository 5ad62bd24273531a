#include "scenes/course/CityScenery.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "scenes/course/RoadMesh.h"
#include "scenes/shapes/MeshBuilder.h"

namespace Pelmora {

namespace {

constexpr float pieceLength = 60;                       // m of course in one drawn piece
constexpr float sceneryBefore = 80;                     // m before the start that the skyline begins
constexpr float floorHeight = 3.2f;                     // m, one band of wall and one of windows
constexpr float windowShare = 0.55f;                    // of a floor's height
constexpr float treeRowOffset = 4;                      // m from the barriers to the first trees
constexpr float treeRowWidth = 5;                       // m across which trees scatter
constexpr float nearTowersOffset = 14;                  // m from the barriers to the first row of towers
constexpr float farTowersOffset = 40;                   // m to the second row
constexpr float towerWidthMin = 7, towerWidthMax = 14;  // m
constexpr float farTowerScale = 1.5f;                   // the back row stands taller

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

struct Ground {
    const CourseProfile& profile;
    float lipZ;
    float finalHeight;

    // The lowest height of the ground under a footprint from z0 to z1.
    float Under(float z0, float z1) const {
        if (z1 > lipZ) return finalHeight;
        return std::min(profile.HeightAt(z0), profile.HeightAt(z1));
    }
};

void AddTower(MeshBuilder& mesh, LayoutChance& chance, const SceneryChoice& choice, Vec3 base, Vec2 footprint,
              float height) {
    const Color wall = chance.Pick(choice.towerColors);
    const Color window = chance.Pick(choice.windowColors);
    // Buried a little, so that no gap shows on a slope.
    constexpr float buried = 2;
    mesh.AddBlock(base - Vec3(0, buried, 0), {footprint.x, buried + floorHeight, footprint.y}, wall);
    float y = base.y + floorHeight;
    const float top = base.y + height;
    while (y + floorHeight <= top) {
        mesh.AddBlock({base.x, y, base.z}, {footprint.x - 0.1f, floorHeight * windowShare, footprint.y - 0.1f}, window);
        mesh.AddBlock({base.x, y + floorHeight * windowShare, base.z},
                      {footprint.x, floorHeight * (1 - windowShare), footprint.y}, wall);
        y += floorHeight;
    }
    // A roof with a parapet's worth of inset, and now and then a smaller block on top.
    mesh.AddBlock({base.x, y, base.z}, {footprint.x, 0.8f, footprint.y}, wall, 0.4f);
    if (chance.Next() < 0.5f) {
        mesh.AddBlock({base.x + chance.Range(-1, 1), y + 0.8f, base.z + chance.Range(-1, 1)},
                      {footprint.x * 0.4f, chance.Range(2, 5), footprint.y * 0.4f}, wall);
    }
}

void AddTree(MeshBuilder& mesh, LayoutChance& chance, const SceneryChoice& choice, Vec3 base) {
    const Color leaves = chance.Pick(choice.treeColors);
    const Color trunk = Color::FromHex(0x8A5A3C);
    const float size = chance.Range(0.8f, 1.3f);
    mesh.AddCone(base - Vec3(0, 0.5f, 0), 0.25f * size, 0.18f * size, 2.2f * size, 5, trunk);
    if (chance.Next() < 0.5f) {
        // A pine: two stacked cones.
        mesh.AddCone(base + Vec3(0, 1.4f * size, 0), 1.6f * size, 0, 2.8f * size, 7, leaves);
        mesh.AddCone(base + Vec3(0, 2.8f * size, 0), 1.2f * size, 0, 2.4f * size, 7, leaves * 1.08f);
    } else {
        // A round crown: a wide frustum capped by a cone.
        mesh.AddCone(base + Vec3(0, 1.6f * size, 0), 1.0f * size, 1.8f * size, 1.4f * size, 7, leaves);
        mesh.AddCone(base + Vec3(0, 3.0f * size, 0), 1.8f * size, 0, 1.8f * size, 7, leaves * 1.1f);
    }
}

}  // namespace

std::vector<SharedMesh> BuildCityScenery(const CourseDescription& course, const CourseProfile& profile) {
    const SceneryChoice& choice = course.scenery;
    LayoutChance chance(course.seed);
    const float lipZ = profile.Lip().z;
    const Ground ground{profile, lipZ, profile.Lip().y - course.landingDrop};
    const float endZ = lipZ + course.landingLength;
    const float barriers = RoadHalfWidth(course) + 2;

    std::map<int, MeshBuilder> pieces;
    const auto pieceAt = [&pieces](float z) -> MeshBuilder& {
        const int key = int(std::floor(z / pieceLength));
        return pieces.try_emplace(key, "City").first->second;
    };

    for (const float side : {-1.0f, 1.0f}) {
        for (float z = -sceneryBefore; z < endZ; z += choice.treeSpacing * chance.Range(0.7f, 1.3f)) {
            const float x = side * (barriers + treeRowOffset + chance.Range(0, treeRowWidth));
            AddTree(pieceAt(z), chance, choice, {x, ground.Under(z - 1, z + 1), z});
        }
        for (const float rowOffset : {nearTowersOffset, farTowersOffset}) {
            const bool far = rowOffset == farTowersOffset;
            for (float z = -sceneryBefore; z < endZ;) {
                const Vec2 footprint{chance.Range(towerWidthMin, towerWidthMax),
                                     chance.Range(towerWidthMin, towerWidthMax)};
                const float x = side * (barriers + rowOffset + footprint.x * 0.5f + chance.Range(0, 6));
                const float height =
                    chance.Range(choice.towerHeight.x, choice.towerHeight.y) * (far ? farTowerScale : 1);
                const float middleZ = z + footprint.y * 0.5f;
                AddTower(pieceAt(middleZ), chance, choice, {x, ground.Under(z, z + footprint.y), middleZ}, footprint,
                         height);
                z += footprint.y + choice.towerSpacing * chance.Range(0.3f, 1.0f);
            }
        }
    }

    std::vector<SharedMesh> meshes;
    for (const auto& [key, mesh] : pieces) meshes.push_back(mesh.Build());
    return meshes;
}

}  // namespace Pelmora
