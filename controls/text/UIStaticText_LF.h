#pragma once

#include "ui/UIWindow.h"

#include <list>
#include <string>

// A text that wraps to the control's width at its line breaks and before the character
// that would pass it ("^b" ... "^/b" bold runs and colour codes take no room), and takes
// the height its lines need. Clicks and the wheel go on to the parent.
class UIStaticText_LF : public UIWindow
{
public:
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnWheel(int delta) override;

    // Stores and wraps the text; the control becomes n lines high (with the spacing
    // between them).
    void SetText(const std::string& text);

    std::string m_text;
    int m_lineSpacing = 0;
    int m_colour = 0;
    int m_fontType = 0;
    int m_fontHeight = 12;
    int m_drawOption = 0;
    uint8_t m_bold = 0;

private:
    std::list<std::string> m_lines;
};
