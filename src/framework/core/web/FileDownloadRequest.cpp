#include "framework/core/web/FileDownloadRequest.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "framework/core/Format.h"
#include "framework/core/Log.h"
#include "framework/core/ThreadUtility.h"

namespace Ambrel::Web {
namespace {

// The last part of the address's path, without its query or fragment; empty when that part could name a folder.
std::string FileNameOfUrl(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    const auto slash = url.rfind('/');
    const std::string name(slash == std::string_view::npos ? url : url.substr(slash + 1));
    return name == "." || name == ".." ? std::string() : name;
}

}  // namespace

std::shared_ptr<FileDownloadRequest> FileDownloadRequest::Create(std::string fileUrl, std::string destinationPath,
                                                                 int timeout) {
    return std::shared_ptr<FileDownloadRequest>(
        new FileDownloadRequest(std::move(fileUrl), std::move(destinationPath), timeout));
}

std::shared_ptr<FileDownloadRequest> FileDownloadRequest::Create(std::string fileUrl, std::string_view destinationPath,
                                                                 Utility::TargetDirectory targetDirectory,
                                                                 int timeout) {
    return Create(std::move(fileUrl), Utility::FileUtility::GetGlobalPathToFile(destinationPath, targetDirectory),
                  timeout);
}

std::shared_ptr<FileDownloadRequest> FileDownloadRequest::Create(std::string fileUrl,
                                                                 Utility::TargetDirectory targetDirectory,
                                                                 int timeout) {
    const std::string name = FileNameOfUrl(fileUrl);
    // An address without a file name leaves the destination empty, and the download then fails as a bad request.
    std::string destination =
        name.empty() ? std::string() : Utility::FileUtility::GetGlobalPathToFile(name, targetDirectory);
    return Create(std::move(fileUrl), std::move(destination), timeout);
}

FileDownloadRequest::FileDownloadRequest(std::string fileUrl, std::string destinationPath, int timeout)
    : fileUrl(std::move(fileUrl)),
      destinationPath(std::move(destinationPath)),
      timeout(timeout >= 1 ? timeout : defaultTimeout) {}

void FileDownloadRequest::StartDownload() {
    if (started) {
        Log::ErrorFormat("The download of {0} has been started already.", fileUrl);
        return;
    }
    started = true;
    if (destinationPath.empty()) {
        FailRequest(*FileDownloaderStatusCode::GetMessage(FileDownloaderStatusCode::BadWebRequest),
                    FileDownloaderStatusCode::BadWebRequest);
        return;
    }
    std::error_code error;
    if (std::filesystem::exists(destinationPath, error) && !OverwriteIfExists) {
        FailRequest(Utility::Format("Destination target file ({0}) exists. Set OverwriteIfExists to true, if you want "
                                    "to enable file overwrites.",
                                    destinationPath),
                    FileDownloaderStatusCode::FileAlreadyExist);
        return;
    }
    const auto self = shared_from_this();
    request = Pelmora::Http::Start(
        {.url = fileUrl, .stallTimeout = std::chrono::milliseconds(timeout), .destinationPath = destinationPath},
        {.progress = [self](float share) { self->OnProgress(share); },
         .finished = [self](const Pelmora::HttpResponse& answer) { self->OnCompleted(answer); }});
}

void FileDownloadRequest::CancelDownload() {
    if (const auto transfer = request.lock()) transfer->Cancel();
}

std::optional<std::string> FileDownloadRequest::GetResponseHeader(std::string_view name) const {
    return Pelmora::HttpResponse{.headers = responseHeaders}.Header(name);
}

void FileDownloadRequest::OnProgress(float share) {
    DownloadProgress = share;
    Dispatch([self = shared_from_this()] {
        self->DownloadProgressChanged.Raise();
        self->DownloadProgressChangedTo.Raise(self->DownloadProgress);
    });
}

void FileDownloadRequest::OnCompleted(const Pelmora::HttpResponse& answer) {
    using Failure = Pelmora::HttpFailure;
    responseHeaders = answer.headers;
    if (answer.Answered() && FileDownloaderStatusCode::AnalyzeHttpStatusCode(answer.status) == 0) {
        StatusCode = FileDownloaderStatusCode::Success;
        Completed = true;
        Dispatch([self = shared_from_this()] {
            self->Succeded.Raise();
            self->Executed.Raise();
        });
        return;
    }
    switch (answer.failure) {
        case Failure::Cancelled:
            return FailRequest("Request has been cancelled.", FileDownloaderStatusCode::WebRequestCanceled);
        case Failure::Timeout:
            return FailRequest(*FileDownloaderStatusCode::GetMessage(FileDownloaderStatusCode::Timeout),
                               FileDownloaderStatusCode::Timeout);
        case Failure::DiskFull:
            return FailRequest("There is no space on the disk to download the file",
                               FileDownloaderStatusCode::NoSpaceOnDisk);
        case Failure::FileError:
            return FailRequest(Utility::Format("Unhandled IO exception during file download.\n{0} ", answer.error),
                               FileDownloaderStatusCode::FileSaveFailed);
        case Failure::None:
            return FailRequest(Utility::Format("The remote server returned an error: ({0}).", answer.status),
                               FileDownloaderStatusCode::AnalyzeHttpStatusCode(answer.status));
        case Failure::Network:
            // With no answer at all the web client reports 400; a body that broke off keeps its answer's status.
            return FailRequest(answer.error,
                               FileDownloaderStatusCode::AnalyzeHttpStatusCode(answer.status ? answer.status : 400));
    }
}

void FileDownloadRequest::FailRequest(std::string message, int code) {
    Error = std::move(message);
    Completed = true;
    StatusCode = code == FileDownloaderStatusCode::Success ? FileDownloaderStatusCode::UnknownError : code;
    Dispatch([self = shared_from_this()] {
        self->Failed.Raise();
        self->Executed.Raise();
    });
}

void FileDownloadRequest::Dispatch(Pelmora::Action report) {
    if (DispatchEventsInMainThread)
        Utility::ThreadUtility::ExecuteOnMainThread(std::move(report));
    else
        report();
}

}  // namespace Ambrel::Web
