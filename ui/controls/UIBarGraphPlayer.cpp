#include "ui/controls/UIBarGraphPlayer.h"

#include "ui/controls/ControlBitmaps.h"
#include "ui/controls/GaugeBitmaps.h"

void UIBarGraphPlayer::OnDraw()
{
    int64_t current = 0, maximum = 0;
    if (!ReadValues(&current, &maximum))
        return;
    DrawBitmap(0, 0, GetUIBitmap(UIPath("basic_interface\\gze_bg1.bmp")), 0);
    GaugeBitmaps::DrawValueRun(*this, current, maximum, true);
}
