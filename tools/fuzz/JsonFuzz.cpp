// Reads any bytes as a JSON document; what it accepts must write back to text that reads to the same tree.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Console.h"
#include "framework/core/Json.h"

using namespace Ambrel::Serialization::Json;

// Lines about malformed values would only slow the search.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Pelmora::Console::Redirect([](Pelmora::Console::Level, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<Ambrel::PropertyTree> tree;
    try {
        tree = Json::GetPropertyTreeFromJson(text);
    } catch (const InvalidJsonFormatException&) {
        return 0;
    }
    if (!tree) return 0;
    const std::string written = Json::GetJsonFromPropertyTree(*tree);
    const auto again = Json::GetPropertyTreeFromJson(written);
    if (!again || Json::GetJsonFromPropertyTree(*again) != written) std::abort();
    const std::string pretty = Json::GetJsonFromPropertyTree(*tree, true);
    const auto fromPretty = Json::GetPropertyTreeFromJson(pretty);
    if (!fromPretty || Json::GetJsonFromPropertyTree(*fromPretty) != written) std::abort();
    return 0;
}
