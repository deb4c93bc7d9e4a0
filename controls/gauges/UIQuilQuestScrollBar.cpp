#include "controls/gauges/UIQuilQuestScrollBar.h"

#include "controls/common/ControlBitmaps.h"

void UIQuilQuestScrollBar::OnDraw()
{
    ClearDC(0xFFD9C8B8);
    FillRect(1, 1, m_width - 2, m_height - 2, 0xFFFFFFFF);
    if (m_maxPos == 0)
        return;
    const std::string folder = UIPath("UIRenewal\\questui\\");
    DrawNamed(folder + "btn_scroll_arrow_up.bmp", 0, 0, 1);
    DrawNamed(folder + "btn_scroll_arrow_down.bmp", 0, m_height - m_arrowSize, 1);
    DrawThumbRun(folder + "btn_scroll_thumb_up.bmp", folder + "btn_scroll_thumb_mid.bmp",
                 folder + "btn_scroll_thumb_down.bmp", 1, true);
}
