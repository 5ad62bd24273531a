/*
 * Splits a script line into words in one pass over its characters, with one flag for being inside
 * a word and one for being inside quotes.
 */
#include "playtest/ScriptLine.h"

#include <stdexcept>

namespace Pelmora::Playtest {

std::optional<ScriptLine> ParseScriptLine(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    // Kept apart from the word's text so that "" still counts as a word, an empty argument.
    bool inWord = false;
    bool quoted = false;
    for (const char character : line) {
        if (quoted) {
            if (character == '"') {
                quoted = false;
            } else {
                word += character;
            }
        } else if (character == '"') {
            // Quotes may open mid-word: a"b c"d gives the single word ab cd. Likewise a # inside a
            // word, as in a#b, is an ordinary character.
            quoted = inWord = true;
        } else if (character == '#' && !inWord) {
            break;
        } else if (character == ' ' || character == '\t' || character == '\r') {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += character;
            inWord = true;
        }
    }
    if (quoted) throw std::invalid_argument("a quote is not closed");
    if (inWord) words.push_back(std::move(word));
    if (words.empty()) return std::nullopt;
    ScriptLine parsed{.command = std::move(words.front()), .arguments = {}};
    parsed.arguments.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
    return parsed;
}

}  // namespace Pelmora::Playtest
