/*
 * Passes typed reads and writes on to StoredSettings, with the caller's value as the fallback of
 * each read. Types without a direct counterpart are converted on the way: 64-bit integers through
 * text, flags through GetInt and SetInt.
 */
#include "game/settings/SaveDataManager.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/io/StoredSettings.h"

namespace Pelmora::SaveDataManager {

int GetInt(const std::string& key, int value) {
    return StoredSettings::GetInt(key, value);
}

void SetInt(const std::string& key, int value) {
    StoredSettings::SetInt(key, value);
}

int GetIntWithin(const std::string& key, int value, int minimum, int maximum) {
    const int stored = GetInt(key, value);
    // std::clamp requires minimum to be no greater than maximum. A fallback outside the range is
    // clamped and reported too.
    const int kept = std::clamp(stored, minimum, maximum);
    if (kept != stored) {
        Console::Warning(
            Format("The stored \"{}\" of {} lies outside {} to {}; {} is used", key, stored, minimum, maximum, kept));
    }
    // The corrected number is not written back, so the warning returns at each read until the key
    // is overwritten.
    return kept;
}

float GetFloat(const std::string& key, float value) {
    return StoredSettings::GetFloat(key, value);
}

void SetFloat(const std::string& key, float value) {
    StoredSettings::SetFloat(key, value);
}

std::string GetString(const std::string& key, const std::string& value) {
    return StoredSettings::GetText(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    StoredSettings::SetText(key, value);
}

std::int64_t GetLong(const std::string& key, std::int64_t value) {
    // The fallback travels as text as well, so it parses back to the same number without a
    // warning.
    const std::string text = StoredSettings::GetText(key, std::to_string(value));
    if (const auto parsed = ParseLong(text)) return *parsed;
    Console::Warning(Format("The stored \"{}\" holds \"{}\", which is no whole number; {} is used", key, text, value));
    return value;
}

void SetLong(const std::string& key, std::int64_t value) {
    StoredSettings::SetText(key, std::to_string(value));
}

bool GetBool(const std::string& key, bool value) {
    // A stored 2 therefore reads as false, even when the fallback is true.
    return GetInt(key, value ? 1 : 0) == 1;
}

void SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

void Save() {
    StoredSettings::Save();
}

void DeleteAll() {
    StoredSettings::DeleteAll();
}

}  // namespace Pelmora::SaveDataManager
