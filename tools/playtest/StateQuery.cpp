/*
 * Walks a dotted path down a JSON state and compares the field it reaches with a script's word,
 * read according to the field's own type.
 */
#include "playtest/StateQuery.h"

#include "engine/core/Format.h"

namespace Pelmora::Playtest {

const Json& FieldAt(const Json& state, std::string_view path) {
    const Json* at = &state;
    for (const std::string& name : Split(path, '.')) at = &(*at)[name];
    return *at;
}

bool FieldMatches(const Json& field, std::string_view expected) {
    if (const auto* elements = field.AsArray()) {
        for (const Json& element : *elements) {
            if (FieldMatches(element, expected)) return true;
        }
        // An empty array matches nothing, not even "null", and nested arrays are searched too.
        return false;
    }
    if (const auto* text = field.AsText()) return *text == expected;
    if (const auto flag = field.AsBool()) return ParseBool(expected) == flag;
    if (const auto number = field.AsNumber()) return ParseDouble(expected) == number;
    return field.IsNull() && expected == "null";
}

}  // namespace Pelmora::Playtest
