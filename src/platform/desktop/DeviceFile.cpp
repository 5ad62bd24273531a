/*
 * Reads what the device says of itself from the data folder on each call, with nothing cached, so
 * an edit to the file shows at the next call.
 */
#include "platform/desktop/DeviceFile.h"

#include <cstdlib>

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace Pelmora::Desktop {

namespace {

constexpr const char* fallbackLocale = "en-US";

// "de_DE.UTF-8" or "de_DE@euro" as "de-DE"; "C" and "POSIX" as nothing.
std::string FromEnvironment(std::string value) {
    // Without a "." or "@" the whole value is kept. "C.UTF-8" is cut to "C", which the next line
    // then drops.
    value = value.substr(0, value.find_first_of(".@"));
    if (value.empty() || value == "C" || value == "POSIX") return {};
    return ReplaceAll(value, "_", "-");
}

}  // namespace

Json DeviceFile() {
    const std::string path = Paths::PersistentData() + "/device.json";
    const auto text = Files::Read(path);
    if (!text) return Json::Object{};
    std::string error;
    auto parsed = Json::Parse(*text, &error);
    // Valid JSON of another kind, such as a list, is turned down too, so callers can look up keys
    // in the result.
    if (!parsed || !parsed->AsObject()) {
        Console::Warning(Format("{} is not a JSON object ({}); the device says nothing of itself", path,
                                parsed ? "another kind of value" : error));
        return Json::Object{};
    }
    return *std::move(parsed);
}

std::string DeviceLocale() {
    const Json file = DeviceFile();
    if (const auto* locale = file["locale"].AsText(); locale && !locale->empty()) return *locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable)) {
            // A variable that is set but names no language does not end the search: LC_ALL=C with
            // LANG=fr_FR.UTF-8 gives "fr-FR".
            if (auto locale = FromEnvironment(value); !locale.empty()) return locale;
        }
    }
    return fallbackLocale;
}

}  // namespace Pelmora::Desktop
