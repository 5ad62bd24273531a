#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Pelmora {

enum class PixelFormat {
    Rgba8,   // four bytes a pixel, not premultiplied
    Alpha8,  // one byte a pixel, read by shaders as (1, 1, 1, a): glyph atlases and masks
};

enum class TextureFilter { Nearest, Linear, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

// An image that shaders sample. It keeps its pixels in the CPU's memory, so it can be made, loaded and changed without
// a graphics context; the device copy is made when it is first drawn, and refreshed after a change.
//
// Pixel rows run from the top of the image down, as in image files. Texture coordinates run the other way: (0, 0) is
// the lower left corner and (1, 1) the upper right.
class Texture {
public:
    // A PNG, JPEG or SVG file among the resources ("icons/coin.svg") or by its full path. Null, with a console line,
    // when it cannot be read. An SVG is drawn at its own size unless a size in pixels is given.
    static std::shared_ptr<Texture> Load(std::string_view name, int svgWidth = 0, int svgHeight = 0);

    // Filled with `pixels` (rows from the top), or cleared to zero when none are given.
    static std::shared_ptr<Texture> FromPixels(int width, int height, PixelFormat format,
                                               std::span<const std::uint8_t> pixels = {});

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    int Width() const { return width; }
    int Height() const { return height; }
    PixelFormat Format() const { return format; }
    static int BytesPerPixel(PixelFormat format) { return format == PixelFormat::Rgba8 ? 4 : 1; }

    // Replaces a block whose upper left corner is (x, y) in pixels; `pixels` holds its rows from the top. A block that
    // does not lie inside the texture, or too few pixels, is refused with a console line.
    bool Update(int x, int y, int blockWidth, int blockHeight, std::span<const std::uint8_t> pixels);

    // Makes it larger or smaller, cleared to zero; used by atlases that grow.
    void Resize(int newWidth, int newHeight);

    // Rows from the top; empty for a texture that lives only on the device (a render texture).
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }

    void SetFilter(TextureFilter value);
    TextureFilter Filter() const { return filter; }
    void SetWrap(TextureWrap value);
    TextureWrap Wrap() const { return wrap; }

    std::string name;

    // The device's name for it, uploading what has changed. Needs a current graphics context.
    unsigned DeviceHandle();

protected:
    // A texture that lives only on the device keeps no pixels in memory.
    Texture(int width, int height, PixelFormat format, bool deviceOnly = false);

    // Makes or refreshes the device copy; called with a current context.
    virtual void Upload();

    // Forgets the device copy without touching the device, after the context that held it has gone.
    void ForgetDevice();

    unsigned handle = 0;
    int width = 0;
    int height = 0;

    // The context that holds the device copy.
    std::uint64_t contextGeneration = 0;

private:
    void ApplySampling();

    PixelFormat format;
    std::vector<std::uint8_t> pixels;
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
    bool deviceOnly;
    bool pixelsChanged = true;
    bool samplingChanged = true;
};

using SharedTexture = std::shared_ptr<Texture>;

}  // namespace Pelmora
