#pragma once

#include <string>

// The key-value store that outlives the game. It is written at the end of each frame that changed it, on pause and on
// quit. A key that holds another kind of value reads as absent.
namespace Pelmora::StoredSettings {

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetText(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetText(const std::string& key, const std::string& value);

bool Has(const std::string& key);
void Delete(const std::string& key);
void DeleteAll();

// Writes now. A failure is written to the console and leaves the old file whole.
bool Save();

}  // namespace Pelmora::StoredSettings
