#pragma once

#include "ui/IVideoStream.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform
{
class AudioDriver;
class VideoSource;
} // namespace platform

// A video decoded by the platform's video source. A thread of the stream's own decodes a
// few pictures ahead of the one shown, so that a picture that takes long to decode does
// not hold up the frame being drawn: a picture that is not decoded when it falls due is
// late (the picture shown before stays), only pictures already decoded are dropped to
// catch up, and the drawing thread waits for the decoder at most kDecodeWaitMs. Pictures
// fall due on the program's clock (platform::Clock) at the video's own pace from the
// moment it was opened; the sound that was read with a picture goes to the mixer when
// that picture is decoded for showing. Frame numbers run 1..FrameCount(); after the last
// comes the first again.
class CAvVideoStream final : public IVideoStream
{
public:
    // Pictures decoded ahead of the one shown.
    static constexpr size_t kAhead = 3;
    // A video this far behind its clock (the program stood still) goes on from now
    // instead of decoding and dropping every picture it missed.
    static constexpr uint32_t kCatchUpMs = 1000;
    // Full volume as the player gives it (0..32768).
    static constexpr int kFullVolume = 32768;
    // The most the drawing thread waits for the decoder (a picture asked for without a
    // Wait, the decoding thread's end at a close): a share of a frame.
    static constexpr uint32_t kDecodeWaitMs = 4;

    // The source is open; audio may be null for a silent video.
    CAvVideoStream(std::unique_ptr<platform::VideoSource> source, platform::AudioDriver* audio);
    ~CAvVideoStream() override;
    CAvVideoStream(const CAvVideoStream&) = delete;
    CAvVideoStream& operator=(const CAvVideoStream&) = delete;

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    uint32_t FrameCount() const override { return m_frameCount; }
    uint32_t FrameNum() const override { return m_frameNum; }
    void SetFrameNum(uint32_t frame) override { m_frameNum = frame; }
    bool Wait() override;
    void DoFrame() override;
    bool ShouldSkip() override;
    void NextFrame() override;
    const uint32_t* FramePixels() const override { return m_pixels.empty() ? nullptr : m_pixels.data(); }
    void SetVolume(int track, int volume) override;
    void Pause(bool pause) override;
    bool Paused() const override { return m_paused; }

    int GetVolume() const { return m_volume; }
    // Pictures decoded and waiting to be shown.
    size_t ReadyPictures();
    // The mixer's feed the sound goes to; -1 for a silent video.
    int GetFeed() const { return m_feed; }

private:
    struct Picture
    {
        uint32_t number = 0;
        // Empty when the source gave out before the video's last picture: the picture
        // shown before stays.
        std::vector<uint32_t> pixels;
        std::vector<int16_t> sound;
        int soundChannels = 0;
        int soundRate = 0;
    };

    // What the decoding thread works with. It keeps its own hold on it, so that a stream
    // closed while a picture is still in the decoder need not wait for that picture: the
    // thread finishes it alone and lets everything go.
    struct Shared
    {
        std::unique_ptr<platform::VideoSource> source;
        std::mutex lock;
        std::condition_variable changed;
        std::deque<Picture> ready;
        std::vector<std::vector<uint32_t>> spare;
        bool stop = false;
        bool ended = false;
    };

    static void DecodeAhead(const std::shared_ptr<Shared>& shared, size_t pixelCount, uint32_t frameCount);
    // Microseconds of video time since the start, on the program's clock.
    uint64_t ElapsedUs() const;

    std::shared_ptr<Shared> m_shared;
    platform::AudioDriver* m_audio = nullptr;
    int m_feed = -1;
    int m_width = 0;
    int m_height = 0;
    uint32_t m_frameCount = 0;
    uint64_t m_frameUs = 0;

    // The drawing thread's side.
    uint32_t m_frameNum = 1;
    // Steps taken since the start: the next picture is due at m_steps x m_frameUs.
    uint64_t m_steps = 0;
    uint32_t m_start = 0;
    bool m_paused = false;
    uint32_t m_pausedAt = 0;
    int m_volume = kFullVolume;
    std::vector<uint32_t> m_pixels;

    std::thread m_worker;
};
