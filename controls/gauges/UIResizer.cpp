#include "controls/gauges/UIResizer.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/common/ControlMode.h"
#include "controls/pictures/UIStaticBitmap.h"
#include "resource/CBitmapRes.h"
#include "ui/UIWindowMgr.h"

bool UIResizer::HoldsCapture() const
{
    return g_windowMgr.GetCapture() == this;
}

void UIResizer::SetBitmap(const char* name)
{
    m_bitmapName = name ? name : "";
    if (const CBitmapRes* bitmap = UIStaticBitmap::LoadBitmap(m_bitmapName))
    {
        m_width = bitmap->GetWidth();
        m_height = bitmap->GetHeight();
    }
}

void UIResizer::SetColors(uint32_t bar, uint32_t background)
{
    Invalidate();
    m_barColor = bar;
    m_backgroundColor = background;
}

void UIResizer::OnDraw()
{
    if (!m_bitmapName.empty())
    {
        DrawBitmap(0, 0, GetUIBitmap(m_bitmapName), 0);
        return;
    }
    ClearDC(m_backgroundColor);
    FillRect(0, 0, m_width, 2, m_barColor);
}

void UIResizer::OnLBtnDown(int x, int y)
{
    g_windowMgr.SetCapture(this);
    int ax = 0, ay = 0;
    GetAbsolutePos(&ax, &ay);
    m_dragStartX = ax + x;
    m_dragStartY = ay + y;
    if (m_parent)
    {
        m_parentWidth = m_parent->m_width;
        m_parentHeight = m_parent->m_height;
    }
}

void UIResizer::OnMouseMove(int x, int y)
{
    if (!HoldsCapture() || !m_parent)
        return;
    int ax = 0, ay = 0;
    GetAbsolutePos(&ax, &ay);
    const int dx = ax + x - m_dragStartX;
    const int dy = ay + y - m_dragStartY;
    int width = m_parentWidth, height = m_parentHeight;
    switch (m_mode)
    {
    case LEFT: width -= dx; break;
    case RIGHT: width += dx; break;
    case TOP: height -= dy; break;
    case BOTTOM: height += dy; break;
    case TOP_LEFT: width -= dx, height -= dy; break;
    case TOP_RIGHT: width += dx, height -= dy; break;
    case BOTTOM_LEFT: width -= dx, height += dy; break;
    case BOTTOM_RIGHT: width += dx, height += dy; break;
    default: break;
    }
    m_parent->SendMsg(this, kResizeMsg, m_mode, width, height, 0);
}

void UIResizer::OnMouseShape(int x, int y)
{
    if (HoldsCapture() || (x >= 0 && x < m_width && y >= 0 && y <= m_height))
        SetModeCursor(2);
    else
        SetModeCursor(0);
}

void UIResizer::OnLBtnUp(int /*x*/, int /*y*/)
{
    if (!HoldsCapture())
        return;
    if (m_parent)
        m_parent->ClampToScreen();
    g_windowMgr.ReleaseCapture();
}
