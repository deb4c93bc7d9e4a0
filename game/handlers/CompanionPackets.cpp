#include "game/handlers/CompanionPackets.h"

#include "actor/CGameActor.h"
#include "app/net/PacketReader.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

namespace CompanionPackets
{

namespace
{

constexpr int kRefreshMsg = 23;
constexpr int kIntimacyMsg = 60;
constexpr int kInventoryWindow = 8;
constexpr int kPetEggListWindow = 90;
constexpr int kHomunSkillList = 114;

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
    TellWindow(WID_HOMUN_INFO, kRefreshMsg);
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
            g_sessionMgr.m_petClass = actor->GetSpriteJob();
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
            g_sessionMgr.m_petClass = actor->GetSpriteJob();
        TellWindow(WID_PET_INFO, kRefreshMsg);
        break;
    case 3:
        if (!actor)
            break;
        g_sessionMgr.m_petAccessory = value;
        if (aid == g_sessionMgr.m_petId)
            TellWindow(WID_PET_INFO, kRefreshMsg);
        break;
    case 6:
        if (value == 0)
        {
            g_sessionMgr.m_petEggIndex = -1;
            g_sessionMgr.m_petClass = -1;
            TellWindow(kInventoryWindow, kRefreshMsg);
            g_windowMgr.DeleteWindow(WID_PET_INFO);
        }
        else if (value == 1)
            g_windowMgr.DeleteWindow(kPetEggListWindow);
        break;
    default:
        break;
    }
}

void RecvPetStatus(const PacketReader& p)
{
    g_sessionMgr.m_petClass = p.I16(35);
    // A level of 10000 or more describes a collection entry, not the player's pet.
    const int level = p.I16(27);
    if (level > 9999)
        return;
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
        TellWindow(WID_HOMUN_INFO, kRefreshMsg);
        break;
    case 3:
        if (!actor)
            break;
        homun.accessory = value;
        if (g_sessionMgr.IsMyHomun(aid))
            TellWindow(WID_HOMUN_INFO, kRefreshMsg);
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
    TellWindow(WID_HOMUN_INFO, kRefreshMsg);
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
    TellWindow(WID_MER_INFO, kRefreshMsg);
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
    TellWindow(WID_MER_INFO, kRefreshMsg);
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
}
