// The game mode's receive operations for quests taken on, the minimap's countdown markers,
// texts shown by actors, the expanded barter lists, the newer NPC dialog's text and the
// map rules.
#include "game/mode/CGameMode.h"

#include "actor/CGameActor.h"
#include "actor/CPlayer.h"
#include "actor/STextInfo.h"
#include "app/net/PacketReader.h"
#include "data/barter/ExpandedBarterMarketItem.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/math/NSystemTime.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/SOngoingQuestInfo.h"
#include "game/packets/GamePacketHelpers.h"
#include "maps/CMapPropertyMgr.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <string>
#include <vector>

namespace CGameModeNoticePackets
{

constexpr int kQuestNoticeWindow = 143;
constexpr int kQuestNoticeText = 1374;
constexpr int kBarterWindow = 341;
constexpr int kBarterPurchaseWindow = 342;
constexpr int kNpcDialogWindow = 351;
constexpr int kMarkerFrames = 120;
constexpr size_t kActorTextLength = 80;

// Where the fields of a quest packet's target entry lie.
struct QuestEntryForm
{
    size_t size;
    bool wideKey; // a 64-bit key; else 32 bits widened with the sign
    size_t secondValue, targetId, counts, name;
};
constexpr QuestEntryForm kQuestEntryWide{46, true, 8, 12, 16, 22};
constexpr QuestEntryForm kQuestEntryNarrow{42, false, 4, 8, 12, 18};

void QuestNotify(CGameMode& /*mode*/, const PacketReader& p, const QuestEntryForm& form)
{
    const GameModeHooks& hooks = g_gameModeHooks;
    const uint32_t questId = p.U32(2);
    const int active = static_cast<int>(p.U8(6));
    if (hooks.setQuestFlag && hooks.setQuestFlag(questId, active) == 1)
    {
        if (hooks.refreshQuestWindows)
            hooks.refreshQuestWindows();
        return;
    }
    SOngoingQuestInfo quest;
    quest.active = active;
    // The packet holds three entries: a larger count would read past them.
    const int count = p.I16(15);
    quest.targetCount = count < 0 ? 0 : count > SOngoingQuestInfo::kMaxTargets ? SOngoingQuestInfo::kMaxTargets : count;
    const uint32_t end = p.U32(11);
    std::tm local{};
    if (NSystemTime::ToLocal(static_cast<int64_t>(end), local))
    {
        quest.endYear = local.tm_year + 1900;
        quest.endMonth = local.tm_mon + 1;
        quest.endDay = local.tm_mday;
        if (end != 0)
        {
            quest.endHour = local.tm_hour;
            quest.endMinute = local.tm_min;
        }
    }
    for (int i = 0; i < quest.targetCount; ++i)
    {
        const size_t at = 17 + static_cast<size_t>(i) * form.size;
        SOngoingQuestInfo::Target& t = quest.targets[static_cast<size_t>(i)];
        t.huntKey = form.wideKey ? static_cast<int64_t>(static_cast<uint64_t>(p.U32(at)) |
                                                        (static_cast<uint64_t>(p.U32(at + 4)) << 32))
                                 : static_cast<int64_t>(p.I32(at));
        t.secondValue = p.U32(at + form.secondValue);
        t.targetId = p.U32(at + form.targetId);
        for (size_t c = 0; c < 3; ++c)
            t.counts[c] = p.I16(at + form.counts + 2 * c);
        t.name = QuestTargetName(t.targetId, p.Text(at + form.name, 24));
    }
    if (hooks.storeOngoingQuest)
        hooks.storeOngoingQuest(questId, quest);
    if (hooks.refreshQuestWindows)
        hooks.refreshQuestWindows();
    g_windowMgr.MakeWindow(kQuestNoticeWindow);
    const std::string line = MsgStr(kQuestNoticeText);
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(line.c_str()), 0xFFFF, 18, 0);
}

// Fixed parts of the two barter list forms: their size, where the count of required items
// lies and whether values E and F are carried.
struct BarterForm
{
    size_t fixedSize;
    size_t requiredCountAt;
    bool hasEF;
};
constexpr size_t kBarterHead = 8;
constexpr size_t kRequiredEntrySize = 12;

