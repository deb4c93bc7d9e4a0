#include "controls/gauges/UIScrollBar_Navi.h"

#include "controls/common/ControlBitmaps.h"
#include "resource/CBitmapRes.h"

void UIScrollBar_Navi::OnDraw()
{
    if (!BeginDraw() || m_direction != VERTICAL)
        return;
    const std::string folder = UIPath("navigation_interface3\\");
    if (m_arrowSize > 0)
    {
        const int span = m_height - 2 * m_arrowSize;
        const int n = span / m_arrowSize + (span % m_arrowSize > 0 ? 1 : 0);
        for (int i = 1; i <= n; ++i)
            DrawNamed(folder + "Navi_scroll_mid.bmp", 0, m_arrowSize * i, 0);
    }
    DrawNamed(folder + "Navi_scroll_up.bmp", 0, 0, 0);
    DrawNamed(folder + "Navi_scroll_down.bmp", 0, m_height - m_arrowSize, 0);
    // The thumb's pieces go by their plain names, past the skin folder.
    const int start = ThumbStart();
    const int length = GetThumbSize();
    const CBitmapRes* up = DrawNamed(folder + "Navi_bar_up.bmp", 0, start, 1, false);
    const int upHeight = up ? up->GetHeight() : 0;
    const std::string downName = folder + "Navi_bar_down.bmp";
    const CBitmapRes* down = LoadPiece(downName, false);
    // A piece without height would never reach the end of the run.
    if (down && down->GetHeight() > 0)
        for (int y = start + upHeight; y < start + length + upHeight; y += down->GetHeight())
            DrawPiece(downName, down, 0, y, 1);
    DrawNamed(folder + "Navi_bar_mid.bmp", 0, start + length + upHeight, 1, false);
    m_minThumb = 0;
    if (m_parent)
        m_parent->Invalidate();
}
