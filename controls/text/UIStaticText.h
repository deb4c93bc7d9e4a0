#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <string>

// The label of almost every window: one line in its own colour and font, with an
// optional white shadow and grey outline. A text too wide for the label is cut with
// "..." and shown whole in a balloon while the mouse rests on it. The label takes no
// input of its own: every mouse event goes on to its parent.
class UIStaticText : public UIWindow
{
public:
    UIStaticText();

    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnMouseShape(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    void OnWheel(int delta) override;

    void SetText(const char* text, int outline);
    void SetFont(int fontType, int fontHeight, bool bold, bool italic);
    void SetTextColor(int red, int green, int blue);
    void SetNumber(int n);
    void SetTextFitWidth(const char* text);
    void SetTextFitWidthOutline(const char* text, int outline);
    void SetTextFitOrEllipsis(const char* text, int outline);
    void SetTextEllipsisIfWide(const char* text, int outline);
    // Cuts the text with "..." until it fits, stepping whole characters of the code page.
    void SetTextEllipsis(const char* text);
    // The same stepping UTF-16 units of the text.
    void SetTextEllipsisWide(const char* text);

    int32_t m_red = 0, m_green = 0, m_blue = 0;
    int32_t m_shadow = 0;
    int32_t m_outline = 0;
    uint32_t m_backColor = kTransparentKey;
    uint32_t m_outlineColor = 0x969696;
    int32_t m_fontHeight = 12;
    int32_t m_fontType = 0;
    uint8_t m_bold = 0;
    uint8_t m_italic = 0;
    int32_t m_truncated = 0;
    std::string m_shownText;
    std::string m_fullText;

protected:
    uint32_t TextColour() const;
    // Both texts, truncated cleared, a redraw.
    void Store(const char* text);
    int Width(const std::string& text, int fontType, bool bold, bool italic);
    // The passes of the labels drawn one pixel in (shadow, four-sided outline, text).
    void DrawInset(int dx);
};
