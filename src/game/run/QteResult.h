#pragma once

namespace Pelmora {

// The grade of the dive: how close to the perfect dive point the player pressed. Late means no press at all.
enum class QteResult { Fast = 0, Good = 1, Perfect = 2, Late = 3 };

}  // namespace Pelmora
