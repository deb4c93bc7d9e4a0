#include "windows/companions/UIMerInfoWnd.h"

#include "controls/gauges/UIBarGraphPlayer.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/replay/UIPlayBarParts.h"

#include <ctime>

namespace
{

constexpr int kMercSkillList = 126;

} // namespace

int UIMerInfoWnd::TitleText(int job)
{
    if (job >= 6017 && job <= 6026)
        return 1181;
    if (job >= 6037 && job <= 6046)
        return 1182;
    if (job >= 6027 && job <= 6036)
        return 1183;
    return 1367;
}

std::string UIMerInfoWnd::ContractEndText(uint32_t seconds, const char* format)
{
    if (!format || !*format)
        return {};
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local))
        return {};
    char text[128] = {};
    const size_t n = std::strftime(text, sizeof(text), format, &local);
    return std::string(text, n);
}

void UIMerInfoWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    AddCloseButton("", 0);
    UIPlayBarParts::AddBaseButton(this, kDismiss, 187, 44, "btn_fired", "Fire");
    UIPlayBarParts::AddBaseButton(this, kSkill, 232, 44, "btn_skill", "Skill");
    const MercRecord& merc = g_sessionMgr.m_merc;
    AddValueBar<UIBarGraphPlayer>(85, 117, 73, merc, &CompanionStatus::hp, &CompanionStatus::maxHp);
    AddValueBar<UIBarGraphPlayer>(85, 117, 88, merc, &CompanionStatus::sp, &CompanionStatus::maxSp);
}

void UIMerInfoWnd::OnDraw()
{
    const MercRecord& merc = g_sessionMgr.m_merc;
    DrawInfoBackground();
    Text(5, 2, MsgStr(TitleText(merc.job)));
    Text(100, 24, MsgStr(407));
    Text(100, 47, MsgStr(408));
    Text(100, 111, MsgStr(1184));
    Text(100, 135, MsgStr(1185));
    Text(100, 159, MsgStr(1186));
    Text(230, 133, MsgStr(1187));
    DrawCombatValues(merc.stats);
    Text(136, 24, g_sessionMgr.m_mercName, 0x646464);
    Text(135, 24, g_sessionMgr.m_mercName);
    Text(135, 47, std::to_string(merc.level));
    if (merc.job == -1)
        return;
    auto pair = [](int a, int b) { return std::to_string(a) + " / " + std::to_string(b); };
    TextOutA(218, 70, pair(merc.hp, merc.maxHp).c_str(), 0, 1, 14, 0, false, false);
    TextOutA(218, 85, pair(merc.sp, merc.maxSp).c_str(), 0, 1, 14, 0, false, false);
    Text(155, 111, ContractEndText(merc.contractEnd, MsgStr(1260)), kRefusalColour);
    const int places[3][2] = {{170, 133}, {170, 157}, {245, 157}};
    for (size_t i = 0; i < 3; ++i)
    {
        const std::string count = std::to_string(merc.counters[i]);
        TextOutA(places[i][0], places[i][1], count.c_str(), 0, 1, 14, 0, false, false);
    }
}

void UIMerInfoWnd::OnControl(UIWindow* /*sender*/, intptr_t id, intptr_t /*value*/)
{
    switch (id)
    {
    case 179:
        Invalidate();
        break;
    case kClose:
        g_windowMgr.DeleteWindow(WID_MER_INFO);
        break;
    case kSkill:
        ToggleWindow(kMercSkillList);
        break;
    case kDismiss:
        ConfirmRelease(1370, 186, kMercSkillList, [] { g_sessionMgr.ResetMercInfo(); });
        break;
    default:
        break;
    }
}
