#include "windows/posting/UITwitterEditCtrl3.h"

#include "controls/gauges/UITwitterScrollBar.h"

#include <algorithm>
#include <string>

int UITwitterEditCtrl3::Remaining() const
{
    return std::max(0, kLimit - GetTextLength());
}

void UITwitterEditCtrl3::OnCreate(int cx, int cy)
{
    auto* bar = new UITwitterScrollBar;
    bar->Create(cx - UITwitterScrollBar::kSize, 0, UIScrollBar::VERTICAL, cy);
    AddChild(bar);
    m_scrollBar = bar;
}

void UITwitterEditCtrl3::OnDraw()
{
    UIEditCtrl3::OnDraw();
    const std::string left = std::to_string(Remaining());
    TextOutRightAligned(m_width - 3, m_height - 12, left.c_str(), 0, 0, 10, kCounterColour, false);
}
