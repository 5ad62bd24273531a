#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/net/Http.h"
#include "framework/core/web/WebRequestPayload.h"

namespace Ambrel::Web {

// How a sent request ended.
struct WebResponse {
    // The body as text, whatever the status; empty when no answer came.
    std::string Text;
    // Why it failed; empty on success.
    std::string message;
    // The HTTP status; 0 when no answer came.
    int code = 0;
    bool success = false;
};

// One HTTP request, sent once without blocking the caller, reporting through events on the main thread: Succeeded or
// Failed, then Executed, then the callback given to Send. The request stays alive until then, even when the caller lets
// go of it. A status outside 200–299, a failed connection, a body that broke off and a timeout are all failures.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    using Callback = std::function<void(WebRequest&)>;

    // The value that new requests take for DispatchEventsInMainThread.
    static inline bool DispatchEventsToMainThreadByDefault = false;

    // The headers that stand for a setting of the request itself rather than a free-form header.
    static const std::vector<std::string>& RestrictedHeaders();

    // A GET without parameters, or whatever the payload asks for.
    static std::shared_ptr<WebRequest> Create(std::string url);
    static std::shared_ptr<WebRequest> Create(std::string url, std::shared_ptr<IWebRequestPayload> payload);

    // Replaces an earlier value of the same name.
    void SetRequestHeader(const std::string& name, std::string value);

    // A second Send is refused with an error line.
    void Send(Callback callback = {});
    // Ends a request in flight as failed; nothing before Send or after the end.
    void Abort();

    // The named header of the answer, compared without regard to case; none before the answer.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;

    bool HasResponse() const { return Response.has_value(); }
    std::string FullUrl() const;

    std::string Url;
    std::string ContentType;
    std::string Method;
    int Timeout = 10000;  // milliseconds, for the whole exchange
    std::string Authorization;
    bool AutomaticDecompression = false;
    // Whether the events go through the framework's main-thread queue (they reach the main thread either way).
    bool DispatchEventsInMainThread = DispatchEventsToMainThreadByDefault;

    std::shared_ptr<IWebRequestPayload> Payload;
    std::optional<WebResponse> Response;
    bool Sent = false;

    Pelmora::Event<> Succeeded;
    Pelmora::Event<> Failed;
    Pelmora::Event<> Executed;

private:
    WebRequest(std::string url, std::shared_ptr<IWebRequestPayload> payload);

    Pelmora::HttpRequest BuildRequest() const;
    void Finish(const Pelmora::HttpResponse& answer);

    // Case-insensitive by name, as HTTP headers are.
    struct NameLess {
        bool operator()(std::string_view a, std::string_view b) const;
    };
    std::map<std::string, std::string, NameLess> customHeaders;
    Callback sendCallback;
    std::weak_ptr<Pelmora::HttpTransfer> internalRequest;
    Pelmora::HttpHeaders responseHeaders;
};

}  // namespace Ambrel::Web
