#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/io/Bundle.h"
#include "engine/render/Texture.h"
#include "framework/assets/AssetFileDownloadRequest.h"
#include "framework/assets/AssetsRequestStatusCode.h"

namespace Ambrel::Assets {

enum class AssetRequestState { Idle = 0, Downloading = 1, Loading = 2 };

// A resource on its way: Idle, perhaps Downloading, then Loading, and Idle again once done. It finishes once, whatever
// happens after: a cancelled download that reports its failure later changes nothing.
class AssetRequest : public std::enable_shared_from_this<AssetRequest> {
public:
    virtual ~AssetRequest() = default;

    AssetRequestState State = AssetRequestState::Idle;
    bool IsDone = false;
    bool IsSuccessful = false;
    std::string Error;
    int StatusCode = 0;  // an AssetsRequestStatusCode

    float Progress() const { return progress; }
    void SetProgress(float value);

    // The download that this request runs, while it runs.
    std::shared_ptr<AssetFileDownloadRequest> FileDownloadRequest() const { return fileDownloadRequest.lock(); }
    void SetFileDownloadRequest(const std::shared_ptr<AssetFileDownloadRequest>& download) {
        fileDownloadRequest = download;
    }

    // Nothing when done already.
    void Finish(bool success);
    // Only while downloading; then finishes at once with ClientClosedRequest.
    void CancelDownload();

protected:
    virtual void RaiseProgressUpdated() {}
    virtual void RaiseFinished() {}

private:
    float progress = 0;  // 0–1
    std::weak_ptr<AssetFileDownloadRequest> fileDownloadRequest;
};

// Subscriptions end once the request has finished.
class TextureRequest final : public AssetRequest {
public:
    std::shared_ptr<Pelmora::Texture> LoadedTexture;

    Pelmora::Event<TextureRequest&> Finished;
    Pelmora::Event<float> ProgressUpdated;

private:
    void RaiseProgressUpdated() override { ProgressUpdated.Raise(Progress()); }
    void RaiseFinished() override;
};

class BundleRequest final : public AssetRequest {
public:
    std::shared_ptr<Pelmora::Bundle> Bundle;

    Pelmora::Event<BundleRequest&> Finished;
    Pelmora::Event<float> ProgressUpdated;

    // Ends a load that the framework's stop cut short: no bundle, no progress, no event.
    void Abandon();

private:
    void RaiseProgressUpdated() override { ProgressUpdated.Raise(Progress()); }
    void RaiseFinished() override;
};

}  // namespace Ambrel::Assets
