#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Pelmora::PropertyList {

// Reads a property list whose root is a dictionary into its keys and the text form of each value: strings as they
// stand, numbers as written, booleans as "true" or "false". Nested arrays and dictionaries are skipped. Nothing when
// the text is not a property list or its root is not a dictionary.
std::optional<std::map<std::string, std::string>> ReadDictionary(std::string_view text);

}  // namespace Pelmora::PropertyList
