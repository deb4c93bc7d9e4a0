#include "controls/gauges/UIRodexScrollBar.h"

#include "controls/common/ControlBitmaps.h"

#include <algorithm>

void UIRodexScrollBar::OnDraw()
{
    if (!BeginDraw() || m_direction != VERTICAL)
        return;
    FillRect(0, 0, kSize, m_height, 0xFFFFFF);
    DrawNamed(UIPath("basic_interface\\rodexsystem\\renewal\\scrollbar_arrow_upper.bmp"), 0, 0, 0);
    const int thumb = GetThumbSize();
    // A thumb longer than the track between the arrows shrinks to a line.
    const int length = m_height - 2 * kSize < thumb ? 1 : thumb;
    FillRect(0, std::max(GetThumbPos() + kSize, kSize), kSize, length, 0xE9E9E9);
    DrawNamed(UIPath("basic_interface\\rodexsystem\\renewal\\scrollbar_arrow_down.bmp"), 0, m_height - kSize,
              0);
}
