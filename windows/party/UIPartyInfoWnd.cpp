#include "windows/party/UIPartyInfoWnd.h"

#include "controls/common/ControlBitmaps.h"
#include "windows/party/AdvenAgencyLook.h"

#include <cstdio>

namespace
{

constexpr int kPartyRowFont = 12;
constexpr int kPartyRoleIconX = 109;
constexpr int kPartyRoleIconStep = 18;
constexpr int kPartyNameWidth = 119;

} // namespace

void UIPartyInfoWnd::SetInfo(const CAdvenPartyInfo* entry)
{
    if (!entry)
    {
        m_entry = CAdvenPartyInfo();
        m_hasEntry = 0;
        m_levelText.clear();
        m_typeText.clear();
        m_nameText.clear();
        m_memoText.clear();
        m_disabled = true;
        Invalidate();
        return;
    }
    m_entry = *entry;
    m_hasEntry = 1;
    m_disabled = false;
    char range[32];
    std::snprintf(range, sizeof range, "%d~%d", entry->MinLV, entry->MaxLV);
    m_levelText = range;
    m_typeText = AdvenAgencyLook::TypeName(entry->Type);
    m_nameText = entry->CharName;
    m_memoText = entry->Memo;
    Invalidate();
}

void UIPartyInfoWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    if (!m_hasEntry)
        return;
    DrawBitmap(0, 0, StateBitmap(), 0);
    TextOutA(11, 5, m_levelText.c_str(), 0, 0, kPartyRowFont, 0x000000, false, false);
    TextOutA(64, 5, m_typeText.c_str(), 0, 0, kPartyRowFont, 0x000000, false, false);
    for (int role = 0; role < AdvenAgencyLook::kRoleCount; ++role)
    {
        const AdvenAgencyLook::Role& look = AdvenAgencyLook::RoleAt(role);
        const char* name = AdvenAgencyLook::RoleWanted(m_entry, role) ? look.on : look.off;
        DrawBitmap(kPartyRoleIconX + kPartyRoleIconStep * role, 3,
                   GetUIBitmap(AdvenAgencyLook::Picture(name)), 0);
    }
    std::string name;
    GetEllipsisTextW(name, m_nameText.c_str(), kPartyNameWidth);
    TextOutA(192, 5, name.c_str(), 0, 0, kPartyRowFont, 0x000000, false, false);
    TextOutA(315, 5, m_memoText.c_str(), 0, 0, kPartyRowFont, 0x000000, false, false);
    InvalidateParentIfAsked();
}

void UIPartyInfoWnd::OnRBtnUp(int /*x*/, int /*y*/)
{
    if (m_disabled || !m_hasEntry || AdvenAgencyLook::IsOwnEntry(m_entry))
        return;
    AdvenAgencyLook::WhisperToLeader(m_entry);
}
