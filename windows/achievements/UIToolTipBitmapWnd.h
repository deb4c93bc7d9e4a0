#pragma once

#include "ui/UIWindow.h"

#include <string>

class CBitmapRes;

// A reward picture of the achievement detail page: a balloon text while the mouse rests
// on it and, for an item reward, the item's icon in it, whose right click opens the
// item's description.
class UIToolTipBitmapWnd : public UIWindow
{
public:
    static constexpr int kIconSize = 24;

    // A null text keeps the balloon text; the window takes the picture's size.
    void SetBitmap(const std::string& bitmapName, const char* text, int itemId);
    void OnDraw() override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;

    std::string m_toolTip;
    const CBitmapRes* m_bitmap = nullptr;
    int m_itemId = 0;
    int m_iconX = 0;
    int m_iconY = 0;
};
