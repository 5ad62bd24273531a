#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "framework/core/Log.h"
#include "framework/crosspromo/CrossPromoTypes.h"

namespace Ambrel::CrossPromo {

struct DispatchTexts {
    const char* failed;     // a target failed; {0} is why
    const char* unhandled;  // no target took the event
};

// Offers an event to the targets in order, each after the one before answered, until one handles it. A target that
// throws is logged and passed over. The targets are held until the dispatch ends, even when the service stops.
template <class Target, class Execute>
void DispatchToTargets(std::vector<std::shared_ptr<Target>> targets, Execute execute, AdUnit unit,
                       const DisplayedAdInfo& info, DispatchTexts texts, std::size_t next = 0) {
    for (; next < targets.size(); ++next) {
        const auto target = targets[next];
        try {
            ((*target).*execute)(unit, info, [targets, execute, unit, info, texts, next](bool handled) {
                if (!handled) DispatchToTargets(targets, execute, unit, info, texts, next + 1);
            });
            return;
        } catch (const std::exception& failure) {
            Log::WarningFormat(texts.failed, failure.what());
        }
    }
    Log::Warning(texts.unhandled);
}

}  // namespace Ambrel::CrossPromo
