/*
 * Carries one HTTP exchange on a curl easy handle. Open sets the handle up from the request; curl
 * then calls OnHeader, OnBody and OnProgress with the object as their context, and these fill the
 * response or a partial file and note the time of the last activity. Close takes the outcome,
 * moves a successful download into place, records any failure in the response and ends in Release.
 * A file error is remembered in `fileErrno` and outranks curl's own result. The object must stay
 * at its address while the handle lives, since curl holds pointers into it.
 */
#include "engine/net/CurlTransfer.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include <unistd.h>

#include "engine/core/Format.h"

namespace Pelmora {
namespace fs = std::filesystem;
namespace {

// Redirects followed before the exchange fails; more than any sound server needs.
constexpr long maximumRedirects = 10;

// Hidden, so that a folder listing passes over a download that was cut short.
std::string PartialPathBeside(const std::string& path) {
    // The process id and the counter keep downloads to one destination apart: "b.zip" gives
    // ".b.zip.1234-0.download". Staying in the same folder lets the final rename replace the
    // destination in one step.
    static std::atomic<unsigned> counter = 0;
    const fs::path file(path);
    const std::string name = Format(".{}.{}-{}.download", file.filename().string(), ::getpid(), counter++);
    return (file.parent_path() / name).string();
}

}  // namespace

CurlTransfer::CurlTransfer(HttpRequest request, HttpCallbacks callbacks, std::shared_ptr<NetworkWakeup> wakeup)
    : callbacks(std::move(callbacks)), request(std::move(request)), wakeup(std::move(wakeup)) {}

CurlTransfer::~CurlTransfer() {
    Release();
}

void CurlTransfer::Cancel() {
    // Sets a flag and leaves the curl handle alone. The exchange lets only the first call wake the
    // network side, so repeated calls cost nothing.
    if (!cancelled.exchange(true)) wakeup->Wake();
}

// When this returns false, the failure is already in the response and nothing is left open.
bool CurlTransfer::Open() {
    easy = curl_easy_init();
    if (!easy) {
        Close(HttpFailure::Network, "The network library could not start a request.");
        return false;
    }
    // Lets whoever holds only the easy handle get back to this object.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    // Keeps curl from using signals for its timeouts, which does not mix with threads. The options
    // are passed through a variadic call, so numbers must be real longs, hence the suffix.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maximumRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 asks that the certificate name the host, besides the check of its chain.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (request.timeout.count() > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(request.timeout.count()));
    // curl unpacks the body itself, so OnBody receives the decoded bytes.
    if (request.acceptCompressed) curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");

    if (request.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (request.method == "HEAD") {
        // Without this, curl would wait for a body that an answer to HEAD never has.
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (request.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
    } else {
        // Changes only the word sent as the method; the body of a PUT, for instance, comes from
        // the POST fields below.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    // A POST with an empty body needs its size of 0 and its fields set as well, or curl would ask
    // its read function for the data.
    if (!request.body.empty() || request.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        // curl keeps this pointer without copying, so the body must not change until the handle is
        // gone. The explicit size lets it contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }

    // Without this, curl asks larger bodies to wait for the server's go-ahead, which costs a round trip or a second.
    headerList = curl_slist_append(headerList, "Expect:");
    for (const auto& [name, value] : request.headers) {
        // curl copies the string, so the temporary may go; the list itself is not copied and must
        // outlive the handle.
        headerList = curl_slist_append(headerList, Format("{}: {}", name, value).c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);

    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    // Progress calls are off by default, and OnProgress would not run without this.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

    // The stall time counts from here, so a server that never answers is noticed too.
    lastActivity = Clock::now();
    return true;
}

bool CurlTransfer::HasStalled(Clock::time_point now) const {
    // A stall timeout of 0 turns the check off. Unlike the total timeout, this one lets a long
    // transfer run as long as something moves.
    return request.stallTimeout.count() > 0 && now - lastActivity > request.stallTimeout;
}

std::size_t CurlTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::string_view line(data, size * count);
    transfer.lastActivity = Clock::now();
    if (line.starts_with("HTTP/")) {
        // A new answer begins, after a redirect or an interim one: only the last one's headers count.
        transfer.response.headers.clear();
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        transfer.response.status = int(status);
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        transfer.response.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                               std::string(Trim(line.substr(colon + 1))));
    }
    return size * count;
}

std::size_t CurlTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::size_t bytes = size * count;
    transfer.lastActivity = Clock::now();
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    transfer.response.status = int(status);
    // Only a successful body becomes the file; an error page is kept for the caller to read.
    if (transfer.request.destinationPath.empty() || !transfer.IsSuccessStatus()) {
        transfer.response.body.append(data, bytes);
        return bytes;
    }
    // Returning fewer bytes than were given makes curl abort; Close then finds the reason in
    // `fileErrno`.
    return transfer.WriteToFile(data, bytes) ? bytes : 0;
}

int CurlTransfer::OnProgress(void* self, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t,
                             curl_off_t uploaded) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    // curl calls this while idle too, so only a changed count is activity. Uploads are noticed
    // here alone, since the other callbacks see just the answer.
    if (downloaded != transfer.lastDownloaded || uploaded != transfer.lastUploaded) {
        transfer.lastActivity = Clock::now();
        transfer.lastDownloaded = downloaded;
        transfer.lastUploaded = uploaded;
    }
    // The total is 0 while the size is unknown, and the percentage then stays as it is. 50 of 200
    // bytes give 25.
    if (downloadTotal > 0) {
        transfer.receivedPercent = int(std::min<curl_off_t>(100, downloaded * 100 / downloadTotal));
    }
    return 0;
}

float CurlTransfer::TakeProgress() {
    // Each whole percent is handed out at most once: 25 gives 0.25, and then -1 until the figure
    // rises.
    if (receivedPercent <= reportedPercent) return -1;
    reportedPercent = receivedPercent;
    return float(reportedPercent) / 100;
}

bool CurlTransfer::WriteToFile(const char* data, std::size_t size) {
    // The file is opened with the first bytes, so a request that fails earlier leaves none behind.
    // An error in making the folders is not kept, because opening the file then fails and gives
    // the reason.
    if (!file) {
        std::error_code error;
        fs::create_directories(fs::path(request.destinationPath).parent_path(), error);
        partialPath = PartialPathBeside(request.destinationPath);
        file = std::fopen(partialPath.c_str(), "wb");
        if (!file) {
            fileErrno = errno;
            return false;
        }
    }
    if (std::fwrite(data, 1, size, file) == size) return true;
    // `fileErrno` must not stay 0 after a failure, since 0 means that the file is fine; EIO stands
    // in when errno says nothing.
    fileErrno = errno ? errno : EIO;
    return false;
}

// Puts the whole download in its place: synced, then renamed over the destination.
void CurlTransfer::FinishFile() {
    // A successful answer without a body never reached OnBody, so a write of zero bytes creates
    // the empty file here.
    if (!file && !WriteToFile(nullptr, 0)) return;
    // fflush hands the buffered bytes to the system and fsync sends them to the disk. Both come
    // before the rename, or a crash could leave a shortened file under the final name.
    const bool synced = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    const bool closed = std::fclose(file) == 0;
    // Cleared even after a failure, so that Release does not close it again. `partialPath` stays
    // set until the rename succeeds, so Release deletes what was not put in place.
    file = nullptr;
    if (!synced || !closed) {
        fileErrno = errno ? errno : EIO;
        return;
    }
    std::error_code error;
    fs::rename(partialPath, request.destinationPath, error);
    if (error)
        fileErrno = error.value();
    else
        partialPath.clear();
}

void CurlTransfer::Close(CURLcode code) {
    // Must precede the test of `fileErrno`, which it may set: a download that arrived whole can
    // still fail here.
    if (code == CURLE_OK && !request.destinationPath.empty() && IsSuccessStatus()) FinishFile();
    if (fileErrno != 0) {
        const std::string reason = std::error_code(fileErrno, std::generic_category()).message();
        Close(fileErrno == ENOSPC ? HttpFailure::DiskFull : HttpFailure::FileError,
              Format("Could not write {}: {}", request.destinationPath, reason));
    } else if (code == CURLE_OK) {
        Release();
    } else {
        // The buffer holds curl's specific message when there is one; otherwise the general text
        // for the code is used.
        const std::string detail = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
        Close(code == CURLE_OPERATION_TIMEDOUT ? HttpFailure::Timeout : HttpFailure::Network, detail);
    }
}

void CurlTransfer::Close(HttpFailure failure, std::string error) {
    response.failure = failure;
    response.error = std::move(error);
    Release();
}

// May run more than once, as after Close and again in the destructor, so each resource is cleared
// once it is freed.
void CurlTransfer::Release() {
    if (file) {
        std::fclose(file);
        file = nullptr;
    }
    if (!partialPath.empty()) {
        std::error_code ignored;
        fs::remove(partialPath, ignored);
        partialPath.clear();
    }
    // The handle goes before the header list, because it still points to the list.
    if (easy) curl_easy_cleanup(std::exchange(easy, nullptr));
    if (headerList) curl_slist_free_all(std::exchange(headerList, nullptr));
}

}  // namespace Pelmora
