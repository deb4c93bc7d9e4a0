#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <string>

class UIStaticText;

// What the chat-room and shop signs over actors share: the label that shows their text,
// cut with "..." when too long and shown whole on hover, the font style it is shown in,
// and the hand cursor over the sign.
class UITitleBoard : public UIWindow
{
public:
    // The label's place on the sign: (31, 8), the sign's width less 34 wide, 15 high.
    static constexpr int kLabelX = 31;
    static constexpr int kLabelY = 8;
    static constexpr int kLabelMargin = 34;
    static constexpr int kLabelHeight = 15;
    // The window message that fills a sign (contents, font style).
    static constexpr int kContentsMsg = 34;
    // A window message both signs ignore.
    static constexpr int kIgnoredMsg = 6;

    void OnCreate(int cx, int cy) override;
    void OnMouseShape(int x, int y) override;

    // The label (null before the sign is created).
    UIStaticText* Label() const { return m_label; }

    int16_t m_fontStyle = 0;

protected:
    // The label shows the text in the font of the style, cut to fit; the sign redraws.
    void ShowText(const std::string& text, int style);
    // The text up to its first carriage return.
    static std::string CutAtReturn(const std::string& text);
    // The text with its forbidden words masked.
    static std::string Masked(const std::string& text);

    UIStaticText* m_label = nullptr;
};
