#pragma once

#include <string>
#include <string_view>

// Typed reads of the remote parameters, each with the caller's default for a value that is empty or does not parse.
// Every read asks afresh, so a value fetched later takes effect at the next read.
namespace Pelmora::RemoteParameters {

bool GetParameter(const std::string& key, bool defaultValue);
int GetParameter(const std::string& key, int defaultValue);
float GetParameter(const std::string& key, float defaultValue);
std::string GetParameter(const std::string& key, const std::string& defaultValue);
inline std::string GetParameter(const std::string& key, const char* defaultValue) {
    return GetParameter(key, std::string(defaultValue));
}

// The remote text, or else the SDK's local value of the same key.
std::string GetParameterString(const std::string& key);

// How a remote text is read: "true" or "false" in any letter case; a signed 32-bit decimal integer; a finite 32-bit
// float written with the decimal separator of the device's culture; any text that is not empty. Surrounding blanks
// are allowed for the first three.
bool Parse(std::string_view text, bool defaultValue);
int Parse(std::string_view text, int defaultValue);
float Parse(std::string_view text, float defaultValue);
std::string Parse(std::string_view text, const std::string& defaultValue);

}  // namespace Pelmora::RemoteParameters
