#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/crosspromo/CrossPromoTypes.h"

namespace Ambrel::CrossPromo {

// Follows the ad's tracking link one step, so that the tracking server counts the click, and opens where it leads:
// a page of the store's web site opens in the store app instead. An unreachable tracking server still leads the user
// on through the tracking link itself.
class RedirectAndOpenStoreClickTarget final : public IClickTarget {
public:
    static constexpr std::int32_t priority = 80;
    // Only this exact host counts as the store's web site.
    static constexpr std::string_view storeHost = "play.google.com";

    std::int32_t Priority() const override { return priority; }
    void Initialize() override {}
    void Deinitialize() override {}
    // Completes with false for a link that is not a web address, so that the next target may try.
    void ExecuteClick(AdUnit unit, const DisplayedAdInfo& info, TargetDone done) override;

    // The address to open for where the tracking link led: the store app's for a store page, else the same.
    static std::string StoreAppUrl(const std::string& target);
};

// Opens the tracking link as it is; false for an empty link or one that may not be opened.
class DefaultClickTarget final : public IClickTarget {
public:
    static constexpr std::int32_t priority = -1000;

    std::int32_t Priority() const override { return priority; }
    void Initialize() override {}
    void Deinitialize() override {}
    void ExecuteClick(AdUnit unit, const DisplayedAdInfo& info, TargetDone done) override;
};

// The host of an http or https address, in lower case; empty for anything else.
std::string WebAddressHost(std::string_view url);

}  // namespace Ambrel::CrossPromo
