#pragma once

#include "controls/text/StateCaption.h"
#include "ui/UIWindow.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A radio button drawn from four state bitmaps (normal, mouse over, selected, disabled)
// with a caption styled per state. A press reports window message 6 with the window id
// and the value; the owner selects it with message 13.
class UIBmpRadioBtn : public UIWindow
{
public:
    static constexpr int kDefaultId = 210;
    static constexpr int kCentred = -1000;

    UIBmpRadioBtn();

    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;

    // False when the bitmap does not load; the control grows to at least its size.
    bool SetBitmap(const char* name, int state);
    // Replaces the style of the state or appends it; -1000 centres the caption.
    void AddCaptionStyle(int state, int fontHeight, uint32_t colour, bool bold, bool shadow, int x, int y);

    std::array<std::string, 4> m_stateBitmaps;
    uint8_t m_hover = 0;
    std::string m_tooltip;
    uint8_t m_disabled = 0;
    int32_t m_value = 0;
    std::vector<CaptionStyle> m_captionStyles;
    std::string m_caption;

private:
    int Look() const;
};
