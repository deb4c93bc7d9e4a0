// The skills the server says the player, the homunculus and the mercenary know, single
// skills learned or changed, why a skill could not be used, the spell list, status-point
// costs, the most-valuable-player rewards, a quest flag and two values of the store
// search.
#include "game/mode/CGameMode.h"

#include "actor/CGameActor.h"
#include "actor/CPlayer.h"
#include "app/net/PacketReader.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/SkillActionHooks.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/SkillSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHandlers.h"
#include "session/CSessionMgr.h"
#include "session/CSkillInfo.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <algorithm>
#include <list>
#include <string>
#include <vector>

namespace CGameModeSkillLists
{

// One skill of a list or a single-skill packet, in the one form the handlers take.
struct Entry
{
    int id = 0;
    int type = 0;
    int level = 0;
    int spCost = 0;
    int range = 0;
    int upgradable = 0;
    int level2 = 0;
};

constexpr int kStatusWindow = 11;
constexpr uint32_t kFailureColour = 0x0000FF;
constexpr int kFailureKind = 10;

int SkillListLength(const PacketReader& p)
{
    return static_cast<int>(std::min<size_t>(p.U16(2), p.Size()));
}

std::string SkillName(int skillId)
{
    return g_skillActionHooks.skillName ? g_skillActionHooks.skillName(skillId) : std::string();
}

// The record of a list or single-skill entry: the packet's values, the base level (the
// second level value; the older forms send the level only), the id name of the icon files
// and the AP cost at the level from the skill scripts.
CSkillInfo SkillRecord(const Entry& e)
{
    CSkillInfo info;
    info.skillId = e.id;
    info.type = e.type;
    info.level = e.level;
    info.spCost = e.spCost;
    info.range = static_cast<int16_t>(e.range);
    info.upgradable = e.upgradable;
    info.baseLevel = static_cast<int16_t>(e.level2);
    info.idName = CSkillInfo::QuerySkillIdName(e.id);
    info.apCost = info.GetLevelUseApAmount(e.level);
    return info;
}

// The 37-byte list record: its level is also its second level value.
Entry SkillEntry37(const PacketReader& p, size_t at)
{
    return Entry{static_cast<int>(p.U16(at)),      static_cast<int>(p.U32(at + 2)),  static_cast<int>(p.U16(at + 6)),
                 static_cast<int>(p.U16(at + 8)),  static_cast<int>(p.U16(at + 10)), static_cast<int>(p.U8(at + 36)),
                 static_cast<int>(p.U16(at + 6))};
}

Entry SkillEntry15(const PacketReader& p, size_t at)
{
    return Entry{static_cast<int>(p.U16(at)),      static_cast<int>(p.U32(at + 2)),  static_cast<int>(p.U16(at + 6)),
                 static_cast<int>(p.U16(at + 8)),  static_cast<int>(p.U16(at + 10)), static_cast<int>(p.U8(at + 12)),
                 static_cast<int>(p.U16(at + 13))};
}

// A single-skill packet: id, type, level, SP, range at 2..13; the upgradable flag at 14
// (38 in the long form) and the second level value at 15 where the form has one.
Entry SkillSingle(const PacketReader& p, size_t upgradableAt, bool hasLevel2)
{
    Entry e{static_cast<int>(p.U16(2)), static_cast<int>(p.U32(4)), static_cast<int>(p.U16(8)),
            static_cast<int>(p.U16(10)), static_cast<int>(p.U16(12)), static_cast<int>(p.U8(upgradableAt)), 0};
    e.level2 = hasLevel2 ? static_cast<int>(p.U16(15)) : e.level;
    return e;
}

void SkillLine(const std::string& text)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text.c_str()), kFailureColour, kFailureKind, 0);
}

void SkillLineMsg(int msgId)
{
    SkillLine(MsgStr(msgId));
}

std::string SkillItemName(int itemId, bool identified)
{
    ITEM_RECORD item;
    item.SetItemId(itemId);
    item.identified = identified;
    return CSessionMgr::GetItemDisplayName(item);
}