// The items of a barter list. The walk stays within the packet: an item whose fixed part or
// required entries would run past the end, or whose count of entries is negative, ends the
// list there.
std::vector<ExpandedBarterMarketItem> ReadBarterItems(const PacketReader& p, const BarterForm& form)
{
    std::vector<ExpandedBarterMarketItem> items;
    const int count = p.I32(4);
    const size_t end = p.Size() < p.U16(2) ? p.Size() : p.U16(2);
    size_t at = kBarterHead;
    for (int i = 0; i < count; ++i)
    {
        if (at > end || end - at < form.fixedSize)
            break;
        const int32_t n = p.I32(at + form.requiredCountAt);
        const size_t rest = end - at - form.fixedSize;
        if (n < 0 || static_cast<uint64_t>(n) * kRequiredEntrySize > rest)
            break;
        ExpandedBarterMarketItem item;
        item.itemIdText = std::to_string(p.U32(at));
        item.typeCode = static_cast<int>(p.U16(at + 4));
        // Stock (-1: no limit), weight in tenths, the shop index and the vodo price; the
        // long form adds the view number and the equip location.
        item.count = p.I32(at + 6);
        // The tenths are kept: the cart's weight check adds them up, and a piece of 1.5
        // counted as 1 would let the cart take more than the player can carry.
        item.weight = static_cast<float>(p.I32(at + 10)) / 10.0f;
        item.index = p.I32(at + 14);
        item.price = p.I32(at + 18);
        if (form.hasEF)
        {
            item.viewId = static_cast<int>(p.U16(at + 22));
            item.locationBits = p.I32(at + 24);
        }
        size_t entry = at + form.fixedSize;
        for (int32_t r = 0; r < n; ++r, entry += kRequiredEntrySize)
        {
            ExpandedBarterMarketItem::RequiredItem req;
            req.itemId = static_cast<int>(p.U32(entry));
            req.refineLevel = static_cast<int>(p.U16(entry + 4));
            req.amount = static_cast<int>(p.U32(entry + 6));
            req.price = static_cast<int>(p.U16(entry + 10));
            item.required.push_back(req);
        }
        items.push_back(std::move(item));
        at = entry;
    }
    return items;
}

void BarterList(const PacketReader& p, const BarterForm& form)
{
    const std::vector<ExpandedBarterMarketItem> items = ReadBarterItems(p, form);
    if (g_gameModeHooks.setExpandedBarterItems)
        g_gameModeHooks.setExpandedBarterItems(items);
    for (int id : {kBarterWindow, kBarterPurchaseWindow})
    {
        UIWindow* window = g_windowMgr.GetWindow(id);
        if (!window)
            window = g_windowMgr.MakeWindow(id);
        if (window)
            window->SendMsg(nullptr, 23, 0, 0, 0, 0);
    }
}

// The map-rule mark is the minimal-effect value of "/mineffect": each map-rule packet
// starts it from the player's own choice, and a map that forces minimal effects sets it.
void ResetRuleMark()
{
    g_sessionMgr.m_isMinEffect = g_sessionMgr.m_minEffectOption;
}

void SetRuleMark()
{
    g_sessionMgr.m_isMinEffect = 1;
}

// The map-rule mark a map property sets whatever the packet says.
void MarkByProperty15()
{
    if (g_sessionMgr.HasMapProperty15())
        SetRuleMark();
}

} // namespace CGameModeNoticePackets

void CGameMode::RecvQuestNotify(const PacketReader& p)
{
    CGameModeNoticePackets::QuestNotify(*this, p, CGameModeNoticePackets::kQuestEntryWide);
}

void CGameMode::RecvQuestNotify2(const PacketReader& p)
{
    CGameModeNoticePackets::QuestNotify(*this, p, CGameModeNoticePackets::kQuestEntryNarrow);
}

void CGameMode::RecvPacket09C1(const PacketReader& p)
{
    SCountdownMarker& marker = g_countdownMarkers[p.U32(2)];
    marker.x = p.I16(6);
    marker.y = p.I16(8);
    marker.count = CGameModeNoticePackets::kMarkerFrames;
}

void CGameMode::RecvPacket0814(const PacketReader& p)
{
    STextInfo text;
    text.text = p.Text(6, CGameModeNoticePackets::kActorTextLength);
    if (CGameActor* actor = m_world ? m_world->GetActorByAID(p.I32(2)) : nullptr)
        actor->SendMsg(nullptr, CGameActor::MSG_BUYING_STORE_TITLE, 0, 0, 0, 0, &text);
}

