#pragma once

namespace Ambrel::CrossPromo {

// Lists the cross-promotion service, its source, its targets and the square's component with the catalogues they are
// made from by name. The app calls it before Core starts.
void RegisterCrossPromoTypes();

}  // namespace Ambrel::CrossPromo
