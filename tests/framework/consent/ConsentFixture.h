#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/consent/ConsentTypes.h"
#include "framework/consent/IConsentService.h"
#include "framework/consent/IConsentView.h"
#include "framework/core/ConfigTools.h"
#include "framework/core/Core.h"
#include "framework/core/CoreInitializer.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/core/FrameworkTest.h"

namespace Ambrel::Privacy {

// What a scripted view does when shown, by its type name; every show is recorded.
struct ViewScript {
    ConsentType supported = ConsentType::All;
    std::optional<ConsentStatus> answer;  // none hands the statuses back as given
    std::string error;                    // non-empty makes the view fail
};

struct ViewShow {
    std::string view;
    ConsentTypeStatuses statuses;
};

inline std::map<std::string, ViewScript> viewScripts;
inline std::vector<ViewShow> viewShows;

// A view that follows the script of its name. One C++ type per name, since views are made by type.
template <int Number>
class ScriptedView : public IConsentView {
public:
    static std::string Name() { return "Test.View" + std::to_string(Number); }

    ConsentType SupportedConsentTypes() const override { return viewScripts[Name()].supported; }
    Pelmora::Task<ConsentViewResult> Show(ConsentTypeStatuses statuses) override {
        viewShows.push_back({Name(), statuses});
        const ViewScript script = viewScripts[Name()];
        co_await Pelmora::Wait::NextFrame();
        if (!script.error.empty()) co_return ConsentViewResult::Failure(script.error);
        if (script.answer) {
            for (auto& entry : statuses) entry.status = *script.answer;
        }
        co_return ConsentViewResult::Success(statuses);
    }
};

void RegisterScriptedViews();

// A running engine with Core started on a given "consent" configuration, and the consent service's events recorded.
class ConsentTest : public FrameworkTest {
protected:
    ~ConsentTest() override { StopCore(); }

    // Starts Core on a document holding the given configuration nodes, and waits for it.
    std::shared_ptr<IConsentService> StartCore(const std::string& nodes);
    // The same on the shipped document.
    std::shared_ptr<IConsentService> StartShippedCore();
    void StopCore();

    // Runs frames until the ask ends.
    ConsentViewResult Finish(Pelmora::Task<ConsentViewResult> ask);
    ConsentViewResult Ask(ConsentType mask) { return Finish(service->AskForConsentAsync(mask)); }

    std::shared_ptr<IConsentService> service;
    std::vector<ConsentTypeStatus> changes;

private:
    std::shared_ptr<IConsentService> Start(std::shared_ptr<Config::Config> config);
};

}  // namespace Ambrel::Privacy
