#include "windows/guild/UIClanInfoManageWnd.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/text/UIStaticText.h"
#include "data/social/CClanInfo.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <cstdio>

namespace
{

const CBitmapRes* ClanFallbackIllustration()
{
    return GetUIBitmap(UIPath(platform::AcpLiteral("illust\\펫_포포링.bmp").c_str()));
}

} // namespace

const CBitmapRes* UIClanInfoManageWnd::ClanPicture(const char* kind, int clanId)
{
    char name[64];
    std::snprintf(name, sizeof name, "clan_system\\%s%02d.bmp", kind, clanId);
    return GetUIBitmap(UIPath(name));
}

std::string UIClanInfoManageWnd::TerritoryName(const std::string& mapName)
{
    if (mapName.size() <= 4)
        return mapName;
    std::string rsw = mapName;
    const size_t at = rsw.find(".gat");
    // A name without ".gat" is looked up as it stands.
    if (at != std::string::npos)
        rsw.replace(at, 4, ".rsw");
    const char* shown = g_sessionMgr.GetMapDisplayName(rsw.c_str());
    return shown && *shown ? shown : mapName;
}

void UIClanInfoManageWnd::LoadEmblem()
{
    m_emblem = nullptr;
    if (!g_clanInfo.hasClan)
        return;
    m_emblem = ClanPicture("clan_emblem", g_clanInfo.clanId);
    if (!m_emblem)
        m_emblem = GetUIBitmap(UIPath("clan_system\\clan_emblem01.bmp"));
}

void UIClanInfoManageWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    if (!m_header)
    {
        m_header = new UIStaticText;
        m_header->Create(62, 15);
        m_header->Move(3, 22);
        m_header->SetText(MsgStr(2355), 0);
        AddChild(m_header);
        AddCloseButton("Ctrl+G", 0);
    }
    if (g_clanInfo.hasClan)
        g_clanInfo.level = 1;
    LoadEmblem();
}

void UIClanInfoManageWnd::OnDraw()
{
    UIClanWnd::OnDraw();
    const CClanInfo& clan = g_clanInfo;
    const auto text = [this](int x, int y, const std::string& s) {
        TextOutA(x, y, s.c_str(), 0, 0, 12, 0, false, false);
    };
    const auto line = [](int label, const std::string& value) { return std::string(MsgStr(label)) + " : " + value; };
    text(8, 49, line(2357, clan.clanName));
    text(8, 65, line(2356, std::to_string(clan.level)));
    text(8, 81, line(2362, clan.masterName));
    text(8, 97, std::string(MsgStr(2363)) + " : ");
    DrawBitmap(128, 95, GetUIBitmap(UIPath("basic_interface\\grp_online.bmp")), 1);
    text(138, 97, "   " + std::to_string(clan.onlineMembers));
    text(8, 113, line(2364, TerritoryName(clan.mapName)));
    if (clan.clanId != 0)
    {
        const CBitmapRes* illustration = ClanPicture("clan_illust", clan.clanId);
        DrawBitmap(8, 145, illustration ? illustration : ClanFallbackIllustration(), 1);
    }
    else
        DrawBitmap(50, 145, ClanFallbackIllustration(), 1);
    text(200, 65, MsgStr(2358));
    FillRect(279, 64, 26, 26, SkinColorChip(6, 2));
    if (clan.clanId != 0 && m_emblem)
        DrawBitmap(280, 65, m_emblem, 1);
    for (int kind = 0; kind < 2; ++kind)
    {
        const int top = kind == 0 ? 139 : 213;
        text(200, top, MsgStr(kind == 0 ? 2359 : 2360));
        FillRect(200, top + 16, 168, 48, SkinColorChip(14, 6));
        int n = 0;
        for (const CClanInfo::Relation& r : clan.relations)
            if (r.kind == kind && n < 3)
                text(204, top + 18 + 16 * n++, r.name);
    }
}

int64_t UIClanInfoManageWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        if (a == kCloseButtonId)
        {
            g_windowMgr.DeleteWindow(WID_CLAN_INFO_MANAGE);
            return 0;
        }
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    case 34:
        m_record = g_windowMgr.LayoutAt(a);
        if (!m_record)
            return 0;
        if (!(m_record->width == kWidth && m_record->height == kHeight && m_record->x >= 0 && m_record->y >= 0 &&
              m_record->x + kWidth <= g_windowMgr.m_screenWidth && m_record->y + kHeight <= g_windowMgr.m_screenHeight))
        {
            m_record->x = 0;
            m_record->y = 34;
            m_record->width = kWidth;
            m_record->height = kHeight;
        }
        Move(m_record->x, m_record->y);
        return 0;
    case 60:
        LoadEmblem();
        InvalidateAll();
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
