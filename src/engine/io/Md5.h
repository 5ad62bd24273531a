#pragma once

#include <string>
#include <string_view>

namespace Pelmora {

// The MD5 digest of the bytes as 32 lower-case hexadecimal digits: for telling files apart, not for protecting them.
// Any thread may use it.
std::string Md5Hex(std::string_view bytes);

}  // namespace Pelmora
