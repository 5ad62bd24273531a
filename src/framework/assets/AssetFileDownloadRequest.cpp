/*
 * Fetches a file into the cache, then writes its metadata and adds the extension that its
 * Content-Type calls for. Create prepares the transfer, StartDownload subscribes to its outcome
 * and sets it going, and OnSucceeded or OnFailed ends the request through Finalize, which sets the
 * result before calling back. Until a download succeeds, relativeSavePath has no added extension;
 * afterwards it includes it.
 */
#include "framework/assets/AssetFileDownloadRequest.h"

#include <filesystem>
#include <system_error>

#include "framework/assets/AssetsRequestStatusCode.h"
#include "framework/assets/Cache.h"
#include "framework/core/Log.h"

namespace Ambrel::Assets {

using Web::FileDownloaderStatusCode;

// An unlisted type, or one with parameters such as "text/html; charset=utf-8", gives an empty
// string, and the file then keeps its plain name.
std::string AssetFileDownloadRequest::ExtensionForContentType(std::string_view contentType) {
    if (contentType == "video/mp4") return ".mp4";
    if (contentType == "text/html") return ".html";
    if (contentType == "image/png") return ".png";
    if (contentType == "image/gif") return ".gif";
    if (contentType == "image/jpg" || contentType == "image/jpeg") return ".jpg";
    return {};
}

std::shared_ptr<AssetFileDownloadRequest> AssetFileDownloadRequest::Create(std::string url,
                                                                           std::string relativeSavePath,
                                                                           unsigned version, int timeout) {
    // The private constructor is out of reach for make_shared. The request must be owned by a
    // shared_ptr, because StartDownload and Finalize call shared_from_this.
    const auto request = std::shared_ptr<AssetFileDownloadRequest>(
        new AssetFileDownloadRequest(std::move(url), std::move(relativeSavePath), version));
    // A path outside the cache gets no download, and the start then fails.
    if (const auto destination = Cache::FullPath(request->relativeSavePath)) {
        auto download = Web::FileDownloadRequest::Create(request->fileUrl, *destination, timeout);
        // The request's callbacks are promised on the main thread, and they run straight from this
        // transfer's events.
        download->DispatchEventsInMainThread = true;
        download->OverwriteIfExists = true;
        request->pendingDownload = std::move(download);
    }
    return request;
}

std::shared_ptr<AssetFileDownloadRequest> AssetFileDownloadRequest::Finished(std::string url,
                                                                             std::string relativeSavePath,
                                                                             unsigned version, bool successful,
                                                                             int statusCode) {
    const auto request = std::shared_ptr<AssetFileDownloadRequest>(
        new AssetFileDownloadRequest(std::move(url), std::move(relativeSavePath), version));
    // With IsDone set, StartDownload refuses the request, so no callback is called. The status is
    // stored as given, not translated as in Finalize.
    request->IsDone = true;
    request->IsSuccessful = successful;
    request->StatusCode = statusCode;
    return request;
}

AssetFileDownloadRequest::AssetFileDownloadRequest(std::string url, std::string relativeSavePath, unsigned version)
    : fileUrl(std::move(url)), relativeSavePath(std::move(relativeSavePath)), version(version) {}

std::string AssetFileDownloadRequest::DestinationPath() const {
    return Cache::FullPath(relativeSavePath).value_or(std::string());
}

void AssetFileDownloadRequest::StartDownload(Progress downloadProgressChangedTo, Callback downloadSucceeded,
                                             Callback downloadFailed) {
    if (IsDone) {
        Log::Error("The download process has already been finalized.");
        return;
    }
    if (downloadStarted) {
        Log::Error("The download process has already been started");
        return;
    }
    downloadStarted = true;
    successCallback = std::move(downloadSucceeded);
    failureCallback = std::move(downloadFailed);
    // Emptied before the handlers are subscribed: they capture this request, and a member still
    // holding the download would close a cycle that keeps both alive.
    const auto download = std::exchange(pendingDownload, nullptr);
    if (!download) {
        // Here the failure callback runs before StartDownload returns.
        error = *FileDownloaderStatusCode::GetMessage(FileDownloaderStatusCode::BadWebRequest);
        Finalize(false, FileDownloaderStatusCode::BadWebRequest);
        return;
    }
    fileDownloadRequest = download;
    if (downloadProgressChangedTo) download->DownloadProgressChangedTo.Subscribe(std::move(downloadProgressChangedTo));
    download->Succeded.Subscribe([self = shared_from_this()] { self->OnSucceeded(); });
    download->Failed.Subscribe([self = shared_from_this()] { self->OnFailed(); });
    download->StartDownload();
}

void AssetFileDownloadRequest::CancelDownload() {
    // The pointer is null before the start and once the transfer is gone; the call then does
    // nothing. The outcome fields are not touched here.
    if (const auto download = fileDownloadRequest.lock()) download->CancelDownload();
}

void AssetFileDownloadRequest::OnSucceeded() {
    const auto download = fileDownloadRequest.lock();
    const std::string contentType = download->GetResponseHeader("Content-Type").value_or(std::string());
    const std::string extension = ExtensionForContentType(contentType);

    // An older version of the entry under another extension would otherwise stay, and be found instead.
    if (const auto older = Cache::LoadFileMeta(relativeSavePath); older && older->fileExtension != extension) {
        // If "icons/a" was cached with ".gif" and the new type is "image/png", "icons/a.gif" is
        // removed here.
        if (const auto olderData = Cache::FullPath(relativeSavePath + older->fileExtension)) {
            // An older file that cannot be removed does not fail the new download.
            std::error_code ignored;
            std::filesystem::remove(*olderData, ignored);
        }
    }
    // Follows the look at the older entry, whose metadata is found under the same path. The
    // extension is recorded here, before the rename below gives it to the file.
    bool stored = Cache::CreateFileMeta(relativeSavePath, version, contentType, extension);
    if (stored && !extension.empty()) {
        // The error_code form reports a failed rename instead of throwing, and the failure is then
        // handled like a metadata file that could not be written.
        std::error_code failure;
        std::filesystem::rename(*Cache::FullPath(relativeSavePath), *Cache::FullPath(relativeSavePath + extension),
                                failure);
        stored = !failure;
    }
    if (!stored) {
        Log::ErrorFormat("Could not create meta file for asset '{0}' in version '{1}'. The file might be corrupted.",
                         relativeSavePath, version);
        Cache::DeleteFile(relativeSavePath, true);
        error = *FileDownloaderStatusCode::GetMessage(FileDownloaderStatusCode::FileSaveFailed);
        Finalize(false, FileDownloaderStatusCode::FileSaveFailed);
        return;
    }
    // Changed only now, since the metadata and cleanup calls above need the plain path. "icons/a"
    // becomes "icons/a.png", and the success callback already sees the new path.
    relativeSavePath += extension;
    Finalize(true, download->StatusCode);
}

void AssetFileDownloadRequest::OnFailed() {
    const auto download = fileDownloadRequest.lock();
    // Copied before Finalize, so that the failure callback can read it.
    error = download->Error;
    Cache::DeleteFile(relativeSavePath, true);
    Finalize(false, download->StatusCode);
}

void AssetFileDownloadRequest::Finalize(bool success, int fileDownloaderCode) {
    IsSuccessful = success;
    IsDone = true;
    // The downloader's code is translated, so callers see an AssetsRequestStatusCode on success
    // and failure alike.
    StatusCode = AssetsRequestStatusCode::AnalyzeFileDownloaderStatusCode(fileDownloaderCode);
    // Both are let go, so that nothing the caller captured outlives the download.
    const Callback succeeded = std::exchange(successCallback, nullptr);
    const Callback failed = std::exchange(failureCallback, nullptr);
    // Comes last, when the outcome is complete. The shared pointer keeps the request alive even if
    // the callback drops the caller's own.
    Pelmora::InvokeIfSet(success ? succeeded : failed, shared_from_this());
}

}  // namespace Ambrel::Assets
