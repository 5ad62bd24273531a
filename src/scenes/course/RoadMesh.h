#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "scenes/course/CourseProfile.h"

namespace Pelmora {

// The road from its start to its lip: asphalt, lane markings, kerbs, barriers and the grass beside them, cut into
// pieces a few dozen metres long so that the cameras leave out what is behind them.
struct RoadMeshes {
    std::vector<SharedMesh> pieces;

    // The surface that wheels stand on, as wide as the kerbs, in one piece.
    SharedMesh ground;
};

// The colours of a world's road, and how far its level ground reaches beside it.
struct RoadColors {
    Color asphalt = Color::FromHex(0x4B505C);
    Color marking = Color::FromHex(0xF4F4EE);
    Color kerbRed = Color::FromHex(0xE0483A);
    Color kerbWhite = Color::FromHex(0xF2F2F2);
    Color barrier = Color::FromHex(0xDADFE6);
    Color barrierStripe = Color::FromHex(0x2F80ED);
    Color grass = Color::FromHex(0x7BBF60);
    Color grassDark = Color::FromHex(0x6CB254);
    float vergeWidth = 140;  // m of level ground on either side; 0 for a deck over water
};

// Half the width of the road between its barriers, in metres.
float RoadHalfWidth(const CourseDescription& course);

RoadMeshes BuildRoad(const CourseDescription& course, const CourseProfile& profile, const RoadColors& colors);

}  // namespace Pelmora
