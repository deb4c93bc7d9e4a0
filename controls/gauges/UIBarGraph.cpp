#include "controls/gauges/UIBarGraph.h"

void UIBarGraph::SetPercent(float percent)
{
    m_percent = percent;
    Invalidate();
}
