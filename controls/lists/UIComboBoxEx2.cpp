#include "controls/lists/UIComboBoxEx2.h"

#include "controls/gauges/UIGage.h"
#include "controls/gauges/UIScrollBar_Navi.h"

void UIComboBoxEx2::OnCreate(int cx, int cy)
{
    auto* vertical = new UIScrollBar_Navi;
    vertical->Create(cx - 7, 0, UIScrollBar::VERTICAL, cy);
    AddChild(vertical);
    m_vScrollBar = vertical;
    auto* horizontal = new UIScrollBar;
    horizontal->Create(0, cy - 7, UIScrollBar::HORIZONTAL, cx - 7);
    AddChild(horizontal);
    m_hScrollBar = horizontal;
    m_lineHeight = 18;
}

void UIComboBoxEx2::Resize(int cx, int cy)
{
    UIWindow::Resize(cx, cy);
    UpdateScrollBar();
    if (!m_vScrollBar)
        return;
    m_vScrollBar->Move(cx - 7, 0);
    if (m_canScroll)
        m_vScrollBar->Invalidate();
    else
        m_vScrollBar->Resize(7, cy);
}

void UIComboBoxEx2::OnDraw()
{
    ClearDC(UIGage::Rgb(130, 149, 197));
    FillRect(1, 1, m_width - 2, m_height - 2, UIGage::Rgb(240, 244, 252));
    const int end = std::min(Count(), m_firstLine + Visible() - m_reservedLines);
    for (int i = std::max(m_firstLine, 0); i < end; ++i)
    {
        const int row = (i - m_firstLine) * m_lineHeight;
        if (i == m_selected)
            FillRect(3, row + 1, m_width - 6, m_lineHeight - 2, UIGage::Rgb(196, 213, 248));
        const std::string text = LineText(i);
        int x = 3 - m_scrollX;
        if (m_textAlign == 1)
        {
            const auto width = static_cast<float>(GetTextWidth(text.c_str(), 0, 0, 12, false, false));
            x = static_cast<int>(static_cast<float>(m_width) * 0.5f - width * 0.5f);
        }
        else if (m_textAlign != 0)
        {
            continue;
        }
        TextOutA(x, row + 2, text.c_str(), 0, 0, 12, LineColour(i), false, false);
    }
    if (m_parent)
        m_parent->Invalidate();
}
