#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/core/web/FileDownloadRequest.h"

namespace Ambrel::Assets {

// A file download into the cache, with its ".meta" file. It runs once; its callbacks run on the main thread. The file
// receives the extension that its Content-Type calls for, and replaces any older version of the same entry.
class AssetFileDownloadRequest : public std::enable_shared_from_this<AssetFileDownloadRequest> {
public:
    using Progress = std::function<void(float)>;
    using Callback = std::function<void(const std::shared_ptr<AssetFileDownloadRequest>&)>;

    // To `relativeSavePath` below the persistent data folder, with `timeout` milliseconds allowed without progress.
    static std::shared_ptr<AssetFileDownloadRequest> Create(std::string url, std::string relativeSavePath,
                                                            unsigned version, int timeout);
    // One that is over before it began, for an answer that needs no download.
    static std::shared_ptr<AssetFileDownloadRequest> Finished(std::string url, std::string relativeSavePath,
                                                              unsigned version, bool successful, int statusCode);

    // Each is refused with an error line once started or finished.
    void StartDownload(Progress downloadProgressChangedTo = {}, Callback downloadSucceeded = {},
                       Callback downloadFailed = {});
    void CancelDownload();

    bool IsDone = false;
    bool IsSuccessful = false;
    int StatusCode = 0;  // an AssetsRequestStatusCode

    const std::string& Error() const { return error; }
    const std::string& FileUrl() const { return fileUrl; }
    // The full path of the file; after a download, with its extension.
    std::string DestinationPath() const;
    const std::string& RelativeSavePath() const { return relativeSavePath; }

    // The extension for a Content-Type, compared exactly: ".png" for "image/png" and so on; empty for others.
    static std::string ExtensionForContentType(std::string_view contentType);

private:
    AssetFileDownloadRequest(std::string url, std::string relativeSavePath, unsigned version);

    void OnSucceeded();
    void OnFailed();
    // Records the outcome and calls the matching callback.
    void Finalize(bool success, int fileDownloaderCode);

    std::string fileUrl;
    std::string relativeSavePath;
    unsigned version;
    std::string error;
    bool downloadStarted = false;
    Callback successCallback;
    Callback failureCallback;

    // Held until the start; after it the download holds this request, not the other way round, so that a download
    // cut short by quitting leaves nothing behind.
    std::shared_ptr<Web::FileDownloadRequest> pendingDownload;
    std::weak_ptr<Web::FileDownloadRequest> fileDownloadRequest;
};

}  // namespace Ambrel::Assets
