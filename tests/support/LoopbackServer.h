#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Pelmora {

// An HTTP server on 127.0.0.1, on a free port, answering from a table of paths that a test fills and may change while
// it runs. Besides plain answers it can misbehave as real servers do: stall, break a body off, trickle, redirect.
class LoopbackServer {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    struct Received {
        std::string method;
        std::string path;
        Headers query;  // decoded, in order
        Headers headers;
        std::string body;

        std::string Header(std::string_view name) const;
    };

    // Plain http, or https with a certificate of its own making that no client trusts.
    enum class Scheme { Http, UntrustedHttps };

    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    // "http://127.0.0.1:port" (or https) followed by `path`, which begins with "/".
    std::string Url(std::string_view path) const;

    // Unknown paths answer 404 with "not found".
    void Serve(std::string path, std::string body, std::string contentType = "text/plain", int status = 200,
               Headers headers = {});
    void Redirect(std::string path, std::string location, int status = 302);
    // Announces the whole body's length, sends `sentBytes` of it and closes the connection.
    void CutOff(std::string path, std::string body, std::size_t sentBytes);
    // Announces the body, sends `sentBytes` of it and then nothing more until the server stops.
    void Stall(std::string path, std::string body, std::size_t sentBytes);
    // Sends the body a byte every `interval`, never pausing longer than that.
    void Trickle(std::string path, std::string body, std::chrono::milliseconds interval,
                 std::string contentType = "application/octet-stream");

    // What arrived so far, in order.
    std::vector<Received> Requests() const;
    int RequestCount(std::string_view path) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Pelmora
