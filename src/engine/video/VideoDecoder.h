#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace Pelmora::Video {

// Decodes the first video stream of a file on a thread of its own, scaled to a fixed size in RGBA rows from the top,
// a few frames ahead of whoever takes them. A file that cannot be opened or decoded ends the stream early, as if it
// were over. Dropping the decoder stops and joins its thread.
class VideoDecoder {
public:
    struct Frame {
        double time = 0;  // seconds from the start of the stream
        std::vector<std::uint8_t> rgba;
    };

    VideoDecoder(std::string path, int width, int height);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // The last decoded frame due at `seconds`, dropping those it overtakes; none when no new frame is due. Any thread.
    std::optional<Frame> TakeFrameAt(double seconds);

    // The stream is over, or failed, and every frame has been taken.
    bool Ended() const;
    // The file could not be opened or decoded; an empty or broken file never yields a frame.
    bool Failed() const;

private:
    void Run(std::stop_token stop);
    bool Decode(std::stop_token stop);
    bool Push(Frame frame, std::stop_token stop);

    std::string path;
    int width;
    int height;

    mutable std::mutex mutex;
    std::condition_variable_any space;
    std::deque<Frame> frames;
    bool finished = false;
    bool failed = false;

    std::jthread thread;  // last, so that it stops before the fields above go
};

}  // namespace Pelmora::Video
