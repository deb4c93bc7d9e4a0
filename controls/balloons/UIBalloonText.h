#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <string>
#include <vector>

// The base of the small top-level text windows floating over the game view. A balloon
// never takes the mouse (clicks fall through to what lies under it) and counts the
// frames it has been shown in the window's second state field.
class UIBalloonText : public UIWindow
{
public:
    bool CanHitTest() override { return false; }
    void OnProcess() override { ++m_counter; }

    int32_t m_fontHeight = 12;
    std::vector<std::string> m_lines;
    uint32_t m_textColor = 0xFFFFFF;
    uint32_t m_shadowColor = 0;
    // Lines may hold colour codes ("^" and six hex digits RRGGBB).
    bool m_colorCodes = false;
};
