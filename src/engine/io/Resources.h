#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The shipped, read-only files by their name below assets/, such as "ui/scene.json", together with those that the build
// finds or makes (fonts, flags). Any thread may use these.
namespace Pelmora::Resources {

std::optional<std::string> FindPath(std::string_view name);
std::optional<std::string> Read(std::string_view name);

// The names of the files directly in a resource folder, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace Pelmora::Resources
