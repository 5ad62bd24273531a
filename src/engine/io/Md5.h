#pragma once

#include <string>
#include <string_view>

namespace Pelmora {

// The MD5 digest of `bytes` as 32 lower-case hexadecimal digits. For naming and checking content, not for secrets.
std::string Md5Hex(std::string_view bytes);

}  // namespace Pelmora
