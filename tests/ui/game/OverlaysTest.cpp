/*
 * Boots the interface scene and drives its fader, loading overlay and finish banner in simulated
 * time, reading alphas, active flags and the back key's state at chosen moments. The fader and the
 * loading overlay are reached through Panels, so Boot comes first in each test. The banner is
 * driven by the game's finish-line event instead. The waits are fitted to the fades, so a changed
 * duration can move a check into the wrong phase.
 */
#include "UiSceneFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/game/overlays/UILoadingDots.h"
#include "ui/game/overlays/UIOverlayFader.h"
#include "ui/game/overlays/UIOverlayLoading.h"
#include "ui/toolkit/BackButtonController.h"

namespace Pelmora {
namespace {

using TamblinUi::BackButtonController;
using TamblinUi::Panels;

bool BackKeyLocked() {
    return BackButtonController::Instance().currentBackState == BackButtonController::BackState::Disabled;
}

TEST_F(UiSceneTest, TheFaderRunsItsActionOnceCoveredAndDropsASecondRequest) {
    Boot();
    UIOverlayFader& fader = *Panels::overlayFader;
    int first = 0;
    int second = 0;
    fader.FadeIn([&first] { ++first; });
    // The first fade is still running, so this request is dropped and not queued: second is still
    // 0 once the overlay has gone.
    fader.FadeIn([&second] { ++second; });
    EXPECT_TRUE(BackKeyLocked());
    RunSeconds(0.1f);
    EXPECT_EQ(first, 0);
    RunSeconds(0.15f);
    EXPECT_EQ(first, 1);
    EXPECT_NEAR(fader.canvasGroupOverlay->alpha, 1, 0.05f);
    RunSeconds(0.4f);
    EXPECT_FALSE(BackKeyLocked());
    EXPECT_FALSE(fader.isEnabled);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(UiSceneTest, TheLoadingOverlayDimsAndLocksTheBackKeyUntilDisabled) {
    struct Case {
        float bgAlpha;
        float dimmed;
    };
    Boot();
    UIOverlayLoading& loading = *Panels::overlayLoading;
    // A bgAlpha of 0 selects the default dim, so it gives defaultDim and not a clear background;
    // 0.5 and 1 are used as given.
    for (const Case c : {Case{0, UIOverlayLoading::defaultDim}, Case{1, 1}, Case{0.5f, 0.5f}}) {
        SCOPED_TRACE(c.bgAlpha);
        loading.Enable(UIOverlayLoading::LoadingType::Dots, c.bgAlpha, true, false);
        RunSeconds(1);
        EXPECT_FLOAT_EQ(loading.imageBackgroundDimmer->color.a, c.dimmed);
        EXPECT_TRUE(BackKeyLocked());
        EXPECT_TRUE(loading.loadingDotsController->loadingDots.front()->Object().IsActiveInHierarchy());
        loading.Disable();
        RunSeconds(0.4f);
        EXPECT_FALSE(BackKeyLocked());
        EXPECT_FALSE(loading.containerOverlay->IsActiveSelf());
    }
}

TEST_F(UiSceneTest, TheLevelCompleteBannerCelebratesTheFinishLineAndHidesItself) {
    Boot();
    SceneObject& content = *Scenes::Find("Level Result")->FindBelow("containerContent");
    Game().onFinishLineReached.Raise();
    RunSeconds(1.5f);
    EXPECT_TRUE(Interface::IsVisible(content));
    // 1.5 + 2.6 = 4.1 s after the event the banner has switched itself off.
    RunSeconds(2.6f);
    EXPECT_FALSE(content.IsActiveSelf());
    // The developer switch keeps it away.
    Game().uiDisableLevelCompleteTween = true;
    Game().onFinishLineReached.Raise();
    RunSeconds(1.5f);
    EXPECT_FALSE(content.IsActiveSelf());
}

}  // namespace
}  // namespace Pelmora
