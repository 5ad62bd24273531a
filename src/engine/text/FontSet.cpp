/*
 * Opens a list of fonts and picks one for each character. The order of the names is the order of
 * preference, and a font's number is its place among those that opened. A font that fails is
 * reported and skipped, but a set left with none throws.
 */
#include "engine/text/FontSet.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <stdexcept>

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/io/Resources.h"
#include "engine/text/FontFace.h"

namespace Pelmora {
namespace {

// Found by the build among the system's fonts and linked beside the game.
constexpr std::array interfaceFonts{
    "fonts/Lato-Black.ttf",          "fonts/NotoSans-Bold.ttf",        "fonts/NotoSansArabic-Bold.ttf",
    "fonts/NotoSansHebrew-Bold.ttf", "fonts/NotoSansSymbols-Bold.ttf", "fonts/NotoSansSymbols2-Regular.ttf",
};

}  // namespace

struct FontSet::Library {
    FT_Library handle = nullptr;

    Library() {
        if (FT_Init_FreeType(&handle) != 0) throw std::runtime_error("The font library could not start");
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { FT_Done_FreeType(handle); }
};

FontSet::FontSet(const std::vector<std::string>& resourceNames) : library(std::make_unique<Library>()) {
    // If the second of three names fails, the third becomes font 1.
    for (const auto& name : resourceNames) {
        const auto path = Resources::FindPath(name);
        auto face = path ? std::make_unique<FontFace>(library->handle, *path) : nullptr;
        if (face && face->IsOpen()) {
            faces.push_back(std::move(face));
        } else {
            Console::Error(Format("The font \"{}\" could not be opened", name));
        }
    }
    if (faces.empty()) throw std::runtime_error("No font could be opened");
}

// Defined here because Library is a complete type only in this file.
FontSet::~FontSet() = default;

std::unique_ptr<FontSet> FontSet::Interface() {
    return std::make_unique<FontSet>(std::vector<std::string>(interfaceFonts.begin(), interfaceFonts.end()));
}

int FontSet::FontFor(char32_t codepoint) const {
    for (std::size_t font = 0; font < faces.size(); ++font) {
        if (faces[font]->Has(codepoint)) return int(font);
    }
    // No font has the character, so the first stands in; Has(0, codepoint) tells this from a real
    // match.
    return 0;
}

bool FontSet::Has(int font, char32_t codepoint) const {
    // `font` must be at least 0 and below the number of fonts that opened, as FontFor's results
    // are.
    return faces[std::size_t(font)]->Has(codepoint);
}

}  // namespace Pelmora
