#include "controls/gauges/UIGage.h"

void UIGage::FillBar(int x, int y, int width, int height, uint32_t colour)
{
    if (width > 0 && height > 0)
        FillRect(x, y, width, height, colour);
}
