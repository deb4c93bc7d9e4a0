#pragma once

#include "controls/text/UITextViewer.h"

#include <cstdint>

// The achievement window's text viewer: one text colour, an optional outline and
// underline, and a click reported to the window (message 145 with the viewer's id).
class UIAchTV : public UITextViewer
{
public:
    static constexpr int kClickMsg = 145;

    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void ClearItems() override;

    uint8_t m_clickDisabled = 0;
    uint32_t m_achTextColor = 0;
    uint32_t m_achOutlineColor = 0;
    uint8_t m_underlined = 0;
};
