#pragma once

#include "controls/gauges/UIScrollBar.h"

// The quest detail window's slim vertical bar: arrows 3 pixels long, 7 thick, drawn from
// the quest pictures only while there is something to scroll.
class UIRenewQuestScrollBar : public UIScrollBar
{
public:
    UIRenewQuestScrollBar()
    {
        m_arrowSize = 3;
        m_thickness = 7;
    }
    void OnDraw() override;
};
