#include "game/handlers/CompanionPackets.h"

#include "actor/CGameActor.h"
#include "actor/STextInfo.h"
#include "app/net/PacketReader.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "session/CSessionMgr.h"
#include "ui/ICollectionPetView.h"
#include "ui/IItemPickList.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <algorithm>
#include <string>

namespace CompanionPackets
{

namespace
{

constexpr int kRefreshMsg = 23;
constexpr int kIntimacyMsg = 60;
constexpr int kInventoryWindow = 8;
constexpr int kPetEggListWindow = 90;
constexpr int kHomunSkillList = 114;
constexpr int kPetObjectType = 7;
constexpr int kCollectionLevelBase = 10000;
constexpr int kCollectionShowMsg = 29;
// The egg list: emptied, one entry per egg (b = inventory index), then redrawn.
constexpr int kEmptyListMsg = 75;
constexpr int kAddEntryMsg = 31;
constexpr int kListFilledMsg = 60;
constexpr size_t kEggListHeader = 4;
constexpr uint16_t kHomunFoodPacket = 0x022F;
constexpr int kEmotionMsg = 21;
constexpr int kRefusedFoodEmotion = 4;
constexpr int kHomunFed = 29;
constexpr int kFedSituation = 0;
constexpr uint32_t kLastPetActionText = 5;
constexpr uint32_t kPetReturned = 7;

void TellWindow(int id, int msg)
{
    if (UIWindow* window = g_windowMgr.GetWindow(id))
        window->SendMsg(nullptr, msg);
}

CGameActor* ActorOf(CGameMode& mode, int aid)
{
    CWorld* world = mode.GetWorld();
    return world ? world->GetActorByAID(aid) : nullptr;
}

// Without its accessory a companion looks as its sprite job gives it again.
void RestoreLook(CGameActor& actor)
{
    actor.SetJob(actor.GetSpriteJob());
}

// The pet came out of the egg chosen in the egg list: that egg is marked and remembered.
// The list holds a copy made when it was filled, so the mark goes on the inventory's own
// entry, and only while that index still holds the same egg.
void HatchChosenEgg()
{
    const auto* list = dynamic_cast<const IItemPickList*>(g_windowMgr.GetWindow(kPetEggListWindow));
    ITEM_RECORD chosen;
    if (list && list->GetSelectedItem(chosen))
    {
        ITEM_RECORD egg = g_sessionMgr.GetInventoryItem(chosen.index);
        if (egg.GetItemId() != 0 && egg.GetItemId() == chosen.GetItemId())
        {
            egg.damaged = 1;
            g_sessionMgr.SetInventoryItem(egg, true);
            g_sessionMgr.m_petEggIndex = egg.index;
            TellWindow(kInventoryWindow, kRefreshMsg);
        }
    }
    g_windowMgr.DeleteWindow(kPetEggListWindow);
}

// A pet status with a level past the base describes one pet of the item collection.
void ShowCollectionPet(const PacketReader& p, int level)
{
    UIWindow* window = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION);
    if (!window)
        return;
    if (auto* view = dynamic_cast<ICollectionPetView*>(window))
    {
        ICollectionPetView::Entry entry;
        entry.level = level;
        entry.hunger = p.I16(29);
        entry.intimacy = p.I16(31);
        entry.accessory = static_cast<int>(p.U16(33));
        entry.renamed = static_cast<int>(p.U8(26));
        entry.name = p.Text(2, 24);
        view->SetCollectionPet(entry);
    }
    window->SendMsg(nullptr, kCollectionShowMsg);
}

// Where each homunculus status form keeps its fields: a 16-bit field has wide false.
struct Field
{
    size_t at;
    bool wide;
};
struct HomunForm
{
    uint16_t id;
    size_t statsAt;
    Field status[4];
    Field exp;
    Field expNeeded;
    size_t skillPoints;
    size_t attackRange;
    // The oldest form carries one more 32-bit value; 0 for none.
    size_t extraAt;
    // The newer forms warn of hunger right after storing it, the older ones at the end.
    bool warnEarly;
};
constexpr HomunForm kHomunForms[] = {
    {0x022E, 37, {{53, false}, {55, false}, {57, false}, {59, false}}, {61, false}, {65, false}, 69, 71, 33, false},
    {0x0B2F, 33, {{49, true}, {53, true}, {57, false}, {59, false}}, {61, false}, {65, false}, 69, 71, 0, false},
    {0x0B76, 33, {{49, true}, {53, true}, {57, true}, {61, true}}, {65, false}, {69, false}, 73, 75, 0, true},
    {0x0BA4, 33, {{49, true}, {53, true}, {57, true}, {61, true}}, {65, true}, {73, true}, 81, 83, 0, true},
};

int ReadInt(const PacketReader& p, const Field& f)
{
    return f.wide ? p.I32(f.at) : p.I16(f.at);
}

// 32-bit fields are taken signed and widened; the newest form sends 64 bits.
int64_t ReadWide(const PacketReader& p, const Field& f, bool sixtyFour)
{
    if (sixtyFour)
        return static_cast<int64_t>((uint64_t{p.U32(f.at + 4)} << 32) | p.U32(f.at));
    return p.I32(f.at);
}

void WarnHunger(HomunRecord& homun)
{
    const int hunger = homun.hunger;
    if ((hunger == 1 || hunger == 5 || hunger == 10) && hunger != homun.lastWarnedHunger)
    {
        WriteChatLine(MsgStr(1018), 0xFF, 0);
        homun.lastWarnedHunger = hunger;
    }
}

} // namespace

