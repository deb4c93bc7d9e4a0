#pragma once

#include "controls/gauges/UIScrollBar.h"

// A scroll bar in the skin of the quest window: arrows 12 pixels long, 9 thick.
class UIQuilQuestScrollBar : public UIScrollBar
{
public:
    UIQuilQuestScrollBar()
    {
        m_arrowSize = 12;
        m_thickness = 9;
    }
    void OnDraw() override;
};
