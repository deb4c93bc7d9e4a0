#include "controls/text/UIRodexEditCtrl3.h"

#include "controls/gauges/UIRodexScrollBar.h"

void UIRodexEditCtrl3::OnCreate(int cx, int cy)
{
    auto* bar = new UIRodexScrollBar;
    bar->Create(cx - UIRodexScrollBar::kSize, 0, UIScrollBar::VERTICAL, cy);
    AddChild(bar);
    m_scrollBar = bar;
}

void UIRodexEditCtrl3::Resize(int cx, int cy)
{
    UIEditCtrl3::Resize(cx, cy);
    // The base keeps its own wider bar's place; the slim bar hugs the edge.
    if (m_scrollBar)
        m_scrollBar->Move(m_width - UIRodexScrollBar::kSize, 0);
}
