#pragma once

#include "foundation/shell/CShellHooks.h"

#include <string>
#include <utility>
#include <vector>

// Records the texts and places of the mode's balloons while it lives (each balloon
// 40 x 20) and puts the shell hooks back afterwards.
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
        g_shellHooks.windows.moveBalloon = [this](int, int x, int y)
        {
            places.emplace_back(x, y);
            return 1;
        };
    }
    ~BalloonRecorder() { g_shellHooks = m_saved; }
    BalloonRecorder(const BalloonRecorder&) = delete;
    BalloonRecorder& operator=(const BalloonRecorder&) = delete;

    std::vector<std::string> texts;
    // Where each balloon was put, on the screen.
    std::vector<std::pair<int, int>> places;

private:
    CShellHooks m_saved;
};
