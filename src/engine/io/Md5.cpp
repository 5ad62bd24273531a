/*
 * Hashes the bytes in a single OpenSSL call, throws when that call fails, and spells each digest
 * byte as two digits.
 */
#include "engine/io/Md5.h"

#include <stdexcept>

#include <openssl/evp.h>

namespace Pelmora {

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    static constexpr char hexDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int at = 0; at < length; ++at) {
        // The high half comes first, so 0x3f becomes "3f" and 16 bytes give 32 digits.
        text += hexDigits[digest[at] >> 4];
        text += hexDigits[digest[at] & 0xF];
    }
    return text;
}

}  // namespace Pelmora
