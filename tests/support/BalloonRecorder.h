#pragma once

#include "foundation/shell/CShellHooks.h"

#include <string>
#include <vector>

// Records the texts of the mode's balloons while it lives (each balloon 40 x 20) and puts
// the shell hooks back afterwards.
class BalloonRecorder
{
public:
    BalloonRecorder() : m_saved(g_shellHooks)
    {
        g_shellHooks.windows.showBalloon = [this](int, const std::string& text, uint32_t, uint8_t, int& w, int& h)
        {
            texts.push_back(text);
            w = 40;
            h = 20;
            return true;
        };
        g_shellHooks.windows.moveBalloon = [](int, int, int) { return 1; };
    }
    ~BalloonRecorder() { g_shellHooks = m_saved; }
    BalloonRecorder(const BalloonRecorder&) = delete;
    BalloonRecorder& operator=(const BalloonRecorder&) = delete;

    std::vector<std::string> texts;

private:
    CShellHooks m_saved;
};
