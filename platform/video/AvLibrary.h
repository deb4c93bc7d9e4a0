#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <string>
#include <vector>

namespace platform
{

// The video libraries' functions the video code calls, as (library, function) pairs.
#define VELKARIS_AV_FUNCTIONS(X)                                                                                    \
    X(0, av_channel_layout_copy)                                                                                    \
    X(0, av_channel_layout_default)                                                                                 \
    X(0, av_channel_layout_uninit)                                                                                  \
    X(0, av_dict_free)                                                                                              \
    X(0, av_dict_set)                                                                                               \
    X(0, av_frame_alloc)                                                                                            \
    X(0, av_frame_free)                                                                                             \
    X(0, av_frame_get_buffer)                                                                                       \
    X(0, av_frame_make_writable)                                                                                    \
    X(0, av_frame_unref)                                                                                            \
    X(0, av_free)                                                                                                   \
    X(0, av_freep)                                                                                                  \
    X(0, av_log_set_level)                                                                                          \
    X(0, av_malloc)                                                                                                 \
    X(0, av_strerror)                                                                                               \
    X(1, av_packet_alloc)                                                                                           \
    X(1, av_packet_free)                                                                                            \
    X(1, av_packet_rescale_ts)                                                                                      \
    X(1, av_packet_unref)                                                                                           \
    X(1, avcodec_alloc_context3)                                                                                    \
    X(1, avcodec_find_decoder)                                                                                      \
    X(1, avcodec_find_encoder_by_name)                                                                              \
    X(1, avcodec_flush_buffers)                                                                                     \
    X(1, avcodec_free_context)                                                                                      \
    X(1, avcodec_open2)                                                                                             \
    X(1, avcodec_parameters_from_context)                                                                           \
    X(1, avcodec_parameters_to_context)                                                                             \
    X(1, avcodec_receive_frame)                                                                                     \
    X(1, avcodec_receive_packet)                                                                                    \
    X(1, avcodec_send_frame)                                                                                        \
    X(1, avcodec_send_packet)                                                                                       \
    X(2, av_find_best_stream)                                                                                       \
    X(2, av_interleaved_write_frame)                                                                                \
    X(2, av_read_frame)                                                                                             \
    X(2, av_write_trailer)                                                                                          \
    X(2, avformat_alloc_context)                                                                                    \
    X(2, avformat_alloc_output_context2)                                                                            \
    X(2, avformat_close_input)                                                                                      \
    X(2, avformat_find_stream_info)                                                                                 \
    X(2, avformat_free_context)                                                                                     \
    X(2, avformat_new_stream)                                                                                       \
    X(2, avformat_open_input)                                                                                       \
    X(2, av_probe_input_format3)                                                                                    \
    X(2, avformat_write_header)                                                                                     \
    X(2, avio_alloc_context)                                                                                        \
    X(2, avio_context_free)                                                                                         \
    X(2, avio_flush)                                                                                                \
    X(3, sws_freeContext)                                                                                           \
    X(3, sws_getCachedContext)                                                                                      \
    X(3, sws_getContext)                                                                                            \
    X(3, sws_scale)                                                                                                 \
    X(4, swr_alloc_set_opts2)                                                                                       \
    X(4, swr_convert)                                                                                               \
    X(4, swr_free)                                                                                                  \
    X(4, swr_get_out_samples)                                                                                       \
    X(4, swr_init)

// The video libraries, opened the first time a video is played or written rather than
// when the program starts: they and what they pull in are some sixty shared libraries,
// which would otherwise be loaded and linked on every start of the client. The libraries
// of the version the program was built against are opened; a missing library or
// function is an error like a missing decoder, and the video is not shown.
class AvLibrary
{
public:
    // The names opened when none are given: the major versions built against.
    static const std::vector<std::string>& DefaultNames();

    // The process's libraries, opened on the first call (from any thread); null when they
    // cannot be opened, with LoadError() naming why.
    static const AvLibrary* Get();
    static const std::string& LoadError();
    // The libraries once Get() answered with them; only called after that.
    static const AvLibrary& Loaded() { return *s_loaded; }

    // Opens the five libraries by name (libavutil, libavcodec, libavformat, libswscale,
    // libswresample, in that order) and finds every function; false with error naming
    // the library or function that is missing. The libraries stay open for the process.
    bool Open(const std::vector<std::string>& names, std::string& error);

#define VELKARIS_AV_POINTER(library, name) decltype(&::name) name = nullptr;
    VELKARIS_AV_FUNCTIONS(VELKARIS_AV_POINTER)
#undef VELKARIS_AV_POINTER

private:
    static const AvLibrary* s_loaded;
};

// The video libraries in code that runs only after AvLibrary::Get() succeeded.
inline const AvLibrary& Av()
{
    return AvLibrary::Loaded();
}

} // namespace platform
