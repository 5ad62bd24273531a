/*
 * Registers the asset service with the service catalog, first the role and then the class that
 * fills it; both calls use the one role string, so the class's interface list matches the role's
 * name.
 */
#include "framework/assets/AssetsTypes.h"

#include "framework/assets/AssetsService.h"
#include "framework/core/ServiceCatalog.h"

namespace Ambrel::Assets {

void RegisterAssetsTypes() {
    constexpr const char* role = "Ambrel.Assets.IAssetsService";
    ServiceCatalog::AddRole<IAssetsService>({.name = role,
                                             .typeKey = "servicesFacade/servicesConfig/assetsServiceType",
                                             .defaultType = "Ambrel.Assets.AssetsService",
                                             .failsCore = true});
    ServiceCatalog::AddType<AssetsService>({.name = "Ambrel.Assets.AssetsService", .interfaces = {role}});
}

}  // namespace Ambrel::Assets
