#include "windows/guild/UIGuildInfoManageWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/lists/UIListBoxAgit.h"
#include "controls/lists/UIListBoxAgitMenu.h"
#include "data/social/CGuildInfo.h"
#include "data/social/CGuildMgr.h"
#include "foundation/file/CFile.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/FolderUtil.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "resource/CBitmapRes.h"
#include "resource/CEmblemRes.h"
#include "resource/CGifRes.h"
#include "resource/CResMgr.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/guild/IGuildEmblemUploader.h"
#include "windows/guild/UIAgitMessageBox.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <list>
#include <memory>

namespace
{

constexpr uint32_t kInfoRed = 0x0000FF;
constexpr int kInfoMenuCancel = 27;
constexpr int kGameMsgCancelRelation = 127;
constexpr int kGameMsgCastleValues = 316;
constexpr int kInfoChatLineMsg = 1;

std::string InfoLine(int label, const std::string& value)
{
    return std::string(MsgStr(label)) + " : " + value;
}

// A message box of the text; without a title it is titled "메시지".
void InfoBox(int msgId, const char* title = nullptr)
{
    g_windowMgr.ErrorMsg(MsgStr(msgId), 0, 1, 0, 0, title, 280, 120);
}

bool AgitName(int castleId, std::string& out)
{
    CLuaBridge* lua = g_sessionMgr.m_sessionLua;
    const char* name = nullptr;
    if (!lua || !lua->IsOpen() || !lua->CallFunc("get_agit_name", "d>s", castleId, &name) || !name)
        return false;
    out.assign(name, strnlen(name, 256));
    return !out.empty();
}

int AgitCost(int castleId, bool siege)
{
    CLuaBridge* lua = g_sessionMgr.m_sessionLua;
    int cost = 0;
    if (lua && lua->IsOpen())
        lua->CallFunc("get_agit_costzeny", "db>d", castleId, siege, &cost);
    return cost;
}

// A file name the folder listing gave: a plain name, never a way out of the folder.
bool PlainEmblemName(const std::string& name)
{
    return !name.empty() && name.find_first_of("\\/:") == std::string::npos && name != "." && name != "..";
}

} // namespace

void UIGuildInfoManageWnd::OnCreate(int cx, int cy)
{
    CreateTabs();
    m_selectedAlly = m_selectedEnemy = -1;
    m_guildId = g_guildInfo.guildId;
    AskBasicWhileUnknown();
    AskFor(REQ_BANISHED, true);
    AskFor(REQ_BASIC, true);
    AskFor(REQ_MEMBERS, true);
    m_emblemButton = UIDialogParts::AddButton(this, kEmblemButtonId, -200, -200, "btn_edit", "Edit");
    m_disbandButton = UIDialogParts::AddButton(this, kDisbandButtonId, -200, -200, "btn_disBand", "Disband");
    PlaceMasterButtons();

    m_castleList = new UIListBoxAgit;
    m_castleList->Create(GetTextWidth(MsgStr(333), 0, 0, 12, false, false) + 19, 129, 95, 158, 1);
    m_castleList->SetId(kCastleListId);
    AddChild(m_castleList);
    m_castleMenu = new UIListBoxAgitMenu;
    m_castleMenu->Create(0, 0, 120, 35, 0);
    m_castleMenu->SetId(kCastleMenuId);
    m_castleMenu->AddItem(MsgStr(3629));
    m_castleMenu->AddItem(MsgStr(3630));
    m_castleMenu->SetShow(0);
    m_castleMenu->m_onAction = [this](int row) { RunCastleAction(row); };
    AddChild(m_castleMenu);
    FillCastleList();
    (void)cx;
    (void)cy;
}

void UIGuildInfoManageWnd::PlaceMasterButtons()
{
    const bool master = g_guildInfo.playerIsMaster != 0;
    if (m_emblemButton)
        m_emblemButton->Move(master ? m_width - m_emblemButton->m_width - 8 : -200, master ? 69 : -200);
    if (m_disbandButton)
        m_disbandButton->Move(master ? m_width - m_disbandButton->m_width - 15 : -200,
                              master ? m_height - m_disbandButton->m_height - 5 : -200);
}

