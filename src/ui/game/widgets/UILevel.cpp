/*
 * Fills a level card from the level table and the saved records, and handles the tap on its
 * button. Setup stores the level's id and state, then sets the cover, the state's look, the best
 * jump and the indicator of the selected level. LevelAction later uses the stored id and state to
 * show a message or to select the level and open the game screen. Card animations are stopped on
 * disable and at the start of each Setup.
 */
#include "ui/game/widgets/UILevel.h"

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/Text.h"
#include "game/run/DistanceCounter.h"
#include "game/run/GameManager.h"
#include "game/settings/ProjectConstants.h"
#include "game/settings/SaveDataManager.h"
#include "ui/game/ScriptLocalization.h"
#include "ui/game/widgets/SelectionCardTweens.h"
#include "ui/game/widgets/UIAtlasMain.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/PanelsManager.h"
#include "ui/toolkit/UINotificationController.h"

namespace Pelmora {
namespace {

using namespace ProjectConstants;
using TamblinUi::Panels;
using TamblinUi::PanelsManager;

// The last four worlds show the first four's covers again.
constexpr int worldsWithCovers = 4;
constexpr int levelsPerWorld = 4;

// Without a notification controller the message is dropped.
void Toast(const std::string& message) {
    if (Panels::notificationController)
        Panels::notificationController->ShowNotificationMsg(message, UILevel::toastSeconds);
}

}  // namespace

void UILevel::Bind(Fields& fields) {
    PELMORA_BIND(fields, textLevel, textCompleted, textBestJumpDistance, textComingSoon, textButtonLevelAction,
                 imageCoverFrame, imageCoverLevel, imageCoverLevelPlaceholder, buttonLevelAction,
                 imageButtonLevelActionDisabled, imageButtonLevelActionEnabled, imageButtonLevelActionIconLock,
                 pImageIndicatorCurrentLevel);
    PELMORA_BIND_OPTIONAL(fields, gradientImageCoverLevelPlaceholder);
}

// Read before SetLevel can paint a finished level gold; otherwise gold would be kept as the normal
// colour.
void UILevel::OnCreate() {
    textLevelColor = textLevel->color;
    coverFrameColor = imageCoverFrame->color;
}

void UILevel::OnEnable() {
    Listen(buttonLevelAction->onClick, &UILevel::LevelAction);
}

void UILevel::OnDisable() {
    SelectionCardTweens::KillCardTweens(*this);
}

// The id is stored first because the cover, the best jump and the current-level test all read it.
// Old tweens are killed before SetLevel and ShowIndicator start new ones, so a card set up again
// carries no animation over from its previous level.
void UILevel::Setup(const Level& level, int idWorld, Color coverTint) {
    levelStateLevel = level.CurrentLevelState;
    idLevel = level.id;
    SelectionCardTweens::KillCardTweens(*this);
    SelectionCardTweens::ResetIndicator(*pImageIndicatorCurrentLevel);
    isCurrentLevel = GameManager::instance && idLevel == GameManager::instance->currentSelectedLevel;
    textLevel->SetText(Format("{} {}", ScriptLocalization::Generic::Level_long(), idLevel));
    SetCover(idWorld, coverTint);
    SetLevel(levelStateLevel);
    SetBestJumpDistance();
    if (isCurrentLevel) SelectionCardTweens::ShowIndicator(*pImageIndicatorCurrentLevel, *this);
}

void UILevel::SetCover(int idWorld, Color coverTint) {
    // World ids count from 0, so worlds 4 and up are repeats. Both ids are shifted back, the level
    // by 4 * 4 = 16: world 5 with level 22 looks up "world1_level6".
    const bool repeated = idWorld >= worldsWithCovers;
    const int world = repeated ? idWorld - worldsWithCovers : idWorld;
    const int level = repeated ? idLevel - worldsWithCovers * levelsPerWorld : idLevel;
    SharedSprite cover;
    if (UIAtlasMain::instance)
        cover = UIAtlasMain::Find(UIAtlasMain::instance->atlasUiLevelCovers, Format("world{}_level{}", world, level));
    // Without a picture of the level, the picture of its world's skyline.
    if (!cover) cover = Runtime::Get<InterfaceSystem>().Resources().FindSprite(Format("ui/covers/world{}.svg", world));
    imageCoverLevel->sprite = cover;
    // White leaves the picture's own colours unchanged; the tint is used only when both lookups
    // found nothing.
    imageCoverLevel->color = cover ? Colors::white : coverTint;
}

// Sets each part for every state, so a card can go from one state to another without leftovers.
// Unlocked and Finished share the enabled button, Locked shows the disabled one with the lock and
// no caption, and ComingSoon hides the button and swaps the cover for the placeholder.
void UILevel::SetLevel(LevelState state) {
    const bool locked = state == LevelState::Locked;
    const bool finished = state == LevelState::Finished;
    const bool comingSoon = state == LevelState::ComingSoon;
    imageButtonLevelActionDisabled->SetObjectActive(locked);
    imageButtonLevelActionEnabled->SetObjectActive(!locked);
    imageButtonLevelActionIconLock->SetObjectActive(locked);
    textButtonLevelAction->SetObjectActive(!locked && !comingSoon);
    textCompleted->SetObjectActive(finished);
    textLevel->color = finished ? colorGold : textLevelColor;
    imageCoverFrame->color = finished ? colorGold : coverFrameColor;
    buttonLevelAction->SetObjectActive(!comingSoon);
    textComingSoon->SetObjectActive(comingSoon);
    imageCoverLevel->SetObjectActive(!comingSoon);
    imageCoverLevelPlaceholder->SetObjectActive(comingSoon);
    if (comingSoon && gradientImageCoverLevelPlaceholder)
        SelectionCardTweens::StartGradientLoop(*gradientImageCoverLevelPlaceholder, *this);
}

void UILevel::SetBestJumpDistance() {
    // The key is ppBestJump followed by the level id, the same key the finish banner reads. A
    // value of 0 means no record, and the text is hidden.
    const float bestJump = SaveDataManager::GetFloat(ppBestJump + std::to_string(idLevel), 0);
    const bool shown = bestJump > 0 && DistanceCounter::instance;
    textBestJumpDistance->SetObjectActive(shown);
    // Converted on the card's own level, so that a record reads the same whichever level is selected.
    if (shown) textBestJumpDistance->SetText(DistanceCounter::instance->GetJumpDistanceInMetersOnly(bestJump, idLevel));
}

void UILevel::LevelAction() {
    PanelsManager& navigator = PanelsManager::Instance();
    // Taps are ignored while the navigator is in its tweening state, so no second screen change
    // starts from here.
    if (navigator.currentViewType == TamblinUi::ViewType::Tweening || !GameManager::instance) return;
    // Asks the game for the selected level instead of using isCurrentLevel, which holds only what
    // was true at the last Setup.
    if (idLevel == GameManager::instance->currentSelectedLevel) {
        Toast(ScriptLocalization::Notifications_In_Game::Level_already_selected());
        return;
    }
    switch (levelStateLevel) {
        case LevelState::Locked: Toast(ScriptLocalization::Notifications_In_Game::Level_locked()); return;
        case LevelState::Unlocked:
        case LevelState::Finished:
            // The level is changed before the game screen is requested, so the new selection is
            // already in place for it.
            GameManager::instance->ChangeLevelForSelected(idLevel);
            navigator.ChangeScreen(TamblinUi::Screen::Game);
            return;
        // SetLevel hides the button in this state, so there is nothing to do.
        case LevelState::ComingSoon: return;
    }
}

}  // namespace Pelmora
