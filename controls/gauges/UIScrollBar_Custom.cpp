#include "controls/gauges/UIScrollBar_Custom.h"

#include "controls/common/ControlBitmaps.h"
#include "resource/CBitmapRes.h"

namespace UIScrollBarCustomParts
{

int Height(const CBitmapRes* bitmap)
{
    return bitmap ? bitmap->GetHeight() : 0;
}

} // namespace UIScrollBarCustomParts

void UIScrollBar_Custom::SetArrowBitmaps(const std::string& up, const std::string& down)
{
    m_upArrow = GetBitmapByName(up);
    m_downArrow = GetBitmapByName(down);
    Invalidate();
}

void UIScrollBar_Custom::SetTrackBitmaps(const std::string& top, const std::string& mid, const std::string& bottom)
{
    m_trackTop = GetBitmapByName(top);
    m_trackMid = GetBitmapByName(mid);
    m_trackBottom = GetBitmapByName(bottom);
    Invalidate();
}

void UIScrollBar_Custom::SetThumbBitmaps(const std::string& top, const std::string& mid, const std::string& bottom)
{
    m_thumbTop = GetBitmapByName(top);
    m_thumbMid = GetBitmapByName(mid);
    m_thumbBottom = GetBitmapByName(bottom);
    Invalidate();
}

void UIScrollBar_Custom::OnDraw()
{
    using UIScrollBarCustomParts::Height;
    if (!BeginDraw() || m_direction != VERTICAL)
        return;
    const int topHeight = Height(m_trackTop);
    const int midHeight = Height(m_trackMid);
    DrawPiece("trackTop", m_trackTop, 0, 0, 0);
    if (midHeight > 0)
    {
        const int tiles = (m_height - topHeight) / midHeight;
        for (int i = 0; i < tiles; ++i)
            DrawPiece("trackMid", m_trackMid, 0, topHeight + i * midHeight, 0);
        if ((m_height - topHeight) % midHeight != 0)
            DrawPiece("trackBottom", m_trackBottom, 0, m_height - Height(m_trackBottom), 0);
    }
    DrawPiece("upArrow", m_upArrow, 0, 0, 1);
    DrawPiece("downArrow", m_downArrow, 0, m_height - Height(m_downArrow), 1);
    const int start = ThumbStart();
    const int length = GetThumbSize();
    const int thumbTop = Height(m_thumbTop);
    const int thumbMid = Height(m_thumbMid);
    DrawPiece("thumbTop", m_thumbTop, 0, start, 1);
    if (thumbMid > 0)
    {
        const int tiles = (length - thumbTop) / thumbMid;
        for (int i = 0; i < tiles; ++i)
            DrawPiece("thumbMid", m_thumbMid, 0, start + thumbTop + i * thumbMid, 1);
    }
    DrawPiece("thumbBottom", m_thumbBottom, 0, start + length - Height(m_thumbBottom), 1);
}
