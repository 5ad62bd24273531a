#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace Pelmora {

// Named sprites that share one or more large textures. An atlas is packed when it is loaded, from a folder of images:
// each file gives one sprite, named as the file without its extension.
class SpriteAtlas {
public:
    struct Options {
        // Largest side of each page, in pixels; an image larger than that gets a page of its own.
        int pageSize = 2048;

        // Space around each picture, in pixels, so that filtering does not bleed between neighbours.
        int padding = 2;

        // Scales every picture as it is packed, such as 0.5 for flags that are shown small.
        float scale = 1;
    };

    // The images of a resource folder ("flags"): PNG, JPEG and SVG. Files that cannot be read are reported and left
    // out.
    static std::shared_ptr<SpriteAtlas> LoadFolder(std::string_view folder, Options options);
    static std::shared_ptr<SpriteAtlas> LoadFolder(std::string_view folder) { return LoadFolder(folder, Options{}); }

    // Packs pictures that are already in memory, each given by name. Their textures must have Rgba8 pixels.
    static std::shared_ptr<SpriteAtlas> Pack(std::string name, const std::vector<std::shared_ptr<Sprite>>& pictures,
                                             Options options);

    const std::string& Name() const { return name; }

    // Null when there is no sprite of that name.
    SharedSprite Find(std::string_view spriteName) const;
    std::size_t Count() const { return sprites.size(); }

    // Sorted.
    std::vector<std::string> Names() const;
    const std::vector<SharedTexture>& Pages() const { return pages; }

private:
    std::string name;
    std::map<std::string, SharedSprite, std::less<>> sprites;
    std::vector<SharedTexture> pages;
};

}  // namespace Pelmora
