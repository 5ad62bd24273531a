/*
 * Compares Md5Hex with known digests in lowercase hex, including those of empty and non-ASCII
 * text.
 */
#include <gtest/gtest.h>

#include "engine/io/Md5.h"

namespace Pelmora {
namespace {

TEST(Md5Test, DigestsKnownTexts) {
    // The last text is given with its length, because without it the string would end at the zero
    // byte.
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"\xc3\xa4", "8419b71c87a225a2c70b50486fbee545"},
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(Md5Hex(text), digest) << text;
}

}  // namespace
}  // namespace Pelmora
