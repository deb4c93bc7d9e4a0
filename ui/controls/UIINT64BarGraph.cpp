#include "ui/controls/UIINT64BarGraph.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/CSkinMgr.h"
#include "ui/controls/UIGage.h"

#include <cmath>
#include <cstdio>

void UIINT64BarGraph::SetValue(uint32_t curLow, int32_t curHigh, uint32_t maxLow, int32_t maxHigh)
{
    m_curValue = static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(curHigh)) << 32 | curLow);
    m_maxValue = static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(maxHigh)) << 32 | maxLow);
}

void UIINT64BarGraph::OnDraw()
{
    if (!Drawable())
        return;
    int r = 0, g = 0, b = 0;
    g_skinMgr.GetColorChip(26, 2, r, g, b);
    ClearDC(UIGage::Rgb(r, g, b));
    g_skinMgr.GetColorChip(30, 2, r, g, b);
    FillRect(1, 1, m_width - 2, m_height - 2, UIGage::Rgb(r, g, b));
    if (m_maxValue == 0)
        return;
    const double ratio = static_cast<double>(m_curValue) / static_cast<double>(m_maxValue);
    if (ratio == 0.0)
        return;
    uint32_t colour = UIGage::Rgb(255, 0, 0);
    if (m_noLowColor != 0 || ratio * 100.0 >= 25.0)
    {
        g_skinMgr.GetColorChip(2, 6, r, g, b);
        colour = UIGage::Rgb(r, g, b);
    }
    FillRect(1, 1, static_cast<int>(static_cast<double>(m_width - 2) * ratio), m_height - 2, colour);
}

void UIINT64BarGraph::OnMouseHover(int /*x*/, int /*y*/)
{
    if (!Drawable() || m_maxValue == 0)
        return;
    const double ratio = static_cast<double>(m_curValue) / static_cast<double>(m_maxValue);
    const double shown = std::trunc(ratio * 1000.0) * 0.1;
    char text[260];
    std::snprintf(text, sizeof(text), "%.1f %%", shown);
    int x = 0, y = 0;
    GetAbsolutePos(&x, &y);
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->ShowTransBalloon(text, x, y - 16, 0xFFFFFFFF, 0, true);
}
