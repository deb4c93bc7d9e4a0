#include "platform/sound/AudioDriver.h"

#include "platform/codec/Mp3Codec.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <cstring>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>

namespace platform
{

namespace
{

bool EndsWithNoCase(const std::string& s, const char* suffix)
{
    const size_t n = std::strlen(suffix);
    if (s.size() < n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i])
            return false;
    return true;
}

// Converts interleaved 16-bit audio to the output rate and channel count.
void Convert(const int16_t* in, size_t frames, int inChannels, int inRate, int outChannels, int outRate,
             std::vector<int16_t>& out)
{
    out.clear();
    if (frames == 0 || inChannels <= 0 || inRate <= 0)
        return;
    const double step = static_cast<double>(inRate) / outRate;
    const auto outFrames = static_cast<size_t>(static_cast<double>(frames) / step);
    out.reserve(outFrames * static_cast<size_t>(outChannels));
    for (size_t f = 0; f < outFrames; ++f)
    {
        const size_t src = std::min(frames - 1, static_cast<size_t>(static_cast<double>(f) * step));
        const int16_t* p = in + src * static_cast<size_t>(inChannels);
        const int left = p[0];
        const int right = inChannels > 1 ? p[1] : p[0];
        if (outChannels == 1)
            out.push_back(static_cast<int16_t>((left + right) / 2));
        else
        {
            out.push_back(static_cast<int16_t>(left));
            out.push_back(static_cast<int16_t>(right));
        }
    }
}

// Music runs for minutes; anything past this many decoded samples is not music.
constexpr size_t kMaxStreamSamples = size_t{1} << 27;

} // namespace

AudioDriver::AudioDriver() : m_state(std::make_unique<State>()) {}

AudioDriver::~AudioDriver()
{
    Close();
}

namespace
{

void Callback(void* user, Uint8* stream, int len)
{
    auto* driver = static_cast<AudioDriver*>(user);
    const int frames = len / static_cast<int>(sizeof(int16_t)) / driver->Channels();
    driver->Mix(reinterpret_cast<int16_t*>(stream), frames);
}

} // namespace

bool AudioDriver::Open(int rate, int /*bits*/, int channels)
{
    Close();
    State& s = *m_state;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    s.audioInit = true;
    // A machine without a sound device still runs the client, silently.
    const char* chosen = std::getenv("SDL_AUDIODRIVER");
    if ((!chosen || !*chosen) && SDL_GetNumAudioDevices(0) <= 0 && SDL_GetCurrentAudioDriver() &&
        std::strcmp(SDL_GetCurrentAudioDriver(), "dummy") != 0)
    {
        SDL_AudioQuit();
        if (SDL_AudioInit("dummy") == 0)
            std::fprintf(stderr, "velkaris: no sound device, sound is silent\n");
    }
    SDL_AudioSpec want{}, have{};
    want.freq = rate;
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(channels == 1 ? 1 : 2);
    want.samples = 1024;
    want.callback = Callback;
    want.userdata = this;
    s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (s.device == 0)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.audioInit = false;
        return false;
    }
    s.rate = have.freq;
    s.channels = have.channels;
    SDL_PauseAudioDevice(s.device, 0);
    return true;
}

void AudioDriver::Close()
{
    State& s = *m_state;
    if (s.device)
        SDL_CloseAudioDevice(s.device);
    s.device = 0;
    if (s.audioInit)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.audioInit = false;
    std::lock_guard<std::mutex> guard(s.lock);
    for (Voice& v : s.voices)
        v = Voice{};
    for (Feed& f : s.feeds)
        f.samples.clear();
    s.hasStream = false;
    s.stream.clear();
}

int AudioDriver::Channels() const
{
    return m_state->channels;
}