bool ReadHomunStatus(const PacketReader& p)
{
    const uint16_t id = static_cast<uint16_t>(p.U16(0));
    const HomunForm* form = nullptr;
    for (const HomunForm& f : kHomunForms)
        if (f.id == id)
            form = &f;
    if (!form)
        return false;
    HomunRecord& homun = g_sessionMgr.m_homun;
    g_sessionMgr.m_homunName = p.Text(2, 24);
    homun.flags = static_cast<int>(p.U8(26));
    homun.level = p.I16(27);
    homun.hunger = p.I16(29);
    if (form->warnEarly)
        WarnHunger(homun);
    homun.intimacy = p.I16(31);
    if (form->extraAt)
        homun.extraValue = p.I32(form->extraAt);
    for (size_t i = 0; i < homun.stats.size(); ++i)
        homun.stats[i] = p.I16(form->statsAt + 2 * i);
    int* const status[4] = {&homun.hp, &homun.maxHp, &homun.sp, &homun.maxSp};
    for (size_t i = 0; i < 4; ++i)
        *status[i] = ReadInt(p, form->status[i]);
    const bool sixtyFour = id == 0x0BA4;
    homun.exp = ReadWide(p, form->exp, sixtyFour);
    homun.expMax = ReadWide(p, form->expNeeded, sixtyFour);
    homun.skillPoints = p.I16(form->skillPoints);
    homun.attackRange = p.I16(form->attackRange);
    if (!form->warnEarly)
        WarnHunger(homun);
    g_sessionMgr.RefreshHomunWindow();
    TellWindow(kHomunSkillList, kRefreshMsg);
    return true;
}

void RecvPetInfo(CGameMode& mode, const PacketReader& p)
{
    const int kind = static_cast<int>(p.U8(2));
    const int aid = p.I32(3);
    const int value = p.I32(7);
    CGameActor* actor = ActorOf(mode, aid);
    switch (kind)
    {
    case 0:
        g_sessionMgr.m_petId = aid;
        if (actor)
        {
            g_sessionMgr.m_petClass = actor->GetSpriteJob();
            actor->SendMsg(nullptr, CGameActor::MSG_STATUS_VALUES);
            actor->objectType = kPetObjectType;
        }
        break;
    case 1:
    {
        g_sessionMgr.m_petIntimacy = value;
        if (actor)
            g_sessionMgr.m_petClass = actor->GetSpriteJob();
        TellWindow(WID_PET_INFO, kIntimacyMsg);
        const int job = g_sessionMgr.GetMountedJob();
        if (job >= 4050 && job <= 4052 && value < 100 && g_sessionMgr.m_petHunger < 30)
            WriteChatLine(MsgStr(1188), 0x3232FF, 0);
        break;
    }
    case 2:
        g_sessionMgr.m_petPrevHunger = g_sessionMgr.m_petHunger;
        g_sessionMgr.m_petHunger = value;
        if (actor)
        {
            g_sessionMgr.m_petClass = actor->GetSpriteJob();
            actor->SendMsg(nullptr, CGameActor::MSG_STATUS_VALUES);
        }
        TellWindow(WID_PET_INFO, kRefreshMsg);
        break;
    case 3:
        if (!actor)
            break;
        g_sessionMgr.m_petAccessory = value;
        if (value == 0)
            RestoreLook(*actor);
        else if (const char* act = g_sessionMgr.GetPetAccActName(value))
            actor->SetAct(act);
        if (aid == g_sessionMgr.m_petId)
            TellWindow(WID_PET_INFO, kRefreshMsg);
        break;
    case 4:
        if (!actor)
            break;
        actor->petAction = value;
        actor->ChangeState(CGameActor::STATE_STAND, 1);
        break;
    case 6:
        if (value == 0)
        {
            g_sessionMgr.ResetPetClassAndEgg();
            TellWindow(kInventoryWindow, kRefreshMsg);
            g_windowMgr.DeleteWindow(WID_PET_INFO);
        }
        else if (value == 1)
            HatchChosenEgg();
        break;
    default:
        break;
    }
}

