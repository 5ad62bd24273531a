#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Files by their full path. Any thread may use these.
namespace Pelmora::Files {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> Read(const std::string& path);

// Writes beside the file, syncs, and renames over it, making the folders it needs. A failure is written to the console
// and leaves the old file whole.
bool WriteAtomically(const std::string& path, std::string_view content);

// Adds to the end of a log-like file. A failure is written to the console.
bool Append(const std::string& path, std::string_view content);

// A file, not a folder.
bool Exists(const std::string& path);

// The names of the files directly in a folder, sorted; none when there is no such folder. Hidden files, such as what an
// interrupted write leaves behind, are passed over.
std::vector<std::string> List(const std::string& folder);

}  // namespace Pelmora::Files
