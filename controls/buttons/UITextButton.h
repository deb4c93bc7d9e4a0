#pragma once

#include "controls/buttons/UIButton.h"

#include <cstdint>
#include <string>
#include <vector>

// A caption drawn as text, link-like: a normal and a hover colour, optionally bold with an
// outline, optionally underlined. Every link inside a text is one. A left click reports
// window message 98, a right click message 99, both with the window id and the line
// value.
class UITextButton : public UIButton
{
public:
    static constexpr int kClickLinkMsg = 98;
    static constexpr int kRightClickLinkMsg = 99;

    void OnDraw() override;
    void OnMouseMove(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    void OnWheel(int delta) override;

    // Caption and shown text, the three colours, the font and the flags; the size becomes
    // (bytes x font height / 2 + 4 x outlined + 12) by (font height + 2).
    void SetText(const char* text, uint32_t colour, int fontFace, int fontHeight, bool outlined,
                 bool underlined);
    // Fits the button to its caption, or cuts the shown text with "..." to maxWidth (the
    // button is then maxWidth by height).
    void LimitWidth(int maxWidth, int height);
    void FitToText();
    // Centres the button in a box of that size whose corner is its current place.
    void CenterIn(int width, int height);

    uint32_t m_curColor = 0;
    uint32_t m_normalColor = 0;
    uint32_t m_hoverColor = 0;
    uint32_t m_outlineColor = 0xFFFFFF;
    bool m_outlined = false;
    bool m_underlined = false;
    int32_t m_fontHeight = 12;
    int32_t m_fontFace = 0;
    // The line a link stands on; sent as the second argument of its messages.
    int32_t m_lineNumber = 0;
    std::string m_displayText;
    std::vector<std::string> m_params;

private:
    int CaptionWidth();
    void SendLinkMsg(int msg);
};
