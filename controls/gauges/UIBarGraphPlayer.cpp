#include "controls/gauges/UIBarGraphPlayer.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/GaugeBitmaps.h"

void UIBarGraphPlayer::OnDraw()
{
    int64_t current = 0, maximum = 0;
    if (!ReadValues(&current, &maximum))
        return;
    DrawBitmap(0, 0, GetUIBitmap(UIPath("basic_interface\\gze_bg1.bmp")), 0);
    GaugeBitmaps::DrawValueRun(*this, current, maximum, true);
}
