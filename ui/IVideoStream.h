#pragma once

#include <cstdint>

// One video opened by the video library: its own clock decides when the next frame is
// due, frames are decoded one at a time and the decoded frame is read as 32-bit pixels.
class IVideoStream
{
public:
    virtual ~IVideoStream() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual uint32_t FrameCount() const = 0;
    // The number of the frame decoded last, 1 for the first; 0 before any.
    virtual uint32_t FrameNum() const = 0;
    // Sets the frame number the next step moves on from (0 restarts at the first frame).
    virtual void SetFrameNum(uint32_t frame) = 0;
    // True while it is not yet time for the next frame.
    virtual bool Wait() = 0;
    virtual void DoFrame() = 0;
    // True while the decoded frame is late and should be dropped.
    virtual bool ShouldSkip() = 0;
    virtual void NextFrame() = 0;
    // The decoded frame, Width() x Height() A8R8G8B8 pixels row after row; null before
    // the first frame.
    virtual const uint32_t* FramePixels() const = 0;
    // volume 0..32768 on a sound track.
    virtual void SetVolume(int track, int volume) = 0;
    virtual void Pause(bool pause) = 0;
    virtual bool Paused() const = 0;
};
