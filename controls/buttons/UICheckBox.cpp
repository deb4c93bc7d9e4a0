#include "controls/buttons/UICheckBox.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/common/ControlMode.h"
#include "foundation/language/LanguageGlobals.h"
#include "resource/CBitmapRes.h"
#include "ui/UIReplayHooks.h"

#include <algorithm>

const CBitmapRes* UICheckBox::LoadBitmap(const std::string& name)
{
    return g_serviceType != 0 ? GetUIBitmap(name) : GetBitmapByName(name);
}

const CBitmapRes* UICheckBox::StateBitmap() const
{
    if (m_state == 1)
        return LoadBitmap(m_checkedName);
    if (m_state == 0)
        return LoadBitmap(m_uncheckedName);
    return nullptr;
}

void UICheckBox::StoreState(int state)
{
    m_state = state;
    Invalidate();
    GetRoot()->Invalidate();
}

void UICheckBox::SetCheck(int state)
{
    if (m_inactive)
        return;
    StoreState(state);
    if (m_parent)
        m_parent->SendMsg(this, kNotifyMsg, m_id, m_state, 0, 0);
}

void UICheckBox::SetCheckNoNotify(int state)
{
    if (m_inactive)
        return;
    StoreState(state);
}

void UICheckBox::SetBitmaps(const char* checked, const char* unchecked)
{
    m_checkedName = checked ? checked : "";
    m_uncheckedName = unchecked ? unchecked : "";
    if (const CBitmapRes* bitmap = LoadBitmap(m_checkedName))
        Resize(bitmap->GetWidth(), bitmap->GetHeight());
    LoadBitmap(m_uncheckedName);
}

void UICheckBox::SetBitmapsAndLabel(const char* checked, const char* unchecked, const char* label)
{
    m_checkedName = checked ? checked : "";
    m_uncheckedName = unchecked ? unchecked : "";
    LoadBitmap(m_checkedName);
    LoadBitmap(m_uncheckedName);
    m_label = label ? label : "";
    FitWidth();
}

void UICheckBox::FitWidth()
{
    if (m_label.empty())
        return;
    const CBitmapRes* bitmap = StateBitmap();
    const int width = GetTextWidth(m_label.c_str(), 0, 0, 12, false, false) + (bitmap ? bitmap->GetWidth() : 0) + 3;
    if (width != m_width)
        Resize(width, m_height);
}

void UICheckBox::SetToolTip(const char* text)
{
    if (text)
        m_toolTip = text;
}

void UICheckBox::SetUncheckedToolTip(const char* text)
{
    m_uncheckedToolTip = text ? text : "";
}

void UICheckBox::SetHide(bool hide)
{
    m_hidden = hide ? 1 : 0;
    SetShow(hide ? 0 : 1);
    Invalidate();
}

void UICheckBox::OnDraw()
{
    if (m_checkedName.empty() || m_uncheckedName.empty())
        return;
    if (m_inactive)
    {
        ClearDC(kTransparentKey);
        return;
    }
    if (m_hidden)
        return;
    const CBitmapRes* bitmap = StateBitmap();
    if (bitmap)
        DrawBitmap(0, (m_height - bitmap->GetHeight()) / 2, bitmap, 0);
    if (m_label.empty())
        return;
    // The label's cell starts at the box's top. A cell taller than the box (the English
    // faces are drawn three pixels taller than asked) is raised until its bottom stands on
    // the box's bottom edge: the descenders show, and what is cut is the blank leading
    // above the letters.
    const int cell = GetTextHeight(m_label.c_str(), 0, 0, m_labelHeight, false, false);
    TextOutA(bitmap ? bitmap->GetWidth() + 3 : 3, std::min(0, m_height - cell), m_label.c_str(), 0, 0, m_labelHeight,
             m_labelColor, false, false);
}

void UICheckBox::OnLBtnDown(int /*x*/, int /*y*/)
{
    if (m_inactive || UIReplayPlaying())
        return;
    StoreState(1 - m_state);
    if (!m_parent)
        return;
    m_parent->SendMsg(this, kNotifyMsg, m_id, m_state, 0, 0);
    if (m_groupMsg)
        m_parent->SendMsg(this, kGroupMsg, m_groupValue, 0, 0, 0);
}

void UICheckBox::OnMouseHover(int x, int y)
{
    if (m_inactive)
        return;
    OnMouseMove(x, y);
    if (m_toolTip.empty())
        return;
    const std::string& text = m_state == 0 && !m_uncheckedToolTip.empty() ? m_uncheckedToolTip : m_toolTip;
    ShowModeBalloonAt(*this, 0, -20, text, 0xFFFFFFFF);
}

void UICheckBox::OnMouseShape(int /*x*/, int /*y*/)
{
    if (!m_inactive)
        SetModeCursor(2);
}
