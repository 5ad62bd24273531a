#pragma once

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#include <curl/curl.h>

#include "engine/net/Http.h"

namespace Pelmora {

// Wakes the network thread from its wait; outlives it, so that a handle kept after quitting may still be cancelled.
struct NetworkWakeup {
    std::mutex lock;
    CURLM* multi = nullptr;

    void Wake() {
        const std::lock_guard guard(lock);
        if (multi) curl_multi_wakeup(multi);
    }
};

// One exchange on the network thread: its easy handle, and what arrives. Only `cancelled` is shared with other threads;
// the callbacks and the finished response are touched only on the main thread, after the network thread lets go.
class CurlTransfer final : public HttpTransfer {
public:
    using Clock = std::chrono::steady_clock;

    CurlTransfer(HttpRequest request, HttpCallbacks callbacks, std::shared_ptr<NetworkWakeup> wakeup);
    ~CurlTransfer() override;

    void Cancel() override;
    bool IsCancelled() const { return cancelled; }

    // Makes the easy handle; false, with the response filled in, when it cannot be made.
    bool Open();
    CURL* Handle() const { return easy; }
    bool HasStalled(Clock::time_point now) const;

    // Ends it after curl reported `code`, or with `failure` when the loop itself stops it. Releases the handle, and
    // keeps or removes the downloaded file.
    void Close(CURLcode code);
    void Close(HttpFailure failure, std::string error);

    const HttpResponse& Response() const { return response; }
    HttpCallbacks callbacks;

    // The share of the body that has newly passed a whole percent, or a negative value.
    float TakeProgress();

private:
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static int OnProgress(void* self, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
                          curl_off_t uploaded);

    bool IsSuccessStatus() const { return response.status >= 200 && response.status < 300; }
    bool WriteToFile(const char* data, std::size_t size);
    void FinishFile();
    void Release();

    HttpRequest request;
    HttpResponse response;
    std::shared_ptr<NetworkWakeup> wakeup;
    std::atomic<bool> cancelled = false;

    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};

    Clock::time_point lastActivity;
    curl_off_t lastDownloaded = 0;
    curl_off_t lastUploaded = 0;
    int reportedPercent = 0;
    int receivedPercent = 0;

    // The download beside its destination, while it arrives.
    std::string partialPath;
    std::FILE* file = nullptr;
    int fileErrno = 0;
};

}  // namespace Pelmora
