/*
 * Lays out marked-up text and paints it into a picture on the processor, partly to check it and
 * partly to leave something to look at. Each sample takes the same path: a faint panel is filled
 * over its box, LayOutText turns the markup into glyph quads for that box, and TextPicture draws
 * them on top. The checks cover whether the text fits, the colours of one banner and whether the
 * picture was saved. Both pictures go to the folder that PictureFolder chooses.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "TextPicture.h"
#include "engine/core/Format.h"
#include "engine/text/Localization.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

// The environment variable picks the folder; getenv gives null when it is unset, and the system's
// temporary folder is used instead.
std::string PictureFolder() {
    const char* folder = std::getenv("PELMORA_TEST_PICTURES");
    return folder ? folder : std::filesystem::temp_directory_path().string();
}

// Sets a few lines the way the game's screens do, draws them, and keeps the picture for a person to look at.
TEST(TextPicture, DrawsSharpJoinedOutlinedText) {
    const auto fonts = FontSet::Interface();
    TextPicture picture(900, 760, Color::FromHex(0x2E6FD8));
    struct Sample {
        const char* markup;
        Rect box;
        float size;
        TextEffects effects;
    };
    const TextEffects outlined{.outlineWidth = 0.12f};
    const TextEffects shadowed{.shadowOffset = {0.04f, -0.08f}, .shadowSoftness = 0.05f};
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
        // Filled before the text is drawn, as a later fill would tint the letters too.
        picture.Fill(sample.box, Color{1, 1, 1, 0.08f});
        const TextLayout layout = LayOutText(sample.markup, {.fontSize = sample.size}, sample.box, *fonts);
        picture.Draw(layout.glyphs, *fonts, sample.effects);
        EXPECT_TRUE(layout.fits) << sample.markup;
    }
    // The banner's letters are gold inside a black outline, with every pixel of the picture one or the other or a
    // blend of the two at their edges.
    int gold = 0;
    int outline = 0;
    // These bounds are the first sample's box. The gold FFEA00 has a green of 234 / 255 = 0.918;
    // the banner's second word, 69E718, has a red of 0.41 and so counts as neither gold nor
    // outline.
    for (int y = 640; y < 740; ++y) {
        for (int x = 20; x < 880; ++x) {
            const Color c = picture.At(x, y);
            gold += std::abs(c.r - 1) < 0.02f && std::abs(c.g - 0.918f) < 0.02f && c.b < 0.02f;
            outline += c.r < 0.02f && c.g < 0.02f && c.b < 0.02f;
        }
    }
    EXPECT_GT(gold, 2000);
    EXPECT_GT(outline, 2000);
    EXPECT_TRUE(picture.SavePng(PictureFolder() + "/text-samples.png"));
}

using TextPictureOfTerms = EngineTest;

// The level-complete banner and a toast in every language, each shrunk into the same boxes.
TEST_F(TextPictureOfTerms, DrawsTheTermsOfEveryLanguage) {
    const auto fonts = FontSet::Interface();
    const auto& languages = Localization::Languages();
    constexpr float rowHeight = 150;
    TextPicture picture(1000, int(rowHeight * float(languages.size())), Color::FromHex(0x2E6FD8));
    const TextEffects outlined{.outlineWidth = 0.1f, .shadowOffset = {0, -0.08f}};
    const TextSettings shrinking{.autoSize = true, .minSize = 16, .maxSize = 60};
    for (std::size_t i = 0; i < languages.size(); ++i) {
        // y grows upwards, so the first language takes the top row. With ten languages the picture
        // would be 1500 high: row 0 would have its top at 1500 and its boxes from 1360 to 1490.
        const float top = float(picture.Height()) - rowHeight * float(i);
        std::string banner = Localization::GetIn("Game/Level complete", languages[i].name);
        // The placeholders become tags before layout: text after {[0]} is gold, text after {[1]}
        // is green at 56% size, and {[2]} closes the green part.
        banner = ReplaceAll(banner, "{[0]}", "<color=#FFEA00>");
        banner = ReplaceAll(banner, "{[1]}", "</color><size=56%><color=#69E718>");
        banner = ReplaceAll(banner, "{[2]}", "</color></size>");
        const auto toast = Localization::GetIn("Notifications In-Game/Quit Message", languages[i].name) + " " +
                           Localization::GetIn("Generic/Claim", languages[i].name) +
                           " <sprite=\"fontSprites\" index=0>";
        const Rect left{{10, top - rowHeight + 10}, {400, top - 10}};
        const Rect right{{420, top - rowHeight + 10}, {990, top - 10}};
        for (const auto& [markup, box] : {std::pair{banner, left}, std::pair{toast, right}}) {
            picture.Fill(box, Color{1, 1, 1, 0.08f});
            const auto layout = LayOutText(markup, shrinking, box, *fonts);
            EXPECT_TRUE(layout.fits) << languages[i].name << ": " << markup;
            picture.Draw(layout.glyphs, *fonts, outlined);
            // Draw is given the glyph quads alone, so each sprite is shown as a plain rectangle
            // where the layout put it.
            for (const auto& icon : layout.sprites) picture.Fill(icon.rect, Color::FromHex(0xFFC400));
        }
    }
    EXPECT_TRUE(picture.SavePng(PictureFolder() + "/text-languages.png"));
}

}  // namespace
}  // namespace Pelmora
