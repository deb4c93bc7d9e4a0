#include "controls/gauges/SkinColourBar.h"

#include "app/CSkinMgr.h"
#include "controls/common/ControlMode.h"
#include "controls/gauges/UIGage.h"
#include "ui/UIWindow.h"

#include <cmath>
#include <cstdio>

namespace SkinColourBar
{

namespace
{

uint32_t SkinColourBarChip(int x, int y)
{
    int r = 0, g = 0, b = 0;
    g_skinMgr.GetColorChip(x, y, r, g, b);
    return UIGage::Rgb(r, g, b);
}

} // namespace

void Draw(UIWindow& bar, bool fill, int fillWidth, bool low)
{
    bar.ClearDC(SkinColourBarChip(26, 2));
    bar.FillRect(1, 1, bar.m_width - 2, bar.m_height - 2, SkinColourBarChip(30, 2));
    if (!fill)
        return;
    bar.FillRect(1, 1, fillWidth, bar.m_height - 2, low ? UIGage::Rgb(255, 0, 0) : SkinColourBarChip(2, 6));
}

void ShowShare(const UIWindow& bar, double ratio)
{
    char text[260];
    std::snprintf(text, sizeof(text), "%.1f %%", std::trunc(ratio * 1000.0) * 0.1);
    ShowModeBalloonAt(bar, 0, -16, text, 0xFFFFFFFF);
}

} // namespace SkinColourBar
