#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <string>

class CBitmapRes;

// One picture in a window, with an optional tooltip; like a label it passes its mouse
// input on to its parent. State 0 shows the picture, 1 nothing.
class UIStaticBitmap : public UIWindow
{
public:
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

    // The size becomes the picture's; the owner builds the window at it.
    void SetBitmap(const char* name);
    void SetToolTip(const char* text);

    std::string m_bitmapName;
    std::string m_toolTip;
    int32_t m_toolTipX = 0;
    int32_t m_toolTipY = -20;
    int32_t m_passHover = 0;

    // A picture by name, through the skin path outside the first service.
    static const CBitmapRes* LoadBitmap(const std::string& name);
};
