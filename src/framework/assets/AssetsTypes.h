#pragma once

namespace Ambrel::Assets {

// Lists the asset service's role and class with Core's service catalog.
void RegisterAssetsTypes();

}  // namespace Ambrel::Assets
