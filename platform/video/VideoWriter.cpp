#include "platform/video/VideoWriter.h"

#include "platform/video/MemorySeek.h"

#include "platform/video/AvLibrary.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform
{

namespace
{

constexpr int kWriteBufferBytes = 32768;

// The file grows in memory; the muxer may seek back to fill in its headers.
struct MemoryOutput
{
    std::vector<uint8_t> bytes;
    size_t pos = 0;
};

int WriteMemory(void* opaque, uint8_t* buffer, int size)
{
    auto* out = static_cast<MemoryOutput*>(opaque);
    if (size <= 0)
        return 0;
    const size_t end = out->pos + static_cast<size_t>(size);
    if (end > out->bytes.size())
        out->bytes.resize(end);
    std::memcpy(out->bytes.data() + out->pos, buffer, static_cast<size_t>(size));
    out->pos = end;
    return size;
}

int64_t SeekOutput(void* opaque, int64_t offset, int whence)
{
    auto* out = static_cast<MemoryOutput*>(opaque);
    return SeekInMemory(out->pos, out->bytes.size(), offset, whence);
}

} // namespace

struct VideoWriter::State
{
    Options options;
    MemoryOutput output;
    AVFormatContext* format = nullptr;
    AVIOContext* io = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* sound = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* soundStream = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* picture = nullptr;
    AVFrame* soundFrame = nullptr;
    AVPacket* packet = nullptr;
    int64_t pictures = 0;
    int64_t soundFrames = 0;
    std::vector<int16_t> soundWaiting;
    bool headerWritten = false;

    ~State()
    {
        if (format)
            Av().avformat_free_context(format);
        if (io)
        {
            Av().av_freep(&io->buffer);
            Av().avio_context_free(&io);
        }
        Av().avcodec_free_context(&video);
        Av().avcodec_free_context(&sound);
        Av().sws_freeContext(scaler);
        Av().av_frame_free(&picture);
        Av().av_frame_free(&soundFrame);
        Av().av_packet_free(&packet);
    }

    // Moves every packet the encoder has ready into the file.
    bool Drain(AVCodecContext* codec, AVStream* stream)
    {
        for (;;)
        {
            const int got = Av().avcodec_receive_packet(codec, packet);
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
                return true;
            if (got < 0)
                return false;
            Av().av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            if (Av().av_interleaved_write_frame(format, packet) < 0)
                return false;
        }
    }

    bool SendSound(size_t frames)
    {
        const int channels = options.soundChannels;
        soundFrame->nb_samples = static_cast<int>(frames);
        soundFrame->format = sound->sample_fmt;
        soundFrame->sample_rate = sound->sample_rate;
        if (Av().av_channel_layout_copy(&soundFrame->ch_layout, &sound->ch_layout) < 0 ||
            Av().av_frame_get_buffer(soundFrame, 0) < 0)
            return false;
        std::memcpy(soundFrame->data[0], soundWaiting.data(),
                    frames * static_cast<size_t>(channels) * sizeof(int16_t));
        soundFrame->pts = soundFrames;
        soundFrames += static_cast<int64_t>(frames);
        soundWaiting.erase(soundWaiting.begin(),
                           soundWaiting.begin() + static_cast<std::ptrdiff_t>(frames * static_cast<size_t>(channels)));
        const bool sent = Av().avcodec_send_frame(sound, soundFrame) >= 0;
        Av().av_frame_unref(soundFrame);
        return sent && Drain(sound, soundStream);
    }

    size_t SoundChunk() const { return sound->frame_size > 0 ? static_cast<size_t>(sound->frame_size) : 1024; }
};

VideoWriter::VideoWriter() = default;

VideoWriter::~VideoWriter() = default;

bool VideoWriter::Fail(const std::string& text)
{
    m_error = text;
    m_state.reset();
    return false;
}

bool VideoWriter::Begin(const Options& options)
{
    m_state.reset();
    if (!AvLibrary::Get())
        return Fail("There is no encoder for videos: " + AvLibrary::LoadError());
    m_state = std::make_unique<State>();
    State& s = *m_state;
    s.options = options;
    if (options.width <= 0 || options.height <= 0 || options.fps <= 0)
        return Fail("The video needs a size and a frame rate.");
    if (Av().avformat_alloc_output_context2(&s.format, nullptr, options.container.c_str(), nullptr) < 0 || !s.format)
        return Fail("No container " + options.container + ".");
    auto* buffer = static_cast<uint8_t*>(Av().av_malloc(kWriteBufferBytes));
    s.io = buffer ? Av().avio_alloc_context(buffer, kWriteBufferBytes, 1, &s.output, nullptr, WriteMemory, SeekOutput)
                  : nullptr;
    if (!s.io)
    {
        Av().av_free(buffer);
        return Fail("Out of memory.");
    }
    s.format->pb = s.io;
    // No version or date goes into the file: the same pictures give the same bytes.
    s.format->flags |= AVFMT_FLAG_CUSTOM_IO | AVFMT_FLAG_BITEXACT;

    const AVCodec* codec = Av().avcodec_find_encoder_by_name(options.codec.c_str());
    if (!codec)
        return Fail("No video encoder " + options.codec + ".");
    s.video = Av().avcodec_alloc_context3(codec);
    s.videoStream = Av().avformat_new_stream(s.format, nullptr);
    if (!s.video || !s.videoStream)
        return Fail("Out of memory.");
    s.video->width = options.width;
    s.video->height = options.height;
    s.video->time_base = AVRational{1, options.fps};
    s.video->framerate = AVRational{options.fps, 1};
    // An encoder that takes any pixels (rawvideo) gets them as they come.
    s.video->pix_fmt = codec->pix_fmts ? codec->pix_fmts[0] : AV_PIX_FMT_BGRA;
    s.video->gop_size = 12;
    s.video->max_b_frames = 0;
    s.video->thread_count = 1;
    s.video->flags |= AV_CODEC_FLAG_BITEXACT;
    if (options.quality > 0)
    {
        s.video->flags |= AV_CODEC_FLAG_QSCALE;
        s.video->global_quality = FF_QP2LAMBDA * options.quality;
    }
    if (s.format->oformat->flags & AVFMT_GLOBALHEADER)
        s.video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (Av().avcodec_open2(s.video, codec, nullptr) < 0 ||
        Av().avcodec_parameters_from_context(s.videoStream->codecpar, s.video) < 0)
        return Fail("The video encoder " + options.codec + " does not take these settings.");
    s.videoStream->time_base = s.video->time_base;
    s.videoStream->avg_frame_rate = s.video->framerate;

    if (options.soundRate > 0)
    {
        const AVCodec* soundCodec = Av().avcodec_find_encoder_by_name(options.soundCodec.c_str());
        if (!soundCodec || !soundCodec->sample_fmts || soundCodec->sample_fmts[0] != AV_SAMPLE_FMT_S16 ||
            options.soundChannels < 1 || options.soundChannels > 2)
            return Fail("No sound encoder " + options.soundCodec + " for 16-bit samples.");
        s.sound = Av().avcodec_alloc_context3(soundCodec);
        s.soundStream = Av().avformat_new_stream(s.format, nullptr);
        if (!s.sound || !s.soundStream)
            return Fail("Out of memory.");
        s.sound->sample_fmt = AV_SAMPLE_FMT_S16;
        s.sound->sample_rate = options.soundRate;
        Av().av_channel_layout_default(&s.sound->ch_layout, options.soundChannels);
        s.sound->time_base = AVRational{1, options.soundRate};
        s.sound->bit_rate = 64000;
        s.sound->flags |= AV_CODEC_FLAG_BITEXACT;
        if (s.format->oformat->flags & AVFMT_GLOBALHEADER)
            s.sound->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (Av().avcodec_open2(s.sound, soundCodec, nullptr) < 0 ||
            Av().avcodec_parameters_from_context(s.soundStream->codecpar, s.sound) < 0)
            return Fail("The sound encoder " + options.soundCodec + " does not take these settings.");
        s.soundStream->time_base = s.sound->time_base;
    }

    s.picture = Av().av_frame_alloc();
    s.soundFrame = Av().av_frame_alloc();
    s.packet = Av().av_packet_alloc();
    if (!s.picture || !s.soundFrame || !s.packet)
        return Fail("Out of memory.");
    s.picture->format = s.video->pix_fmt;
    s.picture->width = options.width;
    s.picture->height = options.height;
    if (Av().av_frame_get_buffer(s.picture, 0) < 0)
        return Fail("Out of memory.");
    s.scaler = Av().sws_getContext(options.width, options.height, AV_PIX_FMT_BGRA, options.width, options.height,
                              s.video->pix_fmt, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!s.scaler)
        return Fail("The pictures cannot be converted for the encoder.");
    if (Av().avformat_write_header(s.format, nullptr) < 0)
        return Fail("The container's header cannot be written.");
    s.headerWritten = true;
    return true;
}

bool VideoWriter::AddPicture(const uint32_t* pixels)
{
    if (!m_state || !pixels)
        return false;
    State& s = *m_state;
    if (Av().av_frame_make_writable(s.picture) < 0)
        return Fail("Out of memory.");
    const uint8_t* planes[4] = {reinterpret_cast<const uint8_t*>(pixels), nullptr, nullptr, nullptr};
    const int strides[4] = {s.options.width * 4, 0, 0, 0};
    Av().sws_scale(s.scaler, planes, strides, 0, s.options.height, s.picture->data, s.picture->linesize);
    s.picture->pts = s.pictures++;
    if (Av().avcodec_send_frame(s.video, s.picture) < 0 || !s.Drain(s.video, s.videoStream))
        return Fail("A picture cannot be encoded.");
    return true;
}

bool VideoWriter::AddSound(const int16_t* samples, size_t frames)
{
    if (!m_state || !m_state->sound || !samples)
        return false;
    State& s = *m_state;
    s.soundWaiting.insert(s.soundWaiting.end(), samples,
                          samples + frames * static_cast<size_t>(s.options.soundChannels));
    const size_t chunk = s.SoundChunk();
    while (s.soundWaiting.size() / static_cast<size_t>(s.options.soundChannels) >= chunk)
        if (!s.SendSound(chunk))
            return Fail("Sound cannot be encoded.");
    return true;
}

bool VideoWriter::Finish(std::vector<uint8_t>& out)
{
    if (!m_state)
        return false;
    State& s = *m_state;
    if (s.sound)
    {
        // The last piece of sound is filled with silence to a whole chunk for encoders
        // that take only whole chunks.
        const size_t waiting = s.soundWaiting.size() / static_cast<size_t>(s.options.soundChannels);
        if (waiting > 0)
        {
            const bool whole = !(s.sound->codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE) &&
                               s.sound->frame_size > 0;
            if (whole)
                s.soundWaiting.resize(s.SoundChunk() * static_cast<size_t>(s.options.soundChannels), 0);
            if (!s.SendSound(s.soundWaiting.size() / static_cast<size_t>(s.options.soundChannels)))
                return Fail("Sound cannot be encoded.");
        }
        if (Av().avcodec_send_frame(s.sound, nullptr) < 0 || !s.Drain(s.sound, s.soundStream))
            return Fail("Sound cannot be encoded.");
    }
    if (Av().avcodec_send_frame(s.video, nullptr) < 0 || !s.Drain(s.video, s.videoStream))
        return Fail("A picture cannot be encoded.");
    if (Av().av_write_trailer(s.format) < 0)
        return Fail("The container cannot be finished.");
    Av().avio_flush(s.io);
    out = std::move(s.output.bytes);
    m_state.reset();
    return true;
}

} // namespace platform
