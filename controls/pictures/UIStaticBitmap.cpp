#include "controls/pictures/UIStaticBitmap.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/common/ControlMode.h"
#include "foundation/language/LanguageGlobals.h"
#include "resource/CBitmapRes.h"

const CBitmapRes* UIStaticBitmap::LoadBitmap(const std::string& name)
{
    return g_serviceType != 0 ? GetUIBitmap(name) : GetBitmapByName(name);
}

void UIStaticBitmap::SetBitmap(const char* name)
{
    m_bitmapName = name ? name : "";
    if (const CBitmapRes* bitmap = LoadBitmap(m_bitmapName))
    {
        m_width = bitmap->GetWidth();
        m_height = bitmap->GetHeight();
    }
}

void UIStaticBitmap::SetToolTip(const char* text)
{
    if (text)
        m_toolTip = text;
}

void UIStaticBitmap::OnDraw()
{
    if (m_bitmapName.empty())
        return;
    if (m_state == 0)
        DrawBitmap(0, 0, GetUIBitmap(m_bitmapName), 0);
    else if (m_state == 1)
        ClearDC(kTransparentKey);
}

void UIStaticBitmap::OnLBtnDown(int x, int y)
{
    if (m_parent)
        m_parent->OnLBtnDown(x + m_x, y + m_y);
}

void UIStaticBitmap::OnLBtnDblClk(int x, int y)
{
    if (m_parent)
        m_parent->OnLBtnDblClk(x + m_x, y + m_y);
}

void UIStaticBitmap::OnMouseMove(int x, int y)
{
    if (m_parent)
        m_parent->OnMouseMove(x + m_x, y + m_y);
}

void UIStaticBitmap::OnMouseShape(int x, int y)
{
    if (m_parent)
        m_parent->OnMouseShape(x + m_x, y + m_y);
}

void UIStaticBitmap::OnLBtnUp(int x, int y)
{
    if (m_parent)
        m_parent->OnLBtnUp(x + m_x, y + m_y);
}

void UIStaticBitmap::OnRBtnDown(int x, int y)
{
    if (m_parent)
        m_parent->OnRBtnDown(x + m_x, y + m_y);
}

void UIStaticBitmap::OnRBtnUp(int x, int y)
{
    if (m_parent)
        m_parent->OnRBtnUp(x + m_x, y + m_y);
}

void UIStaticBitmap::OnWheel(int delta)
{
    if (m_parent)
        m_parent->OnWheel(delta);
}

void UIStaticBitmap::OnMouseHover(int x, int y)
{
    if (m_passHover && m_parent)
        m_parent->OnMouseHover(x, y);
    if (!m_toolTip.empty())
        ShowModeBalloonAt(*this, m_toolTipX, m_toolTipY, m_toolTip, 0xFFFFFFFF);
}
