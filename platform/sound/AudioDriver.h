#pragma once

#include <cstdint>
#include <memory>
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
    bool IsOpen() const;
    int Rate() const;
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
    int ActiveSampleCount() const;
    void SetListenerFront(float x, float y, float z);
    // The listener's front as the pan uses it (unit length, x right, z front).
    void GetListenerFront(float* x, float* z) const;

    // The one music stream. Open decodes the whole file; false when it cannot be read.
    bool OpenStream(const std::string& hostPath);
    void CloseStream();
    bool HasStream() const;
    void SetStreamVolume(int volume);
    int GetStreamVolume() const;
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
    // Output frames queued and not yet mixed.
    size_t FeedQueuedFrames(int handle) const;

    // Mixes frames of output into out (interleaved, Channels() per frame). Called by the
    // audio callback; tests call it directly.
    void Mix(int16_t* out, int frames);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace platform
