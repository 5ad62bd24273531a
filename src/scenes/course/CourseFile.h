#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/io/DataNode.h"
#include "engine/render/Environment.h"
#include "ui/game/tutorial/TutorialStep.h"

namespace Pelmora {

// One piece of a course's side view: a straight run at the slope reached so far, or a bend that turns the slope
// evenly to `toSlope` over its length. Slopes are in degrees, positive uphill.
struct CourseSegment {
    float length = 0;  // m along the road
    std::optional<float> toSlope;
    std::string mark;  // names the segment's end, for placing things
};

// A volume across the whole course that tells a car which phase of a run it is in.
struct TriggerPlacement {
    std::string tag;
    std::string mark;
    float offset = 0;                  // m along the road past the mark; negative before it
    std::optional<float> perfectDive;  // for the dive window: m past the mark of its perfect point
    Tutorial::TutorialStep step = Tutorial::TutorialStep::None;  // for a tutorial volume: the step it asks for
};

struct SceneryChoice {
    float towerSpacing = 14;   // m along the course between two towers of one row
    float treeSpacing = 9;     // m between two trees of one row
    Vec2 towerHeight{18, 60};  // m, lowest and highest
    std::vector<Color> towerColors;
    std::vector<Color> windowColors;
    std::vector<Color> treeColors;

    // A world by the water: the sea's colour, and the bridge's pylons and cables.
    Color waterColor = Color::FromHex(0x2F86C8);
    Color pylonColor = Color::FromHex(0xD9DCE2);
    Color cableColor = Color::FromHex(0xF2F4F7);
    float pylonSpacing = 120;  // m along the course between two pylons
};

// Where the glass walls of a bonus world stand on its final ground: the first `firstAt` m past the lip, then one every
// `spacing` m, each with its multiplier of the bonus, rising along the course.
struct GlassWallRow {
    float firstAt = 60;  // m in z past the lip
    float spacing = 40;  // m
    std::vector<float> multipliers;

    // m in z past the lip of wall `wall`, counted from 0.
    float At(std::size_t wall) const { return firstAt + spacing * float(wall); }
};

// A level as its file describes it: "levels/Level1.json" and so on.
struct CourseDescription {
    std::string world;
    unsigned seed = 1;  // for the scenery's layout, so that a level always looks the same

    float startSlope = 0;
    std::vector<CourseSegment> profile;

    int lanes = 4;
    float laneWidth = 3.2f;  // m

    float placesAt = 14;  // m along the road of the start places, one in each lane

    std::vector<TriggerPlacement> triggers;

    float landingDrop = 7.7f;    // m from the lip down to the final ground
    float landingLength = 700;   // m of final ground past the lip
    float finishDistance = 120;  // m in z from the lip to the finish line

    SceneryChoice scenery;
    GlassWallRow glassWalls;  // none unless the file places them
    Environment environment;
    Vec3 sunEuler{50, -30, 0};  // degrees
    Color sunColor = Color::FromHex(0xFFF1D6);
    float sunIntensity = 1;

    // The game's objects and components on the course; see Behaviour.h.
    std::optional<DataNode> behaviour;

    static CourseDescription Load(const std::string& resource);
};

}  // namespace Pelmora
