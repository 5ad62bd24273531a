#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "TextPicture.h"

namespace Pelmora {
namespace {

// Sets a few lines the way the game's screens do, draws them, and keeps the picture for a person to look at.
TEST(TextPicture, DrawsSharpJoinedOutlinedText) {
    const auto fonts = FontSet::Interface();
    TextPicture picture(900, 760, Color::FromHex(0x2E6FD8));
    struct Sample {
        const char* markup;
        Rect box;
        float size;
        TextPicture::Effects effects;
    };
    const TextPicture::Effects outlined{.outlineWidth = 0.12f};
    const TextPicture::Effects shadowed{.shadowOffset = {0.04f, -0.08f}};
    const Sample samples[] = {
        {"<color=#FFEA00>LEVEL</color> <size=56%><color=#69E718>COMPLETE</color></size>",
         {{20, 640}, {880, 740}},
         80,
         outlined},
        {"1<voffset=0.35em><size=50%>st</size></voffset> Привет, гонщик!", {{20, 540}, {880, 630}}, 64, outlined},
        {"مرحبا بك في السباق 25 coins", {{20, 440}, {880, 530}}, 56, outlined},
        {"Türkçe: İstanbul ıöüşğç — Français: déjà", {{20, 360}, {880, 430}}, 40, shadowed},
        {"small text stays sharp at twelve units", {{20, 330}, {880, 350}}, 12, {}},
        {"Boost and fly further than the others on every course", {{20, 20}, {300, 320}}, 44, outlined},
        {"هذا نص عربي طويل يلتف على عدة أسطر داخل الصندوق", {{340, 20}, {880, 320}}, 44, outlined},
    };
    for (const auto& sample : samples) {
        picture.Fill(sample.box, Color{1, 1, 1, 0.08f});
        const TextLayout layout = LayOutText(sample.markup, {.fontSize = sample.size}, sample.box, *fonts);
        picture.Draw(layout.glyphs, *fonts, sample.effects);
        EXPECT_TRUE(layout.fits) << sample.markup;
    }
    const char* folder = std::getenv("PELMORA_TEST_PICTURES");
    const auto path =
        std::filesystem::path(folder ? folder : std::filesystem::temp_directory_path().string()) / "text-samples.png";
    EXPECT_TRUE(picture.SavePng(path.string()));
}

}  // namespace
}  // namespace Pelmora
