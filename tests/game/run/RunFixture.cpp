/*
 * Builds a jump course and a car out of plain colliders and drives whole runs on them.
 * RegisterCourse computes one height profile and registers scenes and a car template that build
 * from it. CreateGame then makes the manager that loads such a scene and creates the cars.
 * DriveRun plays the finger of a player frame by frame and gathers the outcome from the game's
 * events and stored values. They have to be called in that order, with some frames after
 * CreateGame for the level to load.
 */
#include "RunFixture.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/levels/LevelManager.h"
#include "game/levels/QTETrigger.h"
#include "game/run/DistanceCounter.h"
#include "game/run/PlaceCounter.h"
#include "game/settings/SaveDataManager.h"
#include "game/vehicle/WheelVehicle.h"

namespace Pelmora::RunFixture {
namespace {

constexpr float halfWidth = 10;      // m
constexpr float lipDrop = 7.7f;      // m
constexpr float volumeHeight = 800;  // m: as tall as any flight
constexpr float laneX[] = {-4.5f, -1.5f, 1.5f, 4.5f};

// A stretch begins at the slope the one before it ended with. Equal slopes in a row therefore make
// a straight: {8, -18} bends down and {30, -18} goes on at 18°.
struct Stretch {
    float length;    // m along the surface
    float endSlope;  // degrees
};
// Flat, down at 18°, a crest to +3°, down at 32°, a crest to +8° with the dive window, down at 34°, and a curve up to
// the lip at +18°.
constexpr Stretch stretches[] = {{24, 0},   {8, -18}, {30, -18}, {20, 3},    {15, -32},
                                 {90, -32}, {25, 8},  {15, -34}, {150, -34}, {60, 18}};
// These two are positions in `stretches`, the {25, 8} crest and the {60, 18} curve. They have to
// move along when a row is added or removed before them.
constexpr std::size_t diveWindowStretch = 6;
constexpr std::size_t lastCurveStretch = 9;

struct Profile {
    std::vector<Vec2> points;  // (z, y)
    CourseMarks marks;
    float lipY = 0;
    // Finds the first point at or beyond z and interpolates from the one before it, which needs
    // the points in rising z. Beyond the last point the height of the lip holds.
    float SurfaceAt(float z) const {
        for (std::size_t index = 1; index < points.size(); ++index) {
            if (points[index].x >= z) {
                const Vec2 a = points[index - 1], b = points[index];
                return a.y + (b.y - a.y) * InverseLerp(a.x, b.x, z);
            }
        }
        return points.back().y;
    }
};

Profile MakeProfile() {
    Profile profile;
    // The road begins 30 m behind the start places at z = 0 and is flat up to them.
    Vec2 at{-30, 0};
    profile.points.push_back(at);
    at.x = 0;
    profile.points.push_back(at);
    float slope = 0;
    for (std::size_t index = 0; index < std::size(stretches); ++index) {
        // Both marks are read before the stretch adds its points, so they lie where it begins.
        if (index == diveWindowStretch) profile.marks.diveWindowZ = at.x;
        if (index == lastCurveStretch) profile.marks.disableDiveZ = at.x;
        const Stretch& stretch = stretches[index];
        // Cuts the stretch into pieces of at most 1 m.
        const int pieces = int(std::ceil(stretch.length));
        const float startSlope = slope;
        for (int piece = 1; piece <= pieces; ++piece) {
            // A piece takes the slope at its middle. On {8, -18}, starting from 0°, the first of
            // eight pieces has -18 * 0.5 / 8 = -1.125° and the last -16.875°.
            const float middle = Lerp(startSlope, stretch.endSlope, (piece - 0.5f) / pieces);
            at += Vec2(std::cos(Radians(middle)), std::sin(Radians(middle))) * (stretch.length / pieces);
            profile.points.push_back(at);
        }
        slope = stretch.endSlope;
    }
    // The crest is 25 m long, so this point lies beyond its end, on the way down.
    profile.marks.perfectDiveZ = profile.marks.diveWindowZ + 30;
    profile.marks.lipZ = at.x;
    profile.marks.finishZ = at.x + 150;
    profile.lipY = at.y;
    return profile;
}

SceneObject& Place(const std::string& name, Vec3 position, SceneObject* parent = nullptr) {
    SceneObject& object = SceneObject::Create(name, parent);
    object.GetTransform().SetPosition(position);
    return object;
}

// A trigger volume across the course, from `z` on for `length` m.
SceneObject& Volume(const std::string& tag, float z, float length = 2) {
    // The box is centred on its object, so half the length is added to make it begin at `z`.
    // Centred at height 0, it reaches 400 m up and down, which covers the road far below the start
    // as well.
    SceneObject& object = Place(tag, {0, 0, z + length / 2});
    object.tag = tag;
    auto& box = object.Add<BoxCollider>();
    box.SetTrigger(true);
    box.SetSize({2 * halfWidth, volumeHeight, length});
    return object;
}

void BuildCourse(const Profile& profile) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Course";
    // Point i becomes vertex 2i on the left edge and 2i + 1 on the right.
    for (const Vec2& point : profile.points) {
        mesh->positions.push_back({-halfWidth, point.y, point.x});
        mesh->positions.push_back({halfWidth, point.y, point.x});
    }
    for (std::uint32_t index = 0; index + 1 < profile.points.size(); ++index) {
        const std::uint32_t left = 2 * index;
        // Two triangles for each pair of neighbouring points, 0 2 1 and 1 2 3 for the first. Both
        // wind the same way, so that the whole road faces up.
        mesh->indices.insert(mesh->indices.end(), {left, left + 2, left + 1, left + 1, left + 2, left + 3});
    }
    SceneObject& road = SceneObject::Create("Road");
    road.layer = Layer::Ground;
    road.Add<MeshCollider>().SetMesh(mesh);

