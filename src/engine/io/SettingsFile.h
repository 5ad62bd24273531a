#pragma once

#include <map>
#include <string>
#include <variant>

namespace Pelmora {

// The stored settings on disk: "settings.json" in the data folder, and a copy of it written after each good save. A
// damaged file is set aside under a name of its own, never written over, and the copy stands in for it.
class SettingsFile {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    struct Loaded {
        Values values;

        // The copy stood in for the file, which should be written again.
        bool fromCopy = false;
    };

    explicit SettingsFile(const std::string& folder);

    Loaded Load() const;

    // A failure is written to the console and leaves the old file whole.
    bool Save(const Values& values) const;

private:
    std::string path;
    std::string copyPath;
};

}  // namespace Pelmora
