/*
 * Reads a course's data file into a CourseDescription and reports values that break its rules
 * through Fail, on the node at fault where it can. Load walks the file section by section and
 * hands the larger ones to helpers, each of which first limits the keys its node may have. The
 * order matters in two places: the profile comes before the triggers, which refer to its marks,
 * and the landing before the glass walls, which have to fit on it. Optional keys mostly fall back
 * to the value the description already holds, so its defaults live in the types and not here.
 */
#include "scenes/course/CourseFile.h"

#include <algorithm>
#include <functional>

#include "engine/core/EnumNames.h"
#include "scenes/course/WorldLook.h"

namespace Pelmora {

namespace {

// Marks that every course has: where the road begins, and its lip, where the final jump leaves it.
constexpr const char* startMark = "start";
constexpr const char* lipMark = "lip";

// A segment is either a straight or a bend to a new slope. A straight is looked for first, and
// then "bend" and "to" are not read, so toSlope stays unset and tells the two kinds apart.
CourseSegment ReadSegment(const DataNode& node) {
    node.AllowOnly({"straight", "bend", "to", "mark"});
    CourseSegment segment;
    if (const auto straight = node.Find("straight")) {
        segment.length = straight->As<float>();
    } else {
        segment.length = node["bend"].As<float>();
        segment.toSlope = node["to"].As<float>();
        // Both limits are excluded: 79.5 passes and 80 fails. Steeper slopes approach the
        // vertical, where the height gained per metre forward grows without bound.
        if (*segment.toSlope <= -80 || *segment.toSlope >= 80)
            node["to"].Fail("a slope lies between -80 and 80 degrees");
    }
    if (segment.length <= 0) node.Fail("a segment is longer than 0 m");
    // An empty mark means that the segment has none; Load leaves it out of the list that triggers
    // may refer to.
    segment.mark = node.Get<std::string>("mark", "");
    return segment;
}

// The marks must be complete before the first call, since a trigger's place is checked against
// them right here.
TriggerPlacement ReadTrigger(const DataNode& node, const std::vector<std::string>& marks) {
    node.AllowOnly({"tag", "at", "offset", "perfectDive", "step"});
    TriggerPlacement trigger;
    trigger.tag = node["tag"].As<std::string>();
    trigger.mark = node["at"].As<std::string>();
    if (std::find(marks.begin(), marks.end(), trigger.mark) == marks.end()) {
        node["at"].Fail("\"" + trigger.mark + "\" marks no place of the course");
    }
    trigger.offset = node.Get("offset", 0.0f);
    if (const auto perfect = node.Find("perfectDive")) trigger.perfectDive = perfect->As<float>();
    // This tests whether the point was given, not its value, so a perfectDive of 0 is accepted.
    if (trigger.tag == "QTE" && !trigger.perfectDive) node.Fail("the dive window needs its \"perfectDive\" point");
    if (trigger.tag == "Tutorial") {
        const auto step = EnumFromName<Tutorial::TutorialStep>(node["step"].As<std::string>());
        // None is a name that the enum knows, so it has to be refused apart from unknown names.
        if (!step || *step == Tutorial::TutorialStep::None) node["step"].Fail("names no tutorial step");
        trigger.step = step.value_or(Tutorial::TutorialStep::None);
    }
    return trigger;
}

SceneryChoice ReadScenery(const DataNode& node) {
    node.AllowOnly({"towerSpacing", "treeSpacing", "towerHeight", "towerColors", "windowColors", "treeColors", "water",
                    "pylons", "cables", "pylonSpacing"});
    SceneryChoice scenery;
    scenery.towerSpacing = node.Get("towerSpacing", scenery.towerSpacing);
    scenery.treeSpacing = node.Get("treeSpacing", scenery.treeSpacing);
    scenery.towerHeight = node.Get("towerHeight", scenery.towerHeight);
    scenery.towerColors = node["towerColors"].As<std::vector<Color>>();
    scenery.windowColors = node["windowColors"].As<std::vector<Color>>();
    scenery.treeColors = node["treeColors"].As<std::vector<Color>>();
    scenery.waterColor = node.Get("water", scenery.waterColor);
    scenery.pylonColor = node.Get("pylons", scenery.pylonColor);
    scenery.cableColor = node.Get("cables", scenery.cableColor);
    scenery.pylonSpacing = node.Get("pylonSpacing", scenery.pylonSpacing);
    // The lower limits also keep the layout loops going forward, as those step along the course by
    // these spacings: a treeSpacing of 0 would never reach the end. At the least value of 2, the
    // closest trees in a row are 2 * 0.7 = 1.4 m apart.
    if (scenery.towerSpacing < 4 || scenery.treeSpacing < 2 || scenery.pylonSpacing < 40)
        node.Fail("scenery this dense would cost too much to draw");
    // The scenery picks colours from these lists at random and takes the front of treeColors,
    // neither of which an empty list can supply.
    for (const char* list : {"towerColors", "windowColors", "treeColors"}) {
        if (node[list].Elements().empty()) node[list].Fail("at least one colour");
    }
    return scenery;
}

GlassWallRow ReadGlassWalls(const DataNode& node) {
    node.AllowOnly({"firstAt", "spacing", "multipliers"});
    GlassWallRow row;
    row.firstAt = node.Get("firstAt", row.firstAt);
    row.spacing = node.Get("spacing", row.spacing);
    row.multipliers = node["multipliers"].As<std::vector<float>>();
    if (row.multipliers.empty()) node["multipliers"].Fail("at least one wall");
    if (row.firstAt <= 0 || row.spacing <= 0) node.Fail("glass walls stand past the lip, some metres apart");
    // With less_equal, is_sorted also refuses equal neighbours, so the multipliers must rise
    // strictly: 1, 1.5, 2 passes and 1, 2, 2 fails. A single wall passes.
    if (!std::is_sorted(row.multipliers.begin(), row.multipliers.end(), std::less_equal<>())) {
        node["multipliers"].Fail("the multipliers rise along the course");
    }
    return row;
}

void ReadEnvironment(const DataNode& node, CourseDescription& course) {
    node.AllowOnly({"ambientSky", "ambientGround", "skyTop", "skyHorizon", "skyBottom", "fogStart", "fogEnd", "sun",
                    "sunColor", "sunIntensity"});
    Environment& air = course.environment;
    air.ambientSky = node.Get("ambientSky", air.ambientSky);
    air.ambientGround = node.Get("ambientGround", air.ambientGround);
    air.skyTop = node.Get("skyTop", air.skyTop);
    // Has to be read before skyBottom, which falls back to this value. A file that gives only
    // skyHorizon thus gets the same colour at the horizon, below it and in the fog.
    air.skyHorizon = node.Get("skyHorizon", air.skyHorizon);
    // Below the horizon the sky matches the fog, so that fogged ground fades into it.
    air.skyBottom = air.fogColor = node.Get("skyBottom", air.skyHorizon);
    air.fogStart = node.Get("fogStart", air.fogStart);
    air.fogEnd = node.Get("fogEnd", air.fogEnd);
    course.sunEuler = node.Get("sun", course.sunEuler);
    course.sunColor = node.Get("sunColor", course.sunColor);
    course.sunIntensity = node.Get("sunIntensity", course.sunIntensity);
}

}  // namespace

CourseDescription CourseDescription::Load(const std::string& resource) {
    const DataNode file = DataNode::Load(resource);
    file.AllowOnly({"world", "seed", "startSlope", "profile", "road", "placesAt", "triggers", "landing", "scenery",
                    "glassWalls", "air", "behaviour"});
    CourseDescription course;
    course.world = file["world"].As<std::string>();
    if (!FindWorldLook(course.world)) file["world"].Fail("\"" + course.world + "\" is no world that is built");
    course.seed = unsigned(file.Get("seed", 1));
    course.startSlope = file.Get("startSlope", 0.0f);

    // These two can be used by triggers without any segment naming them.
    std::vector<std::string> marks{startMark, lipMark};
    for (const DataNode& node : file["profile"].Elements()) {
        course.profile.push_back(ReadSegment(node));
        if (!course.profile.back().mark.empty()) marks.push_back(course.profile.back().mark);
    }
    if (course.profile.empty()) file["profile"].Fail("a course has at least one segment");

    const DataNode road = file["road"];
    road.AllowOnly({"lanes", "laneWidth"});
    course.lanes = road.Get("lanes", course.lanes);
    course.laneWidth = road.Get("laneWidth", course.laneWidth);
    if (course.lanes < 1 || course.laneWidth < 2) road.Fail("a road has lanes at least 2 m wide");

    course.placesAt = file.Get("placesAt", course.placesAt);
    for (const DataNode& node : file["triggers"].Elements()) course.triggers.push_back(ReadTrigger(node, marks));

    const DataNode landing = file["landing"];
    landing.AllowOnly({"drop", "length", "finish"});
    course.landingDrop = landing.Get("drop", course.landingDrop);
    course.landingLength = landing.Get("length", course.landingLength);
    course.finishDistance = landing["finish"].As<float>();
    // The length may be the default, which is checked just the same. A finish at 300 m needs at
    // least 400 m of ground.
    if (course.finishDistance <= 0 || course.finishDistance + 100 > course.landingLength) {
        landing.Fail("the final ground reaches at least 100 m past the finish");
    }

    course.scenery = ReadScenery(file["scenery"]);
    if (const auto walls = file.Find("glassWalls")) {
        course.glassWalls = ReadGlassWalls(*walls);
        const GlassWallRow& row = course.glassWalls;
        // The last wall needs 20 m of ground behind it, so one at 380 m just fits on 400 m. The
        // index relies on ReadGlassWalls refusing an empty list, for which size() - 1 would wrap
        // round to a huge number.
        if (row.At(row.multipliers.size() - 1) + 20 > course.landingLength) {
            walls->Fail("the glass walls stand on the final ground");
        }
    }
    ReadEnvironment(file["air"], course);
    // The key holds the name of another resource; the course keeps the data loaded from it, not
    // the name.
    if (const auto behaviour = file.Find("behaviour")) course.behaviour = DataNode::Load(behaviour->As<std::string>());
    return course;
}

}  // namespace Pelmora
