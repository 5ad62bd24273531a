#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/text/RichText.h"

namespace Pelmora {

// What the interface draws with: pictures loaded by name, and the icons that texts show inline. Each is made on first
// use and kept while the interface runs. The type, which the world's text shares, is TextFonts.
class InterfaceResources {
public:
    // A picture file among the resources as a sprite, loaded once while anything uses it. Null when it cannot be read.
    SharedSprite FindSprite(const std::string& name, Vec4 border = Vec4(0));

    // Icons that texts show inline, by the name of their set; the set named "" stands in for texts that name none.
    void SetInlineSprites(const std::string& set, std::vector<SharedSprite> icons);
    SharedSprite FindInlineSprite(const InlineSprite& icon) const;

    // Width over height; 1 for an icon that is not there.
    float InlineSpriteAspect(const InlineSprite& icon) const;

private:
    // A picture and its slicing border, compared number by number.
    struct SpriteKey {
        std::string name;
        std::array<float, 4> border;
        bool operator<(const SpriteKey& other) const {
            return std::tie(name, border) < std::tie(other.name, other.border);
        }
    };

    std::map<SpriteKey, std::weak_ptr<const Sprite>> sprites;
    std::map<std::string, std::vector<SharedSprite>, std::less<>> inlineSprites;
};

}  // namespace Pelmora
