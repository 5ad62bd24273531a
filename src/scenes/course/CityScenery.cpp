#include "scenes/course/CityScenery.h"

#include "scenes/course/RoadMesh.h"
#include "scenes/course/SceneryLayout.h"

namespace Pelmora {

namespace {

constexpr float sceneryBefore = 80;   // m before the start that the skyline begins
constexpr float floorHeight = 3.6f;   // m, one band of wall and one of windows
constexpr float windowShare = 0.55f;  // of a floor's height
constexpr int treeSides = 6;
constexpr float windowDepth = 0.1f;                     // m that a band of windows stands out of the wall
constexpr float treeRowOffset = 4;                      // m from the barriers to the first trees
constexpr float treeRowWidth = 5;                       // m across which trees scatter
constexpr float lampSpacing = 24;                       // m along the course between two lamps of one side
constexpr float lampOffset = 0.4f;                      // m outside the barriers
constexpr float lampHeight = 6.5f;                      // m
constexpr float lampReach = 1.8f;                       // m of arm over the road
constexpr float nearTowersOffset = 14;                  // m from the barriers to the first row of towers
constexpr float farTowersOffset = 40;                   // m to the second row
constexpr float towerWidthMin = 7, towerWidthMax = 14;  // m
constexpr float farTowerScale = 1.5f;                   // the back row stands taller

// Towers of the back row, far off and half hidden, have a band of windows only every `floorsPerBand` floors.
void AddTower(MeshBuilder& mesh, LayoutChance& chance, const SceneryChoice& choice, Vec3 base, Vec2 footprint,
              float height, int floorsPerBand) {
    const Color wall = chance.Pick(choice.towerColors);
    const Color window = chance.Pick(choice.windowColors);
    // One block of wall, buried a little so that no gap shows on a slope, with bands of windows standing out of it.
    constexpr float buried = 2;
    const int floors = std::max(2, int(height / floorHeight));
    const float y = base.y + float(floors) * floorHeight;
    mesh.AddBlock(base - Vec3(0, buried, 0), {footprint.x, buried + y - base.y, footprint.y}, wall);
    for (int floor = 1; floor < floors; floor += floorsPerBand) {
        mesh.AddBand({base.x, base.y + float(floor) * floorHeight, base.z},
                     {footprint.x + windowDepth, floorHeight * windowShare, footprint.y + windowDepth}, window);
    }
    // A roof with a parapet's worth of inset, and now and then a smaller block on top.
    mesh.AddBlock({base.x, y, base.z}, {footprint.x, 0.8f, footprint.y}, wall, 0.4f);
    if (chance.Next() < 0.5f) {
        mesh.AddBlock({base.x + chance.Range(-1, 1), y + 0.8f, base.z + chance.Range(-1, 1)},
                      {footprint.x * 0.4f, chance.Range(2, 5), footprint.y * 0.4f}, wall);
    }
}

// A street lamp just outside the barrier on the `side` of the road (-1 left, 1 right), its arm reaching over the road.
void AddLamp(MeshBuilder& mesh, float side, float x, Vec3 base) {
    const Color pole = Color::FromHex(0x50586A);
    const Color lamp = Color::FromHex(0xFFF4C8);
    mesh.AddBlock(base - Vec3(0, 0.5f, 0), {0.18f, lampHeight + 0.5f, 0.18f}, pole);
    mesh.AddBox({x - side * lampReach * 0.5f, base.y + lampHeight - 0.06f, base.z}, {lampReach, 0.12f, 0.12f}, pole);
    mesh.AddBox({x - side * (lampReach - 0.2f), base.y + lampHeight - 0.16f, base.z}, {0.5f, 0.1f, 0.26f}, lamp);
}

void AddTree(MeshBuilder& mesh, LayoutChance& chance, const SceneryChoice& choice, Vec3 base) {
    const Color leaves = chance.Pick(choice.treeColors);
    const Color trunk = Color::FromHex(0x8A5A3C);
    const float size = chance.Range(0.8f, 1.3f);
    mesh.AddCone(base - Vec3(0, 0.5f, 0), 0.25f * size, 0.18f * size, 2.2f * size, 4, trunk);
    if (chance.Next() < 0.5f) {
        // A pine: two stacked cones.
        mesh.AddCone(base + Vec3(0, 1.4f * size, 0), 1.6f * size, 0, 2.8f * size, treeSides, leaves);
        mesh.AddCone(base + Vec3(0, 2.8f * size, 0), 1.2f * size, 0, 2.4f * size, treeSides, leaves * 1.08f);
    } else {
        // A round crown: a wide frustum capped by a cone.
        mesh.AddCone(base + Vec3(0, 1.6f * size, 0), 1.0f * size, 1.8f * size, 1.4f * size, treeSides, leaves);
        mesh.AddCone(base + Vec3(0, 3.0f * size, 0), 1.8f * size, 0, 1.8f * size, treeSides, leaves * 1.1f);
    }
}

}  // namespace

std::vector<SharedMesh> BuildCityScenery(const CourseDescription& course, const CourseProfile& profile) {
    const SceneryChoice& choice = course.scenery;
    LayoutChance chance(course.seed);
    const SceneryGround ground(course, profile);
    const float lipZ = ground.lipZ;
    const float endZ = lipZ + course.landingLength;
    const float barriers = RoadHalfWidth(course) + 2;

    SceneryPieces pieces("City");
    const auto pieceAt = [&pieces](float z) -> MeshBuilder& { return pieces.At(z); };

    for (const float side : {-1.0f, 1.0f}) {
        for (float z = -sceneryBefore * 0.5f; z < lipZ; z += lampSpacing) {
            const float x = side * (barriers + lampOffset);
            AddLamp(pieceAt(z), side, x, {x, profile.HeightAt(z), z});
        }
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
                         height, far ? 2 : 1);
                z += footprint.y + choice.towerSpacing * chance.Range(0.3f, 1.0f);
            }
        }
    }

    return pieces.Build();
}

}  // namespace Pelmora
