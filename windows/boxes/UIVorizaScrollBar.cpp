#include "windows/boxes/UIVorizaScrollBar.h"

#include "resource/CBitmapRes.h"
#include "windows/boxes/VorizaWindows.h"

#include <string>

void UIVorizaScrollBar::DrawRun(const char* name, int y, int length)
{
    const CBitmapRes* piece = VorizaWindows::Bitmap(name);
    if (!piece || piece->GetHeight() <= 0)
        return;
    for (int at = 0; at < length; at += piece->GetHeight())
        DrawBitmap(0, y + at, piece, 0);
}

void UIVorizaScrollBar::OnDraw()
{
    ClearDC(kTransparentKey);
    if (m_maxPos == 0)
        return;
    const CBitmapRes* top = VorizaWindows::Bitmap("scrollbar_bg_top.bmp");
    const CBitmapRes* bottom = VorizaWindows::Bitmap("scrollbar_bg_btm.bmp");
    const int topHeight = top ? top->GetHeight() : 0;
    const int bottomHeight = bottom ? bottom->GetHeight() : 0;
    const int track = m_height - topHeight - bottomHeight;
    DrawBitmap(0, 0, top, 0);
    DrawRun("scrollbar_bg_mid.bmp", topHeight, track);
    if (bottom)
        DrawBitmap(0, m_height - bottomHeight, bottom, 0);
    if (m_totalCount <= 0 || track <= 0)
        return;
    const char* look = nullptr;
    switch (m_mouseState)
    {
    case MOUSE_NONE: look = "out"; break;
    case MOUSE_THUMB: look = "over"; break;
    case MOUSE_DRAGGING: look = "press"; break;
    default: break;
    }
    if (!look)
        return;
    const int length = static_cast<int>(static_cast<int64_t>(track) * m_pageSize / m_totalCount);
    const int offset = static_cast<int>(static_cast<int64_t>(track) * m_pos / m_totalCount);
    const std::string base = std::string("scrollbar_thumb_") + look;
    const CBitmapRes* thumbTop = VorizaWindows::Bitmap((base + "_top.bmp").c_str());
    const CBitmapRes* thumbBottom = VorizaWindows::Bitmap((base + "_btm.bmp").c_str());
    const int thumbTopHeight = thumbTop ? thumbTop->GetHeight() : 0;
    const int thumbBottomHeight = thumbBottom ? thumbBottom->GetHeight() : 0;
    DrawBitmap(0, offset + topHeight, thumbTop, 0);
    DrawRun((base + "_mid.bmp").c_str(), offset + topHeight + thumbTopHeight,
            length - thumbTopHeight - thumbBottomHeight);
    if (thumbBottom)
        DrawBitmap(0, offset + length + topHeight - thumbBottomHeight, thumbBottom, 0);
    if (m_parent)
        m_parent->Invalidate();
}