// The causes whose line is one message string, by cause.
struct PlainCause
{
    int first, last, msg;
};
constexpr PlainCause kPlainCauses[] = {
    {1, 1, 202},     {2, 2, 203},     {3, 3, 808},     {5, 5, 233},     {6, 6, 239},     {7, 7, 246},
    {8, 8, 247},     {9, 9, 580},     {11, 16, 1396},  {17, 23, 1411},  {24, 24, 1425},  {25, 25, 1864},
    {26, 26, 1427},  {27, 27, 1428},  {28, 28, 1929},  {29, 29, 1932},  {30, 30, 1937},  {31, 33, 1433},
    {34, 34, 1948},  {35, 35, 1952},  {36, 36, 1951},  {37, 37, 1439},  {40, 40, 1450},  {43, 43, 1453},
    {50, 50, 1462},  {51, 54, 1474},  {57, 57, 1519},  {60, 60, 1522},  {79, 79, 1748},  {80, 82, 1823},
    {83, 83, 1954},  {84, 84, 2466},  {87, 87, 2563},  {88, 88, 2626},  {89, 89, 2982},  {93, 93, 3482},
    {94, 94, 3483},  {95, 95, 3529},  {96, 96, 3530},  {97, 97, 3533},  {99, 99, 3604},  {100, 100, 3643},
    {102, 110, 3957}, {111, 111, 3968},
};
// The causes whose line is a message string formatted with the detail value.
constexpr int kDetailCauses[][2] = {{90, 2997}, {91, 3006}, {92, 3458}, {98, 3584}, {101, 3773}};

void SkillFailureLine(CGameMode& mode, int skillId, int detail, int itemId, int cause)
{
    const bool opt = g_skillSession.failureDetailOption == 1;
    const auto format = [](int msgId, const std::string& arg) { return FormatMsgText(MsgStr(msgId), {arg}); };
    for (const PlainCause& c : kPlainCauses)
        if (cause >= c.first && cause <= c.last)
            return SkillLineMsg(c.msg + cause - c.first);
    for (const auto& c : kDetailCauses)
        if (cause == c[0])
            return SkillLine(format(c[1], std::to_string(detail)));
    switch (cause)
    {
    case 0:
        g_windowMgr.SendMsg(3, 0, 0, 0, 0);
        if (skillId == 1)
        {
            if (detail >= 0 && detail <= 6)
                SkillLineMsg(159 + detail);
            if (detail == 1)
                g_skillSession.skillChangeFlag = 0;
            if (detail == 7)
                SkillLineMsg(383);
            if (detail == 7 || detail == 8)
                SkillLineMsg(1304);
        }
        else if (skillId == 27)
            SkillLineMsg(214);
        else if (skillId == 50)
            SkillLineMsg(205);
        else if (skillId == 52)
            SkillLineMsg(207);
        else if (opt)
            SkillLineMsg(204);
        return;
    case 4:
        if (opt)
            SkillLine(format(1460, SkillName(skillId)));
        return;
    case 10:
        if (skillId >= 2217 && skillId <= 2221)
            if (CWorld* world = mode.GetWorld())
                if (CGameObject* player = world->GetPlayer())
                    for (int value : {735, 736, 737, 738})
                        player->SendMsg(nullptr, 143, 0, value);
        if (opt)
            SkillLineMsg(285);
        return;
    case 71:
        SkillLine(FormatMsgText(MsgStr(1536), {SkillItemName(itemId, false), std::to_string(detail)}));
        return;
    case 72:
        SkillLine(format(1538, SkillItemName(itemId, true)));
        return;
    case 73:
        if (detail == 0)
            SkillLineMsg(1560);
        else
            SkillLine(format(1559, SkillName(detail)));
        return;
    case 74:
        if (detail == 0)
            SkillLineMsg(1562);
        else
            SkillLine(format(1561, std::to_string(detail)));
        return;
    case 78:
        switch (detail)
        {
        case 4: SkillLineMsg(1863); break;
        case 11: SkillLineMsg(1691); break;
        case 13: case 14: SkillLineMsg(1692); break;
        case 17: SkillLineMsg(2557); break;
        case 18: SkillLineMsg(2556); break;
        case 19: SkillLineMsg(2554); break;
        case 20: SkillLineMsg(2555); break;
        case 21: SkillLineMsg(2561); break;
        case 22: SkillLineMsg(1994); break;
        default: break;
        }
        return;
    case 85:
        if (detail > 0)
            SkillLine(format(2553, std::to_string(detail)));
        else
            SkillLineMsg(2552);
        return;
    case 86:
        // The server names the message string; MsgStr bounds the number it is given.
        SkillLineMsg(detail);
        return;
    default:
        return;
    }
}

