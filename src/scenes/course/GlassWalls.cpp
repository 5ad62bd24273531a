/*
 * Sets up a row of framed panes past the lip, one for each multiplier in the course description.
 * The frame and pane meshes are built once around their own origin at ground level and shared by
 * all walls; only the wall object's position and the label's text differ. Parts are children of
 * their wall, so their coordinates are relative to its foot.
 */
#include "scenes/course/GlassWalls.h"

#include "engine/core/Format.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scenes/course/RoadMesh.h"
#include "scenes/shapes/Finishes.h"
#include "scenes/shapes/MeshBuilder.h"

namespace Pelmora {

namespace {

constexpr float paneMargin = 2.5f;     // m of pane beyond the outer lanes on either side
constexpr float paneHeight = 5;        // m
constexpr float paneThickness = 0.2f;  // m
constexpr float postSide = 0.7f;       // m, square
constexpr float beamHeight = 2.2f;     // m of gold beam over the pane, which carries the label
constexpr float labelSize = 1.9f;      // m, the height of the multiplier's type

const Color frameColor = Color::FromHex(0xF2B705);
const Color paneColor = Color::FromHex(0x9FD4EE);

SharedMesh BuildFrame(float halfWidth) {
    MeshBuilder frame("Glass frame");
    for (const float side : {-1.0f, 1.0f}) {
        // The half-post shift puts each post's inner face exactly at the pane's edge. Posts run
        // past the pane to the beam's top, 5 + 2.2 = 7.2 m.
        frame.AddBlock({side * (halfWidth + postSide * 0.5f), 0, 0}, {postSide, paneHeight + beamHeight, postSide},
                       frameColor);
    }
    // The beam spans both posts but is slightly thinner, 0.63 m against 0.7 m, so their front and
    // back faces don't coincide and flicker.
    frame.AddBox({0, paneHeight + beamHeight * 0.5f, 0}, {2 * halfWidth + 2 * postSide, beamHeight, postSide * 0.9f},
                 frameColor * 0.92f);
    return frame.Build();
}

SharedMesh BuildPane(float halfWidth) {
    MeshBuilder pane("Glass pane");
    pane.AddBox({0, paneHeight * 0.5f, 0}, {2 * halfWidth, paneHeight, paneThickness}, paneColor);
    return pane.Build();
}

// "x2", "x1.5": the multiplier as the game's bonus display writes it.
std::string MultiplierText(float multiplier) {
    return "x" + Format("{}", multiplier);
}

}  // namespace

void AddGlassWalls(const CourseDescription& course, const CourseProfile& profile, Finishes& finishes,
                   SceneObject& scene) {
    const GlassWallRow& row = course.glassWalls;
    // Without multipliers not even the empty parent object is created.
    if (row.multipliers.empty()) return;
    const auto& lip = profile.Lip();
    const float groundY = lip.y - course.landingDrop;
    const float halfWidth = RoadHalfWidth(course) + paneMargin;
    const SharedMesh frame = BuildFrame(halfWidth);
    const SharedMesh pane = BuildPane(halfWidth);

    SceneObject& walls = SceneObject::Create("GlassWalls", &scene);
    for (std::size_t i = 0; i < row.multipliers.size(); ++i) {
        // Names count from 1 but At counts from 0: with the default spacing, Glass3 is wall 2, at
        // 60 + 2 * 40 = 140 m past the lip.
        SceneObject& wall = SceneObject::Create(Format("Glass{}", i + 1), &walls);
        wall.GetTransform().SetPosition({0, groundY, lip.z + row.At(i)});
        AddMeshObject("Frame", wall, frame, finishes.For(Finish::Chrome), false);
        AddMeshObject("Pane", wall, pane, finishes.For(Finish::Glass), false);
        SceneObject& label = SceneObject::Create("Multiplier", &wall);
        // Centred on the beam at 5 + 1.1 = 6.1 m, and at z = -0.4 just clear of the posts' front
        // at -0.35, on the side that cars come from.
        label.GetTransform().SetLocalPosition({0, paneHeight + beamHeight * 0.5f, -postSide * 0.5f - 0.05f});
        auto& text = label.Add<TextMesh>();
        text.text = MultiplierText(row.multipliers[i]);
        text.fontSize = labelSize;
        text.boxSize = {2 * halfWidth, beamHeight};
        text.color = Colors::white;
        text.outlineWidth = 0.2f;
        text.outlineColor = Color::FromHex(0x7A4A00);
    }
}

}  // namespace Pelmora
