/*
 * Checks when the fail overlay appears and when it goes again. Build puts together a GameManager
 * and a screen whose GameResultState has its content, images and hiding time filled in by hand.
 * The tests run one frame, then cause a fail or press the developer key, and read the content's
 * own active flag.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/run/GameManager.h"
#include "game/run/GameResultState.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

class FailOverlayTest : public EngineTest {
protected:
    void Build() {
        // An empty scene is enough, but the name has to exist: a first start loads level 1.
        Scenes::Register("Level1", [] {});
        const Construction construction;
        game = &SceneObject::Create("Game Manager").Add<GameManager>();
        SceneObject& screen = SceneObject::CreateRect("Screen");
        screen.Add<Canvas>();
        SceneObject& content = SceneObject::CreateRect("Content", &screen);
        overlay = &screen.Add<GameResultState>();
        overlay->goContent = content;
        overlay->cgContent = content.Add<CanvasGroup>();
        overlay->pImageBackground = SceneObject::CreateRect("Background", &content).Add<Image>();
        overlay->imageStateFailThumbsDown = SceneObject::CreateRect("Thumbs Down", &content).Add<Image>();
        overlay->imageStateFailText = SceneObject::CreateRect("Caption", &content).Add<Image>();
        overlay->durationToHide = 1;
    }

    bool Shows() const { return overlay->goContent->IsActiveSelf(); }

    GameManager* game = nullptr;
    GameResultState* overlay = nullptr;
};

TEST_F(FailOverlayTest, AFailShowsTheOverlayUntilItFades) {
    Build();
    RunFrames(1);
    EXPECT_FALSE(Shows());
    game->GameFail();
    EXPECT_TRUE(Shows());
    // With durationToHide at 1 the overlay stays 0.5 + 1 = 1.5 s. The checks fall on both sides of
    // that, at 1.4 s and at 1.9 s.
    RunSeconds(1.4f);
    EXPECT_TRUE(Shows()) << "half a second of animation, then a second";
    RunSeconds(0.5f);
    EXPECT_FALSE(Shows());
}

TEST_F(FailOverlayTest, TheDeveloperKeyShowsItOnlyForADeveloper) {
    for (const bool developer : {false, true}) {
        RuntimeOptions options = Options();
        options.developer = developer;
        // The option is handed over with the Restart, and Build has to follow it to set `game` and
        // `overlay` anew.
        Restart(options);
        Build();
        RunFrames(1);
        InputFeed::KeyDown(Key::N);
        RunFrames(2);
        EXPECT_EQ(Shows(), developer) << (developer ? "developer" : "player");
    }
}

}  // namespace
}  // namespace Pelmora
