/*
 * On enabling, the controller either builds the scroll list from GameManager's worlds or, once
 * isPopulated is set, refills the widgets it already made. Building appends to worldSeparators and
 * levels in the order of the data, and RefreshData relies on that order to find each widget again.
 * Both paths colour a world through LookOf and end in SetScroll, which needs the cards filled
 * first because it asks them which level is current.
 */
#include "ui/game/widgets/UILevelSelectController.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/run/GameManager.h"
#include "ui/game/widgets/ScrollList.h"
#include "ui/game/widgets/UILevel.h"
#include "ui/toolkit/Extensions.h"

namespace Pelmora {
namespace {

constexpr int kindsOfWorld = 4;
constexpr int worldsWithLooks = 7;

}  // namespace

void UILevelSelectController::Bind(Fields& fields) {
    PELMORA_BIND(fields, goTemplateWorldSeparator, goTemplateLevel, scrollLevels, rtScrollLevelsViewport, rtContent);
    PELMORA_BIND_OPTIONAL(fields, gradientLeftWorldCity, gradientRightWorldCity, gradientLeftWorldNightCity,
                          gradientRightWorldNightCity, gradientLeftWorldDocks, gradientRightWorldDocks,
                          gradientLeftWorldBridge, gradientRightWorldBridge, gradientLeftWorldUndefined,
                          gradientRightWorldUndefined, colorAccentWorldCity, colorAccentWorldNightCity,
                          colorAccentWorldDocks, colorAccentWorldBridge, colorAccentWorldUndefined);
}

// The range is tested before the remainder because in C++ -1 % 4 is -1, which would land in the
// default case and give Docks. World 6 gives 6 % 4 = 2, Night City; world 7 is already out of
// range and gets the Undefined colours.
WorldLook UILevelSelectController::LookOf(int idWorld) const {
    if (idWorld < 0 || idWorld >= worldsWithLooks)
        return {gradientLeftWorldUndefined, gradientRightWorldUndefined, colorAccentWorldUndefined};
    switch (idWorld % kindsOfWorld) {
        case 0: return {gradientLeftWorldCity, gradientRightWorldCity, colorAccentWorldCity};
        case 1: return {gradientLeftWorldBridge, gradientRightWorldBridge, colorAccentWorldBridge};
        case 2: return {gradientLeftWorldNightCity, gradientRightWorldNightCity, colorAccentWorldNightCity};
        default: return {gradientLeftWorldDocks, gradientRightWorldDocks, colorAccentWorldDocks};
    }
}

void UILevelSelectController::TryToPopulateScroll() {
    if (isPopulated) {
        RefreshData();
        return;
    }
    // Leaving here keeps isPopulated false, so the next enabling tries to build again.
    if (!GameManager::instance) return;
    ScrollList list(*rtContent);
    for (const World& world : GameManager::instance->worlds) {
        const WorldLook look = LookOf(world.id);
        SceneObject& header = list.Append(goTemplateWorldSeparator,
                                          Format("Container - World - Separator - {}", world.id), offsetWorldSeparator);
        UIWorldSeparator& separator = *header.Find<UIWorldSeparator>();
        separator.Setup(world, look);
        worldSeparators.emplace_back(&separator);
        for (const Level& level : world.levelsData) {
            // The last level of a world takes the wider gap of 30 instead of 15, which sets it
            // apart from the next world's header.
            SceneObject& row = list.Append(goTemplateLevel, Format("Container - Level - {}", level.id),
                                           level.lastInWorld ? offsetWorldSeparator : offsetLevel);
            UILevel& card = *row.Find<UILevel>();
            card.Setup(level, world.id, look.colorAccent);
            levels.emplace_back(&card);
        }
    }
    isPopulated = true;
    SetScroll();
}

// Refills existing widgets and creates none, so a world past the end of worldSeparators is
// skipped. It reads GameManager::instance without a test, so the manager must exist when this is
// called.
void UILevelSelectController::RefreshData() {
    const std::vector<World>& worlds = GameManager::instance->worlds;
    for (std::size_t w = 0; w < worlds.size() && w < worldSeparators.size(); ++w) {
        const WorldLook look = LookOf(worlds[w].id);
        worldSeparators[w]->Setup(worlds[w], look);
        for (const Level& level : worlds[w].levelsData) {
            // Level ids count on across worlds from 1: id 5 is card 4 whichever world holds it. An
            // id of 0 turns into a huge unsigned index and fails the bounds test below.
            const std::size_t index = std::size_t(level.id - 1);
            if (index < levels.size()) levels[index]->Setup(level, worlds[w].id, look.colorAccent);
        }
    }
    SetScroll();
}

UILevel* UILevelSelectController::GetCurrentlySelectedLevel() const {
    for (const Ref<UILevel>& card : levels)
        if (card && card->isCurrentLevel) return card.Get();
    return nullptr;
}

// With no current level the scroll position stays as it is.
void UILevelSelectController::SetScroll() {
    if (UILevel* current = GetCurrentlySelectedLevel())
        TamblinUi::Extensions::CenterScrollOnItem(*scrollLevels, *rtScrollLevelsViewport, current->Object().GetRect());
}

}  // namespace Pelmora
