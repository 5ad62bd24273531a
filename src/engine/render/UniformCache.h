#pragma once

#include <map>
#include <string>

#include "engine/render/MaterialProperties.h"

namespace Pelmora {

class ShaderProgram;

// Gives programs the properties of each draw's material and property block. A program keeps its uniforms between
// draws, so values that the next material does not set go back to their defaults, and values that have not changed are
// not sent again.
class UniformCache {
public:
    // Textures take units from `firstUnit` on.
    void Apply(ShaderProgram& program, const MaterialProperties& material, const MaterialProperties* block,
               int firstUnit);

    // After the context has gone, or when programs have been rebuilt.
    void Clear() { programs.clear(); }

private:
    using Values = std::map<std::string, MaterialProperties::Value, std::less<>>;

    void Send(ShaderProgram& program, const std::string& name, const MaterialProperties::Value& value, Values& sent,
              int& unit);

    std::map<const ShaderProgram*, Values> programs;
};

}  // namespace Pelmora
