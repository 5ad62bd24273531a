/*
 * Places the record line of the selected level and keeps its label floating. Records are landing z
 * values in the save data, one per level, and are turned into metres only for the label. Enable is
 * the entry point: it clears the old state and then either hides the line or places and animates
 * it.
 */
#include "game/run/BestJumpController.h"

#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/run/DistanceCounter.h"
#include "game/run/GameManager.h"
#include "game/settings/ProjectConstants.h"
#include "game/settings/SaveDataManager.h"

namespace Pelmora {
namespace {

// The label floats up and down above the line; heights in m above it, times in s.
constexpr float labelLow = 0.2f;
constexpr float labelHigh = 1.8f;

std::string BestJumpKey(int level) {
    return ProjectConstants::ppBestJump + std::to_string(level);
}

// Without a game manager level 1 is assumed.
int SelectedLevel() {
    return GameManager::instance ? GameManager::instance->currentSelectedLevel : 1;
}

}  // namespace

float BestJumpController::StoredBestJump(int level) {
    return SaveDataManager::GetFloat(BestJumpKey(level), 0);
}

void BestJumpController::StoreBestJump(int level, float z) {
    SaveDataManager::SetFloat(BestJumpKey(level), z);
}

void BestJumpController::Bind(Fields& fields) {
    PELMORA_BIND(fields, containerBestJumpLine, tTextBestJump, modularTextDistance);
    PELMORA_BIND_OPTIONAL(fields, psFireworksL, psFireworksR);
}

void BestJumpController::Enable() {
    const int level = SelectedLevel();
    const float best = StoredBestJump(level);
    isSetNewBestJumpRecord = false;
    // The old loop must end before the label is put back, or two loops would move the same label.
    // It also ends when there is no record to show.
    Tweens::Kill(ProjectConstants::tweenBestJump);
    // A missing record reads as 0, so only a positive z counts as one.
    if (best <= 0) {
        Disable();
        return;
    }
    Transform& transform = GetTransform();
    const Vec3 at = transform.Position();
    // The record is itself a world z, so it is used directly and only x and y are kept.
    transform.SetPosition({at.x, at.y, best});
    const Vec3 label = tTextBestJump->LocalPosition();
    tTextBestJump->SetLocalPosition({label.x, labelLow, label.z});
    if (DistanceCounter::instance) {
        modularTextDistance->text = DistanceCounter::instance->GetJumpDistanceInMetersOnly(best, level);
    }
    containerBestJumpLine->SetActive(true);
    TweenText();
}

void BestJumpController::Disable() {
    containerBestJumpLine->SetActive(false);
}

void BestJumpController::TweenText() {
    Transform& label = *tTextBestJump;
    // One cycle takes 0.2 + 1 + 0.05 + 0.8 = 2.05 s and ends at the low height where the next
    // begins, so the restart shows no jump.
    Tweens::NewSequence(this)
        .SetId(ProjectConstants::tweenBestJump)
        .AppendInterval(0.2f)
        .Append(Tweens::MoveLocalY(label, labelHigh, 1).SetEase(Ease::OutBack))
        .AppendInterval(0.05f)
        .Append(Tweens::MoveLocalY(label, labelLow, 0.8f).SetEase(Ease::OutBack))
        .SetLoops(-1, LoopType::Restart);
}

// Only celebrates and sets the flag; saving the record is left to StoreBestJump.
void BestJumpController::NewBestJumpSet() {
    if (psFireworksL) psFireworksL->Play();
    if (psFireworksR) psFireworksR->Play();
    isSetNewBestJumpRecord = true;
}

}  // namespace Pelmora