void SkillReceiveList(uint16_t id, const std::vector<Entry>& entries)
{
    if (id == 0x0235)
        g_sessionMgr.m_homunSkills.clear();
    if (id == 0x029D)
        g_sessionMgr.m_mercSkills.clear();
    for (const Entry& e : entries)
    {
        if (!((e.id >= 1 && e.id <= 6500) || CSessionMgr::IsHomunSkill(e.id) || CSessionMgr::IsMercSkill(e.id)))
            continue;
        CSkillInfo info = SkillRecord(e);
        // A raise in flight, of any owner's skill: the record carries the level aimed at
        // until it arrives.
        g_sessionMgr.m_playerSkills.UpdateLevelChange(info);
        if (id == 0x0235)
            g_sessionMgr.AddHomunSkill(info, false);
        else if (id == 0x029D)
            g_sessionMgr.AddMercSkill(info, false);
        else
            g_sessionMgr.AddPlayerSkillEx(info, false, true);
    }
    if (id == 0x0235)
        g_sessionMgr.RefreshHomunSkillWindows();
    else if (id == 0x029D)
        g_sessionMgr.RefreshMercSkillWindows();
    else
        g_sessionMgr.RefreshSkillWindows();
}

void SkillStatusWindowMsg()
{
    if (UIWindow* w = g_windowMgr.GetWindow(kStatusWindow))
        w->SendMsg(nullptr, 35, 0, 0, 0, 0);
}

// The parameter ids of the status values: base stats, their raise costs, the free status
// points, the derived values and the job level.
constexpr int kFirstBaseStat = 13;
constexpr int kLastBaseStat = 18;
constexpr int kFirstDerived = 41;
constexpr int kLastDerived = 54;
constexpr int kStatusPointsParam = 9;
constexpr int kJobLevelParam = 55;
constexpr int kJobLevelWindow = 49;
constexpr int kSpellListWindow = 99;

// Every value of the status window at once; each store lets the open windows update.
void SkillReceiveStatusAll(const PacketReader& p)
{
    CSessionMgr& s = g_sessionMgr;
    for (size_t i = 0; i < s.m_stats.size(); ++i)
    {
        s.m_stats[i] = static_cast<int>(p.U8(4 + 2 * i));
        s.UpdateWindows();
    }
    for (size_t i = 0; i < g_skillSession.statusCosts.size(); ++i)
    {
        g_skillSession.statusCosts[i] = static_cast<int>(p.U8(5 + 2 * i));
        s.UpdateWindows();
    }
    s.m_plainParams[kStatusPointsParam] = p.I16(2);
    s.UpdateWindows();
    for (int id = kFirstDerived; id <= kLastDerived; ++id)
    {
        s.m_plainParams[static_cast<size_t>(id)] = p.I16(16 + 2 * static_cast<size_t>(id - kFirstDerived));
        s.UpdateWindows();
    }
    SkillStatusWindowMsg();
}

// The answer to a raise of one value: the raise may be asked again whatever it says.
void SkillReceiveStatusUp(int id, bool done, int value)
{
    g_skillSession.statusPending = 0;
    if (!done)
        return;
    CSessionMgr& s = g_sessionMgr;
    if (id >= kFirstBaseStat && id <= kLastBaseStat)
    {
        s.m_stats[static_cast<size_t>(id - kFirstBaseStat)] = value;
        s.UpdateWindows();
        SkillStatusWindowMsg();
    }
    else if (id >= kFirstDerived && id <= kLastDerived)
    {
        s.m_plainParams[static_cast<size_t>(id)] = value;
        s.UpdateWindows();
    }
    else if (id == kJobLevelParam)
    {
        s.m_jobLevel = value;
        s.UpdateWindows();
        g_windowMgr.MakeWindow(kJobLevelWindow);
    }
}

// The homunculus's or the mercenary's record of the id; the not-valid record when the
// list holds none.
CSkillInfo SkillOfList(const std::list<CSkillInfo>& list, int skillId)
{
    const auto it =
        std::find_if(list.begin(), list.end(), [skillId](const CSkillInfo& s) { return s.skillId == skillId; });
    return it != list.end() ? *it : CSkillInfo(0);
}

