#include "platform/video/VideoSource.h"

#include "platform/video/MemorySeek.h"

#include "platform/video/AvLibrary.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform
{

namespace
{

constexpr int kReadBufferBytes = 32768;
// More pictures than a day of video at 240 frames per second is no video.
constexpr uint32_t kMaxPictures = 20'736'000;

std::string AvText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    Av().av_strerror(code, text, sizeof text);
    return text;
}

// The bytes libavformat looks at to tell a container by its content.
constexpr size_t kProbeBytes = 4096;

// The name libavformat gives the container it takes the bytes for, when the client does
// not read that container ("Virtual concatenation script"); empty when they look like one
// it reads or like nothing at all.
std::string RefusedContainer(std::vector<uint8_t> head)
{
    const size_t size = head.size();
    head.resize(size + AVPROBE_PADDING_SIZE, 0);
    AVProbeData probe = {};
    probe.filename = "";
    probe.buf = head.data();
    probe.buf_size = static_cast<int>(size);
    int score = 0;
    const AVInputFormat* format = Av().av_probe_input_format3(&probe, 1, &score);
    if (!format || !format->name)
        return std::string();
    // A format's name may list several ("mov,mp4,m4a"); any of them read makes it read.
    const std::string names = format->name, read = std::string(",") + VideoSource::kContainers + ",";
    for (size_t start = 0; start <= names.size();)
    {
        size_t end = names.find(',', start);
        if (end == std::string::npos)
            end = names.size();
        if (read.find("," + names.substr(start, end - start) + ",") != std::string::npos)
            return std::string();
        start = end + 1;
    }
    return format->long_name && *format->long_name ? format->long_name : format->name;
}

struct MemoryInput
{
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
    const std::atomic<bool>* interrupted = nullptr;
    std::mutex* lock = nullptr;
};

int ReadMemory(void* opaque, uint8_t* buffer, int size)
{
    auto* in = static_cast<MemoryInput*>(opaque);
    const std::lock_guard<std::mutex> guard(*in->lock);
    if (in->interrupted->load())
        return AVERROR_EXIT;
    const size_t left = in->size - in->pos;
    if (left == 0 || size <= 0)
        return AVERROR_EOF;
    const size_t n = std::min(left, static_cast<size_t>(size));
    std::memcpy(buffer, in->data + in->pos, n);
    in->pos += n;
    return static_cast<int>(n);
}

int64_t SeekInput(void* opaque, int64_t offset, int whence)
{
    auto* in = static_cast<MemoryInput*>(opaque);
    return SeekInMemory(in->pos, in->size, offset, whence);
}

// libavformat asks this between its reads of a file.
int IsInterrupted(void* opaque)
{
    return static_cast<const std::atomic<bool>*>(opaque)->load() ? 1 : 0;
}

} // namespace

struct VideoSource::State
{
    std::string path;
    bool fromMemory = false;
    MemoryInput memory;
    AVFormatContext* format = nullptr;
    AVIOContext* io = nullptr;
    int videoIndex = -1;
    int audioIndex = -1;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    SwsContext* scaler = nullptr;
    SwrContext* resampler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    AVFrame* soundFrame = nullptr;
    int soundChannels = 0;
    int soundInChannels = 0;
    int soundRate = 0;
    int soundFormat = -1;
    std::vector<int16_t> sound;
    // The demuxer reached its end and the decoder was told so.
    bool drained = false;

