#pragma once

#include <string_view>

namespace Fennick::HyperCasual {

// The kinds of ad; a kind's name goes with the analytics events of its ads.
enum class AdType { interstitial = 0, rewarded = 1, banner = 2 };

constexpr std::string_view AdTypeName(AdType type) {
    switch (type) {
        case AdType::interstitial: return "interstitial";
        case AdType::rewarded: return "rewarded";
        case AdType::banner: return "banner";
    }
    return {};
}

}  // namespace Fennick::HyperCasual
