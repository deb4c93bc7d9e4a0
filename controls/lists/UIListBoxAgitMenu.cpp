#include "controls/lists/UIListBoxAgitMenu.h"

#include "controls/common/ControlBitmaps.h"
#include "resource/CBitmapRes.h"
#include "ui/UIFrameWnd.h"

#include <algorithm>

void UIListBoxAgitMenu::OnDraw()
{
    const auto chip = &UIFrameWnd::SkinColorChip;
    ClearDC(chip(6, 6));
    FillRect(1, 1, m_width - 2, m_height - 2, chip(2, 2));
    const CBitmapRes* lu = GetUIBitmap(UIPath("basic_interface\\sysboxs_lu.bmp"));
    const CBitmapRes* ld = GetUIBitmap(UIPath("basic_interface\\sysboxs_ld.bmp"));
    const CBitmapRes* ru = GetUIBitmap(UIPath("basic_interface\\sysboxs_ru.bmp"));
    const CBitmapRes* rd = GetUIBitmap(UIPath("basic_interface\\sysboxs_rd.bmp"));
    const auto width = [](const CBitmapRes* b) { return b ? b->GetWidth() : 0; };
    const auto height = [](const CBitmapRes* b) { return b ? b->GetHeight() : 0; };
    DrawBitmap(0, 0, lu, 0);
    DrawBitmap(0, m_height - height(ld), ld, 0);
    DrawBitmap(m_width - width(ru), 0, ru, 0);
    DrawBitmap(m_width - width(rd), m_height - height(rd), rd, 0);
    for (int i = 0; i < 2 && i < LineCount(); ++i)
    {
        if (i == m_selected)
            FillRect(3, kRowHeight * i + 1, m_width - 6, 14, chip(6, 2));
        TextOutA(3, kRowHeight * i + 1, m_lines[static_cast<size_t>(i)].c_str(), 0, 0, 12, 0, false, false);
    }
}

void UIListBoxAgitMenu::OnMouseHover(int x, int y)
{
    int row = -1;
    if (x >= 0 && x < m_width && y >= 0 && y < m_height)
        row = std::clamp(y / kRowHeight, 0, 1);
    if (row == m_selected)
        return;
    m_selected = row;
    Invalidate();
}

void UIListBoxAgitMenu::OnLBtnDown(int x, int y)
{
    UIListBox::OnLBtnDown(x, y);
    SendMsg(this, kActionMsg, m_selected, 0, 0, 0);
    if (m_parent)
        m_parent->SendMsg(this, kHideMenuMsg, 0, 0, 0, 0);
}

int64_t UIListBoxAgitMenu::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != kActionMsg)
        return UIListBox::SendMsg(sender, msg, a, b, c, d);
    if (m_onAction)
        m_onAction(static_cast<int>(a));
    return 0;
}
