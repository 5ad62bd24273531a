/*
 * Answers HTTP requests on a thread of its own from a table of routes, and keeps a record of what
 * arrived. The test's thread writes routes and reads the record while httplib's threads do the
 * reverse, so both sit in State behind one mutex. Answer copies a route out under that mutex and
 * delivers the copy after letting it go, so a slow answer holds nobody up. The constructor returns
 * only once the server is listening, and the destructor joins the thread.
 */
#include "support/LoopbackServer.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

namespace Pelmora {
namespace {

enum class Delivery { Whole, CutOff, Stall, Trickle };

// The defaults make a plain 200 answer, so a caller names only what it changes. sentBytes counts
// for CutOff and Stall, interval for Trickle.
struct Route {
    int status = 200;
    std::string contentType = "text/plain";
    std::string body;
    LoopbackServer::Headers headers;
    Delivery delivery = Delivery::Whole;
    std::size_t sentBytes = 0;
    std::chrono::milliseconds interval{0};
};

// How often a stalled answer looks whether the server is stopping.
constexpr std::chrono::milliseconds stallPoll{10};

// Case does not matter but length does: "content-type" equals "Content-Type", while a mere prefix
// of it does not.
bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// A key and a certificate that it signs itself, for a day, naming 127.0.0.1.
struct SelfSigned {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), &EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), &X509_free};

    SelfSigned() {
        if (!key || !certificate) throw std::runtime_error("Could not make a test certificate");
        X509* made = certificate.get();
        // X.509 counts versions from zero, so 2 means version 3.
        X509_set_version(made, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
        X509_gmtime_adj(X509_getm_notBefore(made), 0);
        X509_gmtime_adj(X509_getm_notAfter(made), 24 * 60 * 60);
        X509_set_pubkey(made, key.get());
        X509_NAME* name = X509_get_subject_name(made);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Subject and issuer are the same name, which together with signing by its own key makes
        // the certificate self-signed. Signing comes last because it covers the fields set above.
        X509_set_issuer_name(made, name);
        if (X509_sign(made, key.get(), EVP_sha256()) == 0)
            throw std::runtime_error("Could not sign a test certificate");
    }
};

std::unique_ptr<httplib::Server> MakeServer(LoopbackServer::Scheme scheme) {
    if (scheme == LoopbackServer::Scheme::Http) return std::make_unique<httplib::Server>();
    // The credentials may go when this returns: the server's OpenSSL context holds references of
    // its own to both.
    const SelfSigned credentials;
    return std::make_unique<httplib::SSLServer>(credentials.certificate.get(), credentials.key.get());
}

}  // namespace

struct LoopbackServer::State {
    explicit State(Scheme scheme) : owned(MakeServer(scheme)), server(*owned), scheme(scheme) {}

    std::unique_ptr<httplib::Server> owned;
    httplib::Server& server;
    Scheme scheme;
    int port = 0;
    std::thread thread;
    std::atomic<bool> stopping = false;

    mutable std::mutex lock;
    std::map<std::string, Route, std::less<>> routes;
    std::vector<Received> received;

    void Answer(const httplib::Request& request, httplib::Response& response) {
        Route route;
        {
            const std::lock_guard guard(lock);
            // Recorded before the lookup, so a request for an unknown path counts too.
            Received entry{request.method, request.path, {}, {}, request.body};
            for (const auto& [name, value] : request.params) entry.query.emplace_back(name, value);
            for (const auto& [name, value] : request.headers) entry.headers.emplace_back(name, value);
            received.push_back(std::move(entry));
            const auto found = routes.find(request.path);
            if (found == routes.end()) {
                response.status = 404;
                response.set_content("not found", "text/plain");
                return;
            }
            route = found->second;
        }
        // From here on route is a private copy, so a test may replace the entry while this answer
        // is still being sent.
        response.status = route.status;
        for (const auto& [name, value] : route.headers) response.set_header(name, value);
        if (route.delivery == Delivery::Whole) {
            response.set_content(route.body, route.contentType);
            return;
        }
        // httplib announces the full size first and then calls the provider with the offset
        // reached so far, until the body is complete or the provider returns false. The lambda
        // holds its own copy of the route because it runs after Answer has returned.
        response.set_content_provider(route.body.size(), route.contentType,
                                      [this, route](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          switch (route.delivery) {
                                              case Delivery::Trickle:
                                                  std::this_thread::sleep_for(route.interval);
                                                  // One byte a call: a body of 5 bytes at 20 ms takes
                                                  // five calls and about 100 ms. Once the server is
                                                  // stopping, no further byte is sent.
                                                  return !stopping && sink.write(route.body.data() + offset, 1);
                                              case Delivery::CutOff:
                                                  sink.write(route.body.data(), route.sentBytes);
                                                  return false;
                                              case Delivery::Stall:
                                                  sink.write(route.body.data(), route.sentBytes);
                                                  while (!stopping) std::this_thread::sleep_for(stallPoll);
                                                  return false;
                                              case Delivery::Whole: break;
                                          }
                                          return false;
                                      });
    }

