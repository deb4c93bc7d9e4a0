#include "windows/skills/UISpellListWnd.h"

#include "controls/common/ControlBitmaps.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "session/CSkillInfo.h"
#include "ui/UIWindowMgr.h"

#include <cstring>

std::string UISpellListWnd::DrawnTitle() const
{
    return MsgStr(kTitleMsg);
}

std::string UISpellListWnd::RowName(const std::string& name)
{
    if (name.size() <= kMaxNameBytes)
        return name;
    const char* start = name.c_str();
    const char* end = start + name.size();
    const char* p = start;
    while (p < end)
    {
        const char* next = NextChar(p, end);
        if (static_cast<size_t>(next - start) > kMaxNameBytes)
            break;
        p = next;
    }
    return std::string(start, p);
}

void UISpellListWnd::OnDraw()
{
    const int bar = DrawTitleBar(true, DrawnTitle().c_str(), 0);
    DrawBody(bar, 0, nullptr);
    DrawButtonBar(2, 0, 1);
    int drawn = 0;
    for (size_t n = static_cast<size_t>(FirstRow()) * kColumns; n < m_skillIds.size(); ++n)
    {
        if (drawn >= kVisibleRows * kColumns)
            break;
        const int y = kFirstRowY + kRowHeight * (drawn / kColumns);
        if (static_cast<int>(n) == Selection())
            FillRect(5, y - 3, m_width - 24, 30, SkinColorChip(6, 2));
        const int id = m_skillIds[n];
        const std::string icon = CSessionMgr::GetItemBmpPath(CSkillInfo::QuerySkillIdName(id).c_str());
        DrawBitmap(8, y, GetUIBitmap(icon), 1);
        const std::string name = RowName(CSkillInfo::QuerySkillName(id));
        TextOutA(40, y + 4, name.c_str(), static_cast<int>(name.size()), 0, 12, 0, false, false);
        ++drawn;
    }
}

int64_t UISpellListWnd::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgMode:
        m_mode = static_cast<int16_t>(a);
        return 0;
    case 31:
        // One empty item per skill keeps the list's counting and hit test.
        m_skillIds.push_back(static_cast<int>(a));
        AppendItem(ITEM_RECORD());
        SendMsg(this, 60);
        return 0;
    case 75:
        // The spell list is made anew for every list the server sends: it keeps its
        // skills here, where the other pick lists empty theirs.
        return 0;
    default:
    {
        int64_t answer = 0;
        HandleListMsg(msg, a, b, c, d, answer);
        return answer;
    }
    }
}

void UISpellListWnd::Send(int skillId)
{
    if (m_mode != 0)
        Request(kCastModedMsg, skillId, m_mode);
    else
        Request(kCastMsg, skillId);
}

void UISpellListWnd::OnOk(int selection)
{
    if (selection < 0 || static_cast<size_t>(selection) >= m_skillIds.size())
        return;
    Send(m_skillIds[static_cast<size_t>(selection)]);
    g_windowMgr.DeleteWindow(WID_SPELL_LIST);
}

void UISpellListWnd::OnCancel()
{
    Send(0);
    g_windowMgr.DeleteWindow(WID_SPELL_LIST);
}
