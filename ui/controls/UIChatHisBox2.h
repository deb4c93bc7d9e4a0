#pragma once

#include "ui/controls/UIChatHisBox.h"

#include <cstdint>

// The opaque chat history, in a background colour of its own and without shadows.
class UIChatHisBox2 : public UIChatHisBox
{
public:
    bool IsClickThrough() override { return false; }
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnRBtnUp(int x, int y) override;
    // Always opaque.
    void Create(int x, int y, int width, int height, int transparent) override;

    int32_t m_backRed = 255, m_backGreen = 255, m_backBlue = 255;
};
