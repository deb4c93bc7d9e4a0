#pragma once

#include "app/CMode.h"

#include <string>

// A login-mode stand-in for the golden screen tests: Place puts the test's windows up
// once, then the windows run their frames and the ready file is written after twenty.
class GoldenScreenMode : public CMode
{
public:
    explicit GoldenScreenMode(std::string readyFile) : m_readyFile(std::move(readyFile)) {}

    void OnInit(const char* /*world*/) override { Place(); }
    int OnRun() override;
    void OnUpdate() override;

protected:
    virtual void Place() = 0;

private:
    std::string m_readyFile;
    int m_frames = 0;
};