void UIGuildInfoManageWnd::FillCastleList()
{
    if (!m_castleList)
        return;
    m_castleList->ClearItems();
    m_castleRowIds.clear();
    for (int i = 0; i < g_guildInfo.GetAgitIdCount(); ++i)
    {
        const int id = g_guildInfo.GetAgitId(i);
        std::string name;
        if (!AgitName(id, name))
            continue;
        m_castleList->AddItem(name.c_str());
        m_castleRowIds.push_back(id);
    }
}

void UIGuildInfoManageWnd::HideCastleMenu()
{
    if (!m_castleMenu || !m_castleMenu->m_show)
        return;
    m_castleMenu->SetShow(0);
    m_castleMenu->m_castleIndex = -1;
    Invalidate();
}

void UIGuildInfoManageWnd::RunCastleAction(int row)
{
    if (!m_castleMenu)
        return;
    const int index = m_castleMenu->m_castleIndex;
    if (index < 0 || index >= static_cast<int>(m_castleRowIds.size()))
        return;
    const int castleId = m_castleRowIds[static_cast<size_t>(index)] & 0xFFFF;
    if (row == 0)
    {
        if (g_sessionMgr.GetWorldMapFlag() == 1)
        {
            g_windowMgr.SendMsg(kInfoChatLineMsg, reinterpret_cast<intptr_t>(MsgStr(3633)), kInfoRed);
            return;
        }
        std::string name;
        if (!AgitName(castleId, name))
            return;
        const int cost = AgitCost(castleId, false), siegeCost = AgitCost(castleId, true);
        auto* box = new UIAgitMessageBox;
        box->Build(FormatMsgText(MsgStr(3631), {name, std::to_string(cost), std::to_string(siegeCost)}), 310, 130);
        box->Move((g_windowMgr.m_screenWidth - box->m_width) / 2, (g_windowMgr.m_screenHeight - box->m_height) / 2);
        box->m_castleId = static_cast<uint16_t>(castleId);
        g_windowMgr.AddWindow(box);
    }
    else if (row == 1)
        GameMsg(kGameMsgCastleValues, castleId);
}

void UIGuildInfoManageWnd::OnDraw()
{
    UIGuildWnd::OnDraw();
    const CGuildInfo& g = g_guildInfo;
    const auto text = [this](int x, int y, const std::string& s, uint32_t colour = 0) {
        TextOutA(x, y, s.c_str(), 0, 0, 12, colour, false, false);
    };
    text(8, 49, InfoLine(328, g.guildName));
    text(8, 65, InfoLine(329, std::to_string(g.values[0])));
    text(8, 81, InfoLine(330, StripNamelessTag(g.masterName)));
    const std::string members =
        InfoLine(331, std::to_string(g.memberCount) + " / " + std::to_string(g.values[2]));
    text(8, 97, members);
    text(8, 113, InfoLine(332, std::to_string(g.values[3])));
    text(8, 129, InfoLine(333, g.thirdText));
    text(200, 49, InfoLine(335, std::to_string(g.values[4])), g.values[0] >= 50 ? kInfoRed : 0);
    text(200, 73, MsgStr(336));
    text(200, 139, MsgStr(338));
    text(200, 213, MsgStr(339));

    const CBitmapRes* online = GetUIBitmap(UIPath("basic_interface\\grp_online.bmp"));
    if (g_serviceType == 0)
    {
        DrawBitmap(128, 95, online, 1);
        text(138, 97, "   " + std::to_string(g.onlineCount));
    }
    else
    {
        const int e = GetTextWidth(members.c_str(), 0, 0, 12, false, false);
        DrawBitmap(e + 16, 95, online, 1);
        text(e + (online ? online->GetWidth() : 0) + 16, 97, " " + std::to_string(g.onlineCount));
    }

    FillRect(299, 64, 26, 26, SkinColorChip(6, 2));
    m_emblemAnimated = false;
    if (CResMgr* res = CResMgr::GetInstance())
    {
        // The cache's emblems are their own resource kind, drawn through their image.
        const std::string file = g_guildMgr.GetEmblemFileName(m_guildId);
        if (!file.empty())
            if (auto* emblem = dynamic_cast<CEmblemRes*>(res->GetStr(file)))
            {
                DrawBitmap(300, 65, &emblem->GetImage(), 1);
                m_emblemAnimated = emblem->IsAnimated();
            }
    }

    FillRect(200, 155, 168, 48, SkinColorChip(14, 6));
    FillRect(200, 229, 168, 48, SkinColorChip(14, 6));
    for (int kind = 0; kind < 2; ++kind)
    {
        const int top = kind == 0 ? 157 : 231;
        const int selected = kind == 0 ? m_selectedAlly : m_selectedEnemy;
        int n = 0;
        for (const CGuildInfo::Relation& r : g.relations)
        {
            if (r.kind != kind)
                continue;
            if (n >= kMaxRelationRows)
                break;
            const int y = top + 16 * n;
            if (n == selected)
                FillRect(204, y, 80, 16, SkinColorChip(6, 2));
            text(204, y, r.name);
            ++n;
        }
    }
}

