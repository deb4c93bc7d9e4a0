#include "controls/gauges/UIScrollBar2.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIGage.h"

void UIScrollBar2::OnDraw()
{
    if (!BeginDraw() || m_direction != VERTICAL)
        return;
    FillRect(0, 11, 10, m_height - 21, 0x00000000);
    DrawNamed(UIPath("basic_interface\\dialscr_up.bmp"), 0, 0, 0);
    DrawNamed(UIPath("basic_interface\\dialscr_down.bmp"), 0, m_height - m_arrowSize - 1, 0);
    FillRect(0, ThumbStart() + 1, 10, GetThumbSize() - 1, UIGage::Rgb(165, 170, 175));
}
