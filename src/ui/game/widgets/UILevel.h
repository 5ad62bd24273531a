#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/levels/LevelTable.h"

namespace Pelmora {

class Button;
class Gradient;
class Image;
class Text;

// A level's card in the world list: its cover, its name, how far the player has come with it and the best jump made
// on it. Tapping an open level other than the selected one plays it.
class UILevel : public Component {
public:
    static constexpr float toastSeconds = 0.75f;

    Ref<Text> textLevel, textCompleted, textBestJumpDistance, textComingSoon, textButtonLevelAction;
    Ref<Image> imageCoverFrame, imageCoverLevel, imageCoverLevelPlaceholder;
    Ref<Gradient> gradientImageCoverLevelPlaceholder;
    Ref<Button> buttonLevelAction;
    Ref<Image> imageButtonLevelActionDisabled, imageButtonLevelActionEnabled, imageButtonLevelActionIconLock;
    Ref<Image> pImageIndicatorCurrentLevel;

    int idLevel = 0;
    LevelState levelStateLevel = LevelState::Locked;
    bool isCurrentLevel = false;

    void Bind(Fields& fields) override;

    // `coverTint` colours the cover when there is no picture for it.
    void Setup(const Level& level, int idWorld, Color coverTint);
    void SetLevel(LevelState state);
    void SetBestJumpDistance();
    void LevelAction();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetCover(int idWorld, Color coverTint);

    Color textLevelColor, coverFrameColor;  // as laid out, for levels not finished
};

}  // namespace Pelmora