// One skill of the player (0x010E), the homunculus (0x0239) or the mercenary (0x029E)
// changed after a raise: its record, or a fresh one, takes the packet's values.
void SkillReceiveUpdate(uint16_t packetId, const PacketReader& p)
{
    g_skillSession.skillUpPending = 0;
    // The record starts as the owner's own copy, found in the owner's list whatever range
    // the id lies in.
    const int skillId = static_cast<int>(p.U16(2));
    CSkillInfo info = packetId == 0x0239   ? SkillOfList(g_sessionMgr.m_homunSkills, skillId)
                      : packetId == 0x029E ? SkillOfList(g_sessionMgr.m_mercSkills, skillId)
                                           : g_sessionMgr.m_playerSkills.GetSkillInfo(skillId);
    info.skillId = skillId;
    info.level = p.I16(4);
    info.spCost = p.I16(6);
    info.range = p.I16(8);
    info.upgradable = static_cast<int>(p.U8(10));
    info.apCost = info.GetLevelUseApAmount(info.level);
    // A raise in flight is told of every owner's update.
    g_sessionMgr.m_playerSkills.UpdateLevelChange(info);
    if (packetId == 0x0239)
        g_sessionMgr.AddHomunSkill(info, true);
    else if (packetId == 0x029E)
        g_sessionMgr.AddMercSkill(info, true);
    else
        g_sessionMgr.UpdatePlayerSkill(info);
}

// The skills offered to choose from: the window keeps the asking value, then each skill.
void SkillReceiveSpellList(const PacketReader& p)
{
    const int count = std::max(0, (SkillListLength(p) - 8) / 2);
    if (count == 0)
        return;
    UIWindow* w = g_windowMgr.MakeWindow(kSpellListWindow);
    if (!w)
        return;
    w->SendMsg(nullptr, 27, p.I32(4), 0, 0, 0);
    for (int i = 0; i < count; ++i)
        w->SendMsg(nullptr, 31, static_cast<intptr_t>(p.U16(8 + 2 * static_cast<size_t>(i))), 0, 0, 0);
}

} // namespace CGameModeSkillLists

