#include "windows/guild/UIClanWnd.h"

#include "ui/UIRectInfo.h"

void UIClanWnd::OnDraw()
{
    const int w = m_width, h = m_height;
    FillRect(0, 17, w, 24, SkinColorChip(10, 2));
    FillRect(1, 18, 64, 23, SkinColorChip(2, 2));
    DrawTitleBar(false, nullptr, 0);
    FillRect(0, 41, w, h - 41, SkinColorChip(14, 6));
    FillRect(1, 41, w - 2, h - 41, SkinColorChip(2, 2));
    DrawButtonBar(2, 0, 1);
}

void UIClanWnd::SaveInfo()
{
    if (!m_record)
        return;
    m_record->x = m_x;
    m_record->y = m_y;
    m_record->width = m_width;
    m_record->height = m_height;
}
