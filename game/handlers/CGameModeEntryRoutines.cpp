// The actor entry forms that carry level, font and HP: standing with a stand state
// (0x09FF, 0x09DD, 0x0915), standing and just arrived (0x09FE, 0x09DC, 0x090F), walking
// (0x09FD, 0x09DB, 0x0914), and the plain player-character entry 0x0B05. Each form is a
// layout read by the one entry reader; the three routines below find or create the actor,
// send it its appear message, and show its HP gauge, emblem, pet look and effect flags.
// The three forms without a character id (0x0915, 0x090F, 0x0914) run the routines with
// their own small differences.
#include "actor/CGameActor.h"
#include "actor/CPc.h"
#include "app/net/PacketReader.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/ActorEntryLayout.h"
#include "game/packets/GamePacketHelpers.h"
#include "game/handlers/CompactPlayerEntry.h"
#include "actor/ActorHooks.h"
#include "session/CSessionMgr.h"
#include "ui/UIReplayHooks.h"
#include "world/CWorld.h"

#include <string>

namespace CGameModeEntryRoutines
{

namespace E = CGameModeActorEntry;
using Layout = CGameModeActorEntry::Layout;

// Moves every offset at or after `from` by `by` bytes.
constexpr Layout ShiftFrom(Layout l, int from, int by)
{
    for (int* at : {&l.speed, &l.state1, &l.state2, &l.option, &l.job, &l.head, &l.weapon, &l.shield, &l.acc2,
                    &l.emblemCopy, &l.acc3, &l.acc4, &l.look1, &l.look2, &l.look3, &l.robe, &l.guild,
                    &l.emblemVersion, &l.extraWord, &l.effectBits, &l.extra3, &l.sex, &l.cell, &l.extra1,
                    &l.extra2, &l.stanceAt, &l.view, &l.playerOnly, &l.nameAt, &l.moveTick, &l.maxHp, &l.hp,
                    &l.boss, &l.bodyStyle})
        if (*at >= from)
            *at += by;
    return l;
}
// The same form with the character id after the object id.
constexpr Layout WithGid(Layout l)
{
    l = ShiftFrom(l, 9, 4);
    l.gid = 9;
    return l;
}
// The same form with the body style in front of the name.
constexpr Layout WithBodyStyle(Layout l)
{
    l.bodyStyle = l.nameAt;
    l.nameAt += 2;
    return l;
}

// The forms carrying HP put maximum HP, HP and the boss byte after the level and font of
// the standing and walking forms of the same age; their look words are unsigned.
constexpr Layout WithHp(Layout l)
{
    l.unsignedWords = true;
    l.maxHp = l.playerOnly + 2;
    l.hp = l.maxHp + 4;
    l.boss = l.hp + 4;
    l.nameAt = l.boss + 1;
    return l;
}

constexpr Layout kStand7 = WithHp(E::kEntryNewB);  // 0x0915
constexpr Layout kStand5 = WithGid(kStand7);       // 0x09DD
constexpr Layout kStand6 = WithBodyStyle(kStand5); // 0x09FF
constexpr Layout kNew7 = WithHp(E::kEntryNew);     // 0x090F
constexpr Layout kNew5 = WithGid(kNew7);           // 0x09DC
constexpr Layout kNew6 = WithBodyStyle(kNew5);     // 0x09FE
constexpr Layout kMove6 = WithHp(E::kMove3);       // 0x0914
constexpr Layout kMove4 = WithGid(kMove6);         // 0x09DB
constexpr Layout kMove5 = WithBodyStyle(kMove4);   // 0x09FD

// The stand routine gives a non-player actor of this job its own guild id again.
constexpr int kGuildFlagJob = 722;

enum Routine : uint8_t
{
    STAND,
    NEW,
    MOVE,
};

// What an entry carries beside its record.
struct Extras
{
    Routine routine = STAND;
    bool copy = false; // the forms without a character id
    int type = 0, level = 0, font = 0, maxHp = 0, hp = 0, boss = 0;
    Extras(Routine r, const Layout& l, const PacketReader& p, const E::Fields& f)
        : routine(r), copy(l.gid < 0), type(f.type), level(E::EntryWord(p, l.view)),
          font(static_cast<int>(p.U16(static_cast<size_t>(l.playerOnly)))), maxHp(E::EntryLong(p, l.maxHp)),
          hp(E::EntryLong(p, l.hp)), boss(E::EntryByte(p, l.boss))
    {
    }
};

// The guild id a non-player actor carries in its second and third accessory words.
int AccessoryGuild(int accessory2, int accessory3)
{
    return static_cast<int>((static_cast<uint32_t>(static_cast<uint16_t>(accessory2)) << 16) |
                            static_cast<uint32_t>(static_cast<uint16_t>(accessory3)));
}

// Whether a non-player actor keeps the sex of its entry: it looks like a player.
bool KeepsSex(const Extras& x, int job)
{
    if (x.copy)
        return false;
    const bool lookAlike = x.type == 1 || x.type == 6 || (x.routine == NEW ? x.type == 5 : x.type == 12);
    return lookAlike && CSessionMgr::IsPcJob(job);
}

void ApplyChampion(int job, CGameActor* actor, int aid)
{
    if (g_actorHooks.championApplyEffects)
        g_actorHooks.championApplyEffects(job, *actor, aid);
}

// Creates the actor of the entry and files it in the world; null when none can be made.
CGameActor* CreateActor(CGameMode& mode, CWorld& world, int type, int aid, int job)
{
    CGameActor* actor = type == E::kTypePlayer ? new CPc : mode.NewNpcActor(job);
    if (!actor)
        return nullptr;
    actor->aid = aid;
    actor->objectType = static_cast<uint8_t>(type);
    if (!world.AddActor(actor))
    {
        delete actor;
        return nullptr;
    }
    return actor;
}

// Boss mark, level and font, the pet, homunculus and mercenary, the emblem window and the
// HP gauge: the steps every routine shares once the actor has its appear message.
void FinishEntry(CGameMode& mode, CGameActor* actor, int aid, int gid, int accessory1, int guildId,
                 const Extras& x)
{
    int recreate = 0;
    if (x.boss != 0 && actor->bossType == 0)
    {
        actor->bossType = static_cast<uint8_t>(x.boss);
        recreate = 1;
    }
    actor->level = static_cast<uint16_t>(x.level);
    actor->font = static_cast<uint16_t>(x.font);

    CSessionMgr& session = g_sessionMgr;
    if (x.type == E::kTypePet)
        E::ApplyPetAccessory(actor, aid, accessory1, true);
    else if (x.type == E::kTypeHomun && session.IsMyHomun(aid))
        g_ownHomunInView = 1;
    else if (x.type == E::kTypeMerc && session.IsMyMerc(aid))
        g_ownMercInView = 1;
    else if (session.GetWorldMapFlag() != 0 && !actor->emblemWnd)
    {
        const int spriteJob = actor->GetSpriteJob();
        if (CSessionMgr::IsPcJobId(spriteJob) || CSessionMgr::IsSpecialMonsterJob(spriteJob))
            mode.MakeEmblemWnd(actor, guildId);
    }

    switch (actor->objectType)
    {
    case 0:
    case 5:
    case 8:
    case 9:
    case 10:
        actor->SendMsg(nullptr, CGameActor::MSG_SET_HP, x.hp, x.maxHp, recreate);
        break;
    case 13:
    case 14:
        actor->SendMsg(nullptr, CGameActor::MSG_STATUS_VALUES, x.copy ? aid : gid);
        break;
    default:
        break;
    }
}

// A name for the name-card holder and, for a player character with a character id, the
// player-name dictionary.
void FileName(CGameMode& mode, const Extras& x, const E::Fields& f, int gid, bool evenEmpty)
{
    if (!x.copy && x.type == E::kTypePlayer && gid != 0 && g_gameModeHooks.addPlayerName)
        g_gameModeHooks.addPlayerName(gid, f.name);
    if (!f.name.empty() || (evenEmpty && !x.copy))
        mode.GetNameCards().SetName(f.aid, f.name);
}

// Standing entries: with a stand state (STAND) or just arrived (NEW).
void StandingEntry(CGameMode& mode, const PacketReader& p, const Layout& l, Routine routine)
{
    CWorld* world = mode.GetWorld();
    if (!world)
        return;
    const E::Fields f = E::ReadFields(p, l);
    const Extras x(routine, l, p, f);
    SActorEntryInfo r = E::StandingRecord(p, l, f);
    FileName(mode, x, f, r.gid, false);
    const bool player = x.type == E::kTypePlayer;
    r.npcEmblemVersion = player ? 0 : r.emblemVersion;

    CGameActor* actor = world->GetActorByAID(f.aid);
    if (actor)
        actor->SendMsg(nullptr, player ? CGameActor::MSG_APPEAR_KNOWN : CGameActor::MSG_OBJECT_APPEAR_KNOWN, 0, 0, 0,
                       0, &r);
    else
    {
        actor = CreateActor(mode, *world, x.type, f.aid, r.job);
        if (!actor)
            return;
        if (player)
        {
            E::TrackIfMember(mode, actor, f.aid);
            actor->SendMsg(nullptr, CGameActor::MSG_APPEAR, 0, routine == NEW ? E::kAppearArrived : 0, 0, 0, &r);
        }
        else
        {
            if (!KeepsSex(x, r.job))
                r.sex = 0;
            actor->SendMsg(nullptr, CGameActor::MSG_OBJECT_APPEAR, 0, routine == NEW ? E::kAppearNew : 0, 0, 0, &r);
        }
        ApplyChampion(r.job, actor, f.aid);
    }
    FinishEntry(mode, actor, f.aid, r.gid, r.accessory1, r.guildId, x);

    if (!player)
    {
        // The stand routine gives the flag job its guild again; the others (and the
        // stand form without a character id) take the guild from the accessory words.
        if (routine == STAND && !x.copy)
        {
            if (r.job == kGuildFlagJob)
                actor->SetGuildIdAndEmblem(actor->GetGuildId(), r.emblemVersion);
        }
        else
        {
            const int guild = AccessoryGuild(r.accessory2, r.accessory3);
            if (guild != 0 && actor->GetGuildId() == 0)
                actor->SetGuildIdAndEmblem(guild, r.emblemVersion);
        }
    }
    mode.ApplyActorEffectFlags(f.aid, r.option, x.level, r.effectFlags);
    if (player && !x.copy)
        world->IndexPlayerCell(f.aid, r.x, r.y);
}

void MovingEntry(CGameMode& mode, const PacketReader& p, const Layout& l)
{
    CWorld* world = mode.GetWorld();
    if (!world)
        return;
    const E::Fields f = E::ReadFields(p, l);
    const Extras x(MOVE, l, p, f);
    if (!x.copy && f.name.empty() && UIReplayPlaying())
        return;
    SActorMoveEntryInfo r = E::MovingRecord(p, l, f);
    FileName(mode, x, f, r.gid, true);
    g_sessionMgr.AdjustServerTime(r.moveStartTime);
    const bool player = x.type == E::kTypePlayer;

    CGameActor* actor = world->GetActorByAID(f.aid);
    if (actor)
    {
        if (actor->IsTracked())
            E::MoveTrackedEntries(mode, f.aid, r.dstX, r.dstY);
        actor->SendMsg(nullptr, CGameActor::MSG_APPEAR_MOVING_KNOWN, 0, 0, 0, 0, &r);
    }
    else
    {
        actor = CreateActor(mode, *world, x.type, f.aid, r.job);
        if (!actor)
            return;
        if (player)
            E::TrackIfMember(mode, actor, f.aid);
        else if (!KeepsSex(x, r.job))
            r.sex = 0;
        // The form without a character id asks for the champion effects first.
        if (x.copy)
            ApplyChampion(r.job, actor, f.aid);
        actor->SendMsg(nullptr, CGameActor::MSG_APPEAR_MOVING, 0, 0, 0, 0, &r);
        if (!x.copy)
            ApplyChampion(r.job, actor, f.aid);
    }
    FinishEntry(mode, actor, f.aid, r.gid, r.accessory1, r.guildId, x);
    mode.ApplyActorEffectFlags(f.aid, r.option, x.level, r.effectFlags);
    if (player && !x.copy)
        world->IndexPlayerPos(f.aid, actor->position.x, actor->position.z);
}

} // namespace CGameModeEntryRoutines

