#pragma once

#include <cstdint>
#include <string>

// Typed access to the stored settings. 64-bit integers are kept as their decimal text and flags as the int 1 or 0, so
// that every value stays readable in the settings file.
namespace Pelmora::SaveDataManager {

int GetInt(const std::string& key, int value);
void SetInt(const std::string& key, int value);

// The stored int brought into [minimum, maximum], for values that the game can only have written within that range.
// One that lies outside is reported on the console.
int GetIntWithin(const std::string& key, int value, int minimum, int maximum);

float GetFloat(const std::string& key, float value);
void SetFloat(const std::string& key, float value);

std::string GetString(const std::string& key, const std::string& value);
void SetString(const std::string& key, const std::string& value);

// Text that is not a decimal 64-bit integer is reported on the console and reads as `value`.
std::int64_t GetLong(const std::string& key, std::int64_t value);
void SetLong(const std::string& key, std::int64_t value);

// True exactly when the stored int is 1.
bool GetBool(const std::string& key, bool value);
void SetBool(const std::string& key, bool value);

// Makes every change so far durable now, rather than at the end of the frame.
void Save();
void DeleteAll();

}  // namespace Pelmora::SaveDataManager
