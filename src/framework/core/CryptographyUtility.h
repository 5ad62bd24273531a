#pragma once

#include <string>
#include <string_view>

namespace Ambrel::Utility {

class CryptographyUtility {
public:
    // The MD5 digest of the bytes as 32 lower-case hexadecimal digits. A data check, not a protection.
    static std::string MD5(std::string_view bytes);
};

}  // namespace Ambrel::Utility
