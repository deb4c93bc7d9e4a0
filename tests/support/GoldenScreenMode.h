#pragma once

#include "app/CMode.h"

#include <string>

// A login-mode stand-in for the golden screen tests. Place puts the test's windows up
// once, then the windows run their frames and the ready file is written after twenty.
// A mode of several scenes shows them one after another in the same client: after a
// scene's ready file it waits for the test's go-on file (GoOnFile), takes every window
// down and places the next scene.
class GoldenScreenMode : public CMode
{
public:
    explicit GoldenScreenMode(std::string readyFile, int scenes = 1)
        : m_readyFile(std::move(readyFile)), m_scenes(scenes)
    {
    }

    void OnInit(const char* /*world*/) override { Place(); }
    int OnRun() override;
    void OnUpdate() override;

    // The files of a scene: the mode's ready file and the test's answer that the scene's
    // screen is read (scene 0's ready file is the mode's own name).
    static std::string ReadyFile(const std::string& readyFile, int scene);
    static std::string GoOnFile(const std::string& readyFile, int scene);

protected:
    virtual void Place() {}
    // Scenes after the first, on the frame after the windows went down.
    virtual void PlaceScene(int /*scene*/) {}

private:
    std::string m_readyFile;
    int m_scenes;
    int m_scene = 0;
    int m_frames = 0;
};
