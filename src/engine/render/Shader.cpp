/*
 * Turns shader files into linked GL programs and sets their uniforms. Shader::Find reads a vertex
 * and fragment pair, expands its includes and keeps the result by name. Variant puts a prelude
 * with the keywords in front of both sources and has ShaderProgram::Build compile and link them,
 * once for each keyword set and graphics context. Programs remember the context generation they
 * were made in, because their names mean nothing in a later one. Use must come before the Set
 * calls, which act on the program in use.
 */
#include "engine/render/Shader.h"

#include <map>
#include <optional>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/io/Resources.h"
#include "engine/render/GL.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/Texture.h"

namespace Pelmora {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the closing zero in the length and reports 0 when there is no log, so at least one
    // character is kept. Going through c_str() below cuts the text at that zero.
    std::string log(std::size_t(std::max(length, 1)), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    return std::string(Trim(log.c_str()));
}

GLuint Compile(std::string_view name, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        Console::Error(Format("The shader {} does not compile ({}): {}", name,
                              stage == GL_VERTEX_SHADER ? "vertex" : "fragment", InfoLog(shader, false)));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

std::string Prelude(const std::vector<std::string>& keywords) {
    // GLSL ES accepts the version directive only at the very start, so it has to come before the
    // keywords. Fragment shaders have no default precision for floats, so one is given here.
    std::string prelude = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    for (const std::string& keyword : keywords) prelude += "#define " + keyword + " 1\n";
    // Restarts the compiler's line count after the prelude, so that the lines in its messages do
    // not shift with the number of keywords.
    return prelude + "#line 1\n";
}

// Puts the named resource in place of each line `#include "name.glsl"`, from the shaders' folder. Nothing when one is
// missing.
std::optional<std::string> ExpandIncludes(std::string_view shader, std::string source) {
    constexpr std::string_view directive = "#include \"";
    for (auto at = source.find(directive); at != std::string::npos; at = source.find(directive, at)) {
        const auto nameStart = at + directive.size();
        const auto nameEnd = source.find('"', nameStart);
        if (nameEnd == std::string::npos) break;
        const std::string name = source.substr(nameStart, nameEnd - nameStart);
        const auto included = Resources::Read("shaders/" + name);
        if (!included) {
            Console::Error(Format("The shader {} includes {}, which is missing", shader, name));
            return std::nullopt;
        }
        // The replaced span runs up to and including the closing quote: for a directive at 0 that
        // names "fog.glsl", the name starts at 10, the quote is at 18 and 19 characters go.
        source.replace(at, nameEnd + 1 - at, *included);
        // The search goes on behind the inserted text, so includes inside an included file are not
        // expanded, and a file that names itself cannot loop forever.
        at += included->size();
    }
    return source;
}

// Shaders loaded by name, kept for the life of the process.
std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Library() {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> library;
    return library;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Build(std::string_view name, const std::string& vertexSource,
                                                    const std::string& fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    // 0 is never a valid shader name, so it stands for failure, and the fragment stage is tried
    // only once the vertex stage has compiled.
    const GLuint fragment = vertex ? Compile(name, GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // GL only marks attached shaders for deletion; they go when the program does, so nothing else
    // has to track them.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Console::Error(Format("The shader {} does not link: {}", name, InfoLog(program, true)));
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<ShaderProgram>(new ShaderProgram(program, GraphicsDevice::Generation()));
}

ShaderProgram::~ShaderProgram() {
    // In a newer context the same number may belong to another program, so a stale one is not
    // deleted.
    if (generation == GraphicsDevice::Generation()) glDeleteProgram(program);
}

void ShaderProgram::Use() const {
    glUseProgram(program);
}

int ShaderProgram::Location(std::string_view uniform) {
    const auto found = locations.find(std::string(uniform));
    if (found != locations.end()) return found->second;
    const int location = glGetUniformLocation(program, std::string(uniform).c_str());
    // A result of -1 is stored too, so a uniform that the program lacks costs one GL query, not
    // one for every Set.
    locations.emplace(uniform, location);
    return location;
}

void ShaderProgram::Set(std::string_view uniform, int value) {
    if (const int at = Location(uniform); at >= 0) glUniform1i(at, value);
}
void ShaderProgram::Set(std::string_view uniform, float value) {
    if (const int at = Location(uniform); at >= 0) glUniform1f(at, value);
}
void ShaderProgram::Set(std::string_view uniform, Vec2 value) {
    if (const int at = Location(uniform); at >= 0) glUniform2f(at, value.x, value.y);
}
void ShaderProgram::Set(std::string_view uniform, Vec3 value) {
    if (const int at = Location(uniform); at >= 0) glUniform3f(at, value.x, value.y, value.z);
}
void ShaderProgram::Set(std::string_view uniform, Vec4 value) {
    if (const int at = Location(uniform); at >= 0) glUniform4f(at, value.x, value.y, value.z, value.w);
}
void ShaderProgram::Set(std::string_view uniform, Color value) {
    Set(uniform, Vec4(value.r, value.g, value.b, value.a));
}
void ShaderProgram::Set(std::string_view uniform, const Mat4& value) {
    if (const int at = Location(uniform); at >= 0) glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(value));
}

void ShaderProgram::SetTexture(std::string_view sampler, Texture& texture, int unit) {
    const int at = Location(sampler);
    if (at < 0) return;
    // The unit is selected before DeviceHandle is called, since an upload may bind the texture
    // itself, and that must not disturb another unit.
    glActiveTexture(GL_TEXTURE0 + unsigned(unit));
    glBindTexture(GL_TEXTURE_2D, texture.DeviceHandle());
    glUniform1i(at, unit);
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto& library = Library();
    if (const auto found = library.find(name); found != library.end()) return found->second;
    const std::string base = "shaders/" + std::string(name);
    auto vertex = Resources::Read(base + ".vert");
    auto fragment = Resources::Read(base + ".frag");
    // Failures are not stored in the library, so each later request for the name reads the files
    // again and reports again.
    if (!vertex || !fragment) {
        Console::Error(Format("There is no shader {}", name));
        return nullptr;
    }
    vertex = ExpandIncludes(name, std::move(*vertex));
    fragment = ExpandIncludes(name, std::move(*fragment));
    if (!vertex || !fragment) return nullptr;
    auto shader = std::make_shared<Shader>(std::string(name), std::move(*vertex), std::move(*fragment));
    library.emplace(name, shader);
    return shader;
}

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource)
    : name(std::move(name)), vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)) {
    constexpr std::string_view marker = "// queue ";
    // Reads the four characters after the marker: "// queue 3000" gives 3000, and text that is no
    // number keeps the default of 2000. The member is named through this-> because the parameter
    // of the same name has been moved from.
    if (const auto at = this->fragmentSource.find(marker); at != std::string::npos) {
        renderQueue = ParseInt(this->fragmentSource.substr(at + marker.size(), 4)).value_or(renderQueue);
    }
}

ShaderProgram* Shader::Variant(const std::vector<std::string>& keywords) {
    // Programs of a context that has gone are only forgotten.
    if (generation != GraphicsDevice::Generation()) {
        variants.clear();
        generation = GraphicsDevice::Generation();
    }
    // The list is compared in order, so {"A", "B"} and {"B", "A"} would compile twice; this is why
    // callers pass it sorted.
    const auto found = variants.find(keywords);
    if (found != variants.end()) return found->second.get();
    const std::string prelude = Prelude(keywords);
    auto program = ShaderProgram::Build(name, prelude + vertexSource, prelude + fragmentSource);
    // A null program is stored as well, which keeps a broken variant from being compiled again
    // until the context changes.
    return variants.emplace(keywords, std::move(program)).first->second.get();
}

}  // namespace Pelmora
