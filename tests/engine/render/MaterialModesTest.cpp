#include <gtest/gtest.h>

#include "RenderFixture.h"

namespace Pelmora {
namespace {

// The lit material's blend modes and keywords, as the material tools set them, over a blue backdrop.
class MaterialModesTest : public RenderTest {
protected:
    MaterialModesTest() {
        Camera& camera = AddCamera({0, 0, -5}, {0, 0, 0}).Get<Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 1;
        camera.clear = CameraClear::Color;
        camera.background = Color::FromHex(0x0000FF);
        Graphics::Instance().environment.fog = false;
    }

    Pixel Draw(const std::function<void(Material&)>& configure) {
        auto mesh = std::make_shared<Mesh>();
        mesh->positions = {{-2, -1, 0}, {2, -1, 0}, {2, 1, 0}, {-2, 1, 0}};
        mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        mesh->normals.assign(4, -Axis::forward);
        mesh->indices = {0, 1, 2, 0, 2, 3};  // counter-clockwise as the camera sees it
        auto material = Material::Create("CustomMobile/Universal");
        material->EnableKeyword("LIGHTING_UNLIT");
        configure(*material);
        MeshRenderer& quad = AddMesh(mesh, {0, 0, 0}, material);
        Redraw();
        const Pixel middle = At(width / 2, height / 2);
        quad.Object().Destroy();
        RunFrames();
        return middle;
    }
};

TEST_F(MaterialModesTest, BlendModesMixWithWhatLiesBehind) {
    const Color halfRed = Color::FromHex(0xFF0000).WithAlpha(0.5f);
    struct Case {
        const char* name;
        std::function<void(Material&)> configure;
        Pixel expected;
    };
    const Case cases[] = {
        {"opaque ignores alpha", [&](Material& m) { m.SetMainColor(halfRed); }, {255, 0, 0}},
        {"fade blends by alpha",
         [&](Material& m) {
             m.SetMainColor(halfRed);
             m.SetInt("_SrcBlend", int(BlendFactor::SourceAlpha));
             m.SetInt("_DstBlend", int(BlendFactor::OneMinusSourceAlpha));
             m.SetInt("_ZWrite", 0);
             m.renderQueue = 3000;
         },
         {128, 0, 128}},
        {"premultiplied blends by alpha too",
         [&](Material& m) {
             m.SetMainColor(halfRed);
             m.EnableKeyword("_ALPHAPREMULTIPLY_ON");
             m.SetInt("_SrcBlend", int(BlendFactor::One));
             m.SetInt("_DstBlend", int(BlendFactor::OneMinusSourceAlpha));
             m.renderQueue = 3000;
         },
         {128, 0, 128}},
        {"cut out below the cutoff",
         [&](Material& m) {
             m.SetMainColor(Color::FromHex(0xFF0000).WithAlpha(0.3f));
             m.EnableKeyword("_ALPHATEST_ON");
             m.renderQueue = 2450;
         },
         {0, 0, 255}},
        {"cut out above the cutoff",
         [&](Material& m) {
             m.SetMainColor(Color::FromHex(0xFF0000).WithAlpha(0.3f));
             m.EnableKeyword("_ALPHATEST_ON");
             m.SetFloat("_Cutoff", 0.2f);
         },
         {255, 0, 0}},
        {"emission adds light",
         [&](Material& m) {
             m.SetMainColor(Color::FromHex(0x400000));
             m.SetColor("_EmissionColor", Color::FromHex(0x004000));
         },
         {64, 64, 0}},
    };
    for (const Case& c : cases) {
        const Pixel seen = Draw(c.configure);
        EXPECT_NEAR(seen.r, c.expected.r, 3) << c.name;
        EXPECT_NEAR(seen.g, c.expected.g, 3) << c.name;
        EXPECT_NEAR(seen.b, c.expected.b, 3) << c.name;
    }
}

TEST_F(MaterialModesTest, TexturesAreScaledAndOffsetByTheirTransform) {
    // Left half red, right half blue; an offset of half a width shows the blue half on the left.
    std::vector<std::uint8_t> pixels = {255, 0, 0, 255, 0, 0, 255, 255};
    auto texture = Texture::FromPixels(2, 1, PixelFormat::Rgba8, pixels);
    texture->SetFilter(TextureFilter::Nearest);
    texture->SetWrap(TextureWrap::Repeat);
    const auto leftOfMiddle = [&](Vec2 offset) {
        return Draw([&](Material& m) {
            m.EnableKeyword("USE_TEXTURE");
            m.SetTexture("_MainTex", texture);
            m.SetTextureOffset("_MainTex", offset);
        });
    };
    Redraw();
    EXPECT_GT(leftOfMiddle({0, 0}).b, 200) << "the middle is where the blue half begins";
    EXPECT_GT(leftOfMiddle({0.5f, 0}).r, 200);
}

}  // namespace
}  // namespace Pelmora
