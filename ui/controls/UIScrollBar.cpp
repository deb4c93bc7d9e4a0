#include "ui/controls/UIScrollBar.h"

void UIScrollBar::Resize(int cx, int cy)
{
    Invalidate();
    if (m_direction == HORIZONTAL)
        cy = m_thickness;
    else
        cx = m_thickness;
    UIWindow::Resize(cx, cy);
    AfterCreate(cx, cy);
}

void UIScrollBar::Create(int x, int y, int direction, int length)
{
    m_direction = direction;
    const int cx = direction == HORIZONTAL ? length : m_thickness;
    const int cy = direction == HORIZONTAL ? m_thickness : length;
    UIWindow::Resize(cx, cy);
    UIWindow::Move(x, y);
    OnCreate(cx, cy);
    AfterCreate(cx, cy);
}

void UIScrollBar::SetRange(int maxPos, int pageSize, int totalCount)
{
    m_maxPos = maxPos;
    m_pageSize = pageSize;
    m_totalCount = totalCount;
    Invalidate();
    if (m_pos > m_maxPos)
        m_pos = m_maxPos;
}

int UIScrollBar::GetThumbSize()
{
    const int track = Length() - 2 * m_arrowLength;
    int size = track;
    if (m_totalCount != 0)
        size = static_cast<int>(static_cast<int64_t>(m_pageSize) * track / m_totalCount);
    if (m_minThumb && size < kMinThumb)
        size = kMinThumb;
    return size;
}

int UIScrollBar::GetScrollSpace()
{
    return Length() - 2 * m_arrowLength - GetThumbSize();
}

int UIScrollBar::GetThumbPos()
{
    if (m_maxPos == 0)
        return 0;
    return static_cast<int>(static_cast<int64_t>(GetScrollSpace()) * m_pos / m_maxPos);
}
