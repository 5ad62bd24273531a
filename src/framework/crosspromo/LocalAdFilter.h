#pragma once

#include "framework/crosspromo/CrossPromoTypes.h"

namespace Ambrel::CrossPromo {

// Hides the games that are already installed on the device; a failed query counts as not installed.
class LocalAdFilter final : public IAdFilter {
public:
    void Initialize() override {}
    void Deinitialize() override {}
    bool CanShowAd(const AdFilterArgs& args) override;
};

}  // namespace Ambrel::CrossPromo
