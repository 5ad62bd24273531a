#pragma once

#include <string>

namespace Fennick::HyperCasual {

// The publisher SDK's facade: here only the parameter lookups that the ads providers read.
class Vantor {
public:
    // The value of `key` in the local property list, or empty text.
    static std::string GetLocalParameter(const std::string& key);
    // The fetched remote value of `key`, or empty text while there is none.
    static std::string GetRemoteParameter(const std::string& key);
    // The remote value when it is not empty, otherwise the local one.
    static std::string GetParameter(const std::string& key);
};

}  // namespace Fennick::HyperCasual
