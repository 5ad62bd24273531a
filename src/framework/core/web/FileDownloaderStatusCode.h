#pragma once

#include <optional>
#include <string>

namespace Ambrel::Web {

// How a file download ended.
struct FileDownloaderStatusCode {
    static constexpr int Success = 0;
    static constexpr int UnknownError = 1;
    static constexpr int Timeout = 2;
    static constexpr int FileSaveFailed = 100;
    static constexpr int NoSpaceOnDisk = 101;
    static constexpr int FileAlreadyExist = 102;
    static constexpr int BadWebRequest = 400;
    static constexpr int WebRequestCanceled = 401;
    static constexpr int ServerError = 500;

    // The sentence for one of the codes above; none for any other.
    static std::optional<std::string> GetMessage(int code);

    // 0 for a status of 200–299, 500 for 500–599, and 400 for everything else.
    static int AnalyzeHttpStatusCode(int httpStatus);
};

}  // namespace Ambrel::Web