    void Add(std::string path, Route route) {
        const std::lock_guard guard(lock);
        routes.insert_or_assign(std::move(path), std::move(route));
    }
};

std::string LoopbackServer::Received::Header(std::string_view name) const {
    // The first of several equal names wins. An absent header and an empty one both give an empty
    // string.
    const auto found =
        std::ranges::find_if(headers, [name](const auto& header) { return SameName(header.first, name); });
    return found == headers.end() ? std::string() : found->second;
}

LoopbackServer::LoopbackServer(Scheme scheme) : state(std::make_unique<State>(scheme)) {
    // The handler holds this object's address, which stays good because the class can be neither
    // copied nor moved.
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        state->Answer(request, response);
    };
    state->server.Get(".*", answer);
    state->server.Post(".*", answer);
    state->server.Put(".*", answer);
    state->server.Delete(".*", answer);
    // One request a connection, so that stopping never waits for an idle client to go.
    state->server.set_keep_alive_max_count(1);
    // Binding here rather than on the thread makes the port known, and a failure throwable, before
    // the constructor returns.
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port <= 0) throw std::runtime_error("The loopback server could not bind a port");
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    // Stopping a server whose loop has not begun would leave the loop to run for ever.
    while (!state->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    // This must come first: a stalled answer loops until it sees stopping, and the join would
    // otherwise wait for it for ever.
    state->stopping = true;
    state->server.stop();
    state->thread.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    const char* scheme = state->scheme == Scheme::Http ? "http" : "https";
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(state->port) + std::string(path);
}

void LoopbackServer::Serve(std::string path, std::string body, std::string contentType, int status, Headers headers) {
    state->Add(std::move(path),
               {.status = status, .contentType = std::move(contentType), .body = std::move(body), .headers = headers});
}

void LoopbackServer::Redirect(std::string path, std::string location, int status) {
    state->Add(std::move(path), {.status = status, .body = "moved", .headers = {{"Location", std::move(location)}}});
}

// sentBytes may be at most the body's size, as the bytes are read straight from its buffer. The
// status stays 200, so only the body shows the failure.
void LoopbackServer::CutOff(std::string path, std::string body, std::size_t sentBytes) {
    state->Add(std::move(path), {.body = std::move(body), .delivery = Delivery::CutOff, .sentBytes = sentBytes});
}

void LoopbackServer::Stall(std::string path, std::string body, std::size_t sentBytes) {
    state->Add(std::move(path), {.body = std::move(body), .delivery = Delivery::Stall, .sentBytes = sentBytes});
}

void LoopbackServer::Trickle(std::string path, std::string body, std::chrono::milliseconds interval,
                             std::string contentType) {
    state->Add(std::move(path), {.contentType = std::move(contentType),
                                 .body = std::move(body),
                                 .delivery = Delivery::Trickle,
                                 .interval = interval});
}

std::vector<LoopbackServer::Received> LoopbackServer::Requests() const {
    const std::lock_guard guard(state->lock);
    return state->received;
}

// The recorded path comes without its query, so a request for "/a?x=1" counts under "/a".
int LoopbackServer::RequestCount(std::string_view path) const {
    const std::lock_guard guard(state->lock);
    return int(std::ranges::count(state->received, path, &Received::path));
}

}  // namespace Pelmora
