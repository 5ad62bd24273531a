#include <array>

#include "InterfaceFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsContext.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Interface.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Pelmora {
namespace {

// Draws the canvas offscreen and reads its pixels back.
class InterfaceDrawingTest : public InterfaceTest {
protected:
    static constexpr int width = 540;
    static constexpr int height = 960;

    struct Pixel {
        int r, g, b;
    };

    InterfaceDrawingTest() : context(OffscreenContext::Create()) {}

    void Draw() { frame = Graphics::Instance().Capture(width, height); }

    // At a canvas point given from the canvas's centre.
    Pixel At(Vec2 canvasPoint) const {
        const Vec2 screen = Screen(canvasPoint);
        const int x = int(screen.x);
        const int y = height - 1 - int(screen.y);
        const std::size_t at = (std::size_t(y) * width + std::size_t(x)) * 4;
        return {frame.at(at), frame.at(at + 1), frame.at(at + 2)};
    }

    static void ExpectColor(Pixel pixel, Color color, const char* what) {
        EXPECT_NEAR(pixel.r, color.r * 255, 12) << what;
        EXPECT_NEAR(pixel.g, color.g * 255, 12) << what;
        EXPECT_NEAR(pixel.b, color.b * 255, 12) << what;
    }

    Image& Box(const std::string& name, Vec2 center, Vec2 size, Color color, SceneObject* parent = nullptr) {
        Image& image = Panel(name, center, size, parent).Get<Image>();
        image.color = color;
        return image;
    }

