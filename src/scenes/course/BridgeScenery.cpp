#include "scenes/course/BridgeScenery.h"

#include "scenes/course/RoadMesh.h"
#include "scenes/course/SceneryLayout.h"

namespace Pelmora {

namespace {

constexpr float sceneryBefore = 120;     // m before the start that the water and shores begin
constexpr float sceneryBeyond = 500;     // m past the end of the final ground
constexpr float waterBelow = 12;         // m from the lowest ground of the course down to the water
constexpr float waterHalfWidth = 1400;   // m, to the fog and beyond
constexpr float apronLength = 40;        // m of flat road before the start
constexpr float barrierOuter = 1.25f;    // m from the road's edge to the outer face of its barriers
constexpr float deckDepth = 2.4f;        // m of girder under the road
constexpr float pierSpacing = 36;        // m along the road between two piers
constexpr float pierSide = 2.2f;         // m, square
constexpr float pylonLeg = 1.6f;         // m, square at its foot
constexpr float pylonGap = 1.4f;         // m from the deck's edge to a pylon's leg
constexpr int cablesPerSide = 5;         // on each side of a pylon, forward and back
constexpr float cableSpacing = 9;        // m along the road between two cables' feet
constexpr float cableThickness = 0.14f;  // m
constexpr float capsDensity = 0.005f;    // white caps on the water per square metre of a piece, near the road
constexpr float capsReach = 200;         // m from the road within which the water has white caps
constexpr float boatSpacing = 70;        // m along the course between two boats
constexpr float shoreOffset = 250;       // m from the road to the near edge of a far shore
constexpr float shoreDepth = 140;        // m across a shore
constexpr float skylineSpacing = 6;      // m between two towers of a shore's skyline
constexpr float floorHeight = 3.6f;      // m
constexpr float landingTreesOffset = 6;  // m from the deck's width to the first trees beside the landing strip
constexpr float landingTreesWidth = 14;  // m across which they scatter

struct Layout {
    const CourseDescription& course;
    const CourseProfile& profile;
    LayoutChance chance;
    SceneryPieces pieces{"Bridge"};
    float waterY = 0;
    float deckHalf = 0;  // m from the middle of the road to the outer face of its barriers
    float endZ = 0;
};

float LowestGround(const CourseDescription& course, const CourseProfile& profile) {
    float lowest = profile.Lip().y - course.landingDrop;
    for (const auto& sample : profile.Samples()) lowest = std::min(lowest, sample.y);
    return lowest;
}

// The sea, one wide sheet for each piece, flecked with white caps near the road that show how fast the car goes.
void AddWater(Layout& layout) {
    const Color water = layout.course.scenery.waterColor;
    const Color cap = water * 1.35f;
    const float y = layout.waterY;
    for (float z = -sceneryBefore; z < layout.endZ; z += SceneryPieces::pieceLength) {
        MeshBuilder& mesh = layout.pieces.At(z);
        const float z1 = z + SceneryPieces::pieceLength;
        mesh.AddQuad({-waterHalfWidth, y, z}, {-waterHalfWidth, y, z1}, {waterHalfWidth, y, z1}, {waterHalfWidth, y, z},
                     water);
        const int caps = int(capsDensity * 2 * capsReach * SceneryPieces::pieceLength);
        for (int i = 0; i < caps; ++i) {
            const float x = layout.chance.Range(-capsReach, capsReach);
            const float cz = layout.chance.Range(z, z1 - 3);
            const float length = layout.chance.Range(1.5f, 4);
            mesh.AddQuad({x, y + 0.05f, cz}, {x + 0.3f, y + 0.05f, cz + length}, {x + 0.9f, y + 0.05f, cz + length},
                         {x + 0.6f, y + 0.05f, cz}, cap);
        }
    }
}

// The girder under the road and its piers down to the water, up to the wall under the lip.
void AddDeck(Layout& layout) {
    const Color girder = layout.course.scenery.pylonColor * 0.82f;
    const Color pier = layout.course.scenery.pylonColor * 0.7f;
    // The flat road before the start, where the cars wait, then the course itself.
    std::vector<CourseProfile::Sample> samples{{-apronLength, -apronLength, 0, 0}};
    samples.insert(samples.end(), layout.profile.Samples().begin(), layout.profile.Samples().end());
    const float half = layout.deckHalf;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        const auto& a = samples[i];
        const auto& b = samples[i + 1];
        MeshBuilder& mesh = layout.pieces.At(a.z);
        const float a0 = a.y - 0.5f, a1 = a.y - deckDepth, b0 = b.y - 0.5f, b1 = b.y - deckDepth;
        mesh.AddQuad({half, a0, a.z}, {half, a1, a.z}, {half, b1, b.z}, {half, b0, b.z}, girder);
        mesh.AddQuad({-half, a0, a.z}, {-half, b0, b.z}, {-half, b1, b.z}, {-half, a1, a.z}, girder);
        mesh.AddQuad({-half, a1, a.z}, {-half, b1, b.z}, {half, b1, b.z}, {half, a1, a.z}, girder * 0.8f);
    }
    const float lipZ = layout.profile.Lip().z;
    for (float z = -apronLength + 6; z < lipZ - pierSpacing * 0.5f; z += pierSpacing) {
        const float top = layout.profile.HeightAt(z) - deckDepth;
        if (top < layout.waterY + 1) continue;
        for (const float side : {-1.0f, 1.0f}) {
            layout.pieces.At(z).AddBlock({side * (half - pierSide), layout.waterY - 1, z},
                                         {pierSide, top - layout.waterY + 1, pierSide}, pier);
        }
        layout.pieces.At(z).AddBox({0, top - 0.6f, z}, {2 * half, 1.2f, pierSide}, pier);
    }
}

// A thin bar from `from` to `to`.
void AddCable(MeshBuilder& mesh, Vec3 from, Vec3 to, Color color) {
    const Vec3 along = to - from;
    mesh.AddBox((from + to) * 0.5f, {cableThickness, cableThickness, Length(along)}, color,
                LookRotation(Normalized(along), Axis::up));
}

// A pylon astride the road, a leg on either side standing in the water, its cables fanning down to both edges of the
// deck.
void AddPylon(Layout& layout, float z) {
    const SceneryChoice& choice = layout.course.scenery;
    MeshBuilder& mesh = layout.pieces.At(z);
    const float road = layout.profile.HeightAt(z);
    const float top = road + layout.chance.Range(choice.towerHeight.x, choice.towerHeight.y);
    const float legX = layout.deckHalf + pylonGap + pylonLeg * 0.5f;
    for (const float side : {-1.0f, 1.0f}) {
        mesh.AddBlock({side * legX, layout.waterY - 1, z}, {pylonLeg, top - layout.waterY + 1, pylonLeg},
                      choice.pylonColor, pylonLeg * 0.15f);
        mesh.AddBlock({side * legX, top, z}, {pylonLeg * 0.5f, 1.2f, pylonLeg * 0.5f}, choice.cableColor);
    }
    // The legs are joined under the deck only: a car flies high over the road after a crest, and no beam may
    // cross its path or its camera's.
    mesh.AddBox({0, road - deckDepth - 0.8f, z}, {2 * legX, 1.6f, pylonLeg * 0.8f}, choice.pylonColor * 0.9f);
    for (const float side : {-1.0f, 1.0f}) {
        for (const float direction : {-1.0f, 1.0f}) {
            for (int cable = 1; cable <= cablesPerSide; ++cable) {
                const float footZ = z + direction * cableSpacing * float(cable);
                const float anchorY = top - 1.5f - float(cable) * 0.9f;
                const Vec3 foot{side * (layout.deckHalf + 0.1f), layout.profile.HeightAt(footZ) + 0.9f, footZ};
                AddCable(mesh, {side * legX, anchorY, z + direction * 0.3f}, foot, choice.cableColor);
            }
        }
    }
}

// A little boat with a white sail, far below the deck.
void AddBoat(Layout& layout, float z) {
    const float side = layout.chance.Next() < 0.5f ? -1.0f : 1.0f;
    const float x = side * layout.chance.Range(40, 220);
    const float y = layout.waterY;
    MeshBuilder& mesh = layout.pieces.At(z);
    const Color hull = layout.chance.Pick(layout.course.scenery.towerColors) * 0.9f;
    mesh.AddBlock({x, y - 0.3f, z}, {2.2f, 1.2f, 7}, hull, 0);
    mesh.AddBlock({x, y + 0.9f, z - 0.8f}, {1.6f, 0.8f, 2.4f}, Color::FromHex(0xF4F4EE));
    mesh.AddBlock({x, y + 0.9f, z + 0.5f}, {0.15f, 8, 0.15f}, Color::FromHex(0x50586A));
    const Color sail = Color::FromHex(0xFAFAF5);
    mesh.AddTriangle({x, y + 9, z + 0.6f}, {x, y + 1.6f, z + 0.6f}, {x, y + 1.6f, z + 4.2f}, sail);
    mesh.AddTriangle({x, y + 9, z + 0.6f}, {x, y + 1.6f, z + 4.2f}, {x, y + 1.6f, z + 0.6f}, sail * 0.9f);
}

// The shore that the cars land on: trees in rows beside the landing strip, near enough to show speed.
void AddLandingShore(Layout& layout) {
    const SceneryChoice& choice = layout.course.scenery;
    const float groundY = layout.profile.Lip().y - layout.course.landingDrop;
    const float lipZ = layout.profile.Lip().z;
    for (const float side : {-1.0f, 1.0f}) {
        for (float z = lipZ + 6; z < lipZ + layout.course.landingLength;
             z += choice.treeSpacing * layout.chance.Range(0.7f, 1.3f)) {
            const float size = layout.chance.Range(1.2f, 2);
            const Vec3 base{side * (layout.deckHalf + landingTreesOffset + layout.chance.Range(0, landingTreesWidth)),
                            groundY, z};
            MeshBuilder& mesh = layout.pieces.At(z);
            mesh.AddCone(base - Vec3(0, 0.5f, 0), 0.3f * size, 0.2f * size, 2 * size, 4, Color::FromHex(0x8A5A3C));
            mesh.AddCone(base + Vec3(0, 1.2f * size, 0), 1.5f * size, 0, 4 * size, 6,
                         layout.chance.Pick(choice.treeColors));
        }
    }
}

// A far shore: a low bank with trees and a skyline of towers standing shoulder to shoulder.
void AddShore(Layout& layout, float side) {
    const SceneryChoice& choice = layout.course.scenery;
    const float bank = layout.waterY + 1.5f;
    const float nearX = side * shoreOffset;
    for (float z = -sceneryBefore; z < layout.endZ; z += SceneryPieces::pieceLength) {
        layout.pieces.At(z).AddBlock({side * (shoreOffset + shoreDepth * 0.5f), layout.waterY - 1, z + 30},
                                     {shoreDepth, 2.5f, SceneryPieces::pieceLength}, choice.treeColors.front() * 0.85f);
    }
    for (float z = -sceneryBefore; z < layout.endZ; z += choice.treeSpacing * layout.chance.Range(0.7f, 1.4f)) {
        const float size = layout.chance.Range(2, 4);
        layout.pieces.At(z).AddCone({nearX + side * layout.chance.Range(2, 10), bank, z}, size, 0, size * 2.6f, 5,
                                    layout.chance.Pick(choice.treeColors));
    }
    for (float z = -sceneryBefore; z < layout.endZ;) {
        const Vec2 footprint{layout.chance.Range(8, 18), layout.chance.Range(8, 18)};
        const float x = side * (shoreOffset + 20 + footprint.x * 0.5f + layout.chance.Range(0, 60));
        const float height = layout.chance.Range(choice.towerHeight.x * 0.5f, choice.towerHeight.y * 1.3f);
        MeshBuilder& mesh = layout.pieces.At(z);
        const Color wall = layout.chance.Pick(choice.towerColors);
        const Color window = layout.chance.Pick(choice.windowColors);
        mesh.AddBlock({x, bank - 1, z}, {footprint.x, height + 1, footprint.y}, wall);
        for (float floor = floorHeight; floor + floorHeight < height; floor += 2 * floorHeight) {
            mesh.AddBand({x, bank + floor, z}, {footprint.x + 0.1f, floorHeight * 0.5f, footprint.y + 0.1f}, window);
        }
        z += footprint.y + skylineSpacing * layout.chance.Range(0.3f, 1.2f);
    }
}

}  // namespace

std::vector<SharedMesh> BuildBridgeScenery(const CourseDescription& course, const CourseProfile& profile) {
    Layout layout{course, profile, LayoutChance(course.seed)};
    layout.waterY = LowestGround(course, profile) - waterBelow;
    layout.deckHalf = RoadHalfWidth(course) + barrierOuter;
    layout.endZ = profile.Lip().z + course.landingLength + sceneryBeyond;

    AddWater(layout);
    AddDeck(layout);
    const float lipZ = profile.Lip().z;
    for (float z = course.scenery.pylonSpacing * 0.5f; z < lipZ - 40; z += course.scenery.pylonSpacing) {
        AddPylon(layout, z);
    }
    for (float z = -sceneryBefore * 0.5f; z < layout.endZ; z += boatSpacing * layout.chance.Range(0.6f, 1.4f)) {
        AddBoat(layout, z);
    }
    AddLandingShore(layout);
    AddShore(layout, -1);
    AddShore(layout, 1);
    return layout.pieces.Build();
}

}  // namespace Pelmora
