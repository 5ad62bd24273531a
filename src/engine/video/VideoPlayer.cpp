/*
 * Drives a video decoder from the frame loop and copies due frames into the target texture. SetUrl
 * goes through Start, which replaces the decoder and rewinds the clock; OnFrame advances that
 * clock, takes the due frame and, at the end, restarts or drops the decoder.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/Time.h"
#include "engine/video/VideoDecoder.h"

namespace Pelmora {

namespace {

constexpr std::string_view fileScheme = "file://";

}  // namespace

// Defaulted here because the header only declares VideoDecoder, and the unique_ptr needs the full
// type to delete it.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(std::string value) {
    url = std::move(value);
    Start();
}

void VideoPlayer::Stop() {
    decoder.reset();
}

void VideoPlayer::Start() {
    decoder.reset();
    position = 0;
    failed = false;
    if (url.empty() || !targetTexture || targetTexture->Format() != PixelFormat::Rgba8) return;
    std::string path = url.starts_with(fileScheme) ? url.substr(fileScheme.size()) : url;
    decoder = std::make_unique<Video::VideoDecoder>(std::move(path), targetTexture->Width(), targetTexture->Height());
}

void VideoPlayer::OnFrame() {
    if (!decoder) return;
    position += Time::RealDelta();
    if (auto frame = decoder->TakeFrameAt(position)) {
        targetTexture->Update(0, 0, targetTexture->Width(), targetTexture->Height(), frame->rgba);
    }
    if (!decoder->Ended()) return;
    failed = decoder->Failed();
    if (isLooping && !failed) {
        Start();
    } else {
        decoder.reset();
    }
    // Raised last, so that a handler that sets another URL or stops the player is not undone by
    // the steps above.
    LoopPointReached.Raise();
}

}  // namespace Pelmora