void CGameMode::RecvActorEntry5(const PacketReader& p)
{
    namespace R = CGameModeEntryRoutines;
    R::StandingEntry(*this, p, R::kStand5, R::STAND);
}
void CGameMode::RecvActorEntry6(const PacketReader& p)
{
    namespace R = CGameModeEntryRoutines;
    R::StandingEntry(*this, p, R::kStand6, R::STAND);
}
void CGameMode::RecvActorEntry7(const PacketReader& p)
{
    namespace R = CGameModeEntryRoutines;
    R::StandingEntry(*this, p, R::kStand7, R::STAND);
}
void CGameMode::RecvActorEntryB5(const PacketReader& p)
{
    namespace R = CGameModeEntryRoutines;
    R::StandingEntry(*this, p, R::kNew5, R::NEW);
}
void CGameMode::RecvActorEntryB6(const PacketReader& p)
{
    namespace R = CGameModeEntryRoutines;
    R::StandingEntry(*this, p, R::kNew6, R::NEW);
}
void CGameMode::RecvActorEntryB7(const PacketReader& p)
{
    namespace R = CGameModeEntryRoutines;
    R::StandingEntry(*this, p, R::kNew7, R::NEW);
}
void CGameMode::RecvActorMoveEntry4(const PacketReader& p)
{
    namespace R = CGameModeEntryRoutines;
    R::MovingEntry(*this, p, R::kMove4);
}
void CGameMode::RecvActorMoveEntry5(const PacketReader& p)
{
    namespace R = CGameModeEntryRoutines;
    R::MovingEntry(*this, p, R::kMove5);
}
void CGameMode::RecvActorMoveEntry6(const PacketReader& p)
{
    namespace R = CGameModeEntryRoutines;
    R::MovingEntry(*this, p, R::kMove6);
}

