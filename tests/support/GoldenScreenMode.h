#pragma once

#include "app/CMode.h"
#include "platform/time/Clock.h"
#include "tests/support/ManualClock.h"

#include <memory>
#include <string>

// A login-mode stand-in for the golden screen tests. Place puts the test's windows up
// once, then the windows run their frames and the ready file is written after twenty.
// The mode's clock is a frame clock: it stands still within a frame and moves 16 ms from
// one frame to the next, so whatever the windows time (a caret, a fade, a count-down)
// stands where it stood in every run, however busy the machine. Once the ready file is
// written the mode draws no more frames: the screen keeps the ready frame until the test
// has read it. A mode of several scenes shows them one after another in the same client:
// after a scene's ready file it waits for the test's go-on file (GoOnFile), takes every
// window down and places the next scene.
class GoldenScreenMode : public CMode
{
public:
    explicit GoldenScreenMode(std::string readyFile, int scenes = 1)
        : m_readyFile(std::move(readyFile)), m_scenes(scenes)
    {
    }
    ~GoldenScreenMode() override;

    void OnInit(const char* /*world*/) override;
    int OnRun() override;
    void OnUpdate() override;

    // The files of a scene: the mode's ready file and the test's answer that the scene's
    // screen is read (scene 0's ready file is the mode's own name).
    static std::string ReadyFile(const std::string& readyFile, int scene);
    static std::string GoOnFile(const std::string& readyFile, int scene);

    // The frames a scene runs before its ready file, and the clock's step per frame.
    static constexpr int kFramesToReady = 20;
    static constexpr uint32_t kFrameMs = 16;

protected:
    virtual void Place() {}
    // Scenes after the first, on the frame after the windows went down.
    virtual void PlaceScene(int /*scene*/) {}
    // The frame clock, for a scene that runs a window's time on by hand.
    testsupport::ManualClock& FrameClock() { return *m_clock; }

private:
    std::string m_readyFile;
    int m_scenes;
    int m_scene = 0;
    int m_frames = 0;
    std::unique_ptr<testsupport::ManualClock> m_clock;
};
