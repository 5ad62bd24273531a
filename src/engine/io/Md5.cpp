#include "engine/io/Md5.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "engine/core/Format.h"

namespace Pelmora {

std::string Md5Hex(std::string_view bytes) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest, &length) != 1) {
        throw std::runtime_error("The MD5 digest could not be computed");
    }
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int index = 0; index < length; ++index) hex += Format("{:02x}", digest[index]);
    return hex;
}

}  // namespace Pelmora
