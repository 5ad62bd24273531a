/*
 * Drives the player of the square video ad in a small scene and checks what is drawn, which
 * impressions reach the server and when the square goes idle. Both consents are granted before
 * Start, so the queues are requested without waiting and impressions may be reported. Each test
 * serves its queues, starts Core, then works through a player or with an ad taken straight from
 * the service, once the video has been downloaded. The order in which creatives played is read
 * back from the recorded events.
 */
#include <gtest/gtest.h>

#include "CrossPromoFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "framework/crosspromo/EmbeddedSquare.h"
#include "framework/crosspromo/EmbeddedSquareAdPlayer.h"
#include "support/TestClip.h"

namespace Ambrel::CrossPromo {
namespace {

using Privacy::ConsentStatus;
using Privacy::ConsentType;

class EmbeddedSquareTest : public CrossPromoTest {
protected:
    EmbeddedSquareTest() {
        ScriptedConsent::statuses = {{ConsentType::AdvertisingIdentifier, ConsentStatus::Granted},
                                     {ConsentType::Analytics, ConsentStatus::Granted}};
    }

    // The square as a menu lays it out: a container with the image and a button over it.
    EmbeddedSquareAdPlayer& Player() {
        Pelmora::Construction build;
        auto& root = Pelmora::SceneObject::Create("Cross promo");
        auto& container = Pelmora::SceneObject::Create("Container", &root);
        image = &Pelmora::SceneObject::Create("Video", &container).Add<Pelmora::RawImage>();
        button = &Pelmora::SceneObject::Create("Button", &container).Add<Pelmora::Button>();
        auto& player = root.Add<EmbeddedSquareAdPlayer>();
        player.container = &container;
        player.rawImage = image;
        player.buttonDisplayAd = button;
        // The same size as the test clip, so a pixel of the clip can be looked up in the texture
        // at the same row and column.
        player.renderTextureResolution = 64;
        return player;
    }

    // Writes a very short clip and returns its bytes for the server to send. The length matters:
    // the first test waits for one video to end and the next to begin.
    std::string Clip() {
        const std::string path = dataFolder / "clip.mp4";
        EXPECT_TRUE(Pelmora::Video::WriteTestClip(path, 64, 64, 0.3f));
        return *Pelmora::Files::Read(path);
    }

    // The promoted app of each impression so far, in order.
    std::vector<std::string> Impressions() const {
        std::vector<std::string> apps;
        for (const auto& body : Bodies("/api/event")) {
            // 17 is the length of "promotedAppId":" with its quotes and colon, so `at` is the
            // first character of the value. The value ends before the next quote, which gives
            // com.game.a.
            const auto at = body.find("\"promotedAppId\":\"") + 17;
            apps.push_back(body.substr(at, body.find('"', at) - at));
            EXPECT_NE(body.find("\"adUnitType\":\"default\""), std::string::npos);
        }
        return apps;
    }

    // The container can be hidden as a whole or the image switched off alone; the square counts as
    // visible only when neither is the case.
    bool Visible(const EmbeddedSquareAdPlayer& player) const {
        return player.container->IsActiveInHierarchy() && image->IsEnabled();
    }