void RecvPetStatus(const PacketReader& p)
{
    // A level of 10000 or more describes a collection entry (an egg asked about), not the
    // player's pet: the own pet's kind stays, for its food, its talk and its picture.
    const int level = p.I16(27);
    if (level > 9999)
    {
        ShowCollectionPet(p, level - kCollectionLevelBase);
        return;
    }
    g_sessionMgr.m_petClass = p.I16(35);
    g_sessionMgr.m_petName = p.Text(2, 24);
    g_sessionMgr.m_petPrevHunger = g_sessionMgr.m_petHunger;
    g_sessionMgr.m_petHunger = p.I16(29);
    g_sessionMgr.m_petIntimacy = p.I16(31);
    g_sessionMgr.m_petAccessory = static_cast<int>(p.U16(33));
    g_sessionMgr.m_petRenamed = static_cast<int>(p.U8(26));
    g_sessionMgr.m_petLevel = level;
    TellWindow(WID_PET_INFO, kRefreshMsg);
}

void RecvHomunValue(CGameMode& mode, const PacketReader& p)
{
    const int kind = static_cast<int8_t>(p.U8(3));
    const int aid = p.I32(4);
    const int value = p.I32(8);
    HomunRecord& homun = g_sessionMgr.m_homun;
    CGameActor* actor = ActorOf(mode, aid);
    switch (kind)
    {
    case 0:
        g_sessionMgr.m_homunId = aid;
        if (actor)
        {
            homun.present = true;
            homun.job = actor->GetSpriteJob();
        }
        break;
    case 1:
    case 2:
        (kind == 1 ? homun.intimacy : homun.hunger) = value;
        if (actor)
            homun.job = actor->GetSpriteJob();
        g_sessionMgr.RefreshHomunWindow();
        break;
    case 3:
        if (!actor)
            break;
        homun.accessory = value;
        if (value == 0)
            RestoreLook(*actor);
        if (g_sessionMgr.IsMyHomun(aid))
            g_sessionMgr.RefreshHomunWindow();
        break;
    default:
        break;
    }
}

void RecvHomunExtra(const PacketReader& p, bool wide)
{
    HomunRecord& homun = g_sessionMgr.m_homun;
    const int kind = static_cast<int>(p.U16(2));
    switch (kind)
    {
    case 1:
        homun.exp = ReadWide(p, {4, true}, wide);
        break;
    case 5:
        homun.kind5 = p.I32(4);
        break;
    case 7:
        homun.kind7 = p.I32(4);
        break;
    default:
        break;
    }
    g_sessionMgr.RefreshHomunWindow();
}

void RecvMercInfo(CGameMode& mode, const PacketReader& p)
{
    MercRecord& merc = g_sessionMgr.m_merc;
    merc.present = true;
    g_sessionMgr.m_mercId = p.I32(2);
    if (CGameActor* actor = ActorOf(mode, g_sessionMgr.m_mercId))
        merc.job = actor->GetSpriteJob();
    for (size_t i = 0; i < merc.stats.size(); ++i)
        merc.stats[i] = p.I16(6 + 2 * i);
    g_sessionMgr.m_mercName = p.Text(22, 24);
    merc.level = p.I16(46);
    merc.hp = p.I32(48);
    merc.maxHp = p.I32(52);
    merc.sp = p.I32(56);
    merc.maxSp = p.I32(60);
    merc.contractEnd = p.U32(64);
    merc.counters = {p.I16(68), p.I32(70), p.I32(74)};
    merc.valueC = p.I16(78);
    g_sessionMgr.RefreshMercWindow();
}

void RecvMercValue(const PacketReader& p)
{
    MercRecord& merc = g_sessionMgr.m_merc;
    if (merc.present)
    {
        int* target = nullptr;
        switch (p.U16(2))
        {
        case 5: target = &merc.hp; break;
        case 6: target = &merc.maxHp; break;
        case 7: target = &merc.sp; break;
        case 8: target = &merc.maxSp; break;
        case 41: target = &merc.stats[0]; break;
        case 49: target = &merc.stats[2]; break;
        case 165: target = &merc.stats[6]; break;
        case 53: target = &merc.stats[7]; break;
        case 189: target = &merc.counters[2]; break;
        case 190: target = &merc.counters[0]; break;
        default: break;
        }
        if (target)
            *target = p.I32(4);
    }
    g_sessionMgr.RefreshMercWindow();
}

