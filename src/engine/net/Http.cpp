/*
 * Sends HTTP requests through one curl multi handle driven by a single network thread. Send wraps
 * a request in a CurlTransfer and queues it under a lock; Run takes it up, lets curl move the
 * data, and ends it when curl reports a result, when it is cancelled or when it stalls. Progress
 * and outcomes go back through Runtime::Post, so the network thread itself runs no callback.
 * Destroying the worker stops and joins that thread before the multi handle is cleaned up.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/CurlTransfer.h"

namespace Pelmora {
namespace {

// How long the network thread sleeps when nothing happens, in milliseconds; it bounds how late a stall is noticed.
constexpr int idleWaitMilliseconds = 100;

// Every Http constructor comes through here, but curl's global state is set up once per process; a
// second caller waits until the first has finished.
void InitializeCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    const auto sameName = [name](const auto& header) {
        return std::ranges::equal(header.first, name, [](char a, char b) {
            // The cast matters: tolower is undefined for a negative char, which a header byte
            // above 127 may be.
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    const auto found = std::ranges::find_if(headers, sameName);
    // Only a missing name gives nullopt; a header that is present with an empty value gives an
    // empty string.
    if (found == headers.end()) return std::nullopt;
    return found->second;
}

// The network thread and what it shares with the main thread: the queue of new transfers and the stop flag.
struct Http::Worker {
    explicit Worker(Runtime& runtime) : runtime(runtime) {
        // Set before the thread starts. The thread is started here in the body, not in its
        // initializer, because Run uses the members at once.
        wakeup->multi = multi;
        thread = std::thread([this] { Run(); });
    }

    ~Worker() {
        // The flag goes first, so that the loop finds it set when the wake ends its wait. The join
        // must come before the cleanup, since Run uses the multi handle until it returns.
        stopping = true;
        wakeup->Wake();
        thread.join();
        {
            // Transfer handles may still share this wakeup. Taking the lock lets a Wake in
            // progress end before the multi handle goes; later ones find null and do nothing.
            const std::lock_guard guard(wakeup->lock);
            wakeup->multi = nullptr;
        }
        curl_multi_cleanup(multi);
    }

    void Add(std::shared_ptr<CurlTransfer> transfer) {
        {
            const std::lock_guard guard(queueLock);
            queued.push_back(std::move(transfer));
        }
        wakeup->Wake();
    }

    void Run() {
        while (!stopping) {
            StartQueued();
            int running = 0;
            curl_multi_perform(multi, &running);
            CollectFinished();
            // Finished transfers leave the active list first, so one whose result is already in is
            // not ended as stalled in the same round.
            StopCancelledAndStalled();
            ReportProgress();
            // Returns early on socket activity or a wakeup. curl remembers a wakeup sent before
            // the wait began, so a transfer queued just after StartQueued does not sit out the 100
            // ms.
            curl_multi_poll(multi, nullptr, 0, idleWaitMilliseconds, nullptr);
        }
        // Quitting: nobody is left to call back.
        for (const auto& transfer : active) curl_multi_remove_handle(multi, transfer->Handle());
        active.clear();
    }

    void StartQueued() {
        std::vector<std::shared_ptr<CurlTransfer>> starting;
        {
            // Held only for the swap, so Add on the main thread never waits while handles are
            // opened.
            const std::lock_guard guard(queueLock);
            starting.swap(queued);
        }
        for (auto& transfer : starting) {
            if (!transfer->Open()) {
                Deliver(transfer);
            } else if (curl_multi_add_handle(multi, transfer->Handle()) != CURLM_OK) {
                transfer->Close(HttpFailure::Network, "The network library could not take the request.");
                Deliver(transfer);
            } else {
                active.push_back(std::move(transfer));
            }
        }
    }

    void CollectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto found = std::ranges::find(active, message->easy_handle, &CurlTransfer::Handle);
            if (found == active.end()) continue;
            // A copy of the pointer, since erasing from the list would invalidate `found` and
            // might drop the last reference.
            const auto transfer = *found;
            active.erase(found);
            curl_multi_remove_handle(multi, transfer->Handle());
            if (transfer->IsCancelled())
                transfer->Close(HttpFailure::Cancelled, "The request was cancelled.");
            else
                transfer->Close(message->data.result);
            Deliver(transfer);
        }
    }

    void StopCancelledAndStalled() {
        const auto now = CurlTransfer::Clock::now();
        std::erase_if(active, [&](const std::shared_ptr<CurlTransfer>& transfer) {
            const bool cancelled = transfer->IsCancelled();
            if (!cancelled && !transfer->HasStalled(now)) return false;
            curl_multi_remove_handle(multi, transfer->Handle());
            if (cancelled)
                transfer->Close(HttpFailure::Cancelled, "The request was cancelled.");
            else
                transfer->Close(HttpFailure::Timeout, "The request timed out: nothing arrived for too long.");
            // The posted task holds its own reference, so the transfer outlives its removal from
            // the list.
            Deliver(transfer);
            return true;
        });
    }

    void ReportProgress() {
        for (const auto& transfer : active) ReportProgress(transfer);
    }

    void ReportProgress(const std::shared_ptr<CurlTransfer>& transfer) {
        const float progress = transfer->TakeProgress();
        if (progress < 0) return;
        runtime.Post([transfer, progress] { InvokeIfSet(transfer->callbacks.progress, progress); });
    }

    // The network thread lets go of the transfer here; from now on only the main thread touches it.
    void Deliver(const std::shared_ptr<CurlTransfer>& transfer) {
        // Posts the last progress ahead of the finish, for a body that completed since the last
        // round. A failed transfer reports none.
        if (transfer->Response().Answered()) ReportProgress(transfer);
        runtime.Post([transfer] { InvokeOnce(transfer->callbacks.finished, transfer->Response()); });
    }

    Runtime& runtime;
    CURLM* multi = curl_multi_init();
    std::shared_ptr<NetworkWakeup> wakeup = std::make_shared<NetworkWakeup>();
    std::atomic<bool> stopping = false;

    std::mutex queueLock;
    std::vector<std::shared_ptr<CurlTransfer>> queued;

    // Only the network thread touches these.
    std::vector<std::shared_ptr<CurlTransfer>> active;

    std::thread thread;
};

Http::Http() {
    InitializeCurlOnce();
}

Http::~Http() = default;

std::shared_ptr<HttpTransfer> Http::Send(HttpRequest request, HttpCallbacks callbacks) {
    // The thread starts with the first request. Nothing guards `worker`, so Send and Shutdown must
    // not run at the same time.
    if (!worker) worker = std::make_unique<Worker>(Runtime::Current());
    auto transfer = std::make_shared<CurlTransfer>(std::move(request), std::move(callbacks), worker->wakeup);
    worker->Add(transfer);
    return transfer;
}

void Http::Shutdown() {
    worker.reset();
}

}  // namespace Pelmora