void UIGuildInfoManageWnd::OnProcess()
{
    UIGuildWnd::OnProcess();
    // An animated emblem moves on every frame, so the tab is drawn again every frame.
    if (m_emblemAnimated)
        Invalidate();
}

void UIGuildInfoManageWnd::OnLBtnDown(int x, int y)
{
    UIGuildWnd::OnLBtnDown(x, y);
    HideCastleMenu();
}

void UIGuildInfoManageWnd::OnRBtnDown(int /*x*/, int /*y*/)
{
    HideCastleMenu();
}

int UIGuildInfoManageWnd::CountRelations(int kind)
{
    int count = 0;
    for (const CGuildInfo::Relation& r : g_guildInfo.relations)
        count += r.kind == kind ? 1 : 0;
    return count;
}

void UIGuildInfoManageWnd::OnRBtnUp(int x, int y)
{
    if (x <= 200 || x >= 288)
        return;
    int kind = -1, row = 0;
    if (y >= 158 && y <= 204)
        kind = 0, row = (y - 157) / 16;
    else if (y >= 232 && y <= 278)
        kind = 1, row = (y - 231) / 16;
    if (kind < 0)
        return;
    const int count = std::min(CountRelations(kind), kMaxRelationRows);
    m_selectedAlly = m_selectedEnemy = -1;
    if (count > 0)
    {
        (kind == 0 ? m_selectedAlly : m_selectedEnemy) = row;
        if (row < count)
            SendMsg(this, 49);
    }
    Invalidate();
}

void UIGuildInfoManageWnd::OpenRelationMenu()
{
    m_menuEntries.clear();
    if (g_guildInfo.playerIsMaster)
        m_menuEntries.emplace_back(MsgStr(351), kInfoMenuCancel);
    OpenMenu(m_menuEntries);
}

void UIGuildInfoManageWnd::CancelRelation(int entry)
{
    if (entry < 0 || entry >= static_cast<int>(m_menuEntries.size()) ||
        m_menuEntries[static_cast<size_t>(entry)].second != kInfoMenuCancel)
        return;
    const int kind = m_selectedAlly >= 0 ? 0 : m_selectedEnemy >= 0 ? 1 : -1;
    if (kind < 0)
        return;
    const int selected = kind == 0 ? m_selectedAlly : m_selectedEnemy;
    int n = 0;
    for (const CGuildInfo::Relation& r : g_guildInfo.relations)
    {
        if (r.kind != kind)
            continue;
        if (n >= kMaxRelationRows)
            break;
        if (n == selected)
        {
            if (r.guildId != 0)
                GameMsg(kGameMsgCancelRelation, r.guildId, kind);
            return;
        }
        ++n;
    }
}

