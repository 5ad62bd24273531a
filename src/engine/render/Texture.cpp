/*
 * Keeps a picture's pixels in memory, top row first, and copies them to the device only when its
 * handle is asked for. Loading, updating and resizing touch just the memory copy and set a flag;
 * the next request for the handle does the pending work. The handle is tied to a generation of the
 * graphics context: after a change of context the old one is forgotten and the texture is uploaded
 * again from memory. That is why the pixels are kept after an upload.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/io/Resources.h"
#include "engine/render/GL.h"
#include "engine/render/GraphicsContext.h"

namespace Pelmora {
namespace {

// The size is tested first, since the subtraction would wrap around for a text shorter than the
// ending. Case counts, so .SVG does not match .svg.
bool EndsWith(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

// Draws an SVG at the size asked for instead of scaling it afterwards. Returns null on failure;
// otherwise the caller must free the surface.
SDL_Surface* ReadImage(const std::string& path, int svgWidth, int svgHeight) {
    if (EndsWith(path, ".svg") && (svgWidth > 0 || svgHeight > 0)) {
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        if (!file) return nullptr;
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(file, svgWidth, svgHeight);
        // The loader leaves the file open, so it is closed here whether or not reading succeeded.
        SDL_RWclose(file);
        return surface;
    }
    return IMG_Load(path.c_str());
}

}  // namespace

Texture::Texture(int width, int height, PixelFormat format, bool deviceOnly)
    : width(std::max(width, 0)), height(std::max(height, 0)), format(format), deviceOnly(deviceOnly) {}

Texture::~Texture() {
    // A handle from an earlier context is not deleted, because the same number may name another
    // texture in the present one.
    if (handle && contextGeneration == GraphicsDevice::Generation()) glDeleteTextures(1, &handle);
}

std::shared_ptr<Texture> Texture::Load(std::string_view name, int svgWidth, int svgHeight) {
    // A name that the resources do not know is tried as a path as it stands.
    const auto path = Resources::FindPath(name).value_or(std::string(name));
    SDL_Surface* read = ReadImage(path, svgWidth, svgHeight);
    if (!read) {
        // Qualified because inside this class a bare Format means the member that gives the pixel
        // format.
        Console::Error(Pelmora::Format("Cannot read the image {}: {}", name, IMG_GetError()));
        return nullptr;
    }
    // RGBA32 means the bytes r, g, b, a in memory on any byte order, which is the layout of Rgba8.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(read);
    if (!rgba) {
        Console::Error(Pelmora::Format("Cannot convert the image {}: {}", name, SDL_GetError()));
        return nullptr;
    }
    std::shared_ptr<Texture> texture(new Texture(rgba->w, rgba->h, PixelFormat::Rgba8));
    texture->name = std::string(name);
    texture->pixels.resize(std::size_t(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        // Row by row because the surface may pad its rows: pitch can exceed width * 4, while the
        // stored pixels are packed.
        std::memcpy(texture->pixels.data() + std::size_t(row) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(row) * rgba->pitch,
                    std::size_t(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, PixelFormat format,
                                             std::span<const std::uint8_t> pixels) {
    std::shared_ptr<Texture> texture(new Texture(width, height, format));
    // Starts at zero, so without pixels the texture is blank. If the given span is too short,
    // Update refuses it and the blank texture is still returned.
    texture->pixels.assign(std::size_t(texture->width) * texture->height * BytesPerPixel(format), 0);
    if (!pixels.empty()) texture->Update(0, 0, texture->width, texture->height, pixels);
    return texture;
}

// Takes the whole block or nothing. Rows in the block are packed, top first; a 4x2 block of Rgba8
// needs 32 bytes, and more than that is accepted.
bool Texture::Update(int x, int y, int blockWidth, int blockHeight, std::span<const std::uint8_t> block) {
    const int bytes = BytesPerPixel(format);
    const bool inside =
        x >= 0 && y >= 0 && blockWidth >= 0 && blockHeight >= 0 && x + blockWidth <= width && y + blockHeight <= height;
    if (!inside || block.size() < std::size_t(blockWidth) * blockHeight * bytes) {
        Console::Error(Pelmora::Format("The texture {} ({}x{}) refused a block of {}x{} at ({}, {})", name, width,
                                       height, blockWidth, blockHeight, x, y));
        return false;
    }
    for (int row = 0; row < blockHeight; ++row) {
        // In an Rgba8 texture 8 wide, a block at (2, 3) starts at byte (3 * 8 + 2) * 4 = 104.
        std::memcpy(pixels.data() + (std::size_t(y + row) * width + x) * bytes,
                    block.data() + std::size_t(row) * blockWidth * bytes, std::size_t(blockWidth) * bytes);
    }
    pixelsChanged = true;
    return true;
}

// The old contents are dropped, not scaled. The handle stays, and the next upload gives it storage
// of the new size.
void Texture::Resize(int newWidth, int newHeight) {
    width = std::max(newWidth, 0);
    height = std::max(newHeight, 0);
    if (!deviceOnly) pixels.assign(std::size_t(width) * height * BytesPerPixel(format), 0);
    pixelsChanged = true;
}

void Texture::SetFilter(TextureFilter value) {
    // Combined with |= so that setting the same value again does not cancel a change still waiting
    // to be applied.
    samplingChanged |= filter != value;
    filter = value;
}

void Texture::SetWrap(TextureWrap value) {
    samplingChanged |= wrap != value;
    wrap = value;
}

// The order matters: a stale handle must be dropped before it is tested, and an upload asks for
// the sampling to be set, which then happens in the same call. Needs a current context. When there
// is work to do, it leaves this texture bound on the active unit.
unsigned Texture::DeviceHandle() {
    if (contextGeneration != GraphicsDevice::Generation()) ForgetDevice();
    if (handle == 0 || pixelsChanged) Upload();
    if (samplingChanged) ApplySampling();
    return handle;
}

// Only resets the fields; the device object belonged to the former context.
void Texture::ForgetDevice() {
    handle = 0;
    pixelsChanged = true;
    samplingChanged = true;
}

void Texture::Upload() {
    const bool fresh = handle == 0;
    if (fresh) {
        glGenTextures(1, &handle);
        contextGeneration = GraphicsDevice::Generation();
    }
    glBindTexture(GL_TEXTURE_2D, handle);
    // Rows are packed, but OpenGL expects each to start at a multiple of 4 bytes by default: an
    // Alpha8 row 5 wide would be read as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    // The device's first row is the bottom of the picture, so rows go up upside down.
    const std::size_t rowBytes = std::size_t(width) * BytesPerPixel(format);
    std::vector<std::uint8_t> flipped(pixels.size());
    for (int row = 0; row < height; ++row) {
        // With a height of 4, row 0 goes to row 3 and row 3 to row 0.
        std::memcpy(flipped.data() + std::size_t(height - 1 - row) * rowBytes, pixels.data() + row * rowBytes,
                    rowBytes);
    }
    const bool alpha = format == PixelFormat::Alpha8;
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, width, height, 0, alpha ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, flipped.empty() ? nullptr : flipped.data());
    // A sample then reads as white with the stored byte as its alpha, ready to be tinted. The
    // swizzle belongs to the texture object and outlasts new images, so it is set only once for
    // each handle.
    if (alpha && fresh) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    // Must follow the image, since the smaller levels are computed from it.
    if (filter == TextureFilter::Mipmapped && width > 0 && height > 0) glGenerateMipmap(GL_TEXTURE_2D);
    pixelsChanged = false;
    samplingChanged = true;
}

void Texture::ApplySampling() {
    glBindTexture(GL_TEXTURE_2D, handle);
    const GLint minify = filter == TextureFilter::Nearest  ? GL_NEAREST
                         : filter == TextureFilter::Linear ? GL_LINEAR
                                                           : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    // Magnifying has no mipmapped modes, so Mipmapped falls back to linear here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR);
    const GLint wrapMode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
    samplingChanged = false;
}

}  // namespace Pelmora
