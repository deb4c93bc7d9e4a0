#pragma once

#include "controls/gauges/UIScrollWnd.h"

class UIStaticText_LF;

// The note's text area: a light grey scroll area that shows one text, scrolled by the
// wheel 12 pixels a notch; its bars never show, and clicks go on to the note so that the
// frame can be dragged by them.
class UINoteWnd_Scroll : public UIScrollWnd
{
public:
    static constexpr int kWheelStep = 12;

    UINoteWnd_Scroll(int width, int height) : UIScrollWnd(width, height) {}

    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnWheel(int delta) override;

    // Shows the text in place of the one shown before.
    void SetText(const std::string& text);

    UIStaticText_LF* m_text = nullptr;
};
