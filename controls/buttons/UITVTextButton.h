#pragma once

#include "controls/buttons/UIButton.h"

#include <cstdint>
#include <string>

// The text of one row of a tree view: it reports presses to its tree (message 107 with
// its node), double clicks (message 99 with its node) and drags. No window of the client builds a tree, so none makes one.
class UITVTextButton : public UIButton
{
public:
    static constexpr int kPressNodeMsg = 107;
    static constexpr int kDoubleClickNodeMsg = 99;

    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnLBtnUp(int x, int y) override;

    uint8_t m_mouseOver = 0;
    uint8_t m_framed = 0;
    int32_t m_fill = 0;
    uint32_t m_frameColor = 0;
    uint32_t m_fillColor = 0xFFFFFF;
    uint32_t m_textColor = 0;
    uint32_t m_outlineColor = 0xFFFFFF;
    uint32_t m_hoverTextColor = 0;
    int32_t m_outlined = 0;
    int32_t m_fontHeight = 12;
    int32_t m_fontFace = 0;
    std::string m_label;
    // The tree node the row stands for (not owned).
    void* m_node = nullptr;
};