    const CourseMarks& marks = profile.marks;
    // The box is 1 m thick and its centre half a metre lower, which puts its top exactly lipDrop
    // below the lip. Centred 500 m on with a length of 1000, it starts right under the lip.
    SceneObject& ground = Place("Final Ground", {0, profile.lipY - lipDrop - 0.5f, marks.lipZ + 500});
    ground.tag = "FinalGround";
    ground.layer = Layer::Ground;
    ground.Add<BoxCollider>().SetSize({2 * halfWidth, 1, 1000});

    SceneObject& window = Volume("QTE", marks.diveWindowZ);
    SceneObject& perfect = Place("Perfect Dive Point", {0, 0, marks.perfectDiveZ});
    window.Add<QTETrigger>().perfectDivePoint = perfect.GetTransform();
    Volume("DisableDive", marks.disableDiveZ);
    // Starts 1 m before the lip and is 2 m long, so it spans the edge. DriveRun works out the same
    // start for itself, and the two have to agree.
    Volume("FinalJump", marks.lipZ - 1);
    Volume("FailJump", -30, 1);  // behind the start: nothing reaches it unless it rolls back

    SceneObject& level = SceneObject::Create("Level");
    auto& manager = level.Add<LevelManager>();
    for (const float x : laneX) {
        manager.places.push_back(Place("Start Place", {x, profile.SurfaceAt(0) + 0.72f, 0}).GetTransform());
    }
    manager.finishPointTransform = Place("Finish Point", {0, 0, marks.finishZ}).GetTransform();
    manager.jumpStartPointTransform = Place("Jump Start Point", {0, 0, marks.lipZ}).GetTransform();
}

SceneObject& BuildCar(SceneObject* parent) {
    constexpr float halfTrack = 0.8f, halfBase = 1.35f, wheelHeight = -0.2f;
    SceneObject& root = SceneObject::Create("Car", parent);
    root.layer = Layer::Actor;
    SceneObject& shell = SceneObject::Create("Shell", &root);
    auto& box = shell.Add<BoxCollider>();
    box.SetSize({1.8f, 0.7f, 4});
    box.SetMaterial({.friction = 0, .bounciness = 0});
    for (const Vec3& place : {Vec3(-halfTrack, wheelHeight, halfBase), Vec3(halfTrack, wheelHeight, halfBase),
                              Vec3(-halfTrack, wheelHeight, -halfBase), Vec3(halfTrack, wheelHeight, -halfBase)}) {
        SceneObject& holder = SceneObject::Create("Wheel", &root);
        holder.GetTransform().SetLocalPosition(place);
        auto& wheel = holder.Add<WheelCollider>();
        wheel.radius = 0.4f;
        wheel.suspensionDistance = 0.3f;
        wheel.suspensionSpring = {.spring = 70000, .damper = 4000, .targetPosition = 0.5f};
        wheel.forwardFriction.stiffness = wheel.sidewaysFriction.stiffness = 1.2f;
    }
    auto& body = root.Add<Rigidbody>();
    body.SetMass(1200);
    body.SetDrag(0.08f);
    body.SetAngularDrag(0.05f);
    body.SetCenterOfMass({0, -0.2f, 0});
    // Leaves the car free to move along z and in height and to pitch. It can neither leave its
    // lane nor turn or roll over sideways.
    body.SetConstraints(BodyConstraints::FreezePositionX | BodyConstraints::FreezeRotationY |
                        BodyConstraints::FreezeRotationZ);
    root.Add<VehicleBehaviour::WheelVehicle>();
    return root;
}

}  // namespace

