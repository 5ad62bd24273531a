#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Pelmora {

class Texture;

// Where vertex streams reach a vertex shader: `layout(location = N) in` of GLSL.
enum class VertexAttribute : unsigned { Position = 0, Normal = 1, Uv = 2, Color = 3 };

// One compiled and linked GLSL ES 3.00 program. It lives as long as the shader that made it and needs the graphics
// context current whenever it is used.
class ShaderProgram {
public:
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void Use() const;

    // The location of a uniform, or -1 when the program does not use it. Looked up once.
    int Location(std::string_view uniform);

    // Each sets a uniform of the program in use; a name that the program does not use is ignored.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, Vec2 value);
    void Set(std::string_view uniform, Vec3 value);
    void Set(std::string_view uniform, Vec4 value);
    void Set(std::string_view uniform, Color value);
    void Set(std::string_view uniform, const Mat4& value);

    // Binds the texture to a texture unit and points the sampler at it.
    void SetTexture(std::string_view sampler, Texture& texture, int unit);

    // Compiles and links complete sources, each with its own `#version` line; null, with the compiler's words on the
    // console, when that fails.
    static std::unique_ptr<ShaderProgram> Build(std::string_view name, const std::string& vertexSource,
                                                const std::string& fragmentSource);

private:
    ShaderProgram(unsigned program, std::uint64_t generation) : program(program), generation(generation) {}

    unsigned program = 0;
    std::uint64_t generation = 0;
    std::unordered_map<std::string, int> locations;
};

// A named pair of GLSL ES 3.00 sources. Each set of enabled keywords makes a variant of its own, compiled when first
// used, in which every keyword is a `#define`. The sources are written without a `#version` line: one is put in front.
// A line `#include "name.glsl"` brings in a file of the shaders' folder, for code that several shaders share.
class Shader {
public:
    // "lit" is the pair "shaders/lit.vert" and "shaders/lit.frag" among the resources. Loaded once; null, with a
    // console line, when a file is missing.
    static std::shared_ptr<Shader> Find(std::string_view name);

    Shader(std::string name, std::string vertexSource, std::string fragmentSource);

    const std::string& Name() const { return name; }

    // The render queue of materials that do not set their own: 2000 opaque, 2450 cut out, 3000 blended. A shader
    // declares it with a line `// queue 3000` in its fragment source.
    int RenderQueue() const { return renderQueue; }

    // `keywords` sorted. Null when the variant does not compile; it is not tried again.
    ShaderProgram* Variant(const std::vector<std::string>& keywords);

private:
    std::string name;
    std::string vertexSource;
    std::string fragmentSource;
    int renderQueue = 2000;
    std::uint64_t generation = 0;
    std::map<std::vector<std::string>, std::unique_ptr<ShaderProgram>> variants;
};

using SharedShader = std::shared_ptr<Shader>;

}  // namespace Pelmora
