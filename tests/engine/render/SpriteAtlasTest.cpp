#include <gtest/gtest.h>

#include "engine/render/SpriteAtlas.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

using SpriteAtlasTest = EngineTest;

// A picture of one colour, its red channel telling which it is.
std::shared_ptr<Sprite> Picture(const std::string& name, int width, int height, std::uint8_t mark) {
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = mark;
        pixels[i + 3] = 255;
    }
    auto sprite = Sprite::Whole(Texture::FromPixels(width, height, PixelFormat::Rgba8, pixels), {2, 3, 4, 5});
    sprite->name = name;
    return sprite;
}

std::uint8_t RedAt(const Texture& texture, int x, int y) {
    return texture.Pixels()[(std::size_t(y) * texture.Width() + x) * 4];
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_F(SpriteAtlasTest, PacksPicturesApartOnPagesWithTheirOwnPixels) {
    std::vector<std::shared_ptr<Sprite>> pictures;
    const int sizes[][2] = {{30, 20}, {10, 40}, {50, 10}, {20, 20}, {64, 64}, {8, 8}, {40, 30}, {15, 25}};
    for (int i = 0; i < 8; ++i) {
        pictures.push_back(Picture("p" + std::to_string(i), sizes[i][0], sizes[i][1], std::uint8_t(10 + i * 20)));
    }
    const auto atlas = SpriteAtlas::Pack("test", pictures, {.pageSize = 64, .padding = 1});
    ASSERT_EQ(atlas->Count(), 8u);
    EXPECT_GT(atlas->Pages().size(), 1u) << "they cannot share one page of 64 pixels";

    std::vector<SharedSprite> packed;
    for (int i = 0; i < 8; ++i) {
        const auto sprite = atlas->Find("p" + std::to_string(i));
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->Size(), Vec2(sizes[i][0], sizes[i][1]));
        EXPECT_EQ(sprite->border, Vec4(2, 3, 4, 5));
        const Texture& page = *sprite->texture;
        EXPECT_GE(sprite->rect.min.x, 0);
        EXPECT_GE(sprite->rect.min.y, 0);
        EXPECT_LE(sprite->rect.max.x, page.Width());
        EXPECT_LE(sprite->rect.max.y, page.Height());
        EXPECT_EQ(RedAt(page, int(sprite->rect.min.x), int(sprite->rect.min.y)), 10 + i * 20);
        EXPECT_EQ(RedAt(page, int(sprite->rect.max.x) - 1, int(sprite->rect.max.y) - 1), 10 + i * 20);
        for (const SharedSprite& other : packed) {
            EXPECT_FALSE(other->texture == sprite->texture && Overlap(other->rect, sprite->rect)) << sprite->name;
        }
        packed.push_back(sprite);
    }
    EXPECT_FALSE(atlas->Find("missing"));
}

TEST_F(SpriteAtlasTest, LoadsEveryPictureOfAFolderByItsName) {
    const auto atlas = SpriteAtlas::LoadFolder("tests/render/atlas", {.scale = 0.5f});
    EXPECT_EQ(atlas->Names(), (std::vector<std::string>{"blue", "green", "red"}));
    const auto red = atlas->Find("red");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->Size(), Vec2(20, 15));
    const Texture& page = *red->texture;
    const Vec2 middle = red->rect.Center();
    const auto* pixel = &page.Pixels()[(std::size_t(middle.y) * page.Width() + std::size_t(middle.x)) * 4];
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_EQ(pixel[3], 255);
}

TEST_F(SpriteAtlasTest, TextureCoordinatesCountFromTheLowerLeft) {
    auto sprite = Picture("one", 10, 10, 1);
    sprite->texture = Texture::FromPixels(100, 50, PixelFormat::Rgba8);
    sprite->rect = {{10, 0}, {30, 10}};  // the top edge of the texture
    const Rect uv = sprite->UvRect();
    EXPECT_FLOAT_EQ(uv.min.x, 0.1f);
    EXPECT_FLOAT_EQ(uv.max.x, 0.3f);
    EXPECT_FLOAT_EQ(uv.min.y, 0.8f);
    EXPECT_FLOAT_EQ(uv.max.y, 1.0f);
}

}  // namespace
}  // namespace Pelmora
