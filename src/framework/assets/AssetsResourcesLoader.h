#pragma once

#include <memory>
#include <string>

#include "framework/assets/AssetRequest.h"

namespace Ambrel::Assets {

// Turns a file into what a request asked for.
class AssetsResourcesLoader {
public:
    // A texture from PNG or JPEG bytes, at once; a bundle over the following frames, on the frame host. Another kind
    // of request is an argument error.
    static void LoadResourceFromFile(const std::shared_ptr<AssetRequest>& request, const std::string& fullPath);
};

}  // namespace Ambrel::Assets