    // Made only once the video libraries are loaded.
    State() : packet(Av().av_packet_alloc()), frame(Av().av_frame_alloc()), soundFrame(Av().av_frame_alloc()) {}
    ~State()
    {
        CloseDemuxer();
        Av().avcodec_free_context(&video);
        Av().avcodec_free_context(&audio);
        Av().sws_freeContext(scaler);
        Av().swr_free(&resampler);
        Av().av_packet_free(&packet);
        Av().av_frame_free(&frame);
        Av().av_frame_free(&soundFrame);
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    void CloseDemuxer()
    {
        Av().avformat_close_input(&format);
        if (io)
        {
            Av().av_freep(&io->buffer);
            Av().avio_context_free(&io);
        }
    }

    bool ToPixels(const AVFrame* picture, uint32_t* out, int width, int height)
    {
        if (picture->width <= 0 || picture->height <= 0 || picture->format < 0)
            return false;
        scaler = Av().sws_getCachedContext(scaler, picture->width, picture->height,
                                      static_cast<AVPixelFormat>(picture->format), width, height, AV_PIX_FMT_BGRA,
                                      SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler)
            return false;
        uint8_t* planes[4] = {reinterpret_cast<uint8_t*>(out), nullptr, nullptr, nullptr};
        const int strides[4] = {width * 4, 0, 0, 0};
        return Av().sws_scale(scaler, picture->data, picture->linesize, 0, picture->height, planes, strides) > 0;
    }

    void DecodeSound(const AVPacket* sent, const AudioSink& sink)
    {
        if (Av().avcodec_send_packet(audio, sent) < 0)
            return;
        while (Av().avcodec_receive_frame(audio, soundFrame) == 0)
        {
            // A track that changes its format on the way is not converted with the old
            // settings: those samples are left out.
            const bool same = soundFrame->format == soundFormat && soundFrame->sample_rate == soundRate &&
                              soundFrame->ch_layout.nb_channels == soundInChannels;
            const int most = same ? Av().swr_get_out_samples(resampler, soundFrame->nb_samples) : 0;
            if (most > 0)
            {
                sound.resize(static_cast<size_t>(most) * static_cast<size_t>(soundChannels));
                auto* outPlane = reinterpret_cast<uint8_t*>(sound.data());
                const int made = Av().swr_convert(resampler, &outPlane, most,
                                             const_cast<const uint8_t**>(soundFrame->extended_data),
                                             soundFrame->nb_samples);
                if (made > 0 && sink)
                    sink(sound.data(), static_cast<size_t>(made), soundChannels, soundRate);
            }
            Av().av_frame_unref(soundFrame);
        }
    }

    bool OpenSound()
    {
        const AVStream* stream = format->streams[audioIndex];
        const AVCodec* codec = Av().avcodec_find_decoder(stream->codecpar->codec_id);
        if (!codec || !(audio = Av().avcodec_alloc_context3(codec)) ||
            Av().avcodec_parameters_to_context(audio, stream->codecpar) < 0)
            return false;
        audio->thread_count = 1;
        if (Av().avcodec_open2(audio, codec, nullptr) < 0)
            return false;
        soundInChannels = audio->ch_layout.nb_channels;
        soundRate = audio->sample_rate;
        soundFormat = audio->sample_fmt;
        if (soundInChannels <= 0 || soundRate < kMinSampleRate || soundRate > kMaxSampleRate)
            return false;
        soundChannels = std::min(soundInChannels, 2);
        AVChannelLayout inLayout{};
        if (audio->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            Av().av_channel_layout_default(&inLayout, soundInChannels);
        else if (Av().av_channel_layout_copy(&inLayout, &audio->ch_layout) < 0)
            return false;
        AVChannelLayout outLayout{};
        Av().av_channel_layout_default(&outLayout, soundChannels);
        const bool made = Av().swr_alloc_set_opts2(&resampler, &outLayout, AV_SAMPLE_FMT_S16, soundRate, &inLayout,
                                              audio->sample_fmt, soundRate, 0, nullptr) >= 0 &&
                          Av().swr_init(resampler) >= 0;
        Av().av_channel_layout_uninit(&inLayout);
        Av().av_channel_layout_uninit(&outLayout);
        return made;
    }

    void DropSound()
    {
        Av().avcodec_free_context(&audio);
        Av().swr_free(&resampler);
        audioIndex = -1;
    }
};

VideoSource::VideoSource() = default;

VideoSource::~VideoSource() = default;

bool VideoSource::Fail(const std::string& text)
{
    m_error = text;
    return false;
}

bool VideoSource::HasAudio() const
{
    return m_state && m_state->audio && m_state->resampler;
}

bool VideoSource::Start()
{
    m_state.reset();
    m_width = m_height = 0;
    m_frameCount = 0;
    if (!AvLibrary::Get())
        return Fail("There is no decoder for videos: " + AvLibrary::LoadError());
    m_state = std::make_unique<State>();
    return true;
}

bool VideoSource::OpenDemuxer()
{
    State& s = *m_state;
    s.CloseDemuxer();
    s.drained = false;
    s.format = Av().avformat_alloc_context();
    if (!s.format)
        return Fail("The video cannot be read: out of memory.");
    s.format->interrupt_callback.callback = IsInterrupted;
    s.format->interrupt_callback.opaque = &m_interrupted;
    if (s.fromMemory)
    {
        s.memory.pos = 0;
        auto* buffer = static_cast<uint8_t*>(Av().av_malloc(kReadBufferBytes));
        s.io = buffer ? Av().avio_alloc_context(buffer, kReadBufferBytes, 0, &s.memory, ReadMemory, nullptr, SeekInput)
                      : nullptr;
        if (!s.io)
        {
            Av().av_free(buffer);
            Av().avformat_free_context(s.format);
            s.format = nullptr;
            return Fail("The video cannot be read: out of memory.");
        }
        s.format->pb = s.io;
        s.format->flags |= AVFMT_FLAG_CUSTOM_IO;
    }
    // A container can name other files or addresses (playlists, lists, references): only
    // the containers that hold everything in the one file are read, from memory nothing
    // else is opened and from the disk only plain files.
    AVDictionary* options = nullptr;
    Av().av_dict_set(&options, "format_whitelist", kContainers, 0);
    Av().av_dict_set(&options, "protocol_whitelist", s.fromMemory ? "none" : "file", 0);
    const std::string url = s.fromMemory ? std::string() : "file:" + s.path;
    int result = Av().avformat_open_input(&s.format, url.c_str(), nullptr, &options);
    Av().av_dict_free(&options);
    if (result < 0)
        return Fail(OpenFailure(result));
    result = Av().avformat_find_stream_info(s.format, nullptr);
    if (result < 0)
        return Fail("The video's streams cannot be read: " + AvText(result) + ".");
    const int videoIndex = Av().av_find_best_stream(s.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoIndex < 0)
        return Fail("The file holds no video.");
    if (s.video && videoIndex != s.videoIndex)
        return Fail("The video's streams changed while it was read.");
    s.videoIndex = videoIndex;
    if (!s.video)
        s.audioIndex = Av().av_find_best_stream(s.format, AVMEDIA_TYPE_AUDIO, -1, videoIndex, nullptr, 0);
    return true;
}

std::string VideoSource::OpenFailure(int result) const
{
    // The container is told by what the file holds, not by the error code: libavformat
    // gives a container outside the list as an invalid argument, but another code may
    // come first (a list or playlist is read as far as the names it holds).
    std::vector<uint8_t> head;
    const State& s = *m_state;
    if (s.fromMemory)
        head.assign(s.memory.data, s.memory.data + std::min(s.memory.size, kProbeBytes));
    else if (FILE* file = std::fopen(s.path.c_str(), "rb"))
    {
        head.resize(kProbeBytes);
        head.resize(std::fread(head.data(), 1, head.size(), file));
        std::fclose(file);
    }
    else
        return "The video cannot be read: " + std::string(std::strerror(errno)) + ".";
    const std::string refused = RefusedContainer(std::move(head));
    if (!refused.empty())
        return "The video cannot be read: it is no kind of video file the client plays (" + refused + ").";
    if (result == AVERROR(EINVAL))
        return "The video cannot be read: it is no kind of video file the client plays.";
    return "The video cannot be read: " + AvText(result) + ".";
}

bool VideoSource::OpenMemory(const uint8_t* bytes, size_t size)
{
    if (!Start())
        return false;
    if (!bytes || size == 0)
        return Fail("The video is empty.");
    m_state->fromMemory = true;
    m_state->memory = MemoryInput{bytes, size, 0, &m_interrupted, &m_readLock};
    return OpenStreams();
}

bool VideoSource::Open(const std::string& path)
{
    if (!Start())
        return false;
    m_state->path = path;
    return OpenStreams();
}

bool VideoSource::OpenStreams()
{
    State& s = *m_state;
    m_width = m_height = 0;
    m_frameCount = 0;
    if (!OpenDemuxer())
        return false;
    const AVStream* stream = s.format->streams[s.videoIndex];
    const AVCodecParameters* par = stream->codecpar;
    if (par->width <= 0 || par->height <= 0)
        return Fail("The video has no picture size.");
    if (par->width > kMaxSide || par->height > kMaxSide)
        return Fail("The video's pictures are too large: " + std::to_string(par->width) + " x " +
                    std::to_string(par->height) + ".");
    const AVCodec* codec = Av().avcodec_find_decoder(par->codec_id);
    if (!codec)
        return Fail("There is no decoder for the video's codec.");
    s.video = Av().avcodec_alloc_context3(codec);
    if (!s.video || Av().avcodec_parameters_to_context(s.video, par) < 0)
        return Fail("The video's decoder cannot be set up.");
    s.video->max_pixels = static_cast<int64_t>(kMaxSide) * kMaxSide;
    s.video->thread_count = 1;
    if (const int result = Av().avcodec_open2(s.video, codec, nullptr); result < 0)
        return Fail("The video's decoder cannot be opened: " + AvText(result) + ".");
    AVRational rate = stream->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = stream->r_frame_rate;
    const double fps = rate.den > 0 ? av_q2d(rate) : 0.0;
    m_frameUs = fps >= 1.0 && fps <= 240.0 ? static_cast<uint64_t>(std::llround(1e6 / fps)) : 1'000'000 / kFallbackFps;
    // A sound track that cannot be decoded leaves a silent video.
    if (s.audioIndex >= 0 && !s.OpenSound())
        s.DropSound();

    // The pictures are counted from the video stream's packets, then the reading starts over.
    uint32_t count = 0;
    while (Av().av_read_frame(s.format, s.packet) >= 0)
    {
        count += s.packet->stream_index == s.videoIndex ? 1 : 0;
        Av().av_packet_unref(s.packet);
        if (count > kMaxPictures)
            return Fail("The video holds too many pictures.");
    }
    if (count == 0)
        return Fail("The video holds no pictures.");
    const int width = par->width;
    const int height = par->height;
    if (!OpenDemuxer())
        return false;
    m_width = width;
    m_height = height;
    m_frameCount = count;
    return true;
}

bool VideoSource::DecodeNext(uint32_t* out)
{
    if (!m_state)
        return false;
    State& s = *m_state;
    if (!s.format || !s.video || !out || m_width <= 0)
        return false;
    for (;;)
    {
        if (m_interrupted.load())
            return false;
        const int got = Av().avcodec_receive_frame(s.video, s.frame);
        if (got == 0)
        {
            const bool made = s.ToPixels(s.frame, out, m_width, m_height);
            Av().av_frame_unref(s.frame);
            if (made)
                return true;
            continue;
        }
        // A broken packet's picture is passed over; after the end nothing more comes.
        if (got == AVERROR_EOF || s.drained)
            return false;
        if (Av().av_read_frame(s.format, s.packet) < 0)
        {
            Av().avcodec_send_packet(s.video, nullptr);
            s.drained = true;
            continue;
        }
        if (s.packet->stream_index == s.videoIndex)
            Av().avcodec_send_packet(s.video, s.packet);
        else if (s.packet->stream_index == s.audioIndex && HasAudio())
            s.DecodeSound(s.packet, m_sink);
        Av().av_packet_unref(s.packet);
    }
}

bool VideoSource::Rewind()
{
    if (!m_state)
        return false;
    State& s = *m_state;
    if (m_interrupted.load() || !s.video || !OpenDemuxer())
        return false;
    Av().avcodec_flush_buffers(s.video);
    if (s.audio)
        Av().avcodec_flush_buffers(s.audio);
    return true;
}

void VideoSource::Interrupt()
{
    m_interrupted.store(true);
    // A read of the bytes under way ends before this returns; later ones find the flag.
    const std::lock_guard<std::mutex> guard(m_readLock);
}

} // namespace platform
