#include "scenes/course/LandingField.h"

#include <cmath>

#include "scenes/course/RoadMesh.h"
#include "scenes/shapes/MeshBuilder.h"

namespace Pelmora {

namespace {

constexpr float stripMargin = 1.5f;    // m of strip beyond the outer lanes
constexpr float fieldHalfWidth = 150;  // m
constexpr float fieldBehindLip = 4;    // m of ground under the ramp's end
constexpr float markEvery = 25;        // shown metres between two marks
constexpr float markWidth = 0.6f;      // m along z
constexpr float majorMarkEvery = 100;  // shown metres between two wide marks
constexpr float archHeight = 9;        // m to the underside of the banner
constexpr float archPostSide = 0.9f;   // m
constexpr float bandDepth = 20;        // m along z of each band of grass

const Color stripColor = Color::FromHex(0x575D6A);
const Color markColor = Color::FromHex(0xF4F4EE);
const Color wallColor = Color::FromHex(0xC9CED6);
const Color checkerDark = Color::FromHex(0x22262E);
const Color checkerLight = Color::FromHex(0xF7F7F2);
const Color archColor = Color::FromHex(0xF2C230);

void AddFlat(MeshBuilder& mesh, float x0, float x1, float z0, float z1, float y, Color color) {
    mesh.AddQuad({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}, color);
}

}  // namespace

LandingMeshes BuildLandingField(const CourseDescription& course, const CourseProfile& profile, const RoadColors& colors,
                                float shownMetresPerMetre) {
    const auto& lip = profile.Lip();
    const float y = lip.y - course.landingDrop;
    const float stripHalf = RoadHalfWidth(course) + stripMargin;
    const float z0 = lip.z - fieldBehindLip;
    const float z1 = lip.z + course.landingLength;

    MeshBuilder field("Landing field");
    // The strip, with marks across it; a little above the grass, so that neither flickers through the other.
    AddFlat(field, -stripHalf, stripHalf, z0, z1, y + 0.02f, stripColor);
    const float metresPerMark = markEvery / shownMetresPerMetre;
    for (int mark = 1; float(mark) * metresPerMark < course.landingLength; ++mark) {
        const bool major = std::fmod(float(mark) * markEvery, majorMarkEvery) < 0.5f;
        const float z = lip.z + float(mark) * metresPerMark;
        const float width = major ? markWidth * 2 : markWidth;
        AddFlat(field, -stripHalf, stripHalf, z - width * 0.5f, z + width * 0.5f, y + 0.04f, markColor);
    }
    // Grass in bands on both sides.
    int band = 0;
    for (float z = z0; z < z1; z += bandDepth, ++band) {
        const Color grass = band % 2 ? colors.grass : colors.grassDark;
        const float zEnd = std::min(z + bandDepth, z1);
        AddFlat(field, -fieldHalfWidth, -stripHalf, z, zEnd, y, grass);
        AddFlat(field, stripHalf, fieldHalfWidth, z, zEnd, y, grass);
    }
    // The wall under the lip, from the course's ground down to the final ground.
    const float wallZ = lip.z + 0.05f;
    field.AddQuad({-fieldHalfWidth, y - 0.5f, wallZ}, {fieldHalfWidth, y - 0.5f, wallZ}, {fieldHalfWidth, lip.y, wallZ},
                  {-fieldHalfWidth, lip.y, wallZ}, wallColor);

    // The finish arch: two posts and a chequered banner across the strip.
    MeshBuilder arch("Finish arch");
    const float finishZ = lip.z + course.finishDistance;
    const float postX = stripHalf + 1.5f;
    for (const float side : {-1.0f, 1.0f}) {
        arch.AddBlock({side * postX, y, finishZ}, {archPostSide, archHeight + 2.4f, archPostSide}, archColor);
    }
    constexpr int squares = 16;
    const float squareWidth = 2 * postX / float(squares);
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < squares; ++i) {
            const float x = -postX + (float(i) + 0.5f) * squareWidth;
            arch.AddBox({x, y + archHeight + 0.6f + float(row) * 1.2f, finishZ}, {squareWidth, 1.2f, 0.4f},
                        (i + row) % 2 ? checkerDark : checkerLight);
        }
    }
    // And a chequered line on the ground beneath it.
    for (int i = 0; i < squares; ++i) {
        const float x = -stripHalf + (float(i) + 0.5f) * (2 * stripHalf / float(squares));
        for (int row = 0; row < 2; ++row) {
            const float z = finishZ + (float(row) - 1) * 1.0f;
            AddFlat(field, x - stripHalf / float(squares), x + stripHalf / float(squares), z, z + 1, y + 0.05f,
                    (i + row) % 2 ? checkerDark : checkerLight);
        }
    }
    return {field.Build(), arch.Build()};
}

SharedMesh BuildBestJumpLine(const CourseDescription& course) {
    MeshBuilder line("Best jump line");
    const float half = RoadHalfWidth(course) + stripMargin;
    line.AddBox({0, 0.1f, 0}, {2 * half, 0.12f, 0.5f}, Color::FromHex(0xFFD23F));
    for (const float side : {-1.0f, 1.0f})
        line.AddBlock({side * half, 0, 0}, {0.3f, 2.5f, 0.3f}, Color::FromHex(0xFFD23F));
    return line.Build();
}

BarrierMeshes BuildStartBarrier(const CourseDescription& course) {
    const float reach = 2 * RoadHalfWidth(course) + 0.6f;
    constexpr float poleHeight = 1.1f;  // m above the road
    constexpr int stripes = 9;
    MeshBuilder pole("Barrier pole");
    for (int i = 0; i < stripes; ++i) {
        const float segment = reach / float(stripes);
        pole.AddBox({-(float(i) + 0.5f) * segment, 0, 0}, {segment, 0.22f, 0.22f},
                    i % 2 ? Color::FromHex(0xF4F4EE) : Color::FromHex(0xE0483A));
    }
    MeshBuilder post("Barrier post");
    post.AddBlock({0.35f, -poleHeight, 0}, {0.5f, poleHeight + 0.4f, 0.5f}, Color::FromHex(0x3A3F4A));
    return {pole.Build(), post.Build()};
}

}  // namespace Pelmora
