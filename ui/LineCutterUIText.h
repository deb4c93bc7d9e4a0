#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <string>

namespace LineCutter
{

// One run of equally styled text of a laid-out tagged text. It draws its text and hands
// every mouse event on to its parent, moved into the parent's coordinates, so the window
// that shows the text sees every click, drag and wheel turn.
class UIText : public UIWindow
{
public:
    ~UIText() override = default;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseShape(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    void OnWheel(int delta) override;

    uint32_t m_colour = 0;
    int32_t m_fontHeight = 12;
    uint8_t m_bold = 0;
    uint8_t m_italic = 0;
    uint8_t m_outline = 0;
    uint32_t m_outlineColour = 0xFFFFFF;
    std::string m_text;
};

} // namespace LineCutter
