#include "ui/CAvVideoStream.h"

#include "platform/sound/AudioDriver.h"
#include "platform/thread/ThreadName.h"
#include "platform/time/Clock.h"
#include "platform/video/VideoSource.h"

#include <algorithm>
#include <chrono>

CAvVideoStream::CAvVideoStream(std::unique_ptr<platform::VideoSource> source, platform::AudioDriver* audio)
    : m_shared(std::make_shared<Shared>()), m_audio(audio)
{
    m_width = source->Width();
    m_height = source->Height();
    m_frameCount = source->FrameCount();
    m_frameUs = std::max<uint64_t>(source->FrameMicroseconds(), 1);
    if (m_audio && source->HasAudio())
        m_feed = m_audio->OpenFeed();
    m_shared->source = std::move(source);
    m_start = platform::Clock::Milliseconds();
    const size_t pixelCount = static_cast<size_t>(m_width) * static_cast<size_t>(m_height);
    m_worker = std::thread([shared = m_shared, pixelCount, frames = m_frameCount] {
        DecodeAhead(shared, pixelCount, frames);
    });
}

CAvVideoStream::~CAvVideoStream()
{
    {
        std::lock_guard<std::mutex> guard(m_shared->lock);
        m_shared->stop = true;
    }
    // From here the source reads nothing more of the bytes it plays from, which the
    // player lets go next.
    m_shared->source->Interrupt();
    m_shared->changed.notify_all();
    bool ended = false;
    {
        std::unique_lock<std::mutex> lock(m_shared->lock);
        ended = m_shared->changed.wait_for(lock, std::chrono::milliseconds(kDecodeWaitMs),
                                           [this] { return m_shared->ended; });
    }
    // A picture still in the decoder is the thread's to finish; it then lets the source go.
    if (ended)
        m_worker.join();
    else
        m_worker.detach();
    if (m_audio && m_feed >= 0)
        m_audio->CloseFeed(m_feed);
}

void CAvVideoStream::DecodeAhead(const std::shared_ptr<Shared>& shared, size_t pixelCount, uint32_t frameCount)
{
    platform::SetCurrentThreadName("video decode");
    Shared& s = *shared;
    Picture pending;
    s.source->SetAudioSink([&pending](const int16_t* samples, size_t frames, int channels, int rate) {
        if (pending.soundChannels != 0 && (pending.soundChannels != channels || pending.soundRate != rate))
            return;
        pending.soundChannels = channels;
        pending.soundRate = rate;
        pending.sound.insert(pending.sound.end(), samples, samples + frames * static_cast<size_t>(channels));
        // The mixer keeps only its newest seconds of a piece: a picture read with more sound
        // than that (a long stretch of sound between two pictures) keeps only those.
        const size_t most = static_cast<size_t>(platform::AudioDriver::kFeedSeconds) * static_cast<size_t>(rate) *
                            static_cast<size_t>(channels);
        if (pending.sound.size() > 2 * most)
            pending.sound.erase(pending.sound.begin(),
                                pending.sound.end() - static_cast<std::ptrdiff_t>(most));
    });
    uint32_t number = 1;
    bool atStart = true;
    for (;;)
    {
        {
            std::unique_lock<std::mutex> lock(s.lock);
            s.changed.wait(lock, [&s] { return s.stop || s.ready.size() < kAhead; });
            if (s.stop)
                break;
            if (!s.spare.empty())
            {
                pending.pixels = std::move(s.spare.back());
                s.spare.pop_back();
            }
        }
        // Every pass gives exactly FrameCount() pictures, so that frame numbers and
        // pictures stay in step even when the count and the stream disagree.
        if (number == 1 && !atStart)
            s.source->Rewind();
        atStart = false;
        pending.number = number;
        pending.pixels.resize(pixelCount);
        if (!s.source->DecodeNext(pending.pixels.data()))
            pending.pixels.clear();
        {
            std::lock_guard<std::mutex> guard(s.lock);
            s.ready.push_back(std::move(pending));
        }
        s.changed.notify_all();
        pending = Picture{};
        number = number >= frameCount ? 1 : number + 1;
    }
    s.source->SetAudioSink(nullptr);
    {
        std::lock_guard<std::mutex> guard(s.lock);
        s.ended = true;
    }
    s.changed.notify_all();
}

size_t CAvVideoStream::ReadyPictures()
{
    std::lock_guard<std::mutex> guard(m_shared->lock);
    return m_shared->ready.size();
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
    // A picture the decoder has not finished is late: the frame goes on without it (the
    // player may ask several times a frame, for several videos: none of them waits).
    return ReadyPictures() == 0;
}

bool CAvVideoStream::ShouldSkip()
{
    // The last picture is never dropped: the player sees every end of the video. Only a
    // picture already decoded is dropped: a decoder slower than the video's pace is not
    // waited for picture after picture.
    if (m_paused || m_frameNum >= m_frameCount)
        return false;
    return ElapsedUs() >= (m_steps + 1) * m_frameUs && ReadyPictures() > 0;
}

void CAvVideoStream::NextFrame()
{
    m_frameNum = m_frameNum >= m_frameCount ? 1 : m_frameNum + 1;
    ++m_steps;
}

void CAvVideoStream::DoFrame()
{
    const uint32_t wanted = std::clamp<uint32_t>(m_frameNum, 1, m_frameCount);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDecodeWaitMs);
    for (;;)
    {
        Picture picture;
        {
            std::unique_lock<std::mutex> lock(m_shared->lock);
            // The picture shown before stays when the decoder is not done in time.
            if (!m_shared->changed.wait_until(lock, deadline, [this] { return !m_shared->ready.empty(); }))
                return;
            picture = std::move(m_shared->ready.front());
            m_shared->ready.pop_front();
        }
        m_shared->changed.notify_all();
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
                std::lock_guard<std::mutex> guard(m_shared->lock);
                m_shared->spare.push_back(std::move(picture.pixels));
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
