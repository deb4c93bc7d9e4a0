#include "controls/gauges/UIBarGraphHomun.h"

#include "controls/gauges/GaugeBitmaps.h"

void UIBarGraphHomun::OnDraw()
{
    int64_t current = 0, maximum = 0;
    if (!ReadValues(&current, &maximum))
        return;
    ClearDC(kTransparentKey);
    GaugeBitmaps::DrawTiledBackground(*this, m_width);
    GaugeBitmaps::DrawValueRun(*this, current, maximum, false);
}
