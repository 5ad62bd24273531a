#include "scenes/course/CourseScene.h"

#include "engine/physics/Shapes.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/run/DistanceCounter.h"
#include "scenes/Behaviour.h"
#include "scenes/course/CourseProfile.h"
#include "scenes/course/DampingGround.h"
#include "scenes/course/GlassWalls.h"
#include "scenes/course/LandingField.h"
#include "scenes/course/RoadMesh.h"
#include "scenes/course/WorldLook.h"
#include "scenes/shapes/Finishes.h"
#include "ui/game/tutorial/TutorialTriggerStep.h"

namespace Pelmora {

namespace {

// Trigger volumes reach this far below and above the road where they stand, taller than any flight.
constexpr float triggerBelow = 60;   // m
constexpr float triggerAbove = 400;  // m
constexpr float triggerDepth = 4;    // m along z: a car at top speed cannot pass it between two steps
constexpr float triggerMargin = 20;  // m beyond the barriers on either side

constexpr float finalGroundThickness = 4;    // m
constexpr float finalGroundWidth = 300;      // m
constexpr float bestJumpLabelHeight = 2.2f;  // m above the final ground
constexpr float placeLift = 0.05f;           // m above the road, so that a car rolls in without touching it

// The camera before a run, behind and above the player's start place. It keeps this offset down the whole course, so it
// stands higher than the steepest slope (34 degrees) rises over the distance behind the car, or the road would cut it.
constexpr Vec3 cameraOffset{0, 7.5f, -9};  // m
constexpr float cameraPitch = 28;          // degrees down
constexpr float cameraFieldOfView = 55;    // degrees
constexpr float cameraFarClip = 1400;      // m

// The fly-by before a level's first run: from above the landing field back up the course to the start, in shares of
// the road's length, with the camera's offset from the road and the point it looks at, in metres.
struct FlybyStop {
    float share;
    Vec3 camera;  // from the road at that share
    Vec3 lookAt;  // from the road at that share
};
constexpr FlybyStop flybyStops[] = {
    {1.0f, {14, 32, 30}, {0, -8, 110}},
    {0.5f, {-8, 34, 0}, {0, 0, 60}},
    {0.12f, {4, 18, -6}, {0, 0, 40}},
};

// The player's start place, in the game's own counting.
constexpr int playerPlace = 2;

SceneObject& Point(const std::string& name, Vec3 position, SceneObject* parent = nullptr) {
    SceneObject& point = SceneObject::Create(name, parent);
    point.GetTransform().SetPosition(position);
    return point;
}

SceneObject& AddTrigger(const std::string& tag, Vec3 at, float width, SceneObject& parent) {
    SceneObject& volume = Point(tag, at, &parent);
    volume.tag = tag;
    auto& box = volume.Add<BoxCollider>();
    box.SetTrigger(true);
    box.SetSize({width, triggerBelow + triggerAbove, triggerDepth});
    box.SetCenter({0, (triggerAbove - triggerBelow) * 0.5f, 0});
    return volume;
}

void AddSun(const CourseDescription& course, SceneObject& scene) {
    SceneObject& sun = SceneObject::Create("Sun", &scene);
    sun.GetTransform().SetEuler(course.sunEuler);
    auto& light = sun.Add<Light>();
    light.color = course.sunColor;
    light.intensity = course.sunIntensity;
}

void AddCamera(Vec3 playerPlacePosition, SceneObject& scene) {
    SceneObject& object = Point("Main Camera", playerPlacePosition + cameraOffset, &scene);
    object.tag = "MainCamera";
    object.GetTransform().SetEuler({cameraPitch, 0, 0});
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = cameraFieldOfView;
    camera.farClip = cameraFarClip;
}

void AddFlyby(const CourseProfile& profile, SceneObject& scene) {
    SceneObject& flyby = SceneObject::Create("Flyby", &scene);
    Point("Flyby Look At", {0, 0, 0}, &flyby);
    int index = 0;
    for (const FlybyStop& stop : flybyStops) {
        const auto road = profile.At(profile.Lip().distance * stop.share);
        const Vec3 at{0, road.y, road.z};
        Point("Flyby Camera " + std::to_string(index), at + stop.camera, &flyby);
        Point("Flyby Look " + std::to_string(index), at + stop.lookAt, &flyby);
        ++index;
    }
}

}  // namespace

SceneObject& BuildCourse(int level, const std::string& resource) {
    const CourseDescription course = CourseDescription::Load(resource);
    const CourseProfile profile(course);
    const WorldLook& look = *FindWorldLook(course.world);
    Finishes finishes;
    const SharedMaterial& matte = finishes.For(Finish::Matte);
    Graphics::Instance().environment = course.environment;
    SceneObject& scene = SceneObject::Create("Level");
    AddSun(course, scene);

    // The parts that never move, which are merged for drawing at the end.
    SceneObject& root = SceneObject::Create("Course", &scene);
    const RoadMeshes road = BuildRoad(course, profile, look.road);
    for (const SharedMesh& piece : road.pieces) AddMeshObject("Road", root, piece, matte, true);
    SceneObject& roadGround = SceneObject::Create("Road ground", &root);
    roadGround.layer = Layer::Ground;
    roadGround.Add<MeshCollider>().SetMesh(road.ground);

    for (const SharedMesh& piece : look.buildScenery(course, profile)) {
        AddMeshObject(course.world, root, piece, matte, true);
    }

    // The final ground: flat and wide, from under the lip to far beyond the longest jump.
    const auto& lip = profile.Lip();
    const float finalY = lip.y - course.landingDrop;
    const float shownPerMetre = DistanceCounter::CourseMeters(level) / course.finishDistance;
    const LandingMeshes landing = BuildLandingField(course, profile, look.road, shownPerMetre);
    AddMeshObject("Landing field", root, landing.field, matte, true);
    AddMeshObject("Finish arch", root, landing.arch, matte, true);
    SceneObject& finalGround =
        Point("Final ground", {0, finalY - finalGroundThickness * 0.5f, lip.z + course.landingLength * 0.5f}, &root);
    finalGround.tag = "FinalGround";
    finalGround.layer = Layer::Ground;
    finalGround.Add<BoxCollider>().SetSize({finalGroundWidth, finalGroundThickness, course.landingLength + 8});
    finalGround.Add<DampingGround>();

    // The named points of a run.
    const float half = RoadHalfWidth(course);
    const auto start = profile.At(course.placesAt);
    SceneObject& places = SceneObject::Create("Places", &scene);
    for (int lane = 0; lane < course.lanes; ++lane) {
        const float x = -half + (float(lane) + 0.5f) * course.laneWidth;
        Point("Place" + std::to_string(lane), {x, start.y + placeLift, start.z}, &places);
    }
    Point("JumpStartPoint", {0, lip.y, lip.z}, &scene);
    Point("FinishPoint", {0, finalY, lip.z + course.finishDistance}, &scene);
    Point("FinishLine", {0, finalY, lip.z + course.finishDistance}, &scene);
    SceneObject::Create("LevelManager", &scene);

    // The trigger volumes, each named by its tag; the finish line has one of its own.
    SceneObject& triggers = SceneObject::Create("Triggers", &scene);
    const float triggerWidth = 2 * (half + triggerMargin);
    for (const TriggerPlacement& trigger : course.triggers) {
        const float distance = profile.MarkDistance(trigger.mark) + trigger.offset;
        const auto at = profile.At(distance);
        SceneObject& volume = AddTrigger(trigger.tag, {0, at.y, at.z}, triggerWidth, triggers);
        if (trigger.tag == "Tutorial") volume.Add<Tutorial::TutorialTriggerStep>().stepToExecute = trigger.step;
        if (trigger.perfectDive) {
            const auto perfect = profile.At(profile.MarkDistance(trigger.mark) + *trigger.perfectDive);
            Point("PerfectDivePoint", {0, perfect.y, perfect.z}, &scene);
        }
    }
    AddTrigger("Finish", {0, finalY, lip.z + course.finishDistance}, triggerWidth, triggers);

    // The barrier across the road before the start places, hinged at its right-hand end.
    const BarrierMeshes barrier = BuildStartBarrier(course);
    const auto barrierAt = profile.At(course.placesAt + 4);
    SceneObject& hinge = Point("StartBarrier", {half + 0.3f, barrierAt.y + 1.1f, barrierAt.z}, &scene);
    AddMeshObject("Barrier", hinge, barrier.pole, matte, false);
    AddMeshObject("Post", hinge, barrier.post, matte, true);

    SceneObject& bestJump = Point("BestJumpLine", {0, finalY, lip.z}, &scene);
    // The line and, floating above it, the place for its label, whose own height the game animates.
    SceneObject& line = AddMeshObject("Line", bestJump, BuildBestJumpLine(course), matte, false);
    SceneObject& label = Point("Label", {0, finalY + bestJumpLabelHeight, lip.z}, &line);
    Point("BestJumpText", label.GetTransform().Position(), &label);

    AddGlassWalls(course, profile, finishes, scene);

    const float playerX = -half + (float(playerPlace) + 0.5f) * course.laneWidth;
    AddCamera({playerX, start.y, start.z}, scene);
    AddFlyby(profile, scene);

    if (course.behaviour) ApplyBehaviour(scene, *course.behaviour);
    Graphics::Instance().CombineStatic(root);
    return scene;
}

}  // namespace Pelmora