void CGameMode::RecvPacket0B79(const PacketReader& p)
{
    CGameModeNoticePackets::BarterList(p, {32, 28, true});
}

void CGameMode::RecvPacket0B56(const PacketReader& p)
{
    CGameModeNoticePackets::BarterList(p, {26, 22, false});
}

void CGameMode::RecvPacket0BA6(uint32_t npcId, int kind, const std::string& text)
{
    m_npcDialogActive = 1;
    m_npcDialogId = npcId;
    UIWindow* window = g_windowMgr.GetWindow(CGameModeNoticePackets::kNpcDialogWindow);
    if (!window)
        window = g_windowMgr.MakeWindow(CGameModeNoticePackets::kNpcDialogWindow);
    if (!window)
        return;
    window->SendMsg(nullptr, 170, kind, 0, 0, 0);
    window->SendMsg(nullptr, 26, reinterpret_cast<intptr_t>(text.c_str()), static_cast<intptr_t>(npcId), 0, 0);
}

void CGameMode::RecvPacket01D6(const PacketReader& p)
{
    CSessionMgr& session = g_sessionMgr;
    const int type = static_cast<int>(p.U16(2));
    CGameModeNoticePackets::ResetRuleMark();
    // The map's property type, the same the map-property packet 0x099B brings.
    session.m_mapPropertyType = type;
    if (type != 0 && type != 1)
        session.SetNoticeToggle(0);
    CWorld* world = m_world;
    if (type == 5 || type == 6)
    {
        if (world)
            world->pvpFlag = 1;
        m_mapRuleFlag = 1;
    }
    else if (type != 11 && type != 12)
    {
        if (session.HasMapProperty9())
        {
            if (world)
                world->siegeFlag = 1;
            CGameModeNoticePackets::SetRuleMark();
        }
        else if (type == 8 || type == 18)
        {
            if (world)
                world->siegeFlag = 1;
            CGameModeNoticePackets::SetRuleMark();
        }
        else if (type == 19 && world)
        {
            world->battlefieldFlag = 1;
            world->pvpFlag = 1;
        }
    }
    CGameModeNoticePackets::MarkByProperty15();
    // The player's status visuals are not laid again here: the player made for the map laid
    // them already, and they stay on it while the map type changes, so a second laying
    // would show every aura twice.
    if (!g_soundRefreshOff && world)
        if (auto* player = dynamic_cast<CPlayer*>(world->GetPlayer()))
            player->PlayMapSound();
}

void CGameMode::RecvPacket0199(const PacketReader& p)
{
    const int kind = static_cast<int>(p.U16(2));
    CGameModeNoticePackets::ResetRuleMark();
    CWorld* world = m_world;
    if (world)
    {
        if (kind == 1 || kind == 5)
            world->pvpFlag = 1;
        else if (kind == 2)
            world->type2Flag = 1;
        else if (kind == 3)
            world->siegeFlag = 1;
    }
    if (kind == 3)
        CGameModeNoticePackets::SetRuleMark();
    if (kind == 4)
    {
        const std::string line = MsgStr(855);
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(line.c_str()), 0x9B9BFF, 0, 0);
    }
    CGameModeNoticePackets::MarkByProperty15();
    if (g_serviceType != 0)
        if (CMapPropertyMgr* properties = CMapPropertyMgr::GetInstance())
            properties->Clear();
}

void CGameMode::RecvPacket0446(const PacketReader& p)
{
    const int kind = static_cast<int>(p.U16(10));
    const bool hidden = kind == 9999;
    m_npcQuestMarks[p.U32(2)] = {hidden ? -1 : static_cast<int>(p.U16(6)), hidden ? -1 : static_cast<int>(p.U16(8)),
                                 kind, static_cast<int>(p.U16(12))};
    ResendQuestMarks();
}

void CGameMode::ResendQuestMarks(UIWindow* minimap)
{
    if (!minimap)
        minimap = g_windowMgr.GetWindow(WID_MINI_MAP);
    if (!minimap)
        return;
    // The window adds a mark for each 480: its old marks go first, so that a changed mark
    // replaces the NPC's old one and a mark without icon leaves the map.
    minimap->SendMsg(nullptr, 481);
    for (const auto& [npc, mark] : m_npcQuestMarks)
        if (mark[3] != 0)
            minimap->SendMsg(nullptr, 480, mark[2], mark[3], mark[0], mark[1]);
}
