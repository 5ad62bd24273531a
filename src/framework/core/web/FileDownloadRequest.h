#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/net/Http.h"
#include "framework/core/FileUtility.h"
#include "framework/core/web/FileDownloaderStatusCode.h"

namespace Ambrel::Web {

// Downloads one file to disk, started once and finished once: Succeded or Failed, then Executed, on the main thread.
// The file appears only whole; a download that fails leaves an existing file as it was. A transfer that makes no
// progress for longer than the timeout fails with FileDownloaderStatusCode::Timeout; one that keeps moving may take
// as long as it needs.
class FileDownloadRequest : public std::enable_shared_from_this<FileDownloadRequest> {
public:
    // Milliseconds without progress before a download gives up.
    static constexpr int defaultTimeout = 60000;

    // The value that new downloads take for DispatchEventsInMainThread.
    static inline bool DispatchEventsToMainThreadByDefault = false;

    // `destinationPath` is a full path; a timeout below 1 means the default.
    static std::shared_ptr<FileDownloadRequest> Create(std::string fileUrl, std::string destinationPath,
                                                       int timeout = defaultTimeout);
    // The destination is relative to `targetDirectory`.
    static std::shared_ptr<FileDownloadRequest> Create(std::string fileUrl, std::string_view destinationPath,
                                                       Utility::TargetDirectory targetDirectory,
                                                       int timeout = defaultTimeout);
    // The destination is the file name of the address, in the root of `targetDirectory`.
    static std::shared_ptr<FileDownloadRequest> Create(std::string fileUrl, Utility::TargetDirectory targetDirectory,
                                                       int timeout = defaultTimeout);

    // A second start is refused with an error line.
    void StartDownload();
    // The download then fails with WebRequestCanceled.
    void CancelDownload();

    const std::string& FileUrl() const { return fileUrl; }
    const std::string& DestinationPath() const { return destinationPath; }
    // The response's header, once the download has ended with an answer.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;

    float DownloadProgress = 0;  // 0–1
    bool OverwriteIfExists = false;
    bool Completed = false;
    std::string Error;
    int StatusCode = FileDownloaderStatusCode::Success;
    bool DispatchEventsInMainThread = DispatchEventsToMainThreadByDefault;

    Pelmora::Event<float> DownloadProgressChangedTo;
    Pelmora::Event<> DownloadProgressChanged;
    Pelmora::Event<> Succeded;
    Pelmora::Event<> Failed;
    Pelmora::Event<> Executed;

private:
    FileDownloadRequest(std::string fileUrl, std::string destinationPath, int timeout);

    void OnProgress(float share);
    void OnCompleted(const Pelmora::HttpResponse& answer);
    void FailRequest(std::string message, int code);
    void Dispatch(Pelmora::Action report);

    std::string fileUrl;
    std::string destinationPath;
    int timeout;
    bool started = false;
    std::weak_ptr<Pelmora::HttpTransfer> request;
    Pelmora::HttpHeaders responseHeaders;
};

}  // namespace Ambrel::Web
