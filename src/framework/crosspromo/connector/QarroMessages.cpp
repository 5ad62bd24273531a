/*
 * Builds endpoint addresses from the configured service URL.
 */
#include "framework/crosspromo/connector/QarroMessages.h"

namespace Ambrel::CrossPromo::Qarro {

std::string EndpointUrl(const std::string& serviceUrl, std::string_view path) {
    const auto scheme = serviceUrl.find("://");
    const auto hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    // Searched after the scheme, whose own slashes would match: host:80/a?b with api/event gives
    // host:80/api/event. Without a match the whole URL is kept.
    const auto pathStart = serviceUrl.find_first_of("/?#", hostStart);
    return serviceUrl.substr(0, pathStart) + "/" + std::string(path);
}

}  // namespace Ambrel::CrossPromo::Qarro