void RecvFoodResult(CGameMode& mode, const PacketReader& p)
{
    const bool homun = p.U16(0) == kHomunFoodPacket;
    const int foodId = p.I32(3);
    ITEM_RECORD food;
    food.SetItemId(foodId);
    food.identified = true;
    const std::string foodName = CSessionMgr::GetItemDisplayName(food);
    if (p.U8(2) == 0)
    {
        WriteChatLineBoth(FormatMsgText(MsgStr(591), {foodName}), 0x1E1EF5, 0);
        if (homun)
            if (CGameActor* actor = ActorOf(mode, g_sessionMgr.m_homunId))
                actor->SendMsg(nullptr, kEmotionMsg, kRefusedFoodEmotion);
        return;
    }
    if (homun)
        g_sessionMgr.m_homun.fedState = kHomunFed;
    else
        PetReacts(mode, kFedSituation);
    const int left = g_sessionMgr.FindInventoryItemById(foodId, false).count;
    WriteChatLine(FormatMsgText(MsgStr(homun ? 3281 : 2578), {foodName, std::to_string(left)}), 0xFFFF64, 0);
}

void RecvPetEggList(const PacketReader& p)
{
    UIWindow* list = g_windowMgr.MakeWindow(kPetEggListWindow);
    if (!list)
        return;
    list->SendMsg(nullptr, kEmptyListMsg);
    // The stated length counts only as far as the bytes that arrived.
    const size_t length = std::min<size_t>(p.U16(2), p.Size());
    for (size_t at = kEggListHeader; at + 2 <= length; at += 2)
    {
        const int index = p.I16(at);
        if (g_sessionMgr.GetInventoryItem(index).GetItemId() != 0)
            list->SendMsg(nullptr, kAddEntryMsg, 0, index);
    }
    list->SendMsg(nullptr, kListFilledMsg);
}

void RecvPetTalk(CGameMode& mode, const PacketReader& p)
{
    const int aid = p.I32(2);
    const int value = p.I32(6);
    CGameActor* actor = ActorOf(mode, aid);
    if (!actor)
        return;
    // The last digit tells an emotion (2) from a line of the talk table; it is the owner's
    // sex, and only 0 (female) turns the address words of the line.
    const int last = value % 10;
    if (last == 2)
    {
        actor->SendMsg(nullptr, kEmotionMsg, value / 10);
        return;
    }
    const std::string text = g_sessionMgr.GetPetTalkText(value / 1000, (value / 10) % 10, (value / 100) % 10);
    if (text.empty())
        return;
    const std::string line = g_sessionMgr.FormatTalkLine(text, aid, last == 0);
    if (line.empty())
        return;
    STextInfo said;
    said.text = line;
    actor->SendMsg(nullptr, CGameActor::MSG_SAY, 0, 0, 0, 0, &said);
    if (g_chatSilence[0] != 1 || g_chatSilence[1] != 1)
        WriteChatLine(line, 0xFAFAFA, 0);
}

void RecvPetActionResult(const PacketReader& p)
{
    const uint32_t result = p.U32(2);
    if (result <= kLastPetActionText)
        WriteChatLine(MsgStr(2571 + static_cast<int>(result)), 0xFF, 0);
    else if (result == kPetReturned)
        g_sessionMgr.ResetPetClassAndEgg();
}

} // namespace CompanionPackets

void InstallCompanionPackets(CPacketDispatch& d)
{
    namespace C = CompanionPackets;
    using P = const PacketReader&;
    using M = CGameMode&;
    for (const uint16_t id : {0x022E, 0x0B2F, 0x0B76, 0x0BA4})
        d.SetHandler(id, [](M, P p) { C::ReadHomunStatus(p); });
    d.SetHandler(0x01A4, [](M m, P p) { C::RecvPetInfo(m, p); });
    d.SetHandler(0x01A2, [](M, P p) { C::RecvPetStatus(p); });
    d.SetHandler(0x0230, [](M m, P p) { C::RecvHomunValue(m, p); });
    d.SetHandler(0x0BA5, [](M, P p) { C::RecvHomunExtra(p, true); });
    d.SetHandler(0x07DB, [](M, P p) { C::RecvHomunExtra(p, false); });
    d.SetHandler(0x029B, [](M m, P p) { C::RecvMercInfo(m, p); });
    d.SetHandler(0x02A2, [](M, P p) { C::RecvMercValue(p); });
    d.SetHandler(0x01A3, [](M m, P p) { C::RecvFoodResult(m, p); });
    d.SetHandler(0x022F, [](M m, P p) { C::RecvFoodResult(m, p); });
    d.SetHandler(0x01A6, [](M, P p) { C::RecvPetEggList(p); });
    d.SetHandler(0x01AA, [](M m, P p) { C::RecvPetTalk(m, p); });
    d.SetHandler(0x09FC, [](M, P p) { C::RecvPetActionResult(p); });
}
