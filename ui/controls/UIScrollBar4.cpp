#include "ui/controls/UIScrollBar4.h"

#include "ui/controls/ControlBitmaps.h"

void UIScrollBar4::OnDraw()
{
    if (!BeginDraw() || m_direction != HORIZONTAL)
        return;
    DrawNamed(UIPath("basic_interface\\scrollbar.bmp"), 0, 0, 1);
    DrawNamed(UIPath("basic_interface\\scroll_bar.bmp"), GetThumbPos(), 0, 1);
}
