#pragma once

#include <string>

namespace Ambrel::Assets {

// What the ".meta" file beside a cached file says of it.
struct AssetMetadata {
    unsigned fileVersion = 0;
    std::string mimeType;       // the download's Content-Type
    std::string fileExtension;  // given to the cached file after download, such as ".png"; may be empty

    template <class Fields>
    void Describe(Fields& fields) {
        fields("fileVersion", fileVersion);
        fields("mimeType", mimeType);
        fields("fileExtension", fileExtension);
    }
};

}  // namespace Ambrel::Assets
