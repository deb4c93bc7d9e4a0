#include "controls/text/UIEditCtrl_OldList.h"

#include "controls/common/ControlBitmaps.h"

void UIEditCtrl_OldList::OnDraw()
{
    ClearDC(kTransparentKey);
    if (!m_backBitmap.empty())
        DrawBitmap(0, 0, GetBitmapByName(m_backBitmap), 0);
    DrawText();
}

void UIEditCtrl_OldList::OnWheel(int delta)
{
    SendMsg(this, delta < 0 ? 19 : 18);
}

int64_t UIEditCtrl_OldList::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 18)
    {
        Step(-1);
        return 0;
    }
    if (msg == 19)
    {
        Step(1);
        return 0;
    }
    return UIEditCtrl::SendMsg(sender, msg, a, b, c, d);
}

void UIEditCtrl_OldList::Step(int delta)
{
    if (m_entryPos == -1 || m_entries.empty())
        return;
    const auto count = static_cast<int32_t>(m_entries.size());
    m_entryPos += delta;
    if (m_entryPos < 0)
        m_entryPos = count - 1;
    else if (m_entryPos >= count)
        m_entryPos = 0;
    SetText(m_entries[static_cast<size_t>(m_entryPos)].c_str());
    // The wheel reaches the box without the focus: the language object then holds what is
    // typed into another control, and only the focused box reloads it.
    if (HasFocus())
        OnSetFocus();
    Invalidate();
}

void UIEditCtrl_OldList::AddEntry()
{
    const std::string text = GetText();
    if (text.empty())
        return;
    while (m_entries.size() >= kMaxEntries)
        m_entries.erase(m_entries.begin());
    m_entries.push_back(text);
    m_entryPos = 0;
}
