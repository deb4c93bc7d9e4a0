#include "windows/achievements/UIAchScrollBar.h"

#include "windows/achievements/AchievementBook.h"

void UIAchScrollBar::CreateVertical(int x, int y, int length)
{
    CreateEx(x, y, length, VERTICAL, kThickness, kThickness);
}

void UIAchScrollBar::OnDraw()
{
    ClearDC(kTransparentKey);
    if (m_maxPos != 0)
    {
        const int h = m_height;
        for (int i = 0; i < h / kThickness; ++i)
            DrawBitmap(0, kThickness * i, AchievementBook::Picture("scroll_v_bg_mid.bmp"), 0);
        DrawBitmap(0, h - kThickness, AchievementBook::Picture("scroll_v_bg_down.bmp"), 0);
        DrawBitmap(0, 0, AchievementBook::Picture("scroll_v_arrow_up.bmp"), 1);
        DrawBitmap(0, h - kThickness, AchievementBook::Picture("scroll_v_arrow_down.bmp"), 1);
        const int p = GetThumbPos();
        DrawBitmap(0, p + kThickness, AchievementBook::Picture("scroll_v_thumb_up.bmp"), 1);
        const int end = p + kThickness + GetThumbSize() - 4;
        for (int y = p + 15; y < end; y += 4)
            DrawBitmap(0, y, AchievementBook::Picture("scroll_v_thumb_mid.bmp"), 1);
        DrawBitmap(0, end, AchievementBook::Picture("scroll_v_thumb_down.bmp"), 1);
    }
    if (m_parent)
        m_parent->Invalidate();
}
