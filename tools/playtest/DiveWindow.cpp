/*
 * Keeps a flag that the game manager's start and finish events switch, and while it is set reads
 * the fill from the first hold ring found, or from the manager when that ring is absent or
 * inactive.
 */
#include "playtest/DiveWindow.h"

#include "engine/scene/Scenes.h"
#include "game/run/GameManager.h"
#include "game/run/HoldIndicatorController.h"

namespace Pelmora::Playtest {

namespace {

HoldIndicatorController* Ring() {
    for (SceneObject* root : Scenes::Roots()) {
        if (const auto rings = root->FindAllInChildren<HoldIndicatorController>(); !rings.empty()) return rings.front();
    }
    return nullptr;
}

}  // namespace

DiveWindow::DiveWindow() {
    GameManager* game = GameManager::instance.Get();
    // Without a manager at this moment nothing is subscribed, so the flag stays false and Fill
    // gives nothing.
    if (!game) return;
    opened = game->qteStart.Subscribe([this] { open = true; });
    graded = game->qteFinish.Subscribe([this](QteResult) { open = false; });
}

DiveWindow::~DiveWindow() {
    // Both handlers capture this, so they must not outlive it.
    opened.Cancel();
    graded.Cancel();
}

std::optional<float> DiveWindow::Fill() const {
    const GameManager* game = GameManager::instance.Get();
    if (!open || !game) return std::nullopt;
    // The ring shows the fill where there is one; a game that hides it still measures the window.
    if (const HoldIndicatorController* ring = Ring(); ring && ring->Object().IsActiveInHierarchy()) {
        return ring->IndicatorFill();
    }
    return game->qteProgress;
}

}  // namespace Pelmora::Playtest