    Pelmora::RawImage* image = nullptr;
    Pelmora::Button* button = nullptr;
};

TEST_F(EmbeddedSquareTest, PlaysEachCreativeInTurnReportsItAndFollowsATap) {
    ServeQueues({"a", "b"}, Clip());
    server.Redirect("/click/b", "https://play.google.com/store/apps/details?id=com.game.b");
    Start();
    auto& player = Player();
    EXPECT_FALSE(Visible(player));
    ASSERT_TRUE(RunUntil([&] { return player.IsVideoReady(); }));
    player.ShowAd();
    ASSERT_TRUE(Visible(player));
    // Byte 3 is the alpha of the first pixel; it stays zero until a frame has been drawn.
    ASSERT_TRUE(RunUntil([&] { return image->texture->Pixels()[3] != 0; }, 10)) << "a frame of the clip was drawn";
    // Row 48, column 8 of a texture 64 pixels wide with four bytes each: (48 * 64 + 8) * 4 =
    // 12320, the red byte of that pixel. Rows count from the top, so row 48 is in the lower part.
    EXPECT_GT(image->texture->Pixels()[(48 * 64 + 8) * 4], 200) << "the clip's lower left is red";
    // At least two, because the clips are short and a third may have started before the check. The
    // first two entries are fixed either way.
    ASSERT_TRUE(RunUntil([&] { return Impressions().size() >= 2; }, 10));
    EXPECT_EQ(Impressions()[0], "com.game.a");
    EXPECT_EQ(Impressions()[1], "com.game.b") << "the next creative plays when a video ends";
    EXPECT_TRUE(player.IsShowingAd());
    player.ShowAd();  // already showing: nothing happens

    const auto before = Impressions().size();
    button->onClick.Raise();
    // The text stops before the game's letter, so it does not depend on which creative was playing
    // at the tap.
    ASSERT_TRUE(RunUntil([&] { return Logged("Would open market://details?id=com.game."); }));
    EXPECT_GT(Impressions().size(), before) << "a tap moves on to the next creative";

    player.HideAd();
    EXPECT_FALSE(player.IsShowingAd());
    EXPECT_FALSE(Visible(player));
    player.ShowAd();
    EXPECT_TRUE(player.IsShowingAd()) << "idle again, so it may show once more";
}

TEST_F(EmbeddedSquareTest, VideosThatCannotBeDecodedEndTheSquareAfterOneImpression) {
    ServeQueues({"a", "b", "c"}, "not a video at all");
    Start();
    auto& player = Player();
    // Ready means that the file has been downloaded. That it is no video comes out only when the
    // player tries to play it.
    ASSERT_TRUE(RunUntil([&] { return player.IsVideoReady(); }));
    player.ShowAd();
    ASSERT_TRUE(RunUntil([&] { return !player.IsShowingAd(); }, 10));
    // Leaves time for the other two creatives to start, which they must not: the square does not
    // move on after a decoding failure.
    RunUntil([] { return false; }, 0.5f);
    EXPECT_EQ(Impressions().size(), 1u) << "one creative started, and the square ended with it";
    EXPECT_FALSE(Visible(player));
}

TEST_F(EmbeddedSquareTest, StaysIdleWhenNothingIsPromotedOrEverythingIsInstalled) {
    // Written before Start and names the one game that the queue promotes.
    Device(R"({"installedApps": ["com.game.a"]})");
    ServeQueues({"a"}, Clip());
    auto& service = Start();
    auto& player = Player();
    // The count shows that the download was asked for, not that it ended. The extra time below
    // lets the file arrive, so that a square that is not ready is due to the installed game and
    // not to a missing file.
    ASSERT_TRUE(RunUntil([&] { return server.RequestCount("/v/a.mp4") == 1; }));
    RunUntil([] { return false; }, 0.3f);
    EXPECT_FALSE(player.IsVideoReady()) << "the only game promoted is installed";
    player.ShowAd();
    EXPECT_FALSE(player.IsShowingAd());
    EXPECT_FALSE(Visible(player));
    EXPECT_FALSE(service.GetAd(AdUnit::EmbeddedSquare));
}

TEST_F(EmbeddedSquareTest, AHiddenSquareRefusesEverything) {
    ServeQueues({"a"}, Clip());
    auto& service = Start();
    ASSERT_TRUE(RunUntil([&] { return service.IsAdAvailable(AdUnit::EmbeddedSquare); }));
    const auto square = std::dynamic_pointer_cast<EmbeddedSquare>(service.GetAd(AdUnit::EmbeddedSquare));
    ASSERT_TRUE(square);
    // Core follows the "diagnostics" node, which throws by default.
    EXPECT_THROW(square->Show(), std::logic_error) << "a square needs a texture and a host";
    // The failed Show has not used the square up: it can still be hidden. Hiding destroys it, and
    // from then on Hide and Click throw.
    square->Hide();
    EXPECT_TRUE(square->IsDestroyed());
    EXPECT_THROW(square->Hide(), std::logic_error);
    EXPECT_THROW(square->Click(), std::logic_error);
}

}  // namespace
}  // namespace Ambrel::CrossPromo
