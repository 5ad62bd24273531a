/*
 * Tests, splits and names consent masks, working from the table of single types, so None and All
 * do not count as single.
 */
#include "framework/consent/ConsentType.h"

#include <algorithm>

#include "engine/core/EnumNames.h"

namespace Ambrel::Privacy {

bool IsSingleConsentType(ConsentType type) {
    return std::ranges::find(singleConsentTypes, type) != std::end(singleConsentTypes);
}

std::vector<ConsentType> SingleConsentTypesOf(ConsentType mask) {
    std::vector<ConsentType> types;
    for (const ConsentType single : singleConsentTypes) {
        if (HasAny(mask, single)) types.push_back(single);
    }
    return types;
}

// Mask 3 has no name of its own and becomes "PrivacyPolicy, Analytics". A value without any known
// bit, such as 32, is written as its number.
std::string ConsentTypeName(ConsentType type) {
    if (const auto name = Pelmora::NameOf(type); !name.empty()) return std::string(name);
    std::string joined;
    for (const ConsentType single : SingleConsentTypesOf(type)) {
        if (!joined.empty()) joined += ", ";
        joined += Pelmora::NameOf(single);
    }
    return joined.empty() ? std::to_string(static_cast<std::uint32_t>(type)) : joined;
}

std::string ConsentStatusName(ConsentStatus status) {
    const auto name = Pelmora::NameOf(status);
    return name.empty() ? std::to_string(static_cast<std::uint32_t>(status)) : std::string(name);
}

}  // namespace Ambrel::Privacy