void InstallSkillListPacketHandlers(CPacketDispatch& d)
{
    using namespace CGameModeSkillLists;
    using P = const PacketReader&;
    for (uint16_t id : {0x010F, 0x0235, 0x029D})
        d.SetHandler(id, [id](CGameMode&, P p) {
            std::vector<Entry> entries;
            const int count = std::max(0, (SkillListLength(p) - 4) / 37);
            for (int i = 0; i < count; ++i)
                entries.push_back(SkillEntry37(p, 4 + static_cast<size_t>(i) * 37));
            SkillReceiveList(id, entries);
        });
    d.SetHandler(0x0B32, [](CGameMode&, P p) {
        std::vector<Entry> entries;
        const int count = std::max(0, (SkillListLength(p) - 4) / 15);
        for (int i = 0; i < count; ++i)
            entries.push_back(SkillEntry15(p, 4 + static_cast<size_t>(i) * 15));
        SkillReceiveList(0x0B32, entries);
    });
    // A skill just learned.
    const auto learned = [](const Entry& e) {
        if (e.id == 336)
            g_sessionMgr.m_skill336Learned = 1;
        const CSkillInfo info = SkillRecord(e);
        g_sessionMgr.m_playerSkills.RecordLevelChange(info);
        g_sessionMgr.AddPlayerSkillEx(info, true, true);
    };
    d.SetHandler(0x0111, [learned](CGameMode&, P p) { learned(SkillSingle(p, 38, false)); });
    d.SetHandler(0x0B31, [learned](CGameMode&, P p) { learned(SkillSingle(p, 14, true)); });
    // A skill changed.
    const auto changed = [](const Entry& e) {
        g_skillSession.skillChangeFlag = 0;
        CSkillInfo info = g_sessionMgr.GetSkillInfo(e.id);
        info.level = e.level;
        info.spCost = e.spCost;
        info.upgradable = e.upgradable;
        info.range = static_cast<int16_t>(e.range);
        info.type = e.type;
        info.skillId = e.id;
        info.baseLevel = static_cast<int16_t>(e.level2);
        if (CSessionMgr::IsHomunSkill(e.id))
            g_sessionMgr.AddHomunSkill(info, true);
        else if (CSessionMgr::IsMercSkill(e.id))
            g_sessionMgr.AddMercSkill(info, true);
        else
        {
            g_sessionMgr.m_playerSkills.UpdateLevelChange(info);
            g_sessionMgr.UpdatePlayerSkill(info);
        }
    };
    d.SetHandler(0x07E1, [changed](CGameMode&, P p) { changed(SkillSingle(p, 14, false)); });
    d.SetHandler(0x0B33, [changed](CGameMode&, P p) { changed(SkillSingle(p, 14, true)); });
    // A skill granted by an item: added to the player's skills and chosen at once.
    d.SetHandler(0x0147, [](CGameMode& m, P p) {
        const Entry e = SkillSingle(p, 38, false);
        const CSkillInfo info = SkillRecord(e);
        // A second grant of the same skill updates the first one's values.
        g_sessionMgr.m_playerSkills.AddSkill(info);
        g_sessionMgr.AddPlayerSkillEx(info, true, true);
        m.SendMsg(113, reinterpret_cast<intptr_t>(&info), e.level, 1, -1);
    });
    d.SetHandler(0x0110, [](CGameMode& m, P p) {
        // Whatever the answer, the skill no longer holds the player.
        CWorld* world = m.GetWorld();
        if (auto* player = world ? dynamic_cast<CPlayer*>(world->GetPlayer()) : nullptr)
            player->skillLock = 0;
        if (p.U8(12) != 0)
            return;
        SkillFailureLine(m, static_cast<int>(p.U16(2)), p.I32(4), static_cast<int>(p.U32(8)),
                         static_cast<int>(p.U8(13)));
    });
    d.SetHandler(0x01CD, [](CGameMode&, P p) {
        std::vector<uint32_t> ids;
        for (size_t at = 2; at <= 26; at += 4)
            ids.push_back(p.U32(at));
        if (std::all_of(ids.begin(), ids.end(), [](uint32_t id) { return id == 0; }))
            return;
        UIWindow* w = g_windowMgr.MakeWindow(99);
        for (uint32_t id : ids)
            if (id != 0 && w)
                w->SendMsg(nullptr, 31, static_cast<intptr_t>(id), 0, 0, 0);
    });

    d.SetHandler(0x00BD, [](CGameMode&, P p) { SkillReceiveStatusAll(p); });
    d.SetHandler(0x00BC, [](CGameMode&, P p) {
        SkillReceiveStatusUp(static_cast<int>(p.U16(2)), p.U8(4) != 0, static_cast<int>(p.U8(5)));
    });
    for (uint16_t id : {0x010E, 0x0239, 0x029E})
        d.SetHandler(id, [id](CGameMode&, P p) { SkillReceiveUpdate(id, p); });
    d.SetHandler(0x0442, [](CGameMode&, P p) { SkillReceiveSpellList(p); });
    // A skill given for a while goes back to its own level, or leaves the list.
    d.SetHandler(0x0441, [](CGameMode&, P p) { g_sessionMgr.RemoveAddedSkill(static_cast<int>(p.U16(2))); });
    // Status-point costs and the wide values of the status window.
    d.SetHandler(0x00BE, [](CGameMode&, P p) {
        const int status = static_cast<int>(p.U16(2));
        const int value = static_cast<int>(p.U8(4));
        if (status >= 32 && status <= 37)
            g_skillSession.statusCosts[static_cast<size_t>(status - 32)] = value;
        else if (status >= 247 && status <= 252)
            g_skillSession.wideStatus[static_cast<size_t>(status - 247)] = value;
        if ((status >= 32 && status <= 37) || (status >= 247 && status <= 252))
            g_sessionMgr.UpdateWindows();
        SkillStatusWindowMsg();
    });
    // The most-valuable-player rewards.
    d.SetHandler(0x010A, [](CGameMode&, P p) {
        g_windowMgr.SendMsg(3, 0, 0, 0, 0);
        ITEM_RECORD item;
        item.SetItemId(static_cast<int>(p.U32(2)));
        const std::string line = std::string(MsgStr(143)) + CSessionMgr::GetItemDisplayName(item) + MsgStr(144);
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(line.c_str()), 0xFFFF00, 0, 0);
    });
    d.SetHandler(0x010B, [](CGameMode&, P) {
        g_windowMgr.SendMsg(3, 0, 0, 0, 0);
        std::string line = std::string(MsgStr(145)) + MsgStr(146);
        if (line.size() > 255)
            line.resize(255);
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(line.c_str()), 0xFFFF00, 0, 0);
    });
    d.SetHandler(0x010D, [](CGameMode&, P) {
        g_windowMgr.SendMsg(3, 0, 0, 0, 0);
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(147)), 0x0000FF, 0, 0);
    });
    d.SetHandler(0x02B7, [](CGameMode&, P p) {
        if (g_gameModeHooks.setQuestFlag)
            g_gameModeHooks.setQuestFlag(p.U32(2), static_cast<int>(p.U8(6)));
        if (g_gameModeHooks.refreshQuestWindows)
            g_gameModeHooks.refreshQuestWindows();
    });
    // The cell of the shop picked in the store search: the minimap marks it there.
    d.SetHandler(0x083D, [](CGameMode&, P p) {
        g_sessionMgr.m_storeSearch.indexA = p.I16(2);
        g_sessionMgr.m_storeSearch.indexB = p.I16(4);
    });
}
