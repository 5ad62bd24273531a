#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"

namespace Pelmora {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// One HTTP exchange. Only http and https are spoken, redirects included; certificates are always verified.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;

    // The whole exchange, redirects included; zero for no limit.
    std::chrono::milliseconds timeout{0};
    // The longest wait for the connection, and then for each further byte; zero for no limit.
    std::chrono::milliseconds stallTimeout{0};

    // Asks for a gzip or deflate body and unpacks it.
    bool acceptCompressed = false;

    // Off, a redirect is the answer itself, with its status and Location header.
    bool followRedirects = true;

    // When set, the body goes to this file instead of into the response. It is written beside the file and renamed
    // over it only once the whole body has arrived, so a failed download leaves an old file as it was.
    std::string destinationPath;
};

enum class HttpFailure {
    None,       // an answer arrived whole, whatever its status
    Timeout,    // the whole exchange took too long, or it stalled
    Cancelled,  // asked to stop, or the engine quit
    Network,    // no connection, a refused scheme or certificate, or a body that broke off
    DiskFull,   // the destination file could not be written for want of space
    FileError,  // the destination file could not be written for another reason
};

struct HttpResponse {
    HttpFailure failure = HttpFailure::None;
    // Why it failed, in a sentence; empty on success.
    std::string error;

    // The status of the last answer, after redirects; 0 when none arrived.
    int status = 0;
    HttpHeaders headers;
    // Empty when the body went to a file.
    std::string body;

    bool Answered() const { return failure == HttpFailure::None; }
    // The first header of that name, compared without regard to case.
    std::optional<std::string> Header(std::string_view name) const;
};

struct HttpCallbacks {
    // The share of the body received, 0–1, whenever it grows by a whole percent; only when the server gives the size.
    std::function<void(float)> progress;
    // Exactly once, whatever the outcome, unless the engine quits first.
    std::function<void(const HttpResponse&)> finished;
};

// A request in flight. Dropping the handle does not stop it.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    // Ends it with HttpFailure::Cancelled unless it has finished already. Any thread.
    virtual void Cancel() = 0;
};

// Sends requests on a thread of its own. Never blocks the caller. Callbacks run on the main thread at the start of a
// frame. Quitting stops whatever is in flight without calling back.
class Http : public System {
public:
    Http();
    ~Http() override;

    std::shared_ptr<HttpTransfer> Send(HttpRequest request, HttpCallbacks callbacks);

    void Shutdown() override;

    // Sends through the runtime's one client.
    static std::shared_ptr<HttpTransfer> Start(HttpRequest request, HttpCallbacks callbacks) {
        return Runtime::Get<Http>().Send(std::move(request), std::move(callbacks));
    }

private:
    struct Worker;
    std::unique_ptr<Worker> worker;
};

}  // namespace Pelmora
