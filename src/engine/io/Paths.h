#pragma once

#include <string>

// The application's folders, without a trailing slash. Any thread may ask.
namespace Pelmora::Paths {

// Where the program stands.
std::string Application();

// The player's data folder.
std::string PersistentData();
std::string TemporaryCache();

// Shipped files that are read by path. Never written.
std::string StreamingAssets();

}  // namespace Pelmora::Paths