bool AudioDriver::DecodeWave(const void* data, size_t size, PcmSound& out) const
{
    if (!data || size < 12 || size > 0x7FFFFFFF)
        return false;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw)
        return false;
    SDL_AudioSpec spec{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buf, &len))
        return false;
    SDL_AudioCVT cvt;
    bool ok = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                                static_cast<Uint8>(m_state->channels), m_state->rate) >= 0;
    if (ok)
    {
        cvt.len = static_cast<int>(len);
        std::vector<Uint8> work(static_cast<size_t>(len) * static_cast<size_t>(cvt.len_mult));
        std::memcpy(work.data(), buf, len);
        cvt.buf = work.data();
        ok = SDL_ConvertAudio(&cvt) == 0;
        if (ok)
        {
            out.samples.resize(static_cast<size_t>(cvt.len_cvt) / 2);
            std::memcpy(out.samples.data(), work.data(), out.samples.size() * 2);
            out.channels = m_state->channels;
            out.rate = m_state->rate;
        }
    }
    SDL_FreeWAV(buf);
    return ok;
}

int AudioDriver::AllocateSample(bool positional)
{
    std::lock_guard<std::mutex> guard(m_state->lock);
    for (int i = 0; i < kMaxSamples; ++i)
    {
        Voice& v = m_state->voices[i];
        if (!v.allocated)
        {
            v = Voice{};
            v.allocated = true;
            v.positional = positional;
            return i;
        }
    }
    return -1;
}

void AudioDriver::ReleaseSample(int handle)
{
    if (handle < 0 || handle >= kMaxSamples)
        return;
    std::lock_guard<std::mutex> guard(m_state->lock);
    m_state->voices[handle] = Voice{};
}

int AudioDriver::GetSampleStatus(int handle) const
{
    if (handle < 0 || handle >= kMaxSamples)
        return SAMPLE_FREE;
    std::lock_guard<std::mutex> guard(m_state->lock);
    const Voice& v = m_state->voices[handle];
    if (!v.allocated)
        return SAMPLE_FREE;
    return v.playing ? SAMPLE_PLAYING : SAMPLE_DONE;
}

bool AudioDriver::StartSample(int handle, std::shared_ptr<const PcmSound> sound, int volume)
{
    if (handle < 0 || handle >= kMaxSamples || !sound)
        return false;
    volume = std::clamp(volume, 0, 127);
    std::lock_guard<std::mutex> guard(m_state->lock);
    Voice& v = m_state->voices[handle];
    if (!v.allocated)
        return false;
    v.sound = std::move(sound);
    v.frame = 0;
    v.leftGain = v.rightGain = volume;
    v.playing = true;
    return true;
}

bool AudioDriver::StartPositionalSample(int handle, std::shared_ptr<const PcmSound> sound, int volume, float x,
                                        float y, float z, float maxDistance, float minDistance)
{
    const float distance = std::sqrt(x * x + y * y + z * z);
    float gain = 1.0f;
    if (distance >= maxDistance)
        gain = 0.0f;
    else if (distance > minDistance && distance > 0.0f)
        gain = minDistance / distance;
    // Pan from the listener's right-hand direction.
    State& s = *m_state;
    const float rightX = -s.frontZ, rightZ = s.frontX;
    const float side = distance > 0.0f ? (x * rightX + z * rightZ) / distance : 0.0f;
    const float pan = std::clamp(side, -1.0f, 1.0f);
    const int base = static_cast<int>(static_cast<float>(std::clamp(volume, 0, 127)) * gain);
    if (!StartSample(handle, std::move(sound), base))
        return false;
    std::lock_guard<std::mutex> guard(s.lock);
    Voice& v = s.voices[handle];
    v.leftGain = static_cast<int>(static_cast<float>(base) * std::min(1.0f, 1.0f - pan));
    v.rightGain = static_cast<int>(static_cast<float>(base) * std::min(1.0f, 1.0f + pan));
    return true;
}

void AudioDriver::StopSample(int handle)
{
    if (handle < 0 || handle >= kMaxSamples)
        return;
    std::lock_guard<std::mutex> guard(m_state->lock);
    m_state->voices[handle].playing = false;
}

