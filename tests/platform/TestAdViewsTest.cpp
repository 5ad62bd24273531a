// The test ads as drawn: pictures of each go beside the test program, in test-ads/, to be looked at.

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Display.h"
#include "engine/io/Paths.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsContext.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "platform/desktop/ads/TestAdViews.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

using namespace Desktop;

// Opens the test ads in an offscreen context, presses their buttons and counts the callbacks. The
// context is a member because it has to last as long as the drawing does.
class TestAdViewsTest : public EngineTest {
protected:
    static constexpr int width = 540;
    static constexpr int height = 960;

    TestAdViewsTest() : context(OffscreenContext::Create()) { Display::SetSize(width, height); }

    static void Tap(const char* name) {
        SceneObject* object = Scenes::Find(name);
        ASSERT_NE(object, nullptr) << name;
        // Raises the button's click directly without going through pointer input, so this shows
        // what the button does, not that a finger could reach it.
        object->Find<Button>()->onClick.Raise();
    }

    void Picture(const std::string& name) {
        const std::string folder = Paths::Application() + "/test-ads";
        std::filesystem::create_directories(folder);
        // Only the writing of the picture is checked; its content is left to the eye.
        EXPECT_TRUE(Graphics::Instance().Screenshot(folder + "/" + name, width, height)) << name;
    }

    std::unique_ptr<OffscreenContext> context;
};

TEST_F(TestAdViewsTest, ARewardedVideoEarnsItsRewardOnlyWhenPlayedToTheEnd) {
    int rewards = 0;
    int closes = 0;
    int clicks = 0;
    SceneObject& view = TestAdViews::OpenFullScreen(
        true, {.click = [&] { ++clicks; }, .close = [&] { ++closes; }, .rewardEarned = [&] { ++rewards; }});
    RunSeconds(1);
    Picture("rewarded.png");
    EXPECT_EQ(rewards, 0);
    // Together with the first second this runs 1 s past the length of the video, so the reward
    // must have arrived, and arrived once.
    RunSeconds(TestAdViews::rewardedVideoSeconds);
    EXPECT_EQ(rewards, 1) << "once, however long it stays open";
    Tap(TestAdViews::clickButtonName);
    Tap(TestAdViews::closeButtonName);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(closes, 1);
    // The close callback here only counts, so the test removes the view itself.
    view.Destroy();
}

TEST_F(TestAdViewsTest, AnInterstitialAndABannerAreLabelledAndTappable) {
    int clicks = 0;
    int closes = 0;
    SceneObject& interstitial =
        TestAdViews::OpenFullScreen(false, {.click = [&] { ++clicks; }, .close = [&] { ++closes; }});
    RunFrames(2);
    Picture("interstitial.png");
    Tap(TestAdViews::closeButtonName);
    EXPECT_EQ(closes, 1);
    // Removed, with a frame to follow, before the banner opens, so that the click button looked up
    // below is the banner's.
    interstitial.Destroy();
    RunFrames(1);

    TestAdViews::OpenBanner([&] { ++clicks; });
    RunFrames(2);
    Picture("banner.png");
    Tap(TestAdViews::clickButtonName);
    // The interstitial was only closed, so the single click is the banner's.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Pelmora
