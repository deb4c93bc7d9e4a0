#include "controls/gauges/UIRenewQuestScrollBar.h"

#include "controls/common/ControlBitmaps.h"

void UIRenewQuestScrollBar::OnDraw()
{
    ClearDC(kTransparentKey);
    if (m_maxPos <= 0)
        return;
    const std::string folder = UIPath("renew_questui\\");
    DrawBitmap(1, 0, GetUIBitmap(folder + "bt_scrollbar_arrow_upper.bmp"), 1);
    DrawBitmap(1, m_height - 4, GetUIBitmap(folder + "bt_scrollbar_arrow_down.bmp"), 1);
    const CBitmapRes* piece = GetUIBitmap(folder + "bt_scrollBar_up.bmp");
    const int top = GetThumbPos() + 3;
    const int end = top + GetThumbSize() - 4;
    DrawBitmap(0, top, piece, 1);
    for (int y = top + 4; y < end; y += 4)
        DrawBitmap(0, y, piece, 1);
    DrawBitmap(0, end, GetUIBitmap(folder + "bt_scrollBar_down.bmp"), 1);
}
