#include "scenes/course/RoadMesh.h"

#include <algorithm>
#include <cmath>

#include "scenes/shapes/MeshBuilder.h"

namespace Pelmora {

namespace {

constexpr float apronLength = 40;       // m of flat road before the start, behind the start places and the camera
constexpr int intervalsPerPiece = 20;   // samples of road in one drawn piece
constexpr float edgeLineWidth = 0.18f;  // m
constexpr float laneLineWidth = 0.14f;  // m
constexpr float dashLength = 4;         // m of each dash of a lane line, and of each gap
constexpr float kerbBlockLength = 4;    // m of each red or white block of a kerb
constexpr float paintLift = 0.01f;      // m of markings above the asphalt, so that neither flickers through the other
constexpr float apronSpacing = 4;       // m between the samples of the road before the start
constexpr float kerbWidth = 0.6f;       // m
constexpr float kerbHeight = 0.12f;     // m
constexpr float barrierGap = 0.3f;      // m between the kerb and the barrier
constexpr float barrierThickness = 0.35f;  // m
constexpr float barrierHeight = 0.9f;      // m
constexpr float stripeHeight = 0.22f;      // m of coloured band along the barrier's top
constexpr float grassBandLength = 20;      // m of each band of lighter or darker grass

// A painted line across the road's width, from left to right, in metres.
struct LineSpan {
    float from;
    float to;
    bool solid;
};

// A slice of the road's width between two samples, facing up.
void AddStrip(MeshBuilder& mesh, const CourseProfile::Sample& a, const CourseProfile::Sample& b, float x0, float x1,
              float height, Color color) {
    mesh.AddQuad({x0, a.y + height, a.z}, {x0, b.y + height, b.z}, {x1, b.y + height, b.z}, {x1, a.y + height, a.z},
                 color);
}

// An upright face along the road at `x`, between two heights, facing +x when `facingRight`.
void AddWall(MeshBuilder& mesh, const CourseProfile::Sample& a, const CourseProfile::Sample& b, float x, float bottom,
             float top, bool facingRight, Color color) {
    const Vec3 a0{x, a.y + bottom, a.z}, a1{x, a.y + top, a.z}, b0{x, b.y + bottom, b.z}, b1{x, b.y + top, b.z};
    if (facingRight) {
        mesh.AddQuad(a0, a1, b1, b0, color);
    } else {
        mesh.AddQuad(a0, b0, b1, a1, color);
    }
}

// Alternates every `length` metres along the road.
bool Alternate(const CourseProfile::Sample& a, float length) {
    return int(std::floor(a.distance / length)) % 2 == 0;
}

void AddSide(MeshBuilder& mesh, const CourseProfile::Sample& a, const CourseProfile::Sample& b, float side,
             float roadHalf, const RoadColors& colors) {
    // Everything is laid out for the right side and mirrored by `side`; a mirrored strip swaps its edges.
    const auto strip = [&](float from, float to, float height, Color color) {
        const float x0 = side > 0 ? from : -to, x1 = side > 0 ? to : -from;
        AddStrip(mesh, a, b, x0, x1, height, color);
    };
    const auto wall = [&](float x, float bottom, float top, bool facingOut, Color color) {
        AddWall(mesh, a, b, side * x, bottom, top, (side > 0) == facingOut, color);
    };
    const float kerbOuter = roadHalf + kerbWidth;
    strip(roadHalf, kerbOuter, kerbHeight, Alternate(a, kerbBlockLength) ? colors.kerbRed : colors.kerbWhite);
    wall(roadHalf, 0, kerbHeight, false, colors.kerbRed);

    const float barrierInner = kerbOuter + barrierGap;
    const float barrierOuter = barrierInner + barrierThickness;
    strip(kerbOuter, barrierInner, 0, colors.asphalt);
    wall(barrierInner, 0, barrierHeight - stripeHeight, false, colors.barrier);
    wall(barrierInner, barrierHeight - stripeHeight, barrierHeight, false, colors.barrierStripe);
    strip(barrierInner, barrierOuter, barrierHeight, colors.barrier);
    wall(barrierOuter, -0.5f, barrierHeight, true, colors.barrier);
    if (colors.vergeWidth > 0) {
        strip(barrierOuter, barrierOuter + colors.vergeWidth, -0.05f,
              Alternate(a, grassBandLength) ? colors.grass : colors.grassDark);
    }
}

}  // namespace

float RoadHalfWidth(const CourseDescription& course) {
    return float(course.lanes) * course.laneWidth * 0.5f;
}

RoadMeshes BuildRoad(const CourseDescription& course, const CourseProfile& profile, const RoadColors& colors) {
    std::vector<CourseProfile::Sample> samples;
    for (float d = -apronLength; d < 0; d += apronSpacing) samples.push_back({d, d, 0, 0});
    samples.insert(samples.end(), profile.Samples().begin(), profile.Samples().end());

    const float half = RoadHalfWidth(course);
    std::vector<LineSpan> lines;
    for (int line = 0; line <= course.lanes; ++line) {
        const float x = -half + float(line) * course.laneWidth;
        if (line == 0) {
            lines.push_back({x, x + edgeLineWidth, true});
        } else if (line == course.lanes) {
            lines.push_back({x - edgeLineWidth, x, true});
        } else {
            lines.push_back({x - laneLineWidth * 0.5f, x + laneLineWidth * 0.5f, false});
        }
    }

    RoadMeshes road;
    MeshBuilder ground("Road ground");
    MeshBuilder piece("Road");
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        const auto& a = samples[i];
        const auto& b = samples[i + 1];
        AddStrip(ground, a, b, -half - kerbWidth, half + kerbWidth, 0, colors.asphalt);

        // The asphalt, and over it the solid edge lines and the dashed lines between the lanes.
        AddStrip(piece, a, b, -half, half, 0, colors.asphalt);
        for (const LineSpan& span : lines) {
            if (span.solid || Alternate(a, dashLength))
                AddStrip(piece, a, b, span.from, span.to, paintLift, colors.marking);
        }
        AddSide(piece, a, b, 1, half, colors);
        AddSide(piece, a, b, -1, half, colors);

        if ((i + 1) % intervalsPerPiece == 0 || i + 2 == samples.size()) {
            road.pieces.push_back(piece.Build());
            piece = MeshBuilder("Road");
        }
    }
    road.ground = ground.Build();
    return road;
}

}  // namespace Pelmora
