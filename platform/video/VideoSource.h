#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace platform
{

// One video read through libavformat and decoded through libavcodec (loaded on the
// first open, AvLibrary): opened from a path
// on the disk or from bytes in memory, its pictures decoded one after the other into
// 32-bit A8R8G8B8 pixels (libswscale) and its first sound track handed on as
// interleaved signed 16-bit samples (libswresample), whatever the container and codecs.
// Not shared between threads: one thread opens it and decodes with it, and only Interrupt
// may be called from another. The decoding and the rewind can be watched by a class
// derived from it.
class VideoSource
{
public:
    // Larger pictures are refused: a frame of this size already takes 64 MB of pixels.
    static constexpr int kMaxSide = 4096;
    // Frames per second outside 1..240 are taken as this.
    static constexpr int kFallbackFps = 25;
    // A sound track at a rate outside these (in Hz) is left out: the video plays silent.
    // Below the lowest rate any codec in use writes, a few samples would be stretched to
    // seconds of sound at the mixer's rate.
    static constexpr int kMinSampleRate = 4000;
    static constexpr int kMaxSampleRate = 384000;
    // The containers a video is read from (libavformat's demuxer names): each holds its
    // streams in the one file. Lists and playlists that name other files or addresses
    // (concatenation lists, HLS and DASH playlists, image sequences) are not read.
    static constexpr const char* kContainers = "bink,smk,avi,matroska,mov,nut,mpeg,mpegts,flv,ogg,asf,ivf";

    // Samples decoded from the sound track: frames x channels values at rate Hz.
    using AudioSink = std::function<void(const int16_t* samples, size_t frames, int channels, int rate)>;

    VideoSource();
    virtual ~VideoSource();
    VideoSource(const VideoSource&) = delete;
    VideoSource& operator=(const VideoSource&) = delete;

    // Opens the video; false with Error() naming why. Only plain files in one of
    // kContainers are read: no network or other protocol is opened, and no other file.
    bool Open(const std::string& path);
    // The bytes stay owned by the caller for as long as the source lives.
    bool OpenMemory(const uint8_t* bytes, size_t size);
    const std::string& Error() const { return m_error; }

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The time one frame is shown, in microseconds.
    uint64_t FrameMicroseconds() const { return m_frameUs; }
    // The number of pictures the video stream holds (counted when opened).
    uint32_t FrameCount() const { return m_frameCount; }
    bool HasAudio() const;

    // Where the sound track's samples go as the packets around the pictures are read.
    void SetAudioSink(AudioSink sink) { m_sink = std::move(sink); }
    // Decodes the next picture into out (Width() x Height() pixels, rows in order), scaled
    // to that size when a picture of the stream has another. False at the end of the
    // video, or when nothing more can be decoded.
    virtual bool DecodeNext(uint32_t* out);
    // Back to the first picture; false when the video cannot be read again.
    virtual bool Rewind();
    // From any thread: the decoding ends at its next step (DecodeNext and Rewind answer
    // false from then on), and once this returns the source reads nothing more of the
    // bytes it was opened on, so that they may go while a picture is still in the decoder.
    void Interrupt();

private:
    struct State;
    // Loads the video libraries and starts a fresh state; false with Error() set.
    bool Start();
    bool OpenStreams();
    bool OpenDemuxer();
    // What the player is told when libavformat refused to open the video with that code.
    std::string OpenFailure(int result) const;
    bool Fail(const std::string& text);

    std::unique_ptr<State> m_state;
    // Set by Interrupt; the lock is held while the bytes in memory are read.
    std::atomic<bool> m_interrupted{false};
    std::mutex m_readLock;
    std::string m_error;
    AudioSink m_sink;
    int m_width = 0;
    int m_height = 0;
    uint64_t m_frameUs = 0;
    uint32_t m_frameCount = 0;
};

} // namespace platform
