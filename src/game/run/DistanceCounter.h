#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class SceneObject;
class TextMesh;

// Measures the player's car in metres. The course from the level's jump-start point to its finish counts as
// 50 S + 50 metres in level S, and a jump is its share of that course.
class DistanceCounter : public Component {
public:
    // The first one created; later ones switch themselves off.
    static inline Ref<DistanceCounter> instance;

    Ref<SceneObject> movableObject;       // the measured car
    float distanceToReachInMeters = 100;  // m of the course in this level
    float endZ = 171.66f;                 // the finish point's z
    float startZJump = 0;                 // the jump-start point's z
    bool waitForSetup = false;            // measure only after Setup
    bool isSetupDone = false;
    float startZ = -5.189f;      // where the car started
    Ref<TextMesh> textDistance;  // optional

    // The metres of the course of `level`.
    static float CourseMeters(int level) { return 50.0f * level + 50; }
    // "0m" for a negative distance, else the distance with one decimal and "m".
    static std::string MetresText(float metres);

    void Setup(SceneObject& car);
    float GetDistancePercentage() const;
    // The jump share s of the car: 0 without one; negative before the jump start, above 1 beyond the finish.
    float GetJumpDistancePercentage() const;
    float GetJumpDistancePercentage(float z) const;
    std::string GetDistanceInMeters() const;
    std::string GetJumpDistanceInMetersOnly() const;
    std::string GetJumpDistanceInMetersOnly(float z, int level) const;

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    float CarZ() const;
};

}  // namespace Pelmora