CourseMarks RegisterCourse() {
    // The registered functions share the profile and keep it alive after this one returns. Every
    // load builds new objects from it, so the returned marks fit each of the scenes.
    const auto profile = std::make_shared<const Profile>(MakeProfile());
    for (const char* name : {"Level1", "Level2", "Level3", "Level4", "Level5", "BonusWorld1", "BonusWorld2"}) {
        Scenes::Register(name, [profile] { BuildCourse(*profile); });
    }
    Template::Register("TestCar", [](SceneObject* parent) -> SceneObject& { return BuildCar(parent); });
    return profile->marks;
}

GameManager& CreateGame(bool onePlayer) {
    const Construction construction;
    SceneObject& ui = SceneObject::Create("Game Manager");
    ui.Add<DistanceCounter>();
    auto& place = ui.Add<PlaceCounter>();
    auto& game = ui.Add<GameManager>();
    game.cars.assign(5, Template("TestCar"));
    game.onePlayer = onePlayer;
    game.placeCounter = place;
    return game;
}

// The level must be loaded already, since its LevelManager is read before the first frame runs
// here.
RunResult DriveRun(Runtime& runtime, GameManager& game, const Driver& driver, int framesPerSecond, float limitSeconds) {
    RunResult result;
    Subscription graded = game.qteFinish.Subscribe([&result](QteResult grade) {
        result.grade = grade;
        result.graded = true;
    });
    Subscription finished = game.onGameFinish.Subscribe([&result] { result.finished = true; });
    bool inWindow = false;
    Subscription window = game.qteStart.Subscribe([&inWindow] { inWindow = true; });
    const auto frame = [&] { runtime.RunFrame(1.0 / framesPerSecond); };
    const auto frames = [&](float seconds) {
        // A fraction of a frame is dropped; 3.1 s at 60 frames per second make 186 frames.
        for (int count = 0; count < int(seconds * framesPerSecond); ++count) frame();
    };

    const float finalJumpZ = LevelManager::instance->jumpStartPointTransform->Position().z - 1;
    game.PrepareLevel();
    frames(3.1f);  // the roll-in and the countdown
    game.StartGame();
    const double start = Time::Now();
    const Vec2 finger{270, 480};
    // The finger is down from the start, so a driver with the default settings holds it until the
    // run is over.
    InputFeed::PointerDown(finger);
    constexpr float tapLead = 0.1f;  // of the window: the finger lifts this much before it presses again
    bool released = false, pressedAgain = false;
    // The limit counts game time. A run that reaches it returns with `finished` still false.
    while (!result.finished && Time::Now() - start < limitSeconds) {
        frame();
        if (!game.playerTransform) continue;
        // Stands before the checks of the window, so that it also works for a driver who never
        // presses in it.
        if (driver.releaseInFinalFlight && !released && game.playerTransform->Position().z > finalJumpZ) {
            InputFeed::PointerUp(finger);
            released = true;
        }
        if (driver.pressAtWindowShare < 0) continue;
        // Until qteStart has been raised, the progress says nothing about this run's window.
        if (!inWindow) continue;
        // For a share of 0.5 the finger lifts at 0.4 and presses again at 0.5. Through the else
        // the two never fall into one frame: if the progress leaps past both, the press follows a
        // frame later. A share below 0.1 lifts in the first frame of the window.
        if (!released && game.qteProgress >= driver.pressAtWindowShare - tapLead) {
            InputFeed::PointerUp(finger);
            released = true;
        } else if (released && !pressedAgain && game.qteProgress >= driver.pressAtWindowShare) {
            InputFeed::PointerDown(finger);
            pressedAgain = true;
        }
    }
    InputFeed::PointerUp(finger);
    result.seconds = float(Time::Now() - start);
    result.landingZ = SaveDataManager::GetFloat("ppLastJump", 0);
    // 0 is what the read gives when no jump is stored, so it stands for a run without a landing.
    result.landed = result.landingZ != 0;
    result.place = game.placeCounter ? game.placeCounter->placeDisplay : 0;
    // The handlers refer to locals of this function, so they have to be cancelled before it
    // returns.
    graded.Cancel();
    finished.Cancel();
    window.Cancel();
    return result;
}

}  // namespace Pelmora::RunFixture