void AudioDriver::SetListenerFront(float x, float /*y*/, float z)
{
    const float len = std::sqrt(x * x + z * z);
    if (len <= 0.0f)
        return;
    std::lock_guard<std::mutex> guard(m_state->lock);
    m_state->frontX = x / len;
    m_state->frontZ = z / len;
}

bool AudioDriver::OpenStream(const std::string& hostPath)
{
    CloseStream();
    std::ifstream in(hostPath, std::ios::binary);
    if (!in)
        return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> converted;
    if (EndsWithNoCase(hostPath, ".mp3"))
    {
        std::vector<int16_t> pcm;
        int channels = 0, rate = 0;
        if (!Mp3Codec::Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), kMaxStreamSamples, pcm,
                              channels, rate))
            return false;
        Convert(pcm.data(), pcm.size() / static_cast<size_t>(channels), channels, rate, m_state->channels,
                m_state->rate, converted);
    }
    else
    {
        PcmSound sound;
        if (!DecodeWave(bytes.data(), bytes.size(), sound))
            return false;
        converted = std::move(sound.samples);
    }
    std::lock_guard<std::mutex> guard(m_state->lock);
    State& s = *m_state;
    s.stream = std::move(converted);
    s.hasStream = true;
    s.streamFrame = 0;
    s.loopCount = 1;
    s.loopsDone = 0;
    s.streamPlaying = false;
    s.streamPaused = false;
    s.streamDone = false;
    return true;
}

void AudioDriver::CloseStream()
{
    std::lock_guard<std::mutex> guard(m_state->lock);
    State& s = *m_state;
    s.hasStream = false;
    s.stream.clear();
    s.streamPlaying = false;
    s.streamDone = false;
}

void AudioDriver::SetStreamVolume(int volume)
{
    std::lock_guard<std::mutex> guard(m_state->lock);
    m_state->streamVolume = std::clamp(volume, 0, 127);
}

void AudioDriver::SetStreamLoopCount(int count)
{
    std::lock_guard<std::mutex> guard(m_state->lock);
    m_state->loopCount = std::max(0, count);
}

void AudioDriver::StartStream()
{
    std::lock_guard<std::mutex> guard(m_state->lock);
    State& s = *m_state;
    if (!s.hasStream)
        return;
    s.streamFrame = 0;
    s.loopsDone = 0;
    s.streamPlaying = true;
    s.streamPaused = false;
    s.streamDone = false;
}

void AudioDriver::PauseStream(bool pause)
{
    std::lock_guard<std::mutex> guard(m_state->lock);
    m_state->streamPaused = pause;
}

bool AudioDriver::IsStreamDone() const
{
    std::lock_guard<std::mutex> guard(m_state->lock);
    return m_state->hasStream && m_state->streamDone;
}

int AudioDriver::OpenFeed()
{
    std::lock_guard<std::mutex> guard(m_state->lock);
    for (int i = 0; i < kMaxFeeds; ++i)
        if (!m_state->feeds[i].open)
        {
            m_state->feeds[i] = Feed{};
            m_state->feeds[i].open = true;
            return i;
        }
    return -1;
}

void AudioDriver::CloseFeed(int handle)
{
    if (handle < 0 || handle >= kMaxFeeds)
        return;
    std::lock_guard<std::mutex> guard(m_state->lock);
    m_state->feeds[handle] = Feed{};
}

