#pragma once

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Texture.h"

namespace Pelmora {

class FontSet;

// The type that world text is set in, and its glyph atlas as textures, made on first use.
class WorldFonts : public System {
public:
    static WorldFonts& Instance() { return Runtime::Get<WorldFonts>(); }

    WorldFonts();
    ~WorldFonts() override;

    FontSet& Fonts();

    // A page of the atlas, brought up to date with the glyphs laid out so far.
    SharedTexture Page(int page);

private:
    std::unique_ptr<FontSet> fonts;
    std::vector<SharedTexture> pages;
    std::vector<std::uint32_t> versions;
};

}  // namespace Pelmora
