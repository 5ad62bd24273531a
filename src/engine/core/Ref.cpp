/*
 * Raises the logic_error for Ref's operators once their target has expired.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

namespace Pelmora {

void ThrowEmptyRef() {
    throw std::logic_error("Followed a reference to an object that has been destroyed");
}

}  // namespace Pelmora
