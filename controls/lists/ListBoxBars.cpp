#include "controls/lists/ListBoxBars.h"

#include "controls/gauges/UIScrollBar.h"

namespace
{

constexpr int kBar = 13;

} // namespace

void MakeListBars(UIWindow& box, UIScrollBar* vertical, UIScrollBar* horizontal, int width, int height)
{
    vertical->m_direction = UIScrollBar::VERTICAL;
    vertical->UIWindow::Resize(vertical->m_thickness, height);
    vertical->UIWindow::Move(width - kBar, 0);
    vertical->OnCreate(vertical->m_width, vertical->m_height);
    vertical->AfterCreate(vertical->m_width, vertical->m_height);
    box.AddChild(vertical);
    horizontal->m_direction = UIScrollBar::HORIZONTAL;
    horizontal->UIWindow::Resize(width - kBar, horizontal->m_thickness);
    horizontal->UIWindow::Move(0, height - kBar);
    horizontal->OnCreate(horizontal->m_width, horizontal->m_height);
    horizontal->AfterCreate(horizontal->m_width, horizontal->m_height);
    box.AddChild(horizontal);
}

void PlaceListBars(UIScrollBar* vertical, UIScrollBar* horizontal, int width, int height)
{
    if (vertical)
    {
        vertical->Resize(kBar - 1, height);
        vertical->Move(width - kBar, 0);
    }
    if (horizontal)
    {
        horizontal->Resize(width - kBar, kBar - 1);
        horizontal->Move(0, height - kBar);
    }
}

int UpdateListRange(UIScrollBar* vertical, int count, int visible, int reserved)
{
    const int canScroll = count - visible > 0 ? 1 : 0;
    if (!vertical)
        return canScroll;
    vertical->m_maxPos = canScroll ? count - visible + reserved : 0;
    vertical->m_totalCount = count;
    vertical->m_pageSize = visible;
    vertical->Invalidate();
    if (vertical->m_pos > vertical->m_maxPos)
        vertical->m_pos = vertical->m_maxPos;
    vertical->Invalidate();
    return canScroll;
}
