/*
 * Groups the configured consent types by view, shows those views one at a time and writes their
 * answers through the status controller. Initialization reads the configuration, builds the
 * controller and the view list, then starts a background ask that goes through the same path as an
 * explicit one. Answers travel from a view into a collected list and reach the controller only
 * after the last view has succeeded. Changes announced by the device's source take another way in:
 * the controller raises them and the service passes them on.
 */
#include "framework/consent/ConsentService.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "framework/core/Core.h"
#include "framework/core/Log.h"
#include "framework/core/ReflectionUtility.h"

namespace Ambrel::Privacy {

using Utility::ReflectionUtility;

namespace {

constexpr const char* serviceName = "ConsentService";
constexpr const char* configNodeName = "ConsentConfigNode";

}  // namespace

std::shared_ptr<IConsentView> ConsentService::ConsentViewInfo::CreateInstance() const {
    return ReflectionUtility::CreateInstance<IConsentView>(consentViewType);
}

void ConsentService::OnInitialize() {
    // Without a configuration the node holds its defaults and hasViewConfigurations stays false,
    // so the background ask logs an error and ends.
    const auto config = Core::Config();
    configNode = config ? config->GetDeserializedPropertyTree<ConsentConfigNode>(ConsentConfigNode::ConfigKey)
                        : std::make_shared<ConsentConfigNode>();
    // The key is looked up on its own because the deserialized node would not tell a list that is
    // absent from one that is empty.
    hasViewConfigurations = config && config->ContainsKey(std::string(ConsentConfigNode::ConfigKey) + "/" +
                                                          std::string(ConsentConfigNode::viewConfigurationsKey));
    consentStatusController = std::make_shared<Data::ConsentStatusController>(configNode->consentStatusDataTypeName);
    consentStatusController->ConsentStatusChanged.Subscribe(this, &ConsentService::OnControllerStatusChanged);
    CreateViewsInfos();
    // Started last, since the routine reads the configuration node, the flag and the controller
    // set above.
    Pelmora::Routines::Start(this, AskForConsentAutomatically());
}

// The supported types must go back to None because CreateViewsInfos only adds bits to them. The
// controller itself is kept, so statuses can still be read and written afterwards; only its change
// events stop being forwarded.
void ConsentService::OnDeinitialize() {
    consentViewsInfo.clear();
    consentConfigurationView.reset();
    supportedConsentTypes = ConsentType::None;
    if (consentStatusController) consentStatusController->ConsentStatusChanged.Unsubscribe(this);
}

void ConsentService::OnControllerStatusChanged(ConsentType type, ConsentStatus status) {
    ConsentStatusChanged.Raise(type, status);
}

// Entries that name the same view are merged: one for Analytics (2) and one for Profiling (4) give
// a single info with mask 6, so that view is shown once for both.
void ConsentService::CreateViewsInfos() {
    ViewInfos infos;
    if (hasViewConfigurations) {
        for (const auto& configuration : configNode->consentTypeViewConfigurations) {
            const auto info = GetOrCreateConsentViewInfo(infos, configuration.consentViewTypeName);
            // A type whose view cannot be resolved does not become supported through this entry,
            // so asking for it is refused unless another entry covers it.
            if (!info) continue;
            info->consentType |= configuration.consentType;
            supportedConsentTypes |= configuration.consentType;
        }
        consentViewsInfo.clear();
        for (const auto& [name, info] : infos) consentViewsInfo.push_back(info);
        // The map yields the infos in name order and the sort is stable, so views with an equal
        // priority index stay ordered by name.
        std::ranges::stable_sort(consentViewsInfo, {},
                                 [](const auto& info) { return PriorityIndex(info->consentType); });
    }
    // Resolved after the list was filled, so a management view that is not configured for a
    // consent type stays out of the ordinary asks. One that is configured shares its existing
    // info.
    if (!configNode->consentManagementViewTypeName.empty()) {
        consentConfigurationView = GetOrCreateConsentViewInfo(infos, configNode->consentManagementViewTypeName);
    }
}

std::shared_ptr<ConsentService::ConsentViewInfo> ConsentService::GetOrCreateConsentViewInfo(
    ViewInfos& infos, const std::string& typeName) const {
    if (typeName.empty()) return nullptr;
    // The key is the name as configured, before former names are resolved, so only an identical
    // spelling finds the earlier info.
    if (const auto known = infos.find(typeName); known != infos.end()) return known->second;
    const std::string resolved = ReflectionUtility::GetTypeIncludingFormerNames(typeName);
    if (!ReflectionUtility::TryGetType(resolved)) {
        Log::ErrorFormat("{0} consent view type '{1}' not found. Check '{2}'.", serviceName, typeName, configNodeName);
        return nullptr;
    }
    auto info = std::make_shared<ConsentViewInfo>(ConsentViewInfo{.consentViewType = resolved});
    infos.emplace(typeName, info);
    return info;
}

// The lowest position in ConsentPriority whose type is in the mask. Profiling with
// AdvertisingIdentifier (4 | 8 = 12) gives 2, from Profiling; AdvertisingIdentifier alone gives 4.
// A mask with none of the listed types sorts last.
std::size_t ConsentService::PriorityIndex(ConsentType mask) {
    const auto first = std::ranges::find_if(ConsentPriority, [mask](ConsentType type) { return HasAny(mask, type); });
    return first == std::end(ConsentPriority) ? std::numeric_limits<std::int32_t>::max()
                                              : static_cast<std::size_t>(first - std::begin(ConsentPriority));
}

std::shared_ptr<IConsentView> ConsentService::CreateView(const ConsentViewInfo& info) {
    auto view = info.CreateInstance();
    if (!view) throw std::runtime_error("'" + info.consentViewType + "' is not a consent view");
    return view;
}

ConsentStatus ConsentService::GetConsentStatus(ConsentType type) {
    // None and combined masks are turned away here, because one status cannot describe several
    // types.
    if (!IsSingleConsentType(type)) {
        Log::WarningFormat("{0} {1} invalid '{2}'. {1} method does not support '{2}' parameter in form of bitmask.",
                           serviceName, "GetConsentStatus", "consentType");
        return ConsentStatus::Unknown;
    }
    return consentStatusController ? consentStatusController->GetConsentStatus(type) : ConsentStatus::Unknown;
}

void ConsentService::SetConsentStatus(ConsentType mask, ConsentStatus status) {
    if (!consentStatusController) return;
    // The controller picks its target by comparing with one exact type, so the mask is split
    // first. None writes nothing.
    for (const ConsentType type : SingleConsentTypesOf(mask)) consentStatusController->SetConsentStatus(type, status);
}

ConsentTypeStatuses ConsentService::GetConsentStatuses(ConsentType mask) {
    ConsentTypeStatuses statuses;
    // The pairs follow the ascending order of the type values, not the order in which views are
    // shown.
    for (const ConsentType type : SingleConsentTypesOf(mask)) statuses.push_back({type, GetConsentStatus(type)});
    return statuses;
}

Pelmora::Routine ConsentService::AskForConsentAutomatically() {
    Log::InfoFormat("{0} {1}", serviceName, "AskForConsentAutomatically");
    if (!hasViewConfigurations) {
        Log::ErrorFormat("{0} {1} '{2}' is not configured. This is required for {0} to work.", serviceName,
                         "AskForConsentAutomatically", configNodeName);
        co_return;
    }
    ConsentType automatic = ConsentType::None;
    for (const auto& configuration : configNode->consentTypeViewConfigurations) {
        // Entries without a view name are left out, as there would be nothing to show for them.
        if (configuration.askForConsentAutomatically && !configuration.consentViewTypeName.empty()) {
            automatic |= configuration.consentType;
        }
    }
    const auto controller = consentStatusController;
    // Statuses are read only after this wait: while the device's first answer is still pending,
    // its consent could read as Unknown and be asked for needlessly.
    co_await controller->WaitForInitialization();
    ConsentType unanswered = ConsentType::None;
    for (const ConsentType type : SingleConsentTypesOf(automatic)) {
        // Denied counts as an answer, so a refused consent is not asked for again at the next
        // start.
        if (GetConsentStatus(type) == ConsentStatus::Unknown) unanswered |= type;
    }
    if (unanswered == ConsentType::None) co_return;
    // Nobody awaits this ask, so a failure ends here, in the log.
    try {
        (void)co_await AskForConsentAsync(unanswered);
    } catch (const std::exception& failure) {
        Log::ErrorFormat("{0} {1} failed: {2}", serviceName, "AskForConsentAutomatically", failure.what());
    }
}

Pelmora::Task<ConsentViewResult> ConsentService::AskForConsentAsync(ConsentType mask) {
    ConsentTypeStatuses answers;
    // One unsupported type refuses the whole ask before a view opens. With mask 6 and supported
    // types 3, ~3 is 28 within the known bits, and 6 & 28 leaves 4, Profiling.
    if (const ConsentType unsupported = mask & ~supportedConsentTypes; unsupported != ConsentType::None) {
        Log::ErrorFormat(
            "{0} {1} unable to ask for consent of type '{2}'. Supported consent types are '{3}'. Configure consent "
            "views for missing types in '{4}'.",
            serviceName, "AskForConsentAsync", ConsentTypeName(unsupported), ConsentTypeName(supportedConsentTypes),
            configNodeName);
        co_return ConsentViewResult::Failure("Unable to ask for consent. Unsupported consent type.");
    }
    const auto controller = consentStatusController;
    if (controller) co_await controller->WaitForInitialization();
    // A copy: a restart of the service meanwhile leaves this ask on the views it began with.
    const auto infos = consentViewsInfo;
    for (const auto& info : infos) {
        // A view is chosen when it shares at least one type with the mask, but it is then given
        // every type configured for it. Asking for Analytics alone also presents Profiling if both
        // belong to the same view.
        if (!HasAny(info->consentType, mask)) continue;
        Log::InfoFormat("{0} {1} for type {2} using view {3}.", serviceName, "AskForConsentAsync",
                        ConsentTypeName(info->consentType), info->consentViewType);
        const auto view = CreateView(*info);
        const ConsentType viewTypes = view->SupportedConsentTypes();
        // The view must support all types configured for it, not just those asked for. Configured
        // types 6 on a view that supports 2 leave 4, and the ask ends here without storing what
        // earlier views answered.
        if ((info->consentType & ~viewTypes) != ConsentType::None) {
            Log::ErrorFormat(
                "{0} {1} '{2}' does not support consent types '{3}'. Asking for consent type '{4}' failed. Fix "
                "configuration in '{5}'.",
                serviceName, "AskForConsentAsync", info->consentViewType, ConsentTypeName(mask & ~viewTypes),
                ConsentTypeName(mask), configNodeName);
            co_return ConsentViewResult::Failure("Configuration error. Invalid consent type for view.");
        }
        const ConsentViewResult result = co_await view->Show(GetConsentStatuses(info->consentType));
        Log::Info([&] {
            std::string line = std::string(serviceName) + " AskForConsentAsync for type " +
                               ConsentTypeName(info->consentType) + " using view " + info->consentViewType +
                               ". Result is ";
            // Tested before the list is dereferenced, since a failure carries no statuses.
            if (result.Failed()) return line + "an error: '" + result.Error() + "'.";
            for (const auto& answer : *result.ConsentsStatuses()) {
                line += "\n" + ConsentTypeName(answer.type) + " : " + ConsentStatusName(answer.status);
            }
            return line;
        });
        // One failed view ends the ask: later views are not shown, and answers already collected
        // are dropped unstored.
        if (result.Failed()) co_return ConsentViewResult::Failure(result.Error());
        const auto& returned = *result.ConsentsStatuses();
        answers.insert(answers.end(), returned.begin(), returned.end());
    }
    // Must come before the return below, which moves the answers out.
    ApplyConsentStatusChange(answers);
    co_return ConsentViewResult::Success(std::move(answers));
}

void ConsentService::ApplyConsentStatusChange(const ConsentTypeStatuses& statuses) {
    if (!consentStatusController) return;
    for (const auto& [type, status] : statuses) {
        const ConsentStatus stored = consentStatusController->GetConsentStatus(type);
        // An unchanged answer causes no write, no log line and no event.
        if (stored == status) continue;
        Log::InfoFormat("{0} {1} consent type '{2}' status changed from '{3}' to '{4}'.", serviceName,
                        "ApplyConsentStatusChange", ConsentTypeName(type), ConsentStatusName(stored),
                        ConsentStatusName(status));
        // Written before the event is raised, so the controller already has the new value when
        // listeners run. The controller raises nothing for writes, which is why the service
        // announces the change itself.
        consentStatusController->SetConsentStatus(type, status);
        ConsentStatusChanged.Raise(type, status);
    }
}

Pelmora::Task<ConsentViewResult> ConsentService::OpenConsentManagementAsync() {
    // The local pointer keeps the info alive if the service is deinitialized while the view is
    // open.
    const auto info = consentConfigurationView;
    if (!info) co_return ConsentViewResult::Failure("Configuration consent view is not configured.");
    const auto view = CreateView(*info);
    // The view receives the current status of all five types, including those that no ordinary
    // view is configured for.
    ConsentViewResult result = co_await view->Show(GetConsentStatuses(ConsentType::All));
    // A failed result stores nothing and goes back to the caller unchanged.
    if (!result.Failed()) ApplyConsentStatusChange(*result.ConsentsStatuses());
    co_return result;
}

}  // namespace Ambrel::Privacy
