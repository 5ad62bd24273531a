#pragma once

#include <string>
#include <string_view>

#include "engine/io/Json.h"

namespace Pelmora::Playtest {

// The field at a dotted path such as "lastRun.grade"; null where there is none.
const Json& FieldAt(const Json& state, std::string_view path);

// Whether a field reads as the value a script wrote: texts, numbers, true, false and null as themselves, and an array
// when one of its elements does.
bool FieldMatches(const Json& field, std::string_view expected);

}  // namespace Pelmora::Playtest