void UIGuildInfoManageWnd::ChooseEmblem()
{
    if (g_windowMgr.GetWindow(WID_COMBO_BOX))
        g_windowMgr.DeleteWindow(WID_COMBO_BOX);
    m_emblemFiles.clear();
    for (const char* pattern : {"*.bmp", "*.gif"})
    {
        std::list<std::string> found;
        ListFiles(found, "emblem\\", pattern);
        for (const std::string& name : found)
            if (PlainEmblemName(name))
                m_emblemFiles.push_back(name);
    }
    if (m_emblemFiles.empty())
    {
        InfoBox(3037, "Caution");
        return;
    }
    UIWindow* combo = g_windowMgr.MakeWindow(WID_COMBO_BOX);
    if (!combo)
        return;
    for (const std::string& name : m_emblemFiles)
        combo->SendMsg(this, 31, reinterpret_cast<intptr_t>(name.c_str()));
    combo->SendMsg(this, 40);
    const int count = static_cast<int>(m_emblemFiles.size());
    combo->Resize(160, 16 * count < 145 ? 16 * count : 160);
    combo->SendMsg(this, 83, WID_GUILD_INFO_MANAGE);
    int ax = 0, ay = 0;
    GetAbsolutePos(&ax, &ay);
    combo->Move(ax + m_width - 163 + 1, ay + 86 + 1);
}

void UIGuildInfoManageWnd::UploadEmblem(int index)
{
    if (m_emblemFiles.empty() || index < 0 || index >= static_cast<int>(m_emblemFiles.size()))
        return;
    const std::string& name = m_emblemFiles[static_cast<size_t>(index)];
    if (!PlainEmblemName(name))
        return;
    // Both the picture and the file are read from the client's own "emblem" folder,
    // the one the choice listed.
    const std::string path = "emblem\\" + name;
    // A file that cannot be read (gone since the listing) has no picture to register.
    CFile file;
    if (!file.Open(path.c_str(), CFile::kModeRead, false, true))
    {
        InfoBox(3587);
        return;
    }
    // A GIF picture (the listing offers them too) decodes as a GIF, any other by its name.
    auto picture = std::make_unique<CGifRes>();
    const bool image = picture->LoadFromMemory(path.c_str(), reinterpret_cast<const uint8_t*>(file.GetBuffer()),
                                               file.GetSize(), 0);
    if (!image || picture->GetWidth() != kEmblemSide || picture->GetHeight() != kEmblemSide ||
        file.GetSize() > static_cast<uint32_t>(kEmblemMaxBytes))
    {
        InfoBox(3587);
        return;
    }
    IGuildEmblemUploader* uploader = IGuildEmblemUploader::Installed();
    if (!uploader || !uploader->Upload(path, m_guildId))
        InfoBox(3586);
}

int64_t UIGuildInfoManageWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        switch (a)
        {
        case kCloseButtonId:
            g_windowMgr.DeleteWindow(WID_GUILD);
            return 0;
        case kEmblemButtonId:
            ChooseEmblem();
            return 0;
        case kDisbandButtonId:
            InfoBox(2564);
            g_windowMgr.MakeWindow(WID_CREATE_GUILD2);
            return 0;
        default:
            return UIGuildWnd::SendMsg(sender, msg, a, b, c, d);
        }
    case 39:
        UploadEmblem(static_cast<int>(a));
        return 0;
    case 48:
        CancelRelation(static_cast<int>(a));
        return 0;
    case 49:
        OpenRelationMenu();
        return 0;
    case kMsgRefresh:
        m_guildId = g_guildInfo.guildId;
        PlaceMasterButtons();
        FillCastleList();
        InvalidateAll();
        return 0;
    case UIListBoxAgit::kOpenMenuMsg:
        if (m_castleMenu && m_castleList)
        {
            m_castleMenu->Move(static_cast<int>(a), static_cast<int>(b));
            m_castleMenu->SetShow(1);
            m_castleMenu->m_castleIndex = m_castleList->m_selected;
            Invalidate();
        }
        return 0;
    case UIListBoxAgit::kHideMenuMsg:
        HideCastleMenu();
        return 0;
    default:
        return UIGuildWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
