/*
 * Draws small generated textures, sprites and world text through a camera and compares single
 * pixels of the picture with the colours they should have. The fixture spreads a quad with an
 * unlit, textured material over the view; a test either gives that material a texture or makes it
 * transparent, so that another renderer shows against black. Pixels are read with At, whose y
 * counts down from the top row. Whatever changes after a first read needs a Redraw before the next
 * one.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace Pelmora {
namespace {

// An orthographic camera that sees a square of 2 m on the xy plane, 5 m in front of it, filling the frame.
class TextureDrawingTest : public RenderTest {
protected:
    TextureDrawingTest() {
        SceneObject& camera = AddCamera({0, 0, -5}, {0, 0, 0});
        camera.Get<Camera>().orthographic = true;
        // Half the height of the view: with 1 it shows y from -1 to 1.
        camera.Get<Camera>().orthographicSize = 1;
        camera.Get<Camera>().clear = CameraClear::Color;
        camera.Get<Camera>().background = Colors::black;

        auto mesh = std::make_shared<Mesh>();
        // The quad is 4 m wide and 2 m high, so it reaches both sides of any frame up to twice as
        // wide as high.
        mesh->positions = {{-2, -1, 0}, {2, -1, 0}, {2, 1, 0}, {-2, 1, 0}};
        mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        mesh->indices = {0, 2, 1, 0, 3, 2};
        material = Material::Create("unlit");
        material->EnableKeyword("USE_TEXTURE");
        // Both faces are drawn, so the winding of the indices cannot hide the quad.
        material->SetInt("_Cull", int(CullFace::Off));
        AddMesh(mesh, {0, 0, 0}, material);
    }

    // Shared with the quad: what a test sets here shows on the quad in the next frame drawn.
    SharedMaterial material;
};

constexpr std::uint8_t red[] = {255, 0, 0, 255};
constexpr std::uint8_t blue[] = {0, 0, 255, 255};

TEST_F(TextureDrawingTest, TheFirstRowOfPixelsIsTheTopOfThePicture) {
    std::vector<std::uint8_t> pixels;
    // Rows follow one another, 4 bytes a pixel: two red pixels make row 0 and two blue ones row 1,
    // 16 bytes in all.
    for (const auto* color : {red, red, blue, blue}) pixels.insert(pixels.end(), color, color + 4);
    auto texture = Texture::FromPixels(2, 2, PixelFormat::Rgba8, pixels);
    // Without blending between texels, each half of the picture keeps one pure colour.
    texture->SetFilter(TextureFilter::Nearest);
    material->SetTexture("_MainTex", texture);

    EXPECT_GT(At(width / 2, 5).r, 200);
    EXPECT_GT(At(width / 2, height - 5).b, 200);

    // A changed block shows in the next frame; one that does not fit is refused.
    const std::vector<std::uint8_t> redRow = {255, 0, 0, 255, 255, 0, 0, 255};
    // Column 0, row 1, 2 wide and 1 high: this replaces the blue row, and the 8 bytes given are
    // exactly its two pixels.
    EXPECT_TRUE(texture->Update(0, 1, 2, 1, redRow));
    // Starting at column 1, two pixels would end at column 3 of a texture that has 2.
    EXPECT_FALSE(texture->Update(1, 1, 2, 1, redRow));
    Redraw();
    EXPECT_GT(At(width / 2, height - 5).r, 200);
    EXPECT_TRUE(Logged("refused a block"));
}

TEST_F(TextureDrawingTest, AlphaTexturesAreWhiteWithTheirAlpha) {
    auto texture = Texture::FromPixels(1, 1, PixelFormat::Alpha8, std::vector<std::uint8_t>{128});
    material->SetTexture("_MainTex", texture);
    // Drawn among the transparent materials, white with alpha 128 over black gives 255 * 128 / 255
    // = 128 in each channel.
    material->renderQueue = Material::transparentQueue + 500;
    const Pixel middle = At(width / 2, height / 2);
    EXPECT_NEAR(middle.r, 128, 3);
    EXPECT_NEAR(middle.g, 128, 3);
}

TEST_F(TextureDrawingTest, ACameraDrawsIntoARenderTextureThatOthersShow) {
    auto target = RenderTexture::Create(32, 32);
    material->SetTexture("_MainTex", target);
    EXPECT_EQ(At(width / 2, height / 2).Brightness(), 0) << "clear until something draws into it";

    SceneObject& cardCamera = SceneObject::Create("Card camera");
    auto& camera = cardCamera.Add<Camera>();
    camera.clear = CameraClear::Color;
    camera.background = Color::FromHex(0x00FF00);
    camera.targetTexture = target;
    // With no layer to draw, this camera does no more than clear its target, so any green seen on
    // the quad comes from the clear. It also keeps the quad, which shows the target, from being
    // drawn into it.
    camera.cullingMask = {};
    Redraw();
    const Pixel middle = At(width / 2, height / 2);
    EXPECT_GT(middle.g, 240);
    EXPECT_LT(middle.r, 10);
}

TEST_F(TextureDrawingTest, SpriteRenderersShowTheirSpriteTheRightWayRound) {
    material->SetColor("_Color", Colors::clear);  // hides the backdrop quad
    std::vector<std::uint8_t> pixels;
    // Both rows are red on the left and blue on the right, so a mirrored sprite would show at
    // once.
    for (const auto* color : {red, blue, red, blue}) pixels.insert(pixels.end(), color, color + 4);
    auto texture = Texture::FromPixels(2, 2, PixelFormat::Rgba8, pixels);
    texture->SetFilter(TextureFilter::Nearest);
    auto sprite = Sprite::Whole(texture);
    sprite->pixelsPerUnit = 1;  // 2 m wide: the whole view's height

    auto& renderer = SceneObject::Create("Flag").Add<SpriteRenderer>();
    renderer.sprite = sprite;
    // At 60 pixels a metre the sprite reaches 60 pixels to either side of the middle, so 20 pixels
    // off lies well inside one half.
    EXPECT_GT(At(width / 2 - 20, height / 2).r, 200);
    EXPECT_GT(At(width / 2 + 20, height / 2).b, 200);
    EXPECT_EQ(At(5, height / 2).Brightness(), 0) << "nothing beyond the sprite";

    renderer.flipX = true;
    Redraw();
    EXPECT_GT(At(width / 2 - 20, height / 2).b, 200);
}

TEST_F(TextureDrawingTest, WorldTextDrawsItsGlyphsInItsColour) {
    material->SetColor("_Color", Colors::clear);
    auto& text = SceneObject::Create("Label").Add<TextMesh>();
    text.text = "HI";
    text.fontSize = 1.5f;
    text.color = Color::FromHex(0xFFFF00);
    int yellow = 0;
    for (int y = 0; y < height; y += 2) {
        for (int x = 0; x < width; x += 2) {
            const Pixel p = At(x, y);
            // The comparison adds 1 or 0. Steps of 2 both ways look at a quarter of the pixels, so
            // 100 hits stand for about 400 yellow pixels.
            yellow += p.r > 200 && p.g > 200 && p.b < 60;
        }
    }
    EXPECT_GT(yellow, 100);
    EXPECT_GT(text.TextBounds().Size().x, 0.5f);

    // Glyphs drawn for the earlier text must not remain once the text is empty.
    text.text.clear();
    Redraw();
    EXPECT_EQ(At(width / 2, height / 2).Brightness(), 0);
}

TEST_F(TextureDrawingTest, WorldTextOutlinesLieUnderTheFillOfNeighbouringGlyphs) {
    material->SetColor("_Color", Colors::clear);
    auto& label = SceneObject::Create("Label").Add<TextMesh>();
    label.fontSize = 0.6f;
    label.boxSize = {2.6f, 1};
    label.color = Colors::white;
    label.outlineColor = Color{0, 0, 1, 1};
    // A run of joining strokes, and tight capitals, whose outlines reach over their neighbours.
    for (const char* shown : {"\u0640\u0640\u0640\u0640\u0640", "MIMI"}) {
        label.text = shown;
        // Pixels of the white fill and of the blue outline.
        const auto count = [&](float outlineWidth) {
            label.outlineWidth = outlineWidth;
            Redraw();
            std::pair<int, int> counted{0, 0};
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const Pixel pixel = At(x, y);
                    // White and blue both have full blue, so red tells them apart. Half covered
                    // edge pixels may count as neither.
                    counted.first += pixel.r > 200;
                    counted.second += pixel.r < 60 && pixel.b > 200;
                }
            }
            return counted;
        };
        // An outline that holds no red leaves the red of the fill as it is, unless it covers some of the fill.
        const auto [bare, none] = count(0);
        const auto [outlined, outline] = count(0.2f);
        EXPECT_GT(bare, 200) << shown;
        // Without an outline the edges of white on black are grey, with red equal to blue, and so
        // do not pass for blue.
        EXPECT_EQ(none, 0) << shown;
        // Up to 2% may be lost to rounding at the edges: of 1000 fill pixels at least 980 must
        // stay.
        EXPECT_GE(outlined, bare * 0.98) << shown;
        EXPECT_GT(outline, bare / 4) << shown;
    }
}

TEST_F(TextureDrawingTest, SlicedSpritesKeepTheirCornersWhenStretched) {
    material->SetColor("_Color", Colors::clear);
    // 30 pixels square: a red border 10 pixels wide around a blue middle.
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            const bool edge = x < 10 || x >= 20 || y < 10 || y >= 20;
            const auto* color = edge ? red : blue;
            pixels.insert(pixels.end(), color, color + 4);
        }
    }
    auto texture = Texture::FromPixels(30, 30, PixelFormat::Rgba8, pixels);
    texture->SetFilter(TextureFilter::Nearest);
    // A border of 10 pixels on all four sides, matching the red frame painted above.
    auto sprite = Sprite::Whole(texture, Vec4(10));
    sprite->pixelsPerUnit = 50;  // the border is 0.2 m

    auto& panel = SceneObject::Create("Panel").Add<SpriteRenderer>();
    panel.sprite = sprite;
    panel.drawMode = SpriteDrawMode::Sliced;
    panel.size = {2.4f, 1.6f};
    // The view is 2 m high over 120 rows: 60 pixels a metre, so the border is 12 pixels wide at any size.
    const int left = width / 2 - 72, top = height / 2 - 48;
    EXPECT_GT(At(left + 6, top + 6).r, 200);
    // Plain stretching would make the red a third of the 144 pixels, 48 wide, and this pixel red.
    // Sliced, the red ends after 12, so 18 is blue.
    EXPECT_GT(At(left + 18, height / 2).b, 200) << "the middle begins where the border ends";
    EXPECT_GT(At(left + 6, height / 2).r, 200);
    EXPECT_GT(At(width / 2, top + 6).r, 200);
    EXPECT_GT(At(width / 2, height / 2).b, 200);
    EXPECT_EQ(At(left - 4, height / 2).Brightness(), 0);
}

}  // namespace
}  // namespace Pelmora
