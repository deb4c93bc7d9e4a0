#include "ui/controls/UIBarGraph.h"

void UIBarGraph::SetPercent(float percent)
{
    m_percent = percent;
    Invalidate();
}
