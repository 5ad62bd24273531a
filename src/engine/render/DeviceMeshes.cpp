/*
 * Keeps one vertex array with its two buffers for each mesh drawn, keyed by the mesh's address.
 * Binding finds or makes the copy, uploads it again if the mesh or its version has changed, and
 * stamps it with the current frame; the end of the frame uses that stamp to drop idle copies. The
 * device names hold only for the context generation they were made in, so a new generation forgets
 * them all without deleting.
 */
#include "engine/render/DeviceMeshes.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/render/GL.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/Shader.h"

namespace Pelmora {
namespace {

// Frames that a mesh may go undrawn before its device copy is let go.
constexpr std::int64_t idleFrames = 300;

// Interleaved layout of the vertex buffer: its size is the stride and its offsets feed the
// attribute pointers, so a changed member needs its attribute changed too.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    std::uint8_t color[4];
};

// Rounds to the nearest step, so 0.5 becomes 127.5 and then 128; values outside 0 to 1 are clamped
// first and cannot wrap round.
std::uint8_t ToByte(float channel) {
    return std::uint8_t(std::lround(Clamp01(channel) * 255.0f));
}

}  // namespace

DeviceMeshes::~DeviceMeshes() {
    for (auto& [key, copy] : copies) Release(copy);
}

void DeviceMeshes::Release(Copy& copy) const {
    // After a context change the same numbers may name new objects, which deleting here would
    // destroy.
    if (generation != GraphicsDevice::Generation()) return;
    glDeleteVertexArrays(1, &copy.vertexArray);
    glDeleteBuffers(1, &copy.vertexBuffer);
    glDeleteBuffers(1, &copy.indexBuffer);
}

int DeviceMeshes::Bind(const SharedMesh& mesh) {
    if (generation != GraphicsDevice::Generation()) {
        copies.clear();  // they belonged to a context that has gone
        generation = GraphicsDevice::Generation();
    }
    auto [at, added] = copies.try_emplace(mesh.get());
    Copy& copy = at->second;
    // A mesh made where a dead one stood shares its address, but not its lifetime.
    const bool stale = added || copy.mesh.expired() || copy.mesh.lock() != mesh;
    if (stale && !added) {
        Release(copy);
        copy = {};
    }
    // The version alone is not enough: a blank copy starts at version 0, which a new mesh may have
    // as well.
    if (stale || copy.version != mesh->version) {
        copy.mesh = mesh;
        Upload(*mesh, copy);
    }
    copy.lastFrame = frame;
    glBindVertexArray(copy.vertexArray);
    return copy.indexCount;
}

void DeviceMeshes::Upload(const Mesh& mesh, Copy& copy) {
    // Names and layout are made once; later versions only refill the buffers. The vertex array
    // remembers the attributes and the index buffer, so binding it is enough to draw.
    if (!copy.vertexArray) {
        glGenVertexArrays(1, &copy.vertexArray);
        glGenBuffers(1, &copy.vertexBuffer);
        glGenBuffers(1, &copy.indexBuffer);
        glBindVertexArray(copy.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, copy.vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indexBuffer);
        const auto attribute = [](VertexAttribute which, int size, GLenum type, bool normalized, std::size_t offset) {
            glEnableVertexAttribArray(unsigned(which));
            glVertexAttribPointer(unsigned(which), size, type, normalized ? GL_TRUE : GL_FALSE, sizeof(Vertex),
                                  reinterpret_cast<const void*>(offset));
        };
        attribute(VertexAttribute::Position, 3, GL_FLOAT, false, offsetof(Vertex, position));
        attribute(VertexAttribute::Normal, 3, GL_FLOAT, false, offsetof(Vertex, normal));
        attribute(VertexAttribute::Uv, 2, GL_FLOAT, false, offsetof(Vertex, uv));
        attribute(VertexAttribute::Color, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    }
    std::vector<Vertex> vertices(mesh.positions.size());
    // An optional channel counts only if it has one entry per vertex; otherwise the whole channel
    // falls back to up, zero or white.
    const bool normals = mesh.normals.size() == mesh.positions.size();
    const bool uvs = mesh.uvs.size() == mesh.positions.size();
    const bool colors = mesh.colors.size() == mesh.positions.size();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vertex& vertex = vertices[i];
        vertex.position = mesh.positions[i];
        vertex.normal = normals ? mesh.normals[i] : Axis::up;
        vertex.uv = uvs ? mesh.uvs[i] : Vec2(0);
        const Color color = colors ? mesh.colors[i] : Colors::white;
        vertex.color[0] = ToByte(color.r);
        vertex.color[1] = ToByte(color.g);
        vertex.color[2] = ToByte(color.b);
        vertex.color[3] = ToByte(color.a);
    }
    // Indices that point past the vertices would read outside the buffer: such a mesh draws nothing.
    bool valid = true;
    for (const std::uint32_t index : mesh.indices) valid &= index < vertices.size();

    // Must come before the index buffer is bound, as that binding is stored in whichever vertex
    // array is current.
    glBindVertexArray(copy.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    // Recorded for a broken mesh too, so that its error is logged once per upload and not at each
    // draw.
    copy.version = mesh.version;
    // Only whole triangles count: 8 indices give 6.
    copy.indexCount = valid ? int(mesh.indices.size() / 3 * 3) : 0;
    if (!valid)
        Console::Error(Format("The mesh {} points past its {} vertices and is not drawn", mesh.name, vertices.size()));
}

void DeviceMeshes::EndFrame() {
    ++frame;
    for (auto at = copies.begin(); at != copies.end();) {
        // A copy last drawn in frame 10 goes when the count reaches 311, as 301 is the first
        // difference above 300.
        if (at->second.mesh.expired() || frame - at->second.lastFrame > idleFrames) {
            Release(at->second);
            at = copies.erase(at);
        } else {
            ++at;
        }
    }
}

}  // namespace Pelmora
