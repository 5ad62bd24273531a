#include "scenes/course/CourseFile.h"

#include <algorithm>

namespace Pelmora {

namespace {

// Marks that every course has: where the road begins, and its lip, where the final jump leaves it.
constexpr const char* startMark = "start";
constexpr const char* lipMark = "lip";

CourseSegment ReadSegment(const DataNode& node) {
    node.AllowOnly({"straight", "bend", "to", "mark"});
    CourseSegment segment;
    if (const auto straight = node.Find("straight")) {
        segment.length = straight->As<float>();
    } else {
        segment.length = node["bend"].As<float>();
        segment.toSlope = node["to"].As<float>();
        if (*segment.toSlope <= -80 || *segment.toSlope >= 80)
            node["to"].Fail("a slope lies between -80 and 80 degrees");
    }
    if (segment.length <= 0) node.Fail("a segment is longer than 0 m");
    segment.mark = node.Get<std::string>("mark", "");
    return segment;
}

TriggerPlacement ReadTrigger(const DataNode& node, const std::vector<std::string>& marks) {
    node.AllowOnly({"tag", "at", "offset", "perfectDive"});
    TriggerPlacement trigger;
    trigger.tag = node["tag"].As<std::string>();
    trigger.mark = node["at"].As<std::string>();
    if (std::find(marks.begin(), marks.end(), trigger.mark) == marks.end()) {
        node["at"].Fail("\"" + trigger.mark + "\" marks no place of the course");
    }
    trigger.offset = node.Get("offset", 0.0f);
    if (const auto perfect = node.Find("perfectDive")) trigger.perfectDive = perfect->As<float>();
    if (trigger.tag == "QTE" && !trigger.perfectDive) node.Fail("the dive window needs its \"perfectDive\" point");
    return trigger;
}

SceneryChoice ReadScenery(const DataNode& node) {
    node.AllowOnly({"towerSpacing", "treeSpacing", "towerHeight", "towerColors", "windowColors", "treeColors"});
    SceneryChoice scenery;
    scenery.towerSpacing = node.Get("towerSpacing", scenery.towerSpacing);
    scenery.treeSpacing = node.Get("treeSpacing", scenery.treeSpacing);
    scenery.towerHeight = node.Get("towerHeight", scenery.towerHeight);
    scenery.towerColors = node["towerColors"].As<std::vector<Color>>();
    scenery.windowColors = node["windowColors"].As<std::vector<Color>>();
    scenery.treeColors = node["treeColors"].As<std::vector<Color>>();
    if (scenery.towerSpacing < 4 || scenery.treeSpacing < 2)
        node.Fail("scenery this dense would cost too much to draw");
    for (const char* list : {"towerColors", "windowColors", "treeColors"}) {
        if (node[list].Elements().empty()) node[list].Fail("at least one colour");
    }
    return scenery;
}

void ReadEnvironment(const DataNode& node, CourseDescription& course) {
    node.AllowOnly({"ambientSky", "ambientGround", "skyTop", "skyHorizon", "skyBottom", "fogStart", "fogEnd", "sun",
                    "sunColor", "sunIntensity"});
    Environment& air = course.environment;
    air.ambientSky = node.Get("ambientSky", air.ambientSky);
    air.ambientGround = node.Get("ambientGround", air.ambientGround);
    air.skyTop = node.Get("skyTop", air.skyTop);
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
                    "air", "behaviour"});
    CourseDescription course;
    course.world = file["world"].As<std::string>();
    course.seed = unsigned(file.Get("seed", 1));
    course.startSlope = file.Get("startSlope", 0.0f);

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
    if (course.finishDistance <= 0 || course.finishDistance + 100 > course.landingLength) {
        landing.Fail("the final ground reaches at least 100 m past the finish");
    }

    course.scenery = ReadScenery(file["scenery"]);
    ReadEnvironment(file["air"], course);
    if (const auto behaviour = file.Find("behaviour")) course.behaviour = DataNode::Load(behaviour->As<std::string>());
    return course;
}

}  // namespace Pelmora
