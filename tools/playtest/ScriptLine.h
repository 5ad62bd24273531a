#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pelmora::Playtest {

// One command of a script: its words, with double quotes holding spaces and `#` starting a comment.
struct ScriptLine {
    std::string command;
    std::vector<std::string> arguments;
};

// Gives nothing for a line that holds only blanks or a comment. Throws std::invalid_argument for an open quote.
std::optional<ScriptLine> ParseScriptLine(std::string_view line);

}  // namespace Pelmora::Playtest