bool AudioDriver::QueueFeed(int handle, const int16_t* samples, size_t frames, int channels, int rate)
{
    if (handle < 0 || handle >= kMaxFeeds || !samples || channels <= 0 || rate <= 0)
        return false;
    // Only the newest kFeedSeconds of the piece can stay in the feed: the older part is
    // not converted at all, so that a piece of hours (or one at a rate of a few hertz,
    // which the conversion multiplies) costs no more than those seconds.
    const size_t kept = static_cast<size_t>(kFeedSeconds) * static_cast<size_t>(rate);
    if (frames > kept)
    {
        samples += (frames - kept) * static_cast<size_t>(channels);
        frames = kept;
    }
    std::vector<int16_t> converted;
    Convert(samples, frames, channels, rate, m_state->channels, m_state->rate, converted);
    std::lock_guard<std::mutex> guard(m_state->lock);
    State& s = *m_state;
    Feed& f = s.feeds[handle];
    if (!f.open)
        return false;
    f.samples.insert(f.samples.end(), converted.begin(), converted.end());
    const size_t most = static_cast<size_t>(kFeedSeconds) * static_cast<size_t>(s.rate) * static_cast<size_t>(s.channels);
    if (f.samples.size() > most)
        f.samples.erase(f.samples.begin(), f.samples.begin() + static_cast<std::ptrdiff_t>(f.samples.size() - most));
    return true;
}

void AudioDriver::SetFeedVolume(int handle, int volume)
{
    if (handle < 0 || handle >= kMaxFeeds)
        return;
    std::lock_guard<std::mutex> guard(m_state->lock);
    m_state->feeds[handle].volume = std::clamp(volume, 0, 127);
}

void AudioDriver::PauseFeed(int handle, bool pause)
{
    if (handle < 0 || handle >= kMaxFeeds)
        return;
    std::lock_guard<std::mutex> guard(m_state->lock);
    m_state->feeds[handle].paused = pause;
}

void AudioDriver::Mix(int16_t* out, int frames)
{
    State& s = *m_state;
    const int ch = s.channels;
    std::vector<int32_t> acc(static_cast<size_t>(frames) * static_cast<size_t>(ch), 0);
    {
        std::lock_guard<std::mutex> guard(s.lock);
        for (Voice& v : s.voices)
        {
            if (!v.playing || !v.sound)
                continue;
            const std::vector<int16_t>& src = v.sound->samples;
            const size_t total = src.size() / static_cast<size_t>(ch);
            for (int f = 0; f < frames && v.frame < total; ++f, ++v.frame)
            {
                const int16_t* p = &src[v.frame * static_cast<size_t>(ch)];
                if (ch == 1)
                    acc[static_cast<size_t>(f)] += p[0] * (v.leftGain + v.rightGain) / 2 / 127;
                else
                {
                    acc[static_cast<size_t>(f) * 2] += p[0] * v.leftGain / 127;
                    acc[static_cast<size_t>(f) * 2 + 1] += p[1] * v.rightGain / 127;
                }
            }
            if (v.frame >= total)
                v.playing = false;
        }
        if (s.hasStream && s.streamPlaying && !s.streamPaused && !s.stream.empty())
        {
            const size_t total = s.stream.size() / static_cast<size_t>(ch);
            for (int f = 0; f < frames; ++f)
            {
                if (s.streamFrame >= total)
                {
                    ++s.loopsDone;
                    if (s.loopCount != 0 && s.loopsDone >= s.loopCount)
                    {
                        s.streamPlaying = false;
                        s.streamDone = true;
                        break;
                    }
                    s.streamFrame = 0;
                }
                for (int c = 0; c < ch; ++c)
                    acc[static_cast<size_t>(f * ch + c)] +=
                        s.stream[s.streamFrame * static_cast<size_t>(ch) + static_cast<size_t>(c)] * s.streamVolume / 127;
                ++s.streamFrame;
            }
        }
        for (Feed& feed : s.feeds)
        {
            if (!feed.open || feed.paused)
                continue;
            const size_t n = std::min(feed.samples.size(), acc.size());
            for (size_t i = 0; i < n; ++i)
                acc[i] += feed.samples[i] * feed.volume / 127;
            feed.samples.erase(feed.samples.begin(), feed.samples.begin() + static_cast<std::ptrdiff_t>(n));
        }
    }
    for (size_t i = 0; i < acc.size(); ++i)
        out[i] = static_cast<int16_t>(std::clamp(acc[i], -32768, 32767));
}

} // namespace platform
