/*
 * Loads and saves a map of settings as a JSON object, kept in a main file and a backup copy. Load
 * examines the main file and turns to the copy only when the main one gives no values; a file that
 * was read but could not be understood is renamed out of the way with a message. Save encodes the
 * map once and writes the same text to both files, the main one first. The object holds only the
 * two paths, so each call works from the disk anew.
 */
#include "engine/io/SettingsFile.h"

#include <filesystem>
#include <limits>
#include <optional>

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/WallClock.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace Pelmora {

namespace {

// What a file held, when it could be read.
struct Examined {
    // Three outcomes matter: false when nothing could be read, true with `values` for a good file,
    // and true with only `problem` for a damaged one, which Load sets aside.
    bool exists = false;
    std::optional<SettingsFile::Values> values;
    std::string problem;
};

std::optional<SettingsFile::Value> Decode(const Json& value) {
    if (const auto integer = value.AsInteger()) {
        // An integer outside the range of int, such as 3000000000, gives no value rather than a
        // wrapped one, and Examine leaves it out with a warning.
        if (*integer < std::numeric_limits<int>::min() || *integer > std::numeric_limits<int>::max()) return {};
        return static_cast<int>(*integer);
    }
    // Reached only when the value is no integer: 2 becomes an int and 2.0 a float.
    if (const auto number = value.AsNumber()) return static_cast<float>(*number);
    if (const std::string* text = value.AsText()) return *text;
    return std::nullopt;
}

Examined Examine(const std::string& path) {
    const auto text = Files::Read(path);
    if (!text) return {};
    Examined result{.exists = true};
    const auto root = Json::Parse(*text, &result.problem);
    if (!root) return result;
    const Json::Object* members = root->AsObject();
    if (!members) {
        result.problem = "it holds no object of settings";
        return result;
    }
    // Set before the loop, so an empty object counts as a good file without settings, not as a
    // damaged one. A single unusable member costs only itself.
    result.values.emplace();
    for (const auto& [key, member] : *members) {
        if (auto value = Decode(member)) {
            result.values->emplace(key, std::move(*value));
        } else {
            Console::Warning(Format(
                "The stored setting \"{}\" in {} is neither an int, a float nor a text, and is left out", key, path));
        }
    }
    return result;
}

// Renames a damaged file to a name that nothing else has, such as "settings.damaged-20270101-093000.json".
void SetAside(const std::string& path, const std::string& problem, std::string_view consequence) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    const std::string stamp = WallClock::FormatLocal(WallClock::Now(), "%Y%m%d-%H%M%S");
    fs::path aside;
    // The empty path forces a first round. If that name is taken, the next rounds add "-2", "-3"
    // and so on to the same time stamp.
    for (int attempt = 1; aside.empty() || fs::exists(aside); ++attempt) {
        const std::string suffix = attempt == 1 ? "" : Format("-{}", attempt);
        aside = file.parent_path() /
                Format("{}.damaged-{}{}{}", file.stem().string(), stamp, suffix, file.extension().string());
    }
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        Console::Error(Format("The stored settings file {} is damaged ({}) and could not be set aside ({}); {}", path,
                              problem, error.message(), consequence));
    } else {
        Console::Warning(Format("The stored settings file {} is damaged ({}); it was set aside as {}, and {}", path,
                                problem, aside.filename().string(), consequence));
    }
}

std::string Encode(const SettingsFile::Values& values) {
    Json::Object members;
    // The map is ordered by key, so equal settings give the same text.
    for (const auto& [key, value] : values) {
        members.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    return Json(std::move(members)).Dump(4) + "\n";
}

}  // namespace

SettingsFile::SettingsFile(const std::string& folder)
    : path(folder + "/settings.json"), copyPath(folder + "/settings.backup.json") {}

SettingsFile::Loaded SettingsFile::Load() const {
    Examined file = Examine(path);
    if (file.values) return {std::move(*file.values)};
    // The copy is examined before the main file is set aside, because the message says whether the
    // copy is used.
    Examined copy = Examine(copyPath);
    if (file.exists)
        SetAside(path, file.problem, copy.values ? "the last good copy is used" : "the settings start empty");
    // Also reached when the main file is merely absent. The true is `fromCopy`, which tells the
    // caller to write the file again.
    if (copy.values) return {std::move(*copy.values), true};
    if (copy.exists) SetAside(copyPath, copy.problem, "the settings start empty");
    return {};
}

bool SettingsFile::Save(const Values& values) const {
    const std::string text = Encode(values);
    // When the main file cannot be written, the copy is left alone and still holds the settings of
    // the last save that reached it.
    if (!Files::WriteAtomically(path, text)) return false;
    // The file is whole now, so a failure to copy it loses nothing yet; WriteAtomically has reported it.
    Files::WriteAtomically(copyPath, text);
    return true;
}

}  // namespace Pelmora
