#include "windows/party/UIJobIconButton.h"

#include "controls/common/ControlBitmaps.h"
#include "resource/CBitmapRes.h"

void UIJobIconButton::SetPicture(const std::string& name)
{
    for (std::string& slot : m_bitmapNames)
        slot = name;
    Invalidate();
}

void UIJobIconButton::OnDraw()
{
    ClearDC(kTransparentKey);
    const size_t which =
        m_disabled ? static_cast<size_t>(DISABLED) : static_cast<size_t>(m_state >= 0 && m_state <= 2 ? m_state : 0);
    const std::string& name = m_bitmapNames[which].empty() ? m_bitmapNames[NORMAL] : m_bitmapNames[which];
    const CBitmapRes* picture = GetUIBitmap(name);
    if (!picture)
        return;
    // The grey copy is made anew for every draw: one left from an earlier draw is not
    // drawn again.
    if (m_inactive)
        DrawBitmapTinted(1, 0, 0, const_cast<CBitmapRes*>(picture), 0, true);
    else
        DrawBitmap(0, 0, picture, 0);
}

void UIJobIconButton::OnLBtnDown(int x, int y)
{
    if (m_parent)
        m_parent->OnLBtnDown(x + m_x, y + m_y);
}

void UIJobIconButton::OnLBtnUp(int x, int y)
{
    if (m_parent)
        m_parent->OnLBtnUp(x + m_x, y + m_y);
}

void UIJobIconButton::OnRBtnDown(int x, int y)
{
    if (m_parent)
        m_parent->OnRBtnDown(x + m_x, y + m_y);
}

void UIJobIconButton::OnRBtnUp(int x, int y)
{
    if (m_parent)
        m_parent->OnRBtnUp(x + m_x, y + m_y);
}
