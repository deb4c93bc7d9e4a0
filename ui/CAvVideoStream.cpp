#include "ui/CAvVideoStream.h"

#include "platform/sound/AudioDriver.h"
#include "platform/thread/ThreadName.h"
#include "platform/time/Clock.h"
#include "platform/video/VideoSource.h"

#include <algorithm>

CAvVideoStream::CAvVideoStream(std::unique_ptr<platform::VideoSource> source, platform::AudioDriver* audio)
    : m_source(std::move(source)), m_audio(audio)
{
    m_width = m_source->Width();
    m_height = m_source->Height();
    m_frameCount = m_source->FrameCount();
    m_frameUs = std::max<uint64_t>(m_source->FrameMicroseconds(), 1);
    if (m_audio && m_source->HasAudio())
        m_feed = m_audio->OpenFeed();
    m_start = platform::Clock::Milliseconds();
    m_worker = std::thread([this] { DecodeAhead(); });
}

CAvVideoStream::~CAvVideoStream()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stop = true;
    }
    m_changed.notify_all();
    m_worker.join();
    if (m_audio && m_feed >= 0)
        m_audio->CloseFeed(m_feed);
}

void CAvVideoStream::DecodeAhead()
{
    platform::SetCurrentThreadName("video decode");
    Picture pending;
    m_source->SetAudioSink([&pending](const int16_t* samples, size_t frames, int channels, int rate) {
        if (pending.soundChannels != 0 && (pending.soundChannels != channels || pending.soundRate != rate))
            return;
        pending.soundChannels = channels;
        pending.soundRate = rate;
        pending.sound.insert(pending.sound.end(), samples, samples + frames * static_cast<size_t>(channels));
    });
    const size_t pixelCount = static_cast<size_t>(m_width) * static_cast<size_t>(m_height);
    uint32_t number = 1;
    bool atStart = true;
    for (;;)
    {
        {
            std::unique_lock<std::mutex> lock(m_lock);
            m_changed.wait(lock, [this] { return m_stop || m_ready.size() < kAhead; });
            if (m_stop)
                return;
            if (!m_spare.empty())
            {
                pending.pixels = std::move(m_spare.back());
                m_spare.pop_back();
            }
        }
        // Every pass gives exactly FrameCount() pictures, so that frame numbers and
        // pictures stay in step even when the count and the stream disagree.
        if (number == 1 && !atStart)
            m_source->Rewind();
        atStart = false;
        pending.number = number;
        pending.pixels.resize(pixelCount);
        if (!m_source->DecodeNext(pending.pixels.data()))
            pending.pixels.clear();
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_ready.push_back(std::move(pending));
        }
        m_changed.notify_all();
        pending = Picture{};
        number = number >= m_frameCount ? 1 : number + 1;
    }
}

size_t CAvVideoStream::ReadyPictures()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_ready.size();
}

uint64_t CAvVideoStream::ElapsedUs() const
{
    const uint32_t now = m_paused ? m_pausedAt : platform::Clock::Milliseconds();
    return static_cast<uint64_t>(static_cast<uint32_t>(now - m_start)) * 1000;
}

bool CAvVideoStream::Wait()
{
    if (m_paused)
        return true;
    const uint64_t elapsed = ElapsedUs();
    const uint64_t due = m_steps * m_frameUs;
    if (elapsed < due)
        return true;
    if (elapsed - due > uint64_t{kCatchUpMs} * 1000)
        m_start = platform::Clock::Milliseconds() - static_cast<uint32_t>(due / 1000);
    return false;
}

bool CAvVideoStream::ShouldSkip()
{
    // The last picture is never dropped: the player sees every end of the video.
    if (m_paused || m_frameNum >= m_frameCount)
        return false;
    return ElapsedUs() >= (m_steps + 1) * m_frameUs;
}

void CAvVideoStream::NextFrame()
{
    m_frameNum = m_frameNum >= m_frameCount ? 1 : m_frameNum + 1;
    ++m_steps;
}

void CAvVideoStream::DoFrame()
{
    const uint32_t wanted = std::clamp<uint32_t>(m_frameNum, 1, m_frameCount);
    for (;;)
    {
        Picture picture;
        {
            std::unique_lock<std::mutex> lock(m_lock);
            m_changed.wait(lock, [this] { return !m_ready.empty(); });
            picture = std::move(m_ready.front());
            m_ready.pop_front();
        }
        m_changed.notify_all();
        // Pictures before a jump to another frame number are passed over unheard.
        if (picture.number != wanted)
            continue;
        if (m_audio && m_feed >= 0 && !picture.sound.empty())
            m_audio->QueueFeed(m_feed, picture.sound.data(),
                               picture.sound.size() / static_cast<size_t>(picture.soundChannels),
                               picture.soundChannels, picture.soundRate);
        if (!picture.pixels.empty())
        {
            m_pixels.swap(picture.pixels);
            if (!picture.pixels.empty())
            {
                std::lock_guard<std::mutex> guard(m_lock);
                m_spare.push_back(std::move(picture.pixels));
            }
        }
        return;
    }
}

void CAvVideoStream::SetVolume(int /*track*/, int volume)
{
    m_volume = std::clamp(volume, 0, kFullVolume);
    if (m_audio && m_feed >= 0)
        m_audio->SetFeedVolume(m_feed, std::min(127, m_volume >> 8));
}

void CAvVideoStream::Pause(bool pause)
{
    if (pause == m_paused)
        return;
    const uint32_t now = platform::Clock::Milliseconds();
    if (pause)
        m_pausedAt = now;
    else
        m_start += now - m_pausedAt;
    m_paused = pause;
    if (m_audio && m_feed >= 0)
        m_audio->PauseFeed(m_feed, pause);
}
