#include "controls/balloons/UIIMGBalloon.h"

#include "controls/common/ControlBitmaps.h"

void UIIMGBalloon::OnDraw()
{
    ClearDC(kTransparentKey);
    if (!m_pictureName.empty())
        DrawBitmap(0, 0, GetUIBitmap(m_pictureName), 0);
}
