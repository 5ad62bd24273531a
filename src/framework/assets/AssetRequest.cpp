/*
 * Brings asset requests to their end and tells their subscribers. Finish and CancelDownload record
 * the outcome, move progress to 1, return to Idle and set IsDone, then raise the event through a
 * virtual hook, as each subclass has its own event type. Abandon ends a bundle request without
 * raising Finished.
 */
#include "framework/assets/AssetRequest.h"

#include "framework/assets/AssetsRequestStatusCode.h"
#include "framework/core/Log.h"

namespace Ambrel::Assets {

void AssetRequest::SetProgress(float value) {
    progress = value;
    RaiseProgressUpdated();
}

void AssetRequest::Finish(bool success) {
    // A cancelled request is already done, so a late result from its download cannot replace
    // ClientClosedRequest.
    if (IsDone) return;
    IsSuccessful = success;
    if (success) {
        // A failing caller sets Error and StatusCode beforehand; with an empty Error both are
        // replaced.
        Log::Info("Asset request has been completed.");
    } else if (Error.empty()) {
        Error = "Unknown texture request error.";
        StatusCode = AssetsRequestStatusCode::UnknownError;
        Log::Error("Asset request finished with an unknown error.");
    } else {
        Log::ErrorFormat("Asset request finished with an error: \"{0}\".", Error);
    }
    // Progress reaches 1 on failure too, and its subscribers run while IsDone is still false.
    SetProgress(1);
    State = AssetRequestState::Idle;
    IsDone = true;
    RaiseFinished();
}

void AssetRequest::CancelDownload() {
    if (State != AssetRequestState::Downloading) {
        Log::Warning("Cannot cancel request which is currently not downloading file.");
        return;
    }
    if (const auto download = FileDownloadRequest()) download->CancelDownload();
    IsSuccessful = false;
    Error = "Client closed the request.";
    StatusCode = AssetsRequestStatusCode::ClientClosedRequest;
    SetProgress(1);
    State = AssetRequestState::Idle;
    IsDone = true;
    RaiseFinished();
}

void TextureRequest::RaiseFinished() {
    Finished.Raise(*this);
    // A handler that captured a shared pointer to this request would otherwise keep it alive.
    Finished.Clear();
    ProgressUpdated.Clear();
}

void BundleRequest::RaiseFinished() {
    Finished.Raise(*this);
    Finished.Clear();
    ProgressUpdated.Clear();
}

void BundleRequest::Abandon() {
    SetProgress(0);
    Bundle = nullptr;
    Error = "The bundle load was abandoned as the framework stopped.";
    StatusCode = AssetsRequestStatusCode::ResourceLoadFailed;
    State = AssetRequestState::Idle;
    IsDone = true;
    Finished.Clear();
    ProgressUpdated.Clear();
}

}  // namespace Ambrel::Assets
