#include "controls/gauges/UIScrollBar3.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIGage.h"

#include <algorithm>

void UIScrollBar3::OnDraw()
{
    if (!BeginDraw())
        return;
    if (m_direction == VERTICAL)
    {
        FillRect(0, 10, 9, m_height - 20, UIGage::Rgb(241, 241, 241));
        DrawNamed(UIPath("basic_interface\\dialscr_up1.bmp"), 0, 0, 0);
        DrawNamed(UIPath("basic_interface\\dialscr_down1.bmp"), 0, m_height - m_arrowSize, 0);
        const int y0 = std::max(ThumbStart(), 9);
        const int thumb = GetThumbSize();
        const int length = thumb > m_height - 20 ? 1 : thumb;
        FillRect(0, y0 + 1, 9, length - 1, UIGage::Rgb(233, 233, 233));
    }
    // The minimum thumb holds only until the first draw with something to scroll.
    m_minThumb = 0;
}
