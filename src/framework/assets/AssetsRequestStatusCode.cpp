/*
 * Gives asset status codes their texts and translates the codes of the file downloader into them.
 * Both are plain switches without state, so they can be called at any time.
 */
#include "framework/assets/AssetsRequestStatusCode.h"

#include "framework/core/web/FileDownloaderStatusCode.h"

namespace Ambrel::Assets {

// Callers may dereference the result for a known constant, as Refuse does, so a new constant needs
// its own case here.
std::optional<std::string> AssetsRequestStatusCode::GetMessage(int code) {
    switch (code) {
        case Success: return "Loading the resource has loaded successfully.";
        case UnknownError: return "Unknown assets request error.";
        case ResourceSaveFailed: return "Unknown error while saving the resource on disk.";
        case NoSpaceOnDisk: return "Not enough space on disk to save the resource.";
        case ResourceLoadFailed: return "Unknown error while loading the resource to memory.";
        case BadWebRequest: return "Invalid web request. Check settings of the resource variant in the config.";
        case WebRequestCanceled: return "Web request has been cancelled.";
        case AlreadyDownloading: return "Already downloading the assets resource by another request.";
        case ClientClosedRequest: return "Client closed the request.";
        case ServerError: return "Unknown server error.";
        default: return std::nullopt;
    }
}

// Several downloader codes may share one asset code, so the result cannot be mapped back.
// AlreadyDownloading and ResourceLoadFailed do not come from here: the service and the resources
// loader set them.
int AssetsRequestStatusCode::AnalyzeFileDownloaderStatusCode(int fileDownloaderCode) {
    using Web::FileDownloaderStatusCode;
    switch (fileDownloaderCode) {
        case FileDownloaderStatusCode::Success: return Success;
        // A file that is already there counts as a failed save, so both codes give
        // ResourceSaveFailed (100).
        case FileDownloaderStatusCode::FileSaveFailed:
        case FileDownloaderStatusCode::FileAlreadyExist: return ResourceSaveFailed;
        case FileDownloaderStatusCode::NoSpaceOnDisk: return NoSpaceOnDisk;
        case FileDownloaderStatusCode::BadWebRequest: return BadWebRequest;
        case FileDownloaderStatusCode::WebRequestCanceled: return WebRequestCanceled;
        case FileDownloaderStatusCode::ServerError: return ServerError;
        default: return UnknownError;
    }
}

}  // namespace Ambrel::Assets
