/*
 * Plays a generated clip through the whole path from decoder to drawn picture. The player decodes
 * into a texture that a raw image shows, the canvas is drawn offscreen, and `frame` keeps the
 * captured pixels. At() reads colours from it at canvas points, so `frame` has to be filled first:
 * on an empty one its bounds-checked reads throw.
 */
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/render/GraphicsContext.h"
#include "engine/ui/InterfaceFixture.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "support/TestClip.h"

namespace Pelmora {
namespace {

constexpr int width = 540;
constexpr int height = 960;

// A square on an interface as the menu has it: a raw image that a video player draws into, drawn offscreen.
class VideoOnScreenTest : public InterfaceTest {
protected:
    VideoOnScreenTest() : context(OffscreenContext::Create()) {}

    std::array<int, 3> At(Vec2 canvasPoint) const {
        const Vec2 screen = Screen(canvasPoint);
        // Screen y counts up from the bottom while the frame's rows begin at the top, so y 0 reads
        // row 959 and y 959 reads row 0. Each pixel takes four bytes.
        const std::size_t at = (std::size_t(height - 1 - int(screen.y)) * width + std::size_t(screen.x)) * 4;
        return {frame.at(at), frame.at(at + 1), frame.at(at + 2)};
    }

    std::unique_ptr<OffscreenContext> context;
    std::vector<std::uint8_t> frame;
};

// To look at the screen, set PELMORA_VIDEO_SCREEN to a path: it is written there as a PPM picture.
void WriteForLooking(const std::vector<std::uint8_t>& rgba) {
    const char* path = std::getenv("PELMORA_VIDEO_SCREEN");
    if (!path) return;
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width << " " << height << "\n255\n";
    for (std::size_t at = 0; at < rgba.size(); at += 4) out.write(reinterpret_cast<const char*>(&rgba[at]), 3);
}

TEST_F(VideoOnScreenTest, AClipPlaysInASquareOfTheInterface) {
    const std::string clip = dataFolder / "clip.mp4";
    ASSERT_TRUE(Video::WriteTestClip(clip, 320, 240, 1.0f));
    SceneObject& square = Panel("Square", {0, 0}, {800, 800});
    auto& image = square.Add<RawImage>();
    image.texture = Texture::FromPixels(512, 512, PixelFormat::Rgba8);
    auto& player = square.Add<VideoPlayer>();
    player.targetTexture = image.texture;
    player.SetUrl(clip);
    // The texture starts with alpha 0, so a nonzero alpha in its first pixel tells that a decoded
    // frame has arrived.
    ASSERT_TRUE(RunUntil([&] { return image.texture->Pixels()[3] != 0; }, 10));
    frame = Graphics::Instance().Capture(width, height);
    WriteForLooking(frame);
    const auto left = At({-200, 0});
    const auto right = At({200, 0});
    EXPECT_GT(left[0], 200);
    EXPECT_LT(left[2], 60);
    EXPECT_LT(right[0], 60);
    EXPECT_GT(right[2], 200);
    // The square spans -400 to 400, so 350 lies 50 units below its top edge, and 600 further down
    // is well above it.
    const auto top = At({0, 350});
    EXPECT_GT(top[1], 200) << "the clip's top band is at the top of the square";
    EXPECT_LT(top[0], 60);
    const auto outside = At({0, 600});
    EXPECT_FALSE(outside[0] > 200 && outside[2] < 60) << "the clip stays inside its square";
}

}  // namespace
}  // namespace Pelmora
