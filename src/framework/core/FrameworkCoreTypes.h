#pragma once

namespace Ambrel {

// Lists the framework core's service roles and services in the ServiceCatalog. The app calls it before Core starts.
void RegisterFrameworkCoreTypes();

}  // namespace Ambrel
