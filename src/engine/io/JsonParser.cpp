/*
 * Turns JSON text into a Json value by letting the nlohmann parser report events to a Builder,
 * which assembles the tree on its own stack. An opening bracket pushes a container, a key waits in
 * the container on top, and each finished value goes through Add into that container or, when none
 * is open, becomes the root. Every event returns true to go on or false to stop the parse. A
 * failure leaves a message with line and column in the Builder, and Parse hands it to the caller.
 */
#include <algorithm>
#include <limits>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/io/Json.h"

namespace Pelmora {

namespace {

// Deeper text is refused rather than risking the stack in the recursive copies, comparisons and writes of a value.
constexpr std::size_t maxDepth = 512;

// "line 3, column 7" for a byte offset into `text`, counting from 1.
std::string Where(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, offset);
    const std::size_t lineStart = before.rfind('\n');
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    const auto column = lineStart == std::string_view::npos ? offset + 1 : offset - lineStart;
    return Format("line {}, column {}", line, column);
}

// The offset of the `ordinal`-th '[' or '{' outside strings and comments, counting from 1.
std::size_t FindOpening(std::string_view text, std::size_t ordinal) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            // A backslash steps over the byte after it, so an escaped quote does not end the
            // string. The loop stops on the closing quote, and the outer loop moves past it.
            for (++at; at < text.size() && text[at] != '"'; ++at) at += text[at] == '\\';
        } else if (c == '/' && text.substr(at, 2) == "//") {
            at = std::min(text.find('\n', at), text.size());
        } else if (c == '/' && text.substr(at, 2) == "/*") {
            at = std::min(text.find("*/", at + 2), text.size()) + 1;
        } else if ((c == '[' || c == '{') && --ordinal == 0) {
            return at;
        }
    }
    return text.size();
}

// Builds values from the parser's events. Containers are filled on a stack and moved into their parent when they
// close, so nothing is copied.
class Builder {
public:
    explicit Builder(std::string_view text) : text(text) {}

    bool null() { return Add(Json()); }
    bool boolean(bool value) { return Add(Json(value)); }
    bool number_integer(std::int64_t value) { return Add(Json(value)); }
    bool number_unsigned(std::uint64_t value) {
        // The library reports 5 here and -5 to number_integer. What exceeds the signed range, such
        // as 9223372036854775808, is kept as a double, which may round it.
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return Add(Json(static_cast<double>(value)));
        }
        return Add(Json(static_cast<std::int64_t>(value)));
    }
    bool number_float(double value, const std::string&) { return Add(Json(value)); }
    bool string(std::string& value) { return Add(Json(std::move(value))); }
    bool binary(nlohmann::json::binary_t&) { return false; }

    bool start_object(std::size_t) { return Open(true); }
    bool key(std::string& name) {
        // The name stays in this container while its value is built, even when that value is a
        // container pushed on top of it.
        open.back().key = std::move(name);
        return true;
    }
    bool end_object() {
        Json::Object object = std::move(open.back().object);
        KeepLastOfEachName(object);
        // The pop comes after the content is moved out, since it destroys the container, and
        // before Add, which takes the top of the stack for the parent.
        open.pop_back();
        return Add(Json(std::move(object)));
    }

    bool start_array(std::size_t) { return Open(false); }
    bool end_array() {
        Json::Array array = std::move(open.back().array);
        open.pop_back();
        return Add(Json(std::move(array)));
    }

    // `position` counts the bytes read, the unexpected one included.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& fault) {
        // The library's text reads "[json.exception.parse_error.101] parse error at line 1, column 2: why".
        std::string_view why = fault.what();
        // The library's own prefix is cut, because Where supplies the position. A message without
        // a column, such as one for a number out of range, is kept whole.
        if (const auto column = why.find(", column "); column != std::string_view::npos) {
            why.remove_prefix(std::min(why.find(": ", column) + 2, why.size()));
        }
        // Stepping back one byte gives the offset of the unexpected byte itself; the test keeps a
        // position of 0 from wrapping around.
        error = Where(text, position > 0 ? position - 1 : 0) + ": " + std::string(why);
        return false;
    }

    // Complete only when the parse has succeeded.
    Json root;
    std::string error;

private:
    struct Container {
        bool isObject = false;
        Json::Array array;
        Json::Object object;
        std::string key;
    };

    bool Open(bool isObject) {
        // Counts every opening so far, closed ones included, to match the ordinal of FindOpening:
        // at the last bracket of "[[],[" it is 3, though only one container is open. The parser
        // reports no error of its own when an event returns false, so the message is set here.
        ++openings;
        if (open.size() == maxDepth) {
            error = Where(text, FindOpening(text, openings)) + Format(": nested deeper than {} levels", maxDepth);
            return false;
        }
        open.push_back({.isObject = isObject});
        return true;
    }

    bool Add(Json value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (Container& parent = open.back(); parent.isObject) {
            parent.object.emplace_back(std::move(parent.key), std::move(value));
        } else {
            parent.array.push_back(std::move(value));
        }
        return true;
    }

    // A name given twice keeps its first place and its last value, as setting it twice would.
    static void KeepLastOfEachName(Json::Object& object) {
        if (object.size() < 2) return;
        // The keys are views into the names in `object`. They stay valid in the first loop because
        // it swaps values only; the second loop moves names, but no longer uses the map.
        std::unordered_map<std::string_view, std::size_t> firstPlace;
        std::vector<bool> replaced(object.size());
        bool anyReplaced = false;
        for (std::size_t index = 0; index < object.size(); ++index) {
            const auto [place, isNew] = firstPlace.try_emplace(object[index].first, index);
            if (isNew) continue;
            // For a:1, b:2, a:3 the last entry swaps with the first, giving a:3, b:2, a:1. The
            // entry at 2 is then marked and dropped below.
            std::swap(object[place->second].second, object[index].second);
            replaced[index] = anyReplaced = true;
        }
        if (!anyReplaced) return;
        std::size_t kept = 0;
        for (std::size_t index = 0; index < object.size(); ++index) {
            if (replaced[index]) continue;
            if (kept != index) object[kept] = std::move(object[index]);
            ++kept;
        }
        object.erase(object.begin() + static_cast<std::ptrdiff_t>(kept), object.end());
    }

    // A view, so the text must outlive the Builder.
    std::string_view text;
    std::vector<Container> open;
    std::size_t openings = 0;
};

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    Builder builder(text);
    // Being strict refuses anything but blanks and comments after the value. `error` is written
    // only on failure and may be null.
    const bool parsed = nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json,
                                                  /*strict=*/true, /*ignore_comments=*/true);
    if (parsed) return std::move(builder.root);
    if (error) *error = builder.error;
    return std::nullopt;
}

}  // namespace Pelmora
