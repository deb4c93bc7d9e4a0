#include "controls/buttons/UIRadioBtn.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/common/ControlMode.h"
#include "resource/CBitmapRes.h"

void UIRadioBtn::SetText(const char* text)
{
    m_label = text ? text : "";
    Invalidate();
}

int64_t UIRadioBtn::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t /*b*/, intptr_t /*c*/,
                            intptr_t /*d*/)
{
    if (msg == kSetStateMsg)
    {
        m_state = static_cast<int32_t>(a);
        Invalidate();
    }
    return 0;
}

void UIRadioBtn::OnDraw()
{
    ClearDC(kTransparentKey);
    const uint32_t colour = m_enabled ? m_labelColor : kDisabledColour;
    if (m_customOn.empty() || m_customOff.empty())
    {
        const char* name = m_state == 0 ? "radiobtn_off.bmp" : m_secondLook ? "radiobtn_on1.bmp" : "radiobtn_on.bmp";
        DrawBitmap(0, 0, GetBitmapByName(UIPath(name)), 0);
        TextOutA(13, 0, m_label.c_str(), 0, 0, m_labelHeight, colour, false, false);
        return;
    }
    const CBitmapRes* bitmap = GetUIBitmap(m_state != 0 ? m_customOn : m_customOff);
    const int bitmapWidth = bitmap ? bitmap->GetWidth() : 0;
    if (bitmap)
        DrawBitmap(0, static_cast<int>((m_height - bitmap->GetHeight()) * 0.5), bitmap, 0);
    const int labelHeight = GetTextHeight(m_label.c_str(), 0, 0, m_labelHeight, false, false);
    TextOutA(bitmapWidth + 3, static_cast<int>((m_height - labelHeight) * 0.5), m_label.c_str(), 0, 0,
             m_labelHeight, colour, false, false);
}

void UIRadioBtn::OnLBtnDown(int /*x*/, int /*y*/)
{
    if (m_parent && m_enabled)
        m_parent->SendMsg(this, kNotifyMsg, m_id, m_value, 0, 0);
}

void UIRadioBtn::OnMouseHover(int x, int y)
{
    OnMouseMove(x, y);
    if (!m_toolTip.empty())
        ShowModeBalloonAt(*this, 10, -20, m_toolTip, 0xFFFFFFFF);
}
