/*
 * Takes a file on disk and completes the request that wanted it. The kind of request decides the
 * path: a texture is read and finished within the call, while a bundle is loaded by a routine that
 * reports progress once a frame. Both paths store the result, set the status code and only then
 * call Finish, so handlers find everything in place.
 */
#include "framework/assets/AssetsResourcesLoader.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/core/Routine.h"
#include "engine/io/Files.h"
#include "framework/assets/AssetsRequestStatusCode.h"
#include "framework/core/Core.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Format.h"
#include "framework/core/FrameHostService.h"

namespace Ambrel::Assets {
namespace {

// Judges by the leading bytes, not by the file name. An empty or shorter file simply does not
// match.
bool IsPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.starts_with("\xFF\xD8\xFF");
}

void LoadTexture(TextureRequest& request, const std::string& fullPath) {
    const auto bytes = Pelmora::Files::Read(fullPath);
    if (bytes && IsPngOrJpeg(*bytes)) request.LoadedTexture = Pelmora::Texture::Load(fullPath);
    // One test covers a file that cannot be read, one with another signature and one that the
    // engine fails to load, so all three give the same error.
    if (!request.LoadedTexture) {
        request.Error = "Requested texture cannot be loaded. Make sure it is encoded as jpg or png.";
        request.StatusCode = AssetsRequestStatusCode::ResourceLoadFailed;
        request.Finish(false);
        return;
    }
    request.StatusCode = AssetsRequestStatusCode::Success;
    request.Finish(true);
}

// The parameters are taken by value because the routine outlives the call that starts it; a
// reference to the caller's path would dangle after the first wait.
Pelmora::Routine LoadBundle(std::shared_ptr<BundleRequest> request, std::string fullPath) {
    auto& bundles = Pelmora::Runtime::Get<Pelmora::Bundles>();
    const auto load = bundles.LoadAsync(fullPath);
    while (!load->IsDone()) {
        // Checked every frame, so that a shutdown ends the routine. Load and request are both
        // abandoned, and the return skips the result and Finish below.
        if (Core::IsDeinitializing()) {
            bundles.Abandon(*load);
            request->Abandon();
            co_return;
        }
        request->SetProgress(load->Progress());
        // Hands control back until the next frame; a load that is done at once never gets here and
        // finishes without waiting.
        co_await Pelmora::Wait::NextFrame();
    }
    request->Bundle = load->Result();
    if (!request->Bundle) {
        request->Error = "Requested asset bundle cannot be loaded. Make sure it has not been loaded already.";
        request->StatusCode = AssetsRequestStatusCode::ResourceLoadFailed;
    } else {
        request->StatusCode = AssetsRequestStatusCode::Success;
    }
    request->Finish(request->StatusCode == AssetsRequestStatusCode::Success);
}

}  // namespace

void AssetsResourcesLoader::LoadResourceFromFile(const std::shared_ptr<AssetRequest>& request,
                                                 const std::string& fullPath) {
    request->State = AssetRequestState::Loading;
    if (const auto bundleRequest = std::dynamic_pointer_cast<BundleRequest>(request)) {
        // Without a frame host, as before the framework starts, the engine runs the load.
        if (const auto host = Core::FrameHost())
            host->StartRoutine(LoadBundle(bundleRequest, fullPath));
        else
            Pelmora::Routines::Start(nullptr, LoadBundle(bundleRequest, fullPath));
    } else if (const auto textureRequest = std::dynamic_pointer_cast<TextureRequest>(request)) {
        LoadTexture(*textureRequest, fullPath);
    } else {
        // The state is put back before the error is raised, so the rejected request does not stay
        // in Loading.
        request->State = AssetRequestState::Idle;
        // Applied to a reference to a polymorphic object, typeid names the actual class of the
        // request, not AssetRequest.
        const AssetRequest& kind = *request;
        Exceptions::Throw(
            std::invalid_argument(Utility::Format("Unsupported AssetRequest type: {0}.", typeid(kind).name())));
    }
}

}  // namespace Ambrel::Assets
