#include "windows/styling/UIStylingShopButton.h"

#include "controls/common/ControlMode.h"
#include "foundation/text/ClientText.h"
#include "ui/UIWindowMgr.h"

void UIStylingShopButton::OnLBtnUp(int /*x*/, int /*y*/)
{
    if (g_windowMgr.GetCapture() != this)
        return;
    if (m_disabled)
    {
        g_windowMgr.ReleaseCapture();
        return;
    }
    m_state = 2;
    // The capture goes back before the owner hears of the click, so a box it opens gets
    // the mouse.
    g_windowMgr.ReleaseCapture();
    SendClick();
    Invalidate();
}

void UIStylingShopButton::OnMouseMove(int x, int y)
{
    if (g_windowMgr.GetCapture() == this && !m_disabled && Inside(x, y))
    {
        m_state = 2;
        Invalidate();
    }
}

void UIStylingShopButton::OnMouseHover(int x, int y)
{
    if (m_withoutOverPicture)
    {
        ShowModeBalloonAt(*this, 0, -20, ClientText::Get(ClientText::RemoveDye), 0xFFFFFFFF);
        return;
    }
    UIBitmapButton::OnMouseHover(x, y);
}

void UIStylingShopButton::OnMouseTrack(int x, int y)
{
    if (m_state != 2)
        UIBitmapButton::OnMouseTrack(x, y);
}
