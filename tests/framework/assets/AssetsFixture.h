#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/Files.h"
#include "framework/assets/AssetMetadata.h"
#include "framework/assets/AssetsService.h"
#include "framework/core/FileUtility.h"
#include "framework/core/Json.h"
#include "framework/core/ThreadUtility.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace Ambrel::Assets {

// A 1×1 picture.
inline const std::string onePixelPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x06\x00\x00"
    "\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\xda\x63\x64\xf8\xcf\x50\x0f\x00\x03\x86\x01\x80\x5a\x34"
    "\x7d\x6b\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    70);

// A running engine with the persistent data in the test's folder, shipped files in another, and a content server.
class AssetsTest : public Pelmora::EngineTest {
protected:
    AssetsTest() {
        Utility::ThreadUtility::SetMainThreadId();
        // As the frame host would, so that callbacks from the main thread run at once without a warning.
        Utility::ThreadUtility::InvokeAwaitingCallbacks();
        Host::Application::SetPersistentDataPath(dataFolder.Path());
        Host::Application::SetStreamingAssetsPath(streamingAssets.Path());
    }

    ~AssetsTest() override {
        if (service && service->IsInitialized()) service->Deinitialize();
    }

    // Starts the service on a "CoreAssets" node read from `json`, with "SERVER" standing for the server's address.
    AssetsService& Start(std::string json) {
        for (auto at = json.find("SERVER"); at != std::string::npos; at = json.find("SERVER")) {
            json.replace(at, 6, server.Url(""));
        }
        node = std::make_shared<Config::AssetsConfigNode>();
        Serialization::Json::Json::UpdateFromPropertyTree(*Serialization::Json::Json::GetPropertyTreeFromJson(json),
                                                          *node);
        service = std::make_shared<AssetsService>(node);
        service->Initialize();
        return *service;
    }

    // Puts an entry in the cache as a download would have left it.
    void Cached(const std::string& basePath, unsigned version, const std::string& extension = "",
                const std::string& content = onePixelPng) {
        ASSERT_TRUE(Pelmora::Files::WriteAtomically(dataFolder / (basePath + extension), content));
        ASSERT_TRUE(Pelmora::Files::WriteAtomically(
            dataFolder / (basePath + ".meta"),
            Serialization::Json::Json::SerializeToString(AssetMetadata{version, "", extension})));
    }

    bool InData(const std::string& relativePath) const { return std::filesystem::exists(dataFolder / relativePath); }

    Pelmora::TemporaryFolder streamingAssets;
    Pelmora::LoopbackServer server;
    std::shared_ptr<Config::AssetsConfigNode> node;
    std::shared_ptr<AssetsService> service;
};

}  // namespace Ambrel::Assets
