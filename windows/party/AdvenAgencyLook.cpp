#include "windows/party/AdvenAgencyLook.h"

#include "contents/adventureragency/CAdvenPartyInfo.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/lists/UIComboBoxDef2Wnd.h"
#include "controls/text/TextSplit.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace
{

constexpr int kAgencyTypeMsgs[AdvenAgencyLook::kTypeCount] = {3377, 3360, 3361, 3362, 3363, 3364, 3365};

constexpr AdvenAgencyLook::Role kAgencyRoles[AdvenAgencyLook::kRoleCount] = {
    {"btn_job_def_on.bmp", "btn_job_def_off.bmp", 3420},
    {"btn_job_heal_on.bmp", "btn_job_heal_off.bmp", 3491},
    {"btn_job_atk_on.bmp", "btn_job_atk_off.bmp", 3444},
    {"btn_job_buf_on.bmp", "btn_job_buf_off.bmp", 3508},
};

constexpr int kAgencyWarningMsg = 3370;
constexpr int kAgencyWarningBytes = 40;
constexpr int kAgencyWarningY = 136;
constexpr int kAgencyWarningStep = 12;

} // namespace

std::string AdvenAgencyLook::Picture(const char* name)
{
    return UIPath((std::string("UIadventurerAgency\\") + name).c_str());
}

const char* AdvenAgencyLook::TypeName(int type)
{
    return type >= 0 && type < kTypeCount ? MsgStr(kAgencyTypeMsgs[type]) : "";
}

void AdvenAgencyLook::FillTypes(UIComboBoxDef2Wnd* combo)
{
    for (int type = 0; type < kTypeCount; ++type)
        combo->AddItem(TypeName(type), 0);
    combo->SetCurSel(0);
}

const AdvenAgencyLook::Role& AdvenAgencyLook::RoleAt(int role)
{
    return kAgencyRoles[std::clamp(role, 0, kRoleCount - 1)];
}

bool AdvenAgencyLook::RoleWanted(const CAdvenPartyInfo& entry, int role)
{
    switch (role)
    {
    case 0:
        return entry.Tanker;
    case 1:
        return entry.Healer;
    case 2:
        return entry.Dealer;
    case 3:
        return entry.Assist;
    default:
        return false;
    }
}

void AdvenAgencyLook::SetRoleWanted(CAdvenPartyInfo* entry, int role, bool wanted)
{
    switch (role)
    {
    case 0:
        entry->Tanker = wanted;
        break;
    case 1:
        entry->Healer = wanted;
        break;
    case 2:
        entry->Dealer = wanted;
        break;
    case 3:
        entry->Assist = wanted;
        break;
    default:
        break;
    }
}

bool AdvenAgencyLook::IsAllDigits(const std::string& text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int AdvenAgencyLook::LevelOf(const std::string& text)
{
    if (!IsAllDigits(text))
        return 0;
    int value = 0;
    for (char c : text)
    {
        if (value > 99999999)
            return 999999999;
        value = value * 10 + (c - '0');
    }
    return value;
}

int AdvenAgencyLook::DefaultMinLevel()
{
    return std::max(g_sessionMgr.m_baseLevel - 5, 1);
}

int AdvenAgencyLook::DefaultMaxLevel()
{
    return g_sessionMgr.m_baseLevel + 5;
}

void AdvenAgencyLook::AddWarning(UIWindow* window)
{
    std::vector<std::string> lines;
    SplitTextByLength(MsgStr(kAgencyWarningMsg), &lines, kAgencyWarningBytes);
    int y = kAgencyWarningY;
    for (const std::string& text : lines)
    {
        auto* line = new UIStaticText;
        line->Create(window->m_width - 18, 15);
        line->Move(9, y);
        line->SetFont(0, 11, false, false);
        line->SetTextColor(255, 0, 0);
        line->SetText(text.c_str(), 0);
        window->AddChild(line);
        y += kAgencyWarningStep;
    }
}

void AdvenAgencyLook::WhisperToLeader(const CAdvenPartyInfo& entry)
{
    const char* label = nullptr;
    if (g_sessionMgr.IsGuildMember(static_cast<int>(entry.AID)))
        label = "GuildMember";
    else if (g_windowMgr.IsFriendName(entry.CharName.c_str()))
        label = MsgStr(102);
    std::string code;
    CSessionMgr::MakeDisplayCode(&code, static_cast<int>(entry.GID));
    g_windowMgr.SendMsg(14, reinterpret_cast<intptr_t>(entry.CharName.c_str()),
                        reinterpret_cast<intptr_t>(label), reinterpret_cast<intptr_t>(code.c_str()));
}

bool AdvenAgencyLook::IsOwnEntry(const CAdvenPartyInfo& entry)
{
    return entry.AID == static_cast<uint32_t>(g_sessionMgr.m_accountId) ||
           entry.GID == static_cast<uint32_t>(g_sessionMgr.m_charId);
}

UIRectInfo* AdvenAgencyLook::TakeRecord(UIWindow* window, intptr_t address)
{
    UIRectInfo* record = g_windowMgr.LayoutAt(address);
    if (!record)
        return nullptr;
    const bool onScreen = record->x >= 0 && record->y >= 0 &&
                          record->x + record->width <= g_windowMgr.m_screenWidth &&
                          record->y + record->height <= g_windowMgr.m_screenHeight;
    if (record->width <= 0 || record->height <= 0 || !onScreen)
        record->SetDefault();
    window->Move(record->x, record->y);
    return record;
}

void AdvenAgencyLook::SaveRecord(const UIWindow* window, UIRectInfo* record)
{
    if (!record)
        return;
    record->x = window->m_x;
    record->y = window->m_y;
    record->width = window->m_width;
    record->height = window->m_height;
}
