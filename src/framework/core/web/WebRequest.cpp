#include "framework/core/web/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "framework/core/Format.h"
#include "framework/core/Log.h"
#include "framework/core/ThreadUtility.h"

namespace Ambrel::Web {
namespace {

char Lower(char character) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
}

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace

bool WebRequest::NameLess::operator()(std::string_view a, std::string_view b) const {
    return std::ranges::lexicographical_compare(a, b, [](char x, char y) { return Lower(x) < Lower(y); });
}

const std::vector<std::string>& WebRequest::RestrictedHeaders() {
    static const std::vector<std::string> names = {
        "Accept", "Connection", "Content-Length",    "Content-Type", "Date",
        "Expect", "Host",       "If-Modified-Since", "Keep-Alive",   "Proxy-Connection",
        "Range",  "Referer",    "Transfer-Encoding", "User-Agent"};
    return names;
}

std::shared_ptr<WebRequest> WebRequest::Create(std::string url) {
    return Create(std::move(url), UrlEncodedPayload::CreateFromDictionary());
}

std::shared_ptr<WebRequest> WebRequest::Create(std::string url, std::shared_ptr<IWebRequestPayload> payload) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), std::move(payload)));
}

WebRequest::WebRequest(std::string url, std::shared_ptr<IWebRequestPayload> payload)
    : Url(std::move(url)), Payload(std::move(payload)) {
    if (!Payload) Payload = UrlEncodedPayload::CreateFromDictionary();
    ContentType = Payload->ContentType();
    Method = Payload->DefaultMethod();
}

void WebRequest::SetRequestHeader(const std::string& name, std::string value) {
    customHeaders.insert_or_assign(name, std::move(value));
}

std::string WebRequest::FullUrl() const {
    return Payload->AttachToUri() ? Url + Payload->Payload() : Url;
}

Pelmora::HttpRequest WebRequest::BuildRequest() const {
    Pelmora::HttpRequest request{.method = Method,
                                 .url = FullUrl(),
                                 .timeout = std::chrono::milliseconds(std::max(0, Timeout)),
                                 .acceptCompressed = AutomaticDecompression};
    // Custom headers come after the request's own settings and take their place; the body alone decides its length.
    std::map<std::string, std::string, NameLess> headers;
    if (!ContentType.empty()) headers["Content-Type"] = ContentType;
    for (const auto& [name, value] : customHeaders) {
        if (!SameName(name, "Content-Length")) headers.insert_or_assign(name, value);
    }
    if (!Authorization.empty()) headers.insert_or_assign("Authorization", Authorization);
    request.headers.assign(headers.begin(), headers.end());
    if (const auto& body = Payload->BinaryData()) request.body = *body;
    return request;
}

void WebRequest::Send(Callback callback) {
    if (Sent) {
        Log::ErrorFormat("The request to {0} has been sent already.", Url);
        return;
    }
    sendCallback = std::move(callback);
    Sent = true;
    internalRequest = Pelmora::Http::Start(
        BuildRequest(),
        {.finished = [self = shared_from_this()](const Pelmora::HttpResponse& answer) { self->Finish(answer); }});
}

void WebRequest::Abort() {
    if (const auto transfer = internalRequest.lock()) transfer->Cancel();
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    const auto found =
        std::ranges::find_if(responseHeaders, [name](const auto& header) { return SameName(header.first, name); });
    if (found == responseHeaders.end()) return std::nullopt;
    return found->second;
}

void WebRequest::Finish(const Pelmora::HttpResponse& answer) {
    WebResponse response;
    response.code = answer.status;
    responseHeaders = answer.headers;
    if (answer.Answered()) {
        response.Text = answer.body;
        response.success = answer.status >= 200 && answer.status < 300;
        if (!response.success) {
            response.message = Utility::Format("The remote server returned an error: ({0}).", answer.status);
        }
    } else {
        response.message = answer.error;
    }
    Response = std::move(response);
    const auto report = [self = shared_from_this()] {
        (self->Response->success ? self->Succeeded : self->Failed).Raise();
        self->Executed.Raise();
        Pelmora::InvokeOnce(self->sendCallback, *self);
    };
    if (DispatchEventsInMainThread)
        Utility::ThreadUtility::ExecuteOnMainThread(report);
    else
        report();
}

}  // namespace Ambrel::Web
