#include "controls/gauges/UIPetInfoBarGraph.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/GaugeBitmaps.h"
#include "resource/CBitmapRes.h"

void UIPetInfoBarGraph::SetPercent(int percent)
{
    m_percent = percent;
    Invalidate();
}

void UIPetInfoBarGraph::OnDraw()
{
    GaugeBitmaps::DrawTiledBackground(*this, m_width);
    if (m_percent == 0)
        return;
    const CBitmapRes* left = GetUIBitmap(UIPath("basic_interface\\gzeblue_left.bmp"));
    const CBitmapRes* mid = GetUIBitmap(UIPath("basic_interface\\gzeblue_mid.bmp"));
    const CBitmapRes* right = GetUIBitmap(UIPath("basic_interface\\gzeblue_right.bmp"));
    if (!left || !mid || !right)
        return;
    const float share = static_cast<float>(static_cast<uint32_t>(m_percent)) / 100.0f;
    const auto count = static_cast<int>(static_cast<float>(m_width - right->GetWidth() - left->GetWidth()) * share);
    DrawBitmap(0, 0, left, 0);
    for (int i = 0; i < count; ++i)
        DrawBitmap(left->GetWidth() + i, 0, mid, 0);
    DrawBitmap(left->GetWidth() + count * mid->GetWidth(), 0, right, 0);
}
