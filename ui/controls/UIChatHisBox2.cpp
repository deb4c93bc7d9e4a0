#include "ui/controls/UIChatHisBox2.h"

#include "ui/controls/ListBoxBars.h"
#include "ui/controls/UIScrollBar.h"
#include "ui/controls/UIScrollBar2.h"

void UIChatHisBox2::Create(int x, int y, int width, int height, int /*transparent*/)
{
    UIListBox::Create(x, y, width, height, 0);
}

void UIChatHisBox2::OnCreate(int cx, int cy)
{
    m_vScrollBar = new UIScrollBar;
    m_hScrollBar = new UIScrollBar2;
    MakeListBars(*this, m_vScrollBar, m_hScrollBar, cx, cy);
}

void UIChatHisBox2::OnDraw()
{
    ClearDC(static_cast<uint32_t>(m_backRed & 0xFF) | static_cast<uint32_t>(m_backGreen & 0xFF) << 8 |
            static_cast<uint32_t>(m_backBlue & 0xFF) << 16);
    DrawLines(2, false);
}

void UIChatHisBox2::OnRBtnUp(int x, int y)
{
    if (m_parent)
        m_parent->OnRBtnUp(x + m_x, y + m_y);
}
