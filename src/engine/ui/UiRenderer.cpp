/*
 * Turns a list of interface draw items into batches and sends them to OpenGL. Each Draw starts
 * afresh: Add has a graphic build its geometry in a shared scratch buffer and moves the vertices
 * to screen pixels, then AddIndices joins its index runs to the last batch or opens another.
 * Submit uploads all vertices and indices together and issues one draw call for each batch.
 * Prepare makes the device objects, and makes them again when the device generation changes.
 */
#include "engine/ui/UiRenderer.h"

#include <array>

#include "engine/render/GL.h"
#include "engine/render/GraphicsContext.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Graphic.h"

namespace Pelmora {
namespace {

// How the fragment stage draws a vertex; matches ui.frag.
enum class Kind { Plain = 0, RoundedBox = 1, Text = 2 };

Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

}  // namespace

// The single white pixel is bound wherever a batch has no picture or no glyph page, and
// multiplying by white leaves a plain colour as it is.
UiRenderer::UiRenderer() {
    constexpr std::array<std::uint8_t, 4> opaqueWhite{255, 255, 255, 255};
    white = Texture::FromPixels(1, 1, PixelFormat::Rgba8, opaqueWhite);
    white->name = "white";
}

UiRenderer::~UiRenderer() {
    // Device objects of a context that is gone are not ours to delete.
    if (generation == 0 || generation != GraphicsDevice::Generation()) return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void UiRenderer::Draw(const std::vector<UiDrawItem>& items, int width, int height) {
    vertices.clear();
    indices.clear();
    batches.clear();
    for (const UiDrawItem& item : items) {
        if (item.drawn && item.groupAlpha > 0) Add(item);
    }
    drawCalls = 0;
    if (!batches.empty()) Submit(width, height);
}

void UiRenderer::Add(const UiDrawItem& item) {
    const Graphic& graphic = *item.graphic;
    scratch.Clear();
    graphic.Build(scratch);
    if (scratch.indices.empty()) return;
    const RectTransform& rect = graphic.GetRect();
    const Rect area = rect.LocalRect();
    // Modifiers run between Build and the transform, so they work on the graphic's own space in
    // canvas units, the same space as `area`.
    for (const auto& component : graphic.Object().Components()) {
        const auto* modifier = dynamic_cast<const GeometryModifier*>(component.get());
        if (modifier && component->IsRunning()) modifier->Modify(scratch, area);
    }

    const Mat4& toScreen = rect.WorldMatrix();
    // The length of the first column is the horizontal scale: at 2, one canvas unit covers two
    // pixels. Radii, borders and glyph sizes take this one factor for both directions.
    const float pixelsPerUnit = Length(Vec3(toScreen[0]));
    const UiShape& shape = scratch.shape;
    const bool rounded = !shape.IsPlain();
    // Taken before the vertices go in: it is both the offset for this item's indices and the size
    // to return to if the item turns out invisible.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // A box with a clear fill can still show its border, so the border counts before the vertex
    // colours are looked at.
    bool visible = rounded && shape.borderWidth > 0 && shape.borderColor.a * item.groupAlpha > 0;
    for (const UiVertex& source : scratch.vertices) {
        Vertex vertex;
        vertex.position = Vec2(toScreen * Vec4(source.position, 0, 1));
        vertex.uv = source.uv;
        vertex.color = ToVec4(source.color.WithAlpha(source.color.a * item.groupAlpha));
        vertex.accent = ToVec4(source.accent.WithAlpha(source.accent.a * item.groupAlpha));
        if (source.fieldScale > 0) {
            vertex.style = {0, scratch.outlineEm, source.fieldScale * pixelsPerUnit, float(Kind::Text)};
        } else if (rounded) {
            // A box has no text outline, so the accent slot carries its border colour, and `shape`
            // carries the position relative to the box's centre.
            vertex.accent = ToVec4(shape.borderColor.WithAlpha(shape.borderColor.a * item.groupAlpha));
            vertex.shape = {source.position - shape.center, shape.halfSize};
            vertex.style = {shape.cornerRadius, shape.borderWidth, pixelsPerUnit, float(Kind::RoundedBox)};
        } else {
            vertex.style = {0, 0, 0, float(Kind::Plain)};
        }
        // One vertex with some alpha is enough to keep the item; a glyph with a clear fill also
        // counts if its outline shows.
        visible |= vertex.color.a > 0 || (source.fieldScale > 0 && vertex.accent.a > 0 && scratch.outlineEm > 0);
        vertices.push_back(vertex);
    }
    // Nothing to see: leave it out altogether.
    if (!visible) {
        // Dropping the vertices is all the undoing needed, since the item has added no indices
        // yet.
        vertices.resize(base);
        return;
    }

    const UiRun first{graphic.MainTexture(), false, 0};
    const UiRun* run = &first;
    std::size_t at = 0;
    for (const UiRun& next : scratch.runs) {
        // Each run ends where the next begins. With 18 indices and one run starting at 6, indices
        // 0 to 5 use the main texture and 6 to 17 the run's.
        AddIndices(at, next.firstIndex, base, *run, item);
        run = &next;
        at = next.firstIndex;
    }
    AddIndices(at, scratch.indices.size(), base, *run, item);
}

void UiRenderer::AddIndices(std::size_t from, std::size_t to, std::uint32_t base, const UiRun& run,
                            const UiDrawItem& item) {
    // Happens when the first run starts at index 0 and leaves nothing for the main texture.
    if (from >= to) return;
    // Plain colour samples a white texture; text samples its atlas page through a sampler of its own.
    Texture* texture = run.distanceField ? nullptr : run.texture ? run.texture : white.get();
    Texture* glyphs = run.distanceField ? run.texture : nullptr;
    // An empty slot accepts any texture, so a picture, a text and a second picture from the same
    // texture can share one batch.
    const auto fits = [&](const Batch& batch) {
        return SameClip(batch.clip, item.clip) && batch.clipRadius == item.clipRadius &&
               (!texture || !batch.texture || batch.texture == texture) &&
               (!glyphs || !batch.glyphs || batch.glyphs == glyphs);
    };
    // Trying the last batch alone keeps the back-to-front order; joining an earlier one would draw
    // this item beneath what came between.
    if (batches.empty() || !fits(batches.back())) {
        batches.push_back({nullptr, nullptr, item.clip, item.clipRadius, indices.size(), 0});
    }
    Batch& batch = batches.back();
    if (texture) batch.texture = texture;
    if (glyphs) batch.glyphs = glyphs;
    // Scratch indices count from the item's own first vertex: with a base of 8, index 2 becomes
    // 10.
    for (std::size_t i = from; i < to; ++i) indices.push_back(base + scratch.indices[i]);
    batches.back().count += to - from;
}

void UiRenderer::Prepare() {
    if (generation == GraphicsDevice::Generation()) return;
    // The object names of an earlier context are simply overwritten, as they mean nothing in the
    // new one.
    generation = GraphicsDevice::Generation();
    shader = Shader::Find("ui");
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // The vertex array must be bound first: it records the index buffer binding, and each
    // attribute pointer records the vertex buffer bound at that moment.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    const auto attribute = [](unsigned location, int size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, uv));
    attribute(2, 4, offsetof(Vertex, color));
    attribute(3, 4, offsetof(Vertex, accent));
    attribute(4, 4, offsetof(Vertex, shape));
    attribute(5, 4, offsetof(Vertex, style));
    glBindVertexArray(0);
}

void UiRenderer::Submit(int width, int height) {
    Prepare();
    ShaderProgram* program = shader ? shader->Variant({}) : nullptr;
    // Without a program nothing is drawn and the call count stays 0.
    if (!program) return;
    program->Use();
    program->Set("u_screen", Vec2(float(width), float(height)));
    program->Set("u_fieldReach", DistanceField::reachInEm);

    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    // This blend function takes source colours as already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);

    for (const Batch& batch : batches) {
        if (batch.clip) {
            const Rect& clip = *batch.clip;
            // Masks that don't overlap leave a max below the min. OpenGL rejects a negative
            // scissor size and would keep the previous rectangle, so the size stops at zero, which
            // hides the batch.
            const Vec2 size = glm::max(clip.max - clip.min, Vec2(0));
            glEnable(GL_SCISSOR_TEST);
            glScissor(GLint(std::floor(clip.min.x)), GLint(std::floor(clip.min.y)), GLsizei(std::ceil(size.x)),
                      GLsizei(std::ceil(size.y)));
            program->Set("u_clip", Vec4(clip.min, clip.max));
            program->Set("u_clipRadius", batch.clipRadius);
        } else {
            glDisable(GL_SCISSOR_TEST);
            // Uniforms keep their values between draws, so the rounding of an earlier clipped
            // batch would otherwise carry over.
            program->Set("u_clipRadius", 0.0f);
        }
        program->SetTexture("u_texture", batch.texture ? *batch.texture : *white, 0);
        program->SetTexture("u_glyphs", batch.glyphs ? *batch.glyphs : *white, 1);
        // With an index buffer bound, the last argument is a byte offset: first index 6 lies at
        // byte 24.
        glDrawElements(GL_TRIANGLES, GLsizei(batch.count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
        ++drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace Pelmora
