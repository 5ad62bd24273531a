#pragma once

#include <optional>
#include <string>

namespace Ambrel::Assets {

// How an asset request or an asset download ended.
struct AssetsRequestStatusCode {
    static constexpr int Success = 0;
    static constexpr int UnknownError = 1;
    static constexpr int ResourceSaveFailed = 100;
    static constexpr int NoSpaceOnDisk = 101;
    static constexpr int ResourceLoadFailed = 200;
    static constexpr int BadWebRequest = 400;
    static constexpr int WebRequestCanceled = 401;
    static constexpr int AlreadyDownloading = 402;
    static constexpr int ClientClosedRequest = 499;
    static constexpr int ServerError = 500;

    // The sentence for one of the codes above; none for any other.
    static std::optional<std::string> GetMessage(int code);

    // The asset code for a file download's code; a timeout, like every code without a counterpart, is UnknownError.
    static int AnalyzeFileDownloaderStatusCode(int fileDownloaderCode);
};

}  // namespace Ambrel::Assets
