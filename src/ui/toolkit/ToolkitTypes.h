#pragma once

namespace Pelmora::TamblinUi {

// Lets layouts name the toolkit's components.
void RegisterToolkitTypes();

}  // namespace Pelmora::TamblinUi
