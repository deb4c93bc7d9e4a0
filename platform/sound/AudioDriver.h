#pragma once

#include "platform/system/TestAccess.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform
{

// Decoded sound: interleaved signed 16-bit samples in the driver's output format.
struct PcmSound
{
    std::vector<int16_t> samples;
    int channels = 0;
    int rate = 0;
};

// Sound output on SDL2 audio with a small mixer of our own: plain samples with a
// volume, positional samples (volume by distance and a left/right pan from the listener),
// and one music stream (".wav" or ".mp3", decoded when opened) with volume, loop count
// and pause. Volumes are 0..127. Handles are small integers; -1 means none. In tests the
// dummy audio driver of SDL plays into nothing at real speed.
class AudioDriver
{
public:
    enum SampleStatus
    {
        SAMPLE_FREE = 1,
        SAMPLE_DONE = 2,
        SAMPLE_PLAYING = 4,
    };

    AudioDriver();
    ~AudioDriver();
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;

    // rate in Hz, bits 8 or 16 (the mixer always works in 16 bits), channels 1 or 2.
    bool Open(int rate, int bits, int channels);
    void Close();
    int Channels() const;

    // Decodes a RIFF wave image into the output format; false for a broken image.
    bool DecodeWave(const void* data, size_t size, PcmSound& out) const;

    // Plain and positional samples share one pool.
    int AllocateSample(bool positional);
    void ReleaseSample(int handle);
    int GetSampleStatus(int handle) const;
    bool StartSample(int handle, std::shared_ptr<const PcmSound> sound, int volume);
    // Positional: the position relative to the listener (x right, z front), distances.
    bool StartPositionalSample(int handle, std::shared_ptr<const PcmSound> sound, int volume, float x, float y,
                               float z, float maxDistance, float minDistance);
    void StopSample(int handle);
    // The listener's front as the pan uses it (made unit length; x right, z front).
    void SetListenerFront(float x, float y, float z);

    // The one music stream. Open decodes the whole file; false when it cannot be read.
    bool OpenStream(const std::string& hostPath);
    void CloseStream();
    void SetStreamVolume(int volume);
    // 0 loops for ever.
    void SetStreamLoopCount(int count);
    void StartStream();
    void PauseStream(bool pause);
    bool IsStreamDone() const;

    // Feeds: sound that arrives in pieces while it plays (a video's sound track), each
    // piece queued behind the last. At most kFeedSeconds of sound wait in a feed; older
    // sound is dropped to make room. Volume 0..127, 127 when opened.
    static constexpr int kFeedSeconds = 2;
    int OpenFeed();
    void CloseFeed(int handle);
    // Interleaved 16-bit samples at any rate and channel count, converted to the output's.
    bool QueueFeed(int handle, const int16_t* samples, size_t frames, int channels, int rate);
    void SetFeedVolume(int handle, int volume);
    void PauseFeed(int handle, bool pause);

    // Mixes frames of output into out (interleaved, Channels() per frame). Called by the
    // audio callback; tests call it directly.
    void Mix(int16_t* out, int frames);

private:
    template <class> friend struct ::TestAccess;

    static constexpr int kMaxSamples = 256;
    static constexpr int kMaxFeeds = 16;

    struct Feed
    {
        bool open = false;
        bool paused = false;
        int volume = 127;
        std::deque<int16_t> samples; // output frames queued and not yet mixed
    };
    struct Voice
    {
        bool allocated = false;
        bool positional = false;
        bool playing = false;
        std::shared_ptr<const PcmSound> sound;
        size_t frame = 0;
        int leftGain = 0, rightGain = 0; // 0..127 each
    };
    struct State
    {
        mutable std::mutex lock;
        uint32_t device = 0; // SDL's audio device id; 0 while closed
        bool audioInit = false;
        int rate = 22050;
        int channels = 2;
        Voice voices[kMaxSamples];
        Feed feeds[kMaxFeeds];
        float frontX = 0.0f, frontZ = -1.0f;
        // Stream.
        bool hasStream = false;
        std::vector<int16_t> stream;
        size_t streamFrame = 0;
        int streamVolume = 127;
        int loopCount = 1;
        int loopsDone = 0;
        bool streamPlaying = false;
        bool streamPaused = false;
        bool streamDone = false;
    };

    std::unique_ptr<State> m_state;
};

} // namespace platform
