// Splits the bytes at the first NUL into a configuration and a patch. Applying the patch with its counter-patch, then
// the counter-patch alone, must give back every value of the configuration.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Console.h"
#include "framework/core/ConfigTools.h"

using namespace Ambrel;
using namespace Ambrel::Serialization::Json;

// Lines about malformed values would only slow the search.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Pelmora::Console::Redirect([](Pelmora::Console::Level, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    if (split == std::string_view::npos) return 0;
    std::shared_ptr<PropertyTree> config, patch, again;
    try {
        config = Json::GetPropertyTreeFromJson(input.substr(0, split));
        patch = Json::GetPropertyTreeFromJson(input.substr(split + 1));
        if (config) again = Json::GetPropertyTreeFromJson(input.substr(0, split));
    } catch (const InvalidJsonFormatException&) {
        return 0;
    }
    if (!config || !patch) return 0;
    const auto counter = Config::ConfigTools::ThreeWayMerge(*patch, *config, *config);
    config->Update(*patch);
    config->Update(*counter);
    // Every value that stood before stands again, unless the patch turned a tree into a value.
    std::function<void(const PropertyTree&, const PropertyTree&, const PropertyTree*)> compare =
        [&](const PropertyTree& before, const PropertyTree& after, const PropertyTree* patched) {
            for (const auto& [key, property] : before.Properties()) {
                const auto now = after.GetProperty(key);
                const bool replaced = patched && patched->PropertyTrees().Find(key);
                if (!replaced && (!now || now->Value() != property->Value())) std::abort();
            }
            for (const auto& [key, child] : before.PropertyTrees()) {
                const auto* now = after.PropertyTrees().Find(key);
                const auto* patchedChild = patched ? patched->PropertyTrees().Find(key) : nullptr;
                const bool replaced = patched && patched->Properties().Find(key);
                if (now) compare(*child, **now, patchedChild ? patchedChild->get() : nullptr);
                if (!now && !replaced) std::abort();
            }
        };
    compare(*again, *config, patch.get());
    return 0;
}
