#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Pelmora {

namespace Video {
class VideoDecoder;
}

// Plays a video file, without sound, into a texture that an image shows. Setting the URL starts playback from the
// beginning; the file is decoded on a thread of its own and each frame is copied into the texture when it is due, on
// the real clock. At the end LoopPointReached is raised; a looping player then starts over. A file that cannot be
// decoded ends at once, as a finished one does.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // An RGBA texture; frames are scaled to its size. Set it before the URL.
    SharedTexture targetTexture;
    bool isLooping = false;

    // A local path, or a "file://" URL. Empty stops.
    void SetUrl(std::string url);
    const std::string& Url() const { return url; }
    void Stop();
    bool IsPlaying() const { return decoder != nullptr; }
    // The last pass ended because the file could not be decoded, not because it was over.
    bool HasFailed() const { return failed; }

    // The video reached its end (or failed). Raised on the main thread, once a pass.
    Event<> LoopPointReached;

    void OnFrame() override;
    void OnDestroy() override { Stop(); }

private:
    void Start();

    std::string url;
    std::unique_ptr<Video::VideoDecoder> decoder;
    double position = 0;  // seconds into the video
    bool failed = false;
};

}  // namespace Pelmora
