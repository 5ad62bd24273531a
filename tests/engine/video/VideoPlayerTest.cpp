/*
 * Runs a video player on real files and looks at the texture it decodes into, without drawing an
 * interface. Player() sets up a square whose end events add to `ends`, and the tests run frames
 * until a pixel or that counter changes. Finished, looping and undecodable clips all report
 * through the same event; IsPlaying() and HasFailed() tell them apart.
 */
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/video/VideoPlayer.h"
#include "support/EngineTest.h"
#include "support/TestClip.h"

namespace Pelmora {
namespace {

constexpr int side = 64;  // pixels

class VideoPlayerTest : public EngineTest {
protected:
    VideoPlayer& Player(const std::string& url, bool looping = false) {
        auto& player = SceneObject::Create("Square").Add<VideoPlayer>();
        player.targetTexture = Texture::FromPixels(side, side, PixelFormat::Rgba8);
        player.isLooping = looping;
        // Subscribed before SetUrl, so that an end reported early, as by a file that fails at
        // once, is counted too.
        player.LoopPointReached.Subscribe([this] { ++ends; });
        player.SetUrl(url);
        return player;
    }

    std::string Clip(float seconds) {
        const std::string path = (dataFolder / "clip.mp4");
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has
        // to return the path. Each call overwrites the same clip.mp4.
        EXPECT_TRUE(Video::WriteTestClip(path, 128, 96, seconds));
        return path;
    }

    // Red, green, blue and alpha at a pixel.
    static std::array<int, 4> At(const Texture& texture, int x, int y) {
        // Rows follow one another with four bytes a pixel: in a texture 64 wide, pixel (32, 2)
        // starts at byte (2 * 64 + 32) * 4 = 640.
        const auto* pixel = &texture.Pixels()[(static_cast<std::size_t>(y) * texture.Width() + x) * 4];
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    int ends = 0;
};

// To look at a decoded frame, set PELMORA_VIDEO_FRAME to a path: it is written there as a PPM picture.
void WriteForLooking(const Texture& texture) {
    const char* path = std::getenv("PELMORA_VIDEO_FRAME");
    if (!path) return;
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << texture.Width() << " " << texture.Height() << "\n255\n";
    for (std::size_t at = 0; at < texture.Pixels().size(); at += 4)
        out.write(reinterpret_cast<const char*>(&texture.Pixels()[at]), 3);
}

TEST_F(VideoPlayerTest, DecodesARealClipIntoTheTextureScaledAndEndsOnceAtItsEnd) {
    auto& player = Player(Clip(0.5f));
    ASSERT_TRUE(RunUntil([&] { return At(*player.targetTexture, 0, 0)[3] != 0; }, 10)) << "no frame arrived";
    WriteForLooking(*player.targetTexture);
    const auto left = At(*player.targetTexture, side / 4, side / 2);
    const auto right = At(*player.targetTexture, side * 3 / 4, side / 2);
    EXPECT_GT(left[0], 200);
    EXPECT_LT(left[2], 60);
    EXPECT_LT(right[0], 60);
    EXPECT_GT(right[2], 200);
    EXPECT_GT(At(*player.targetTexture, side / 2, 2)[1], 200) << "the top rows come first, as in the file";
    EXPECT_EQ(ends, 0) << "half a second of video does not end at its first frame";
    ASSERT_TRUE(RunUntil([&] { return ends > 0; }, 10));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.HasFailed());
    // Half a second's worth of further frames at 60 a second, in which a repeated end event would
    // show up in `ends`.
    RunFrames(30);
    EXPECT_EQ(ends, 1);
}

TEST_F(VideoPlayerTest, ALoopingPlayerStartsOverAtEachEnd) {
    auto& player = Player(Clip(0.2f), true);
    // The second end can come only if the clip has started over after the first.
    ASSERT_TRUE(RunUntil([&] { return ends >= 2; }, 10));
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(VideoPlayerTest, AFileThatCannotBeDecodedEndsAsAFinishedOneDoes) {
    const std::string garbage = (dataFolder / "garbage.mp4");
    const std::string empty = (dataFolder / "empty.mp4");
    ASSERT_TRUE(Files::WriteAtomically(garbage, std::string(4096, '\x5a')));
    ASSERT_TRUE(Files::WriteAtomically(empty, ""));
    // Three ways to fail: bytes that are no video, a file of no length and a path where nothing
    // was written.
    for (const std::string& url : {garbage, empty, (dataFolder / "missing.mp4")}) {
        SCOPED_TRACE(url);
        // The counter is shared by all players of the test, so it starts afresh for each file.
        ends = 0;
        auto& player = Player("file://" + url);
        ASSERT_TRUE(RunUntil([&] { return ends > 0; }, 10));
        EXPECT_TRUE(player.HasFailed());
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_EQ(At(*player.targetTexture, 0, 0)[3], 0) << "nothing was drawn";
    }
}

}  // namespace
}  // namespace Pelmora
