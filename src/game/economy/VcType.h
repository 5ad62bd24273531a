#pragma once

namespace Pelmora {

// The game's currencies. The value's name is part of the balance's storage key.
enum class VcType { Coins = 0 };

}  // namespace Pelmora
