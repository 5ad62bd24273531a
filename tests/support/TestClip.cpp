/*
 * Draws one fixed picture, encodes it over and over as H.264 and writes the packets to an MP4 file
 * through FFmpeg. The flag written carries a failure through the function: later encoding steps
 * are skipped, but the clean-up at the end still runs. Frames go in through avcodec_send_frame,
 * and drain moves whatever packets are ready to the file.
 */
#include "support/TestClip.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace Pelmora::Video {

namespace {

constexpr int framesPerSecond = 30;

// Red and blue in limited-range BT.601.
struct Yuv {
    std::uint8_t y, u, v;
};
constexpr Yuv red{81, 90, 240};
constexpr Yuv blue{41, 240, 110};
constexpr Yuv green{145, 54, 34};

void Paint(AVFrame& frame) {
    for (int row = 0; row < frame.height; ++row) {
        for (int column = 0; column < frame.width; ++column) {
            // In a 64 x 48 frame, rows 0 to 11 are green, and below them columns 0 to 31 are red.
            const Yuv& colour = row < frame.height / 4 ? green : column < frame.width / 2 ? red : blue;
            frame.data[0][row * frame.linesize[0] + column] = colour.y;
            // The chroma planes have half the size each way, so one pixel in four sets them.
            if (row % 2 == 0 && column % 2 == 0) {
                frame.data[1][row / 2 * frame.linesize[1] + column / 2] = colour.u;
                frame.data[2][row / 2 * frame.linesize[2] + column / 2] = colour.v;
            }
        }
    }
}

}  // namespace

bool WriteTestClip(const std::string& path, int width, int height, float seconds) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!codec) return false;
    AVFormatContext* format = nullptr;
    if (avformat_alloc_output_context2(&format, nullptr, "mp4", path.c_str()) < 0) return false;
    AVStream* stream = avformat_new_stream(format, nullptr);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    context->width = width;
    context->height = height;
    context->time_base = {1, framesPerSecond};
    context->framerate = {framesPerSecond, 1};
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    context->gop_size = 10;
    // MP4 keeps the codec's parameter sets in its header, so the flag must be set before the
    // encoder opens.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(context->priv_data, "preset", "ultrafast", 0);
    bool written = avcodec_open2(context, codec, nullptr) >= 0 &&
                   avcodec_parameters_from_context(stream->codecpar, context) >= 0 &&
                   avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0;
    stream->time_base = context->time_base;
    written = written && avformat_write_header(format, nullptr) >= 0;

    AVFrame* frame = av_frame_alloc();
    frame->format = context->pix_fmt;
    frame->width = width;
    frame->height = height;
    av_frame_get_buffer(frame, 0);
    AVPacket* packet = av_packet_alloc();
    const auto drain = [&] {
        while (avcodec_receive_packet(context, packet) >= 0) {
            // Writing the header may change the stream's time base: at 1/15360, frame 1 gets
            // timestamp 512.
            av_packet_rescale_ts(packet, context->time_base, stream->time_base);
            packet->stream_index = stream->index;
            av_interleaved_write_frame(format, packet);
        }
    };
    // Cut down to whole frames: 0.99 seconds gives 29.
    const int frames = static_cast<int>(seconds * framesPerSecond);
    for (int index = 0; written && index < frames; ++index) {
        // The encoder may still hold a reference to the last frame's buffer.
        av_frame_make_writable(frame);
        Paint(*frame);
        frame->pts = index;
        written = avcodec_send_frame(context, frame) >= 0;
        drain();
    }
    if (written) {
        // A null frame makes the encoder hand out the packets it has held back, which must precede
        // the trailer.
        avcodec_send_frame(context, nullptr);
        drain();
        written = av_write_trailer(format) >= 0;
    }
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&context);
    if (format->pb) avio_closep(&format->pb);
    avformat_free_context(format);
    return written;
}

}  // namespace Pelmora::Video
