#include "framework/core/CryptographyUtility.h"

#include "engine/io/Md5.h"

namespace Ambrel::Utility {

std::string CryptographyUtility::MD5(std::string_view bytes) {
    return Pelmora::Md5Hex(bytes);
}

}  // namespace Ambrel::Utility
