/*
 * Ties type names to C++ types so that CrossPromoService can create its parts by name.
 */
#include "framework/crosspromo/CrossPromoRegistry.h"

#include "engine/scene/ComponentTypes.h"
#include "framework/core/JsonObjects.h"
#include "framework/core/ServiceCatalog.h"
#include "framework/crosspromo/ClickTargets.h"
#include "framework/crosspromo/CrossPromoService.h"
#include "framework/crosspromo/EmbeddedSquareAdPlayer.h"
#include "framework/crosspromo/connector/QarroImpressionTarget.h"
#include "framework/crosspromo/connector/QarroWaterfallSource.h"

namespace Ambrel::CrossPromo {

void RegisterCrossPromoTypes() {
    using Utility::ReflectionUtility;
    // The asset service is listed as required because the download manager's default downloader
    // fetches files through it.
    ServiceCatalog::AddType<CrossPromoService>({.name = "Ambrel.CrossPromo.CrossPromoService",
                                                .required = {"Ambrel.Assets.IAssetsService"},
                                                .initializeAfter = {"Ambrel.Privacy.IConsentService"}});
    // The name is what the configuration's waterfallsSource must resolve to once its assembly part
    // is stripped.
    ReflectionUtility::Register<Qarro::QarroWaterfallSource, IWaterfallsSource>(
        "Ambrel.CrossPromo.Qarro.QarroWaterfallSource");
    // Targets are not named in the configuration: the service creates those registered for the
    // interface and sorts them by priority, so the order of these calls matters only between equal
    // priorities.
    ReflectionUtility::Register<Qarro::QarroImpressionTarget, IImpressionTarget>(
        "Ambrel.CrossPromo.Qarro.QarroImpressionTarget");
    ReflectionUtility::Register<RedirectAndOpenStoreClickTarget, IClickTarget>(
        "Ambrel.CrossPromo.RedirectAndOpenStoreClickTarget");
    ReflectionUtility::Register<DefaultClickTarget, IClickTarget>("Ambrel.CrossPromo.DefaultClickTarget");
    Pelmora::ComponentTypes::Register<EmbeddedSquareAdPlayer>();
}

}  // namespace Ambrel::CrossPromo
