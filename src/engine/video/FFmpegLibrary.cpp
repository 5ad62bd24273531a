/*
 * Loads FFmpeg's shared libraries at run time and gathers the functions the video code calls into
 * one table. Load opens the four libraries, looks up each function by name and yields the table if
 * nothing was missing. Get runs Load once and shares the outcome; failures go to the console and
 * reach the caller as a null pointer.
 */
#include "engine/video/FFmpegLibrary.h"

#include <mutex>
#include <optional>

#include <dlfcn.h>
#include <fmt/format.h>

#include "engine/core/Console.h"

namespace Pelmora::Video {

namespace {

// The sonames of the major versions whose headers we build against.
constexpr const char* formatLibrary = "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR);
constexpr const char* codecLibrary = "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR);
constexpr const char* utilLibrary = "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR);
constexpr const char* scaleLibrary = "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR);

class Loader {
public:
    bool Open(const char* name, void*& handle) {
        // Resolving everything now brings out a missing dependency here rather than in the middle
        // of playback. The handle isn't closed later, so pointers found through it stay valid.
        handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (!handle) Console::Error(fmt::format("Video: cannot load {}: {}", name, dlerror()));
        return handle != nullptr;
    }

    template <class Function>
    void Find(void* handle, const char* name, Function& function) {
        function = reinterpret_cast<Function>(dlsym(handle, name));
        if (!function) {
            Console::Error(fmt::format("Video: FFmpeg has no function {}", name));
            // The search goes on after a miss, so one pass logs the name of every absent function.
            complete = false;
        }
    }

    bool complete = true;
};

std::optional<FFmpegLibrary> Load() {
    Loader loader;
    void* format = nullptr;
    void* codec = nullptr;
    void* util = nullptr;
    void* scale = nullptr;
    // The library the others depend on is opened first, and the chain stops at the first failure,
    // so one error is logged.
    if (!loader.Open(utilLibrary, util) || !loader.Open(codecLibrary, codec) || !loader.Open(formatLibrary, format) ||
        !loader.Open(scaleLibrary, scale)) {
        return std::nullopt;
    }
    FFmpegLibrary library{};
// One name serves as both the symbol looked up and the member filled, so the two can't drift
// apart.
#define PELMORA_FIND(handle, name) loader.Find(handle, #name, library.name)
    PELMORA_FIND(format, avformat_open_input);
    PELMORA_FIND(format, avformat_find_stream_info);
    PELMORA_FIND(format, av_find_best_stream);
    PELMORA_FIND(format, av_read_frame);
    PELMORA_FIND(format, av_seek_frame);
    PELMORA_FIND(format, avformat_close_input);
    PELMORA_FIND(codec, avcodec_alloc_context3);
    PELMORA_FIND(codec, avcodec_parameters_to_context);
    PELMORA_FIND(codec, avcodec_open2);
    PELMORA_FIND(codec, avcodec_send_packet);
    PELMORA_FIND(codec, avcodec_receive_frame);
    PELMORA_FIND(codec, avcodec_flush_buffers);
    PELMORA_FIND(codec, avcodec_free_context);
    PELMORA_FIND(codec, av_packet_alloc);
    PELMORA_FIND(codec, av_packet_unref);
    PELMORA_FIND(codec, av_packet_free);
    PELMORA_FIND(util, av_frame_alloc);
    PELMORA_FIND(util, av_frame_free);
    PELMORA_FIND(util, av_log_set_level);
    PELMORA_FIND(scale, sws_getCachedContext);
    PELMORA_FIND(scale, sws_scale);
    PELMORA_FIND(scale, sws_freeContext);
#undef PELMORA_FIND
    // A table with gaps is not handed out, so callers needn't test single functions.
    if (!loader.complete) return std::nullopt;
    // A broken file is reported once by the decoder; FFmpeg's own lines would only repeat it.
    library.av_log_set_level(AV_LOG_FATAL);
    return library;
}

}  // namespace

const FFmpegLibrary* FFmpegLibrary::Get() {
    static std::once_flag once;
    static std::optional<FFmpegLibrary> library;
    // Threads that arrive together wait for the first to finish. A failure is kept too: later
    // calls return null without trying again.
    std::call_once(once, [] { library = Load(); });
    return library ? &*library : nullptr;
}

}  // namespace Pelmora::Video