CGameActor* EnterCompactPlayer(CGameMode& mode, const PacketReader& p, bool withBodyStyle)
{
    CWorld* world = mode.GetWorld();
    if (!world)
        return nullptr;
    // The name field is 24 bytes; a name that fills it without a terminator is cut there.
    const std::string name = p.Text(37, 24);
    SActorEntryInfo r;
    r.aid = p.I32(2);
    r.job = p.I32(6);
    r.x = p.I16(10);
    r.y = p.I16(12);
    r.sex = GetJobFixedSex(r.job, static_cast<int>(p.U8(14)));
    r.dir = 4;
    r.headStyle = p.I16(15);
    r.weapon = p.I32(17);
    r.shield = p.I32(21);
    r.accessory1 = p.I16(25);
    r.accessory2 = p.I16(27);
    r.accessory3 = p.I16(29);
    r.headPalette = p.I16(31);
    r.bodyPalette = p.I16(33);
    r.robe = p.I16(35);
    if (withBodyStyle)
        r.bodyStyle = p.I16(61);
    if (!name.empty())
        mode.GetNameCards().SetName(r.aid, name);
    CGameActor* actor = world->GetActorByAID(r.aid);
    if (actor)
        actor->SendMsg(nullptr, CGameActor::MSG_APPEAR_KNOWN, 0, 0, 0, 0, &r);
    else
    {
        actor = new CPc;
        actor->aid = r.aid;
        if (!world->AddActor(actor))
        {
            delete actor;
            return nullptr;
        }
        actor->SendMsg(nullptr, CGameActor::MSG_APPEAR, 0, 0, 0, 0, &r);
    }
    return actor;
}

void CGameMode::RecvActorEntry8(const PacketReader& p)
{
    if (CGameActor* actor = EnterCompactPlayer(*this, p, true))
        actor->specialEntry = 1;
}
