#include "framework/core/web/FileDownloaderStatusCode.h"

namespace Ambrel::Web {

std::optional<std::string> FileDownloaderStatusCode::GetMessage(int code) {
    switch (code) {
        case Success: return "File has been successfully downloaded.";
        case UnknownError: return "Unknown file downloading error.";
        case Timeout: return "Request timed out.";
        case FileSaveFailed: return "Unknown error while saving file on disk.";
        case NoSpaceOnDisk: return "Not enough space on disk to save file.";
        case FileAlreadyExist:
            return "Destination target file exists. Set OverwriteIfExists to true, if you want to enable file "
                   "overwrites";
        case BadWebRequest: return "Invalid web request.";
        case WebRequestCanceled: return "Web request has been cancelled.";
        case ServerError: return "Unknown server error.";
        default: return std::nullopt;
    }
}

int FileDownloaderStatusCode::AnalyzeHttpStatusCode(int httpStatus) {
    if (httpStatus >= 200 && httpStatus < 300) return Success;
    if (httpStatus >= 500 && httpStatus < 600) return ServerError;
    return BadWebRequest;
}

}  // namespace Ambrel::Web
