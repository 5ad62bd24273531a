/*
 * Turns the packets of a video file into timed RGBA frames on a worker thread and hands them over
 * through a short queue. The worker goes from Run into Decode, which opens the file, reads
 * packets, converts each picture and gives it to Push, which sleeps while the queue is full.
 * TakeFrameAt pops from the other end and wakes it. One mutex guards the queue and the two end
 * flags, which Run sets only after Decode has returned.
 */
#include "engine/video/VideoDecoder.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/video/FFmpegLibrary.h"

namespace Pelmora::Video {

namespace {

// Frames decoded ahead of the one on screen: enough to ride out a slow frame, little memory at 512 × 512.
constexpr std::size_t framesAhead = 3;

// The FFmpeg objects of one pass over the file, freed in reverse order whatever way the pass ends.
struct Stream {
    explicit Stream(const FFmpegLibrary& library) : library(library) {}
    // A pass can end at any step, so each pointer is tested: what was not yet allocated is still
    // null and is skipped.
    ~Stream() {
        if (scaler) library.sws_freeContext(scaler);
        if (frame) library.av_frame_free(&frame);
        if (packet) library.av_packet_free(&packet);
        if (codec) library.avcodec_free_context(&codec);
        if (format) library.avformat_close_input(&format);
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    const FFmpegLibrary& library;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    SwsContext* scaler = nullptr;
    int index = -1;
    double timeBase = 0;  // seconds per tick of the stream's clock
};

}  // namespace

VideoDecoder::VideoDecoder(std::string path, int width, int height)
    : path(std::move(path)), width(width), height(height), thread([this](std::stop_token stop) { Run(stop); }) {}

VideoDecoder::~VideoDecoder() {
    // The request ends the packet loop and also wakes a Push that waits for room; the join comes
    // when the thread member is destroyed.
    thread.request_stop();
}

std::optional<VideoDecoder::Frame> VideoDecoder::TakeFrameAt(double seconds) {
    std::optional<Frame> due;
    {
        std::lock_guard lock(mutex);
        // With frames at 0.00, 0.04 and 0.08 s and `seconds` at 0.05, the first is popped and
        // replaced by the second, and the third stays queued.
        while (!frames.empty() && frames.front().time <= seconds) {
            due = std::move(frames.front());
            frames.pop_front();
        }
    }
    // One wake is enough even when several frames were popped: a single worker waits here, and it
    // checks for room again at each Push.
    if (due) space.notify_one();
    return due;
}

bool VideoDecoder::Ended() const {
    std::lock_guard lock(mutex);
    // `finished` alone is too early, since decoded frames may still be queued after the worker is
    // through.
    return finished && frames.empty();
}

bool VideoDecoder::Failed() const {
    std::lock_guard lock(mutex);
    return failed;
}

void VideoDecoder::Run(std::stop_token stop) {
    const bool decoded = Decode(stop);
    // Taken only now because Push locks the same mutex during Decode. Both flags change under one
    // lock, so whoever sees `finished` also finds the final `failed`.
    std::lock_guard lock(mutex);
    finished = true;
    failed = !decoded;
}

// False when the file could not be read as a video at all, or broke off before its first frame.
bool VideoDecoder::Decode(std::stop_token stop) {
    const FFmpegLibrary* library = FFmpegLibrary::Get();
    if (!library) return false;
    Stream stream(*library);
    const auto fail = [this](std::string_view why) {
        Console::Warning(fmt::format("Video: cannot play {}: {}", path, why));
        return false;
    };
    if (library->avformat_open_input(&stream.format, path.c_str(), nullptr, nullptr) < 0) return fail("unreadable");
    if (library->avformat_find_stream_info(stream.format, nullptr) < 0) return fail("no streams");
    const AVCodec* decoder = nullptr;
    stream.index = library->av_find_best_stream(stream.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream.index < 0 || !decoder) return fail("no video stream that can be decoded");
    const AVStream* video = stream.format->streams[stream.index];
    stream.timeBase = av_q2d(video->time_base);
    stream.codec = library->avcodec_alloc_context3(decoder);
    stream.packet = library->av_packet_alloc();
    stream.frame = library->av_frame_alloc();
    if (!stream.codec || !stream.packet || !stream.frame) return fail("out of memory");
    if (library->avcodec_parameters_to_context(stream.codec, video->codecpar) < 0 ||
        library->avcodec_open2(stream.codec, decoder, nullptr) < 0) {
        return fail("the decoder refused it");
    }

    bool anyFrame = false;
    // A packet may yield no frame or several, so the decoder is emptied after each one. A negative
    // receive just ends the loop with true; false means that there is no scaler or that Push gave
    // up.
    const auto drain = [&]() -> bool {
        while (library->avcodec_receive_frame(stream.codec, stream.frame) >= 0) {
            const AVFrame& source = *stream.frame;
            // Keeps the scaler while the source's size and format stay the same and replaces it
            // when they change mid-stream, hence the old pointer goes in and the result is stored
            // back.
            stream.scaler = library->sws_getCachedContext(stream.scaler, source.width, source.height,
                                                          static_cast<AVPixelFormat>(source.format), width, height,
                                                          AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
            if (!stream.scaler) return false;
            Frame out;
            const std::int64_t ticks =
                source.best_effort_timestamp == AV_NOPTS_VALUE ? 0 : source.best_effort_timestamp;
            // Measured from the stream's own start: with a time base of 1/90000, a start of 900
            // and a timestamp of 4500, the frame is due at 3600/90000 = 0.04 s.
            out.time = static_cast<double>(ticks - (video->start_time == AV_NOPTS_VALUE ? 0 : video->start_time)) *
                       stream.timeBase;
            // Four bytes a pixel without row padding: 512 × 512 takes 1,048,576 bytes, in rows
            // 2048 bytes apart. The cast comes first so that the product is not computed in int.
            out.rgba.resize(static_cast<std::size_t>(width) * height * 4);
            std::uint8_t* planes[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
            int strides[4] = {width * 4, 0, 0, 0};
            library->sws_scale(stream.scaler, source.data, source.linesize, 0, source.height, planes, strides);
            anyFrame = true;
            if (!Push(std::move(out), stop)) return false;
        }
        return true;
    };

    while (!stop.stop_requested()) {
        const int read = library->av_read_frame(stream.format, stream.packet);
        if (read < 0) break;  // the end, or a file that breaks off: either way the video is over
        if (stream.packet->stream_index == stream.index) {
            const int sent = library->avcodec_send_packet(stream.codec, stream.packet);
            // The packet stays ours after a send, so it is released here, before either break can
            // leave the loop.
            library->av_packet_unref(stream.packet);
            if (sent < 0 && sent != AVERROR(EAGAIN)) break;
            if (!drain()) break;
        } else {
            library->av_packet_unref(stream.packet);
        }
    }
    if (!stop.stop_requested()) {
        library->avcodec_send_packet(stream.codec, nullptr);  // flushes the frames the decoder holds back
        drain();
    }
    // A stop is no failure, and a file that broke off after some frames counts as played; `fail`
    // runs only when neither holds.
    return anyFrame || stop.stop_requested() || fail("no frame could be decoded");
}

// Waits for room; false once asked to stop.
bool VideoDecoder::Push(Frame frame, std::stop_token stop) {
    std::unique_lock lock(mutex);
    // A stop request ends the wait, which then returns whether there is room: false means that the
    // queue is still full.
    if (!space.wait(lock, stop, [this] { return frames.size() < framesAhead; })) return false;
    frames.push_back(std::move(frame));
    return true;
}

}  // namespace Pelmora::Video
