#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiGeometry.h"

namespace Pelmora {

// Draws the canvases over the world in few calls: consecutive graphics that share a clip go into one as long as
// their pictures come from one texture and their glyphs from one atlas page. Graphics that would show nothing are left
// out.
class UiRenderer {
public:
    UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;
    ~UiRenderer();

    // With a current graphics context, into the bound framebuffer of `width` × `height` pixels.
    void Draw(const std::vector<UiDrawItem>& items, int width, int height);

    // Of the last Draw.
    int DrawCalls() const { return drawCalls; }

private:
    struct Vertex {
        Vec2 position;  // screen pixels
        Vec2 uv;
        Vec4 color;
        Vec4 accent;
        Vec4 shape;
        Vec4 style;
    };
    struct Batch {
        Texture* texture = nullptr;  // of pictures; null until one needs it
        Texture* glyphs = nullptr;   // the atlas page of text; null until one needs it
        std::optional<Rect> clip;
        float clipRadius = 0;
        std::size_t firstIndex = 0;
        std::size_t count = 0;
    };

    // Builds the item's geometry and adds it to the batches.
    void Add(const UiDrawItem& item);
    void AddIndices(std::size_t from, std::size_t to, std::uint32_t base, const UiRun& run, const UiDrawItem& item);
    void Prepare();
    void Submit(int width, int height);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    UiGeometry scratch;

    SharedShader shader;
    SharedTexture white;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::uint64_t generation = 0;
    int drawCalls = 0;
};

}  // namespace Pelmora
