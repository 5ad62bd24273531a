/*
 * Turns remote parameter text into the type of the caller's default, which also selects the
 * overload. The GetParameter overloads fetch the text and hand it to the matching Parse, where the
 * default stands in for text that cannot be read. Nothing is cached here.
 */
#include "game/settings/RemoteParameters.h"

#include <cmath>
#include <limits>

#include "engine/core/Format.h"
#include "engine/text/Culture.h"
#include "sdk/game/FnkSDKWrapper.h"

namespace Pelmora::RemoteParameters {
namespace {

// The text between the digits of one half, as the current culture writes it: "." or ",", or another separator.
std::string DecimalSeparator() {
    const std::string half = Culture::FormatNumber(0.5, 1, 1, false);
    // Anything not shaped as 0, separator, 5 falls back to a point, for example when a culture
    // writes other digits. The size test also rules out an empty separator.
    if (half.size() < 3 || half.front() != '0' || half.back() != '5') return ".";
    return half.substr(1, half.size() - 2);
}

}  // namespace

bool GetParameter(const std::string& key, bool defaultValue) {
    return Parse(FnkSDKWrapper::GetRemoteParameter(key), defaultValue);
}

int GetParameter(const std::string& key, int defaultValue) {
    return Parse(FnkSDKWrapper::GetRemoteParameter(key), defaultValue);
}

float GetParameter(const std::string& key, float defaultValue) {
    return Parse(FnkSDKWrapper::GetRemoteParameter(key), defaultValue);
}

std::string GetParameter(const std::string& key, const std::string& defaultValue) {
    return Parse(FnkSDKWrapper::GetRemoteParameter(key), defaultValue);
}

std::string GetParameterString(const std::string& key) {
    std::string remote = FnkSDKWrapper::GetRemoteParameter(key);
    return remote.empty() ? FnkSDKWrapper::GetLocalParameter(key) : remote;
}

bool Parse(std::string_view text, bool defaultValue) {
    return ParseBool(text).value_or(defaultValue);
}

int Parse(std::string_view text, int defaultValue) {
    return ParseInt(text).value_or(defaultValue);
}

float Parse(std::string_view text, float defaultValue) {
    const std::string separator = DecimalSeparator();
    std::string plain(Trim(text));
    // Under a culture that writes "1,5", a point is not a decimal separator.
    if (separator != "." && plain.find('.') != std::string::npos) return defaultValue;
    plain = ReplaceAll(std::move(plain), separator, ".");
    const auto number = ParseDouble(plain);
    // The range is tested on the double, because narrowing an out-of-range value to float is
    // undefined. 1e39 is a finite double but exceeds the float maximum of about 3.4e38, so it
    // gives the default.
    if (!number || !std::isfinite(*number) || std::abs(*number) > std::numeric_limits<float>::max()) {
        return defaultValue;
    }
    return static_cast<float>(*number);
}

// The text is not trimmed, so a single blank counts as a value.
std::string Parse(std::string_view text, const std::string& defaultValue) {
    return text.empty() ? defaultValue : std::string(text);
}

}  // namespace Pelmora::RemoteParameters
