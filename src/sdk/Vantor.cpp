#include "sdk/Vantor.h"

namespace Fennick::HyperCasual {

// Neither the property list nor the remote configuration is read yet, so every lookup falls back to its default.
std::string Vantor::GetLocalParameter(const std::string&) {
    return {};
}

std::string Vantor::GetRemoteParameter(const std::string&) {
    return {};
}

std::string Vantor::GetParameter(const std::string& key) {
    std::string remote = GetRemoteParameter(key);
    return remote.empty() ? GetLocalParameter(key) : remote;
}

}  // namespace Fennick::HyperCasual