    std::unique_ptr<OffscreenContext> context;
    std::vector<std::uint8_t> frame;
};

const Color orange = Color::FromHex(0xFE5E33);
const Color navy = Color::FromHex(0x1B2A4A);
const Color gold = Color::FromHex(0xFFEA00);

TEST_F(InterfaceDrawingTest, RoundedBoxesGradientsFillsAndClipping) {
    Box("background", {0, 0}, {1440, 2560}, navy);

    // A rounded panel with a white border.
    Image& panel = Box("panel", {0, 700}, {1000, 600}, orange);
    panel.cornerRadius = 120;
    panel.borderWidth = 16;
    panel.borderColor = Colors::white;

    // A gradient button, fading from gold at the top to orange at the bottom.
    Image& button = Box("button", {0, 100}, {800, 240}, Colors::white);
    button.cornerRadius = 120;
    auto& gradient = button.Object().Add<Gradient>();
    gradient.color1 = gold;
    gradient.color2 = orange;

    // A radial fill, a quarter of the way round from the bottom, clockwise: the lower left quarter.
    Image& dial = Box("dial", {-400, -500}, {400, 400}, gold);
    dial.look = {.type = ImageType::Filled, .fillMethod = FillMethod::Radial360, .fillAmount = 0.25f};

    // A list whose rows run past its mask.
    SceneObject& list = Panel("list", {350, -500}, {500, 400});
    list.Get<Image>().color = Colors::black;
    list.Add<Mask>();
    Box("row", {0, -200}, {400, 300}, Colors::white, &list);

    // A round window onto a white sheet larger than itself.
    Image& window = Box("window", {400, -1000}, {300, 300}, Colors::clear);
    window.cornerRadius = 150;
    window.Object().Add<Mask>();
    Box("sheet", {0, 0}, {1000, 1000}, Colors::white, &window.Object());

    // Labels in the interface's type with an outline and a shadow.
    auto& label = Panel("label", {0, 700}, {900, 300}).Add<Text>();
    label.Object().Get<Image>().SetEnabled(false);
    label.SetText("PELMORA <color=#FFEA00>GO!</color>");
    label.color = Color::FromHex(0x7FE8FF);
    label.settings.fontSize = 150;
    label.outlineWidth = 0.12f;
    label.outlineColor = Colors::black;
    label.shadowColor = Colors::black.WithAlpha(0.5f);

    // A coin icon inside a text.
    constexpr std::array<std::uint8_t, 4> red{255, 0, 0, 255};
    Interface::SetInlineSprites("fontSprites", {Sprite::Whole(Texture::FromPixels(1, 1, PixelFormat::Rgba8, red))});
    auto& price = Panel("price", {0, -900}, {600, 200}).Add<Text>();
    price.Object().Get<Image>().SetEnabled(false);
    price.SetText("<sprite=\"fontSprites\" index=0>");
    price.settings.fontSize = 160;

    RunFrames();
    Draw();
    // The panel's middle, its border, and the corner that the rounding cuts away.
    ExpectColor(At({0, 480}), orange, "panel");
    ExpectColor(At({0, 405}), Colors::white, "border");
    ExpectColor(At({-495, 995}), navy, "rounded corner");
    // The gradient runs from top to bottom.
    ExpectColor(At({0, 210}), gold, "top of the gradient");
    ExpectColor(At({0, -10}), orange, "bottom of the gradient");
    // The lower left quarter of the dial is filled, the upper left is not.
    ExpectColor(At({-500, -600}), gold, "filled quarter");
    ExpectColor(At({-500, -400}), navy, "unfilled quarter");
    // The row shows inside the list and is cut off below it.
    ExpectColor(At({350, -600}), Colors::white, "row inside the mask");
    ExpectColor(At({350, -750}), navy, "row outside the mask");
    ExpectColor(At({0, -900}), {1, 0, 0, 1}, "the icon in the text");
    ExpectColor(At({400, -1000}), Colors::white, "inside the round window");
    ExpectColor(At({530, -1130}), navy, "the round window's corner");

    // The text shows its own colour, the tagged colour in place of it, and its dark outline.
    int own = 0, tagged = 0, dark = 0;
    for (float x = -440; x < 440; x += 5) {
        for (float y = 560; y < 840; y += 5) {
            const Pixel pixel = At({x, y});
            own += pixel.r < 150 && pixel.g > 200 && pixel.b > 230;
            tagged += pixel.r > 230 && pixel.g > 200 && pixel.b < 80;
            dark += pixel.r < 40 && pixel.g < 40 && pixel.b < 40;
        }
    }
    EXPECT_GT(own, 100);
    EXPECT_GT(tagged, 100);
    EXPECT_GT(dark, 100);

    EXPECT_TRUE(Graphics::Instance().Screenshot(dataFolder / "panel.png", width, height));
}

TEST_F(InterfaceDrawingTest, OutlinesLieUnderTheFillOfNeighbouringGlyphs) {
    // Joined letters, a run of joining strokes, and tight capitals, whose outlines reach over their neighbours.
    const std::vector<std::string> texts{"\u0633\u0644\u0627\u0645 \u0628\u0628\u0628",
                                         "\u0640\u0640\u0640\u0640\u0640", "MIMI"};
    for (const std::string& shown : texts) {
        auto& label = Panel("label", {0, 0}, {1400, 600}).Add<Text>();
        label.Object().Get<Image>().SetEnabled(false);
        label.SetText(shown);
        label.settings.fontSize = 320;
        label.color = Colors::white;
        label.outlineColor = Color{0, 0, 1, 1};
        // Pixels of the white fill and of the blue outline.
        const auto count = [&](float outlineWidth) {
            label.outlineWidth = outlineWidth;
            RunFrames();
            Draw();
            std::pair<int, int> counted{0, 0};
            for (std::size_t at = 0; at < frame.size(); at += 4) {
                counted.first += frame[at] > 200;
                counted.second += frame[at] < 60 && frame[at + 2] > 200;
            }
            return counted;
        };
        // An outline that holds no red leaves the red of the fill as it is, unless it covers some of the fill.
        const auto [bare, none] = count(0);
        const auto [outlined, outline] = count(0.2f);
        EXPECT_GT(bare, 1000) << shown;
        EXPECT_EQ(none, 0) << shown;
        EXPECT_GE(outlined, bare * 0.99) << shown;
        EXPECT_GT(outline, bare / 4) << shown;
        label.Object().Destroy();
    }
}

TEST_F(InterfaceDrawingTest, GraphicsThatShareATextureDrawTogetherAndInvisibleOnesNotAtAll) {
    // Labelled tiles: plain colour and text take turns, and still draw in one call.
    for (int i = 0; i < 50; ++i) {
        Image& tile = Box("tile" + std::to_string(i), {float(i * 20 - 500), 0}, {15, 15}, Colors::white);
        tile.cornerRadius = 4;
        auto& label = SceneObject::CreateRect("label", &tile.Object()).Add<Text>();
        label.SetText(std::to_string(i));
        label.color = Colors::black;
    }
    RunFrames();
    Draw();
    EXPECT_EQ(Runtime::Get<InterfaceSystem>().DrawCalls(), 1);

    // Faded out by its group, a panel over the tiles neither draws nor costs a call.
    Image& cover = Box("cover", {0, 0}, {1440, 400}, orange);
    cover.Object().Add<CanvasGroup>().alpha = 0;
    Box("marker", {0, 500}, {100, 100}, gold).Object().Add<Mask>();
    RunFrames();
    Draw();
    EXPECT_EQ(Runtime::Get<InterfaceSystem>().DrawCalls(), 1);
    ExpectColor(At({0, 0}), Colors::white, "a tile under the faded cover");
}

TEST_F(InterfaceDrawingTest, ARawImageShowsWhatACameraDrewIntoItsTexture) {
    SceneObject& cameraObject = SceneObject::Create("card camera");
    auto& camera = cameraObject.Add<Camera>();
    camera.clear = CameraClear::Color;
    camera.background = gold;
    camera.targetTexture = RenderTexture::Create(64, 64);
    SceneObject& card = SceneObject::CreateRect("card", root);
    card.GetRect().SetSizeDelta({400, 400});
    auto& picture = card.Add<RawImage>();
    picture.texture = camera.targetTexture;
    SceneObject& empty = SceneObject::CreateRect("empty", root);
    empty.GetRect().SetAnchoredPosition({0, 600});
    empty.Add<RawImage>();
    RunFrames();
    Draw();
    ExpectColor(At({0, 0}), gold, "the camera's picture");
    ExpectColor(At({0, 600}), Colors::black, "a raw image without a texture shows nothing");
}

}  // namespace
}  // namespace Pelmora
