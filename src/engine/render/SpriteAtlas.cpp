/*
 * Copies many pictures into a few large textures and finds them again by name. A folder load turns
 * each readable image into a sprite of its whole texture and passes the list to the packing step,
 * which also takes pictures already in memory. Packing copies and scales the pixels, sorts,
 * places, creates the page textures, and last fills them and builds the new sprites. The pages
 * must wait until everything is placed, because each is made only as large as its contents and
 * that size is not known earlier.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/io/Resources.h"
#include "engine/render/ImageScaling.h"

namespace Pelmora {
namespace {

// The extension is compared in lower case, so flag.PNG counts as well; a name without a dot is no
// image.
bool IsImage(std::string_view file) {
    const auto dot = file.rfind('.');
    if (dot == std::string_view::npos) return false;
    const std::string extension = ToLowerAscii(file.substr(dot + 1));
    return extension == "png" || extension == "jpg" || extension == "jpeg" || extension == "svg";
}

// Cuts at the last dot, so car.front.png gives car.front. IsImage has already made sure that there
// is a dot.
std::string WithoutExtension(std::string_view file) {
    return std::string(file.substr(0, file.rfind('.')));
}

// Where one picture goes: its page and its upper left corner there.
struct Placement {
    std::size_t page = 0;
    int x = 0;
    int y = 0;
};

// Fills pages shelf by shelf, the tallest pictures first.
class ShelfPacker {
public:
    explicit ShelfPacker(int pageSize) : pageSize(pageSize) {}

    // With a page size of 100, a 60x40 picture lands at (0, 0). A 50x30 one does not fit beside
    // it, since 60 + 50 > 100, so a new shelf opens below at y 40. Only the last page is tried;
    // earlier pages are not filled up later.
    Placement Place(int width, int height) {
        if (pages.empty() || !Fits(pages.back(), width, height)) pages.push_back({});
        Page& page = pages.back();
        if (page.shelfX + width > pageSize && page.shelfX > 0) {
            page.shelfY += page.shelfHeight;
            page.shelfX = 0;
            page.shelfHeight = 0;
        }
        const Placement placement{pages.size() - 1, page.shelfX, page.shelfY};
        page.shelfX += width;
        page.shelfHeight = std::max(page.shelfHeight, height);
        // The extent in use, not pageSize, becomes the size of the texture, so a page that is
        // barely filled stays small.
        page.width = std::max(page.width, page.shelfX);
        page.height = std::max(page.height, page.shelfY + page.shelfHeight);
        return placement;
    }

    struct Page {
        int shelfX = 0;
        int shelfY = 0;
        int shelfHeight = 0;
        int width = 0;
        int height = 0;
    };
    const std::vector<Page>& Pages() const { return pages; }

private:
    bool Fits(const Page& page, int width, int height) const {
        if (page.width == 0) return true;  // an empty page takes anything, however large
        // On the current shelf a taller picture raises the whole shelf, so the larger of the two
        // heights has to fit.
        if (page.shelfX + width <= pageSize) return page.shelfY + std::max(page.shelfHeight, height) <= pageSize;
        return page.shelfY + page.shelfHeight + height <= pageSize && width <= pageSize;
    }

    int pageSize;
    std::vector<Page> pages;
};

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadFolder(std::string_view folder, Options options) {
    std::vector<std::shared_ptr<Sprite>> pictures;
    for (const std::string& file : Resources::List(folder)) {
        if (!IsImage(file)) continue;
        auto texture = Texture::Load(std::string(folder) + "/" + file);
        if (!texture) continue;  // already reported
        auto sprite = Sprite::Whole(std::move(texture));
        sprite->name = WithoutExtension(file);
        pictures.push_back(std::move(sprite));
    }
    if (pictures.empty()) Console::Warning(Format("The sprite atlas {} has no pictures", folder));
    return Pack(std::string(folder), pictures, options);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Pack(std::string name, const std::vector<std::shared_ptr<Sprite>>& pictures,
                                               Options options) {
    struct Item {
        const Sprite* source;
        std::vector<std::uint8_t> pixels;
        int width;
        int height;
        Placement placement;
    };
    std::vector<Item> items;
    for (const auto& picture : pictures) {
        const Texture* texture = picture->texture.get();
        if (!texture || texture->Format() != PixelFormat::Rgba8 || texture->Pixels().empty()) {
            Console::Error(
                Format("The sprite {} cannot join the atlas {}: it has no pixels to copy", picture->name, name));
            continue;
        }
        const int width = int(picture->rect.Size().x);
        const int height = int(picture->rect.Size().y);
        std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
        for (int row = 0; row < height; ++row) {
            // The rect counts from the top, as the stored rows do, so rows are copied without a
            // flip; 4 is the bytes of one Rgba8 pixel.
            const auto* from =
                texture->Pixels().data() +
                (std::size_t(picture->rect.min.y + row) * texture->Width() + int(picture->rect.min.x)) * 4;
            std::memcpy(pixels.data() + std::size_t(row) * width * 4, from, std::size_t(width) * 4);
        }
        Item item{picture.get(), std::move(pixels), width, height, {}};
        if (options.scale != 1 && width > 0 && height > 0) {
            // Keeps at least one pixel: at scale 0.25 a picture 1 pixel wide rounds to 0 and is
            // held at 1.
            item.width = std::max(1, int(std::lround(float(width) * options.scale)));
            item.height = std::max(1, int(std::lround(float(height) * options.scale)));
            item.pixels = ScaleRgba(item.pixels, width, height, item.width, item.height);
        }
        items.push_back(std::move(item));
    }
    // Tallest first packs shelves tightly; names break ties so that every load packs alike.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.height != b.height ? a.height > b.height : a.source->name < b.source->name;
    });

    ShelfPacker packer(options.pageSize);
    for (Item& item : items) {
        // The padding goes on both sides, so with 2 two neighbours stand 4 pixels apart.
        item.placement = packer.Place(item.width + options.padding * 2, item.height + options.padding * 2);
    }

    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name = std::move(name);
    for (std::size_t index = 0; index < packer.Pages().size(); ++index) {
        const auto& page = packer.Pages()[index];
        auto texture = Texture::FromPixels(page.width, page.height, PixelFormat::Rgba8);
        texture->name = Format("{} {}", atlas->name, index);
        atlas->pages.push_back(std::move(texture));
    }
    for (const Item& item : items) {
        const auto& page = atlas->pages[item.placement.page];
        const int x = item.placement.x + options.padding;
        const int y = item.placement.y + options.padding;
        page->Update(x, y, item.width, item.height, item.pixels);

        // The copy keeps the name and pivot of the source, which itself is left unchanged.
        auto sprite = std::make_shared<Sprite>(*item.source);
        sprite->texture = page;
        sprite->rect = {{float(x), float(y)}, {float(x + item.width), float(y + item.height)}};
        sprite->border = item.source->border * options.scale;
        // Scaled along with the pixels so that the size in the world stays: 200 pixels at 100 per
        // unit and, at scale 0.5, 100 pixels at 50 per unit are both 2 units.
        sprite->pixelsPerUnit = item.source->pixelsPerUnit * options.scale;
        // Of two pictures with the same name, the later in packing order replaces the earlier,
        // whose pixels still take up room on their page.
        atlas->sprites[sprite->name] = std::move(sprite);
    }
    return atlas;
}

// The map's std::less<> compares its keys with a string_view directly, so the lookup builds no
// string.
SharedSprite SpriteAtlas::Find(std::string_view spriteName) const {
    const auto found = sprites.find(spriteName);
    return found == sprites.end() ? nullptr : found->second;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> names;
    for (const auto& [spriteName, sprite] : sprites) names.push_back(spriteName);
    return names;
}

}  // namespace Pelmora
