#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/consent/ConsentConfigNode.h"
#include "framework/consent/ConsentStatusController.h"
#include "framework/consent/IConsentService.h"
#include "framework/consent/IConsentView.h"
#include "framework/core/CoreService.h"

namespace Ambrel::Privacy {

// The framework's consent service: asks through the configured views, one after another in a fixed priority order,
// and keeps the answers through the status controller. At start it asks, in the background, for every consent
// configured to be asked automatically that is still unanswered.
class ConsentService : public CoreService, public IConsentService {
public:
    // The order in which views are shown: a view comes as early as the first of its types in this list.
    static constexpr ConsentType ConsentPriority[] = {ConsentType::PrivacyPolicy, ConsentType::Analytics,
                                                      ConsentType::Profiling, ConsentType::Over16YearsOld,
                                                      ConsentType::AdvertisingIdentifier};

    ConsentStatus GetConsentStatus(ConsentType type) override;
    void SetConsentStatus(ConsentType mask, ConsentStatus status) override;
    Pelmora::Task<ConsentViewResult> AskForConsentAsync(ConsentType mask) override;
    Pelmora::Task<ConsentViewResult> OpenConsentManagementAsync() override;

protected:
    void OnInitialize() override;
    void OnDeinitialize() override;

private:
    // One view type and every consent type configured for it.
    struct ConsentViewInfo {
        std::string consentViewType;  // the resolved full type name
        ConsentType consentType = ConsentType::None;

        // None when the type is not a consent view.
        std::shared_ptr<IConsentView> CreateInstance() const;
    };
    using ViewInfos = std::map<std::string, std::shared_ptr<ConsentViewInfo>>;

    void CreateViewsInfos();
    std::shared_ptr<ConsentViewInfo> GetOrCreateConsentViewInfo(ViewInfos& infos, const std::string& typeName) const;
    static std::size_t PriorityIndex(ConsentType mask);
    // The view of the info, or a thrown error when its type is no consent view.
    static std::shared_ptr<IConsentView> CreateView(const ConsentViewInfo& info);

    Pelmora::Routine AskForConsentAutomatically();
    ConsentTypeStatuses GetConsentStatuses(ConsentType mask);
    void ApplyConsentStatusChange(const ConsentTypeStatuses& statuses);
    void OnControllerStatusChanged(ConsentType type, ConsentStatus status);

    std::shared_ptr<ConsentConfigNode> configNode;
    // Whether the document names the list of views at all: without one, nothing is asked at start.
    bool hasViewConfigurations = false;
    std::shared_ptr<Data::ConsentStatusController> consentStatusController;
    std::vector<std::shared_ptr<ConsentViewInfo>> consentViewsInfo;
    ConsentType supportedConsentTypes = ConsentType::None;
    std::shared_ptr<ConsentViewInfo> consentConfigurationView;
};

}  // namespace Ambrel::Privacy
