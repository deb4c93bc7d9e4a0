#include "controls/gauges/UITwitterScrollBar.h"

#include "controls/common/ControlBitmaps.h"

#include <algorithm>

int UITwitterScrollBar::ThumbTop()
{
    return std::max(ThumbStart(), kSize);
}

void UITwitterScrollBar::OnDraw()
{
    if (!BeginDraw())
        return;
    DrawNamed(UIPath("sns\\scrollBar.bmp"), 1, ThumbTop(), 0);
}
