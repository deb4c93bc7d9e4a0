#include "controls/lists/UIServerListBox.h"

#include "app/CMouse.h"
#include "controls/balloons/UIColorTransBalloonText.h"
#include "ui/UIWindowMgr.h"

void UIServerListBox::OnMouseHover(int x, int y)
{
    if (m_tooltips.empty())
        return;
    // Off the lines, or over a server without a tooltip, the balloon of the server hovered
    // before goes: it would describe a line the mouse has left.
    const int index = GetItemIndexAt(x, y);
    if (index == -1 || index >= static_cast<int>(m_tooltips.size()) ||
        m_tooltips[static_cast<size_t>(index)].empty())
    {
        if (m_tooltipWnd)
            g_windowMgr.RemoveWindow(m_tooltipWnd);
        m_tooltipWnd = nullptr;
        return;
    }
    // Rebuilt on every hover while the mouse rests, beside the list at the mouse's height.
    if (m_tooltipWnd)
        g_windowMgr.RemoveWindow(m_tooltipWnd);
    auto* balloon = new UIColorTransBalloonText;
    balloon->Create(8, 8);
    int ax = 0, ay = 0;
    GetAbsolutePos(&ax, &ay);
    balloon->Move(ax + 80, g_mouse.GetY() - 6);
    g_windowMgr.AddWindow(balloon);
    m_tooltipWnd = balloon;
    balloon->SetText(m_tooltips[static_cast<size_t>(index)].c_str(), kTooltipBytes);
}
