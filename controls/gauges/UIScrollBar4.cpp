#include "controls/gauges/UIScrollBar4.h"

#include "controls/common/ControlBitmaps.h"

void UIScrollBar4::OnDraw()
{
    if (!BeginDraw() || m_direction != HORIZONTAL)
        return;
    DrawNamed(UIPath("basic_interface\\scrollbar.bmp"), 0, 0, 1);
    DrawNamed(UIPath("basic_interface\\scroll_bar.bmp"), GetThumbPos(), 0, 1);
}
