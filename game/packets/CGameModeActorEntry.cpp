// The game mode's receive operations for actors that come into view (standing or walking)
// and leave it. Every form fills one of the two entry records from its own layout; a field
// the packet does not reach reads 0, never a byte of an earlier packet.
#include "game/mode/CGameMode.h"

#include "actor/CGameActor.h"
#include "actor/CPc.h"
#include "actor/CPlayer.h"
#include "actor/SActorEntryInfo.h"
#include "actor/SActorMoveEntryInfo.h"
#include "app/CClientConfig.h"
#include "app/net/PacketReader.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/ActorEntryLayout.h"
#include "game/packets/GamePacketHelpers.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <string>

namespace CGameModeActorEntry
{

// 0x01D9 / 0x01D8.
constexpr Layout kEntry2 = [] {
    Layout l;
    return l;
}();
constexpr Layout kEntryB2 = [] {
    Layout l = kEntry2;
    l.stance = true;
    l.stanceAt = 55;
    l.view = 56;
    return l;
}();
// 0x022B / 0x02ED and their stance forms.
constexpr Layout kEntry3 = [] {
    Layout l;
    l.setsView = true;
    l.option32 = true;
    l.job = 16, l.head = 18, l.weapon = 20, l.shield = 24, l.acc2 = 28, l.acc3 = 30, l.acc4 = 32;
    l.look1 = 34, l.look2 = 36, l.look3 = 38, l.guild = 40, l.emblemVersion = 44, l.extraWord = 46;
    l.effectBits = 48, l.effect32 = true, l.extra3 = 52, l.sex = 53, l.cell = 54, l.extra1 = 57, l.extra2 = 58;
    l.view = 59;
    return l;
}();
constexpr Layout kEntry4 = [] {
    Layout l = kEntry3;
    l.playerOnly = 61;
    return l;
}();
constexpr Layout kEntryB3 = [] {
    Layout l = kEntry3;
    l.setsView = false;
    l.stance = true;
    l.stanceAt = 59;
    l.view = 60;
    return l;
}();
constexpr Layout kEntryB4 = [] {
    Layout l = kEntryB3;
    l.setsView = true;
    l.playerOnly = 62;
    return l;
}();
// 0x0079 / 0x0078.
constexpr Layout kEntryOld = [] {
    Layout l;
    l.family = Layout::OLDEST;
    l.shield = -1, l.acc2 = 20, l.emblemCopy = 22, l.acc3 = 24, l.acc4 = 26;
    l.look1 = 28, l.look2 = 30, l.look3 = 32, l.guild = 34, l.emblemVersion = 38, l.extraWord = 40;
    l.effectBits = 42, l.extra3 = 44, l.sex = 45, l.cell = 46, l.extra1 = 49, l.extra2 = 50, l.view = 51;
    return l;
}();
constexpr Layout kEntryOldB = [] {
    Layout l = kEntryOld;
    l.stance = true;
    l.type = 2, l.aid = 3, l.speed = 7, l.state1 = 9, l.state2 = 11, l.option = 13, l.job = 15, l.head = 17;
    l.weapon = 19, l.acc2 = 21, l.emblemCopy = 23, l.acc3 = 25, l.acc4 = 27, l.look1 = 29, l.look2 = 31;
    l.look3 = 33, l.guild = 35, l.emblemVersion = 39, l.extraWord = 41, l.effectBits = 43, l.extra3 = 45;
    l.sex = 46, l.cell = 47, l.extra1 = 50, l.extra2 = 51, l.stanceAt = 52, l.view = 53;
    return l;
}();
// Moving forms; cell is the 6-byte move field.
constexpr Layout kMove1 = [] { // 0x01DA
    Layout l;
    l.moveTick = 28, l.acc3 = 32, l.acc4 = 34, l.look1 = 36, l.look2 = 38, l.look3 = 40, l.guild = 42;
    l.emblemVersion = 46, l.extraWord = 48, l.effectBits = 50, l.extra3 = 52, l.sex = 53, l.cell = 54;
    l.extra1 = -1, l.extra2 = -1, l.view = 62;
    return l;
}();
constexpr Layout kMove2 = [] { // 0x022C
    Layout l;
    l.setsView = true;
    l.type = 2, l.aid = 3, l.speed = 7, l.state1 = 9, l.state2 = 11, l.option = 13, l.option32 = true;
    l.job = 17, l.head = 19, l.weapon = 21, l.shield = 25, l.acc2 = 29, l.moveTick = 31, l.acc3 = 35;
    l.acc4 = 37, l.look1 = 39, l.look2 = 41, l.look3 = 43, l.guild = 45, l.emblemVersion = 49;
    l.extraWord = 51, l.effectBits = 53, l.effect32 = true, l.extra3 = 57, l.sex = 58, l.cell = 59;
    l.extra1 = -1, l.extra2 = -1, l.view = 67;
    return l;
}();
constexpr Layout kMoveOld = [] { // 0x007B
    Layout l;
    l.family = Layout::OLDEST;
    l.shield = -1, l.acc2 = 20, l.moveTick = 22, l.emblemCopy = 26, l.acc3 = 28, l.acc4 = 30, l.look1 = 32;
    l.look2 = 34, l.look3 = 36, l.guild = 38, l.emblemVersion = 42, l.extraWord = 44, l.effectBits = 46;
    l.extra3 = 48, l.sex = 49, l.cell = 50, l.extra1 = -1, l.extra2 = -1, l.view = 58;
    return l;
}();

// The head word that marks a pet in the forms without an object type.
constexpr int kPetHead = 43;
constexpr int kMsgRemoveActorCell = 13;
constexpr int kBrowsedShopWindow = 43;
constexpr int kMsgCloseShopWindows = 245;

int EntryWord(const PacketReader& p, int at)
{
    return at < 0 ? 0 : p.I16(static_cast<size_t>(at));
}
int EntryByte(const PacketReader& p, int at)
{
    return at < 0 ? 0 : static_cast<int>(p.U8(static_cast<size_t>(at)));
}
int EntryLong(const PacketReader& p, int at)
{
    return at < 0 ? 0 : p.I32(static_cast<size_t>(at));
}
// A look word: unsigned in the forms that say so.
int EntryLookWord(const PacketReader& p, const Layout& l, int at)
{
    return at < 0 ? 0 : l.unsignedWords ? static_cast<int>(p.U16(static_cast<size_t>(at))) : EntryWord(p, at);
}
int EntryWide(const PacketReader& p, int at, bool wide)
{
    return at < 0 ? 0 : wide ? p.I32(static_cast<size_t>(at)) : p.I16(static_cast<size_t>(at));
}

Fields ReadFields(const PacketReader& p, const Layout& l)
{
    Fields f;
    f.type = l.type < 0 ? -1 : EntryByte(p, l.type);
    f.aid = p.I32(static_cast<size_t>(l.aid));
    f.job = EntryWord(p, l.job);
    f.head = EntryLookWord(p, l, l.head);
    f.acc2 = EntryLookWord(p, l, l.acc2);
    f.acc3 = EntryLookWord(p, l, l.acc3);
    f.acc4 = EntryLookWord(p, l, l.acc4);
    f.guild = l.guild < 0 ? 0 : p.I32(static_cast<size_t>(l.guild));
    f.emblemVersion = EntryWord(p, l.emblemVersion);
    f.emblemCopy = EntryWord(p, l.emblemCopy);
    f.option = EntryWide(p, l.option, l.option32);
    f.effectBits = EntryWide(p, l.effectBits, l.effect32);
    f.view = EntryWord(p, l.view);
    f.playerOnly = EntryWord(p, l.playerOnly);
    f.sexByte = EntryByte(p, l.sex);
    f.stance = EntryByte(p, l.stanceAt);
    if (l.shield < 0)
    {
        // One weapon word: a negative one hides the shield too.
        f.weapon = EntryWord(p, l.weapon);
        f.shield = f.weapon < 0 ? -1 : 0;
    }
    else
    {
        f.weapon = p.I32(static_cast<size_t>(l.weapon));
        f.shield = p.I32(static_cast<size_t>(l.shield));
    }
    // The name runs from its offset to the packet's end, only when the packet is longer.
    if (l.nameAt >= 0 && p.Size() > static_cast<size_t>(l.nameAt))
    {
        f.hasName = true;
        f.name = p.Text(static_cast<size_t>(l.nameAt), p.Size() - static_cast<size_t>(l.nameAt));
    }
    return f;
}

// The guild of a non-player actor carried in its two headgear words.
int NonPlayerGuild(int high, int low)
{
    return static_cast<int>((static_cast<uint32_t>(static_cast<uint16_t>(high)) << 16) |
                            static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(low))));
}

bool InNonPlayerJobRange(int job, int low)
{
    return (job >= low && job <= 999) || (job >= 1001 && job <= 3998) || (job >= 20021 && job <= 31999);
}

// The creation rule of the forms that decide the kind by the job.
bool IsNonPlayerJob(int job)
{
    return InNonPlayerJobRange(job, 45) || CSessionMgr::IsHomunOrMercJob(job);
}

template <typename Record> void FillCommon(Record& r, const PacketReader& p, const Layout& l, const Fields& f)
{
    r.aid = f.aid;
    r.job = f.job;
    r.sex = GetJobFixedSex(f.job, f.sexByte);
    r.speed = EntryWord(p, l.speed);
    r.headStyle = f.head;
    r.weapon = f.weapon;
    r.shield = f.shield;
    r.accessory1 = f.acc2;
    r.bodyState = EntryLookWord(p, l, l.state1);
    r.healthState = EntryLookWord(p, l, l.state2);
    r.option = f.option;
    r.actorFlag = EntryByte(p, l.extra3);
    r.npcEmblemVersion = f.emblemCopy;
    r.accessory2 = f.acc3;
    r.accessory3 = f.acc4;
    r.headPalette = EntryLookWord(p, l, l.look1);
    r.bodyPalette = EntryLookWord(p, l, l.look2);
    r.headDir = EntryLookWord(p, l, l.look3);
    r.guildId = f.guild;
    r.emblemVersion = f.emblemVersion;
    r.conduct = EntryLookWord(p, l, l.extraWord);
    r.effectFlags = f.effectBits;
    r.robe = EntryLookWord(p, l, l.robe);
    r.gid = EntryLong(p, l.gid);
    r.bodyStyle = EntryLookWord(p, l, l.bodyStyle);
}

SActorEntryInfo StandingRecord(const PacketReader& p, const Layout& l, const Fields& f)
{
    SActorEntryInfo r;
    FillCommon(r, p, l, f);
    const PackedCell cell = UnpackCell(p.Has(static_cast<size_t>(l.cell), 3) ? p.Data() + l.cell : nullptr,
                                       p.Has(static_cast<size_t>(l.cell), 3) ? 3 : 0);
    r.x = cell.x;
    r.y = cell.y;
    r.dir = cell.direction;
    r.sizeX = EntryByte(p, l.extra1);
    r.sizeY = EntryByte(p, l.extra2);
    r.standState = f.stance;
    return r;
}

SActorMoveEntryInfo MovingRecord(const PacketReader& p, const Layout& l, const Fields& f)
{
    SActorMoveEntryInfo r;
    FillCommon(r, p, l, f);
    r.moveStartTime = p.I32(static_cast<size_t>(l.moveTick));
    uint8_t move[6] = {};
    for (size_t i = 0; i < 6; ++i)
        move[i] = static_cast<uint8_t>(p.U8(static_cast<size_t>(l.cell) + i));
    const PackedMove m = UnpackMoveData(move);
    r.srcX = m.srcX;
    r.srcY = m.srcY;
    r.dstX = m.dstX;
    r.dstY = m.dstY;
    r.subX = m.subX;
    r.subY = m.subY;
    return r;
}

void Send(CGameActor* actor, int msg, const CMsgPayload& record, int appearMode)
{
    actor->SendMsg(nullptr, msg, 0, appearMode, 0, 0, &record);
}

// A pet's accessory: the own pet's is kept in the session, and every pet wears its own.
void ApplyPetAccessory(CGameActor* actor, int aid, int accessory, bool onlyWithoutGuild)
{
    CSessionMgr& session = g_sessionMgr;
    if (aid == session.m_petId)
        session.m_petAccessory = accessory;
    if (accessory == 0 || (onlyWithoutGuild && actor->GetGuildId() != 0))
        return;
    if (const char* act = session.GetPetAccActName(accessory))
        actor->SetAct(act);
}

void NoteOwnCompanion(int type, int aid)
{
    if (type == kTypeHomun && g_sessionMgr.IsMyHomun(aid))
        g_ownHomunInView = 1;
    if (type == kTypeMerc && g_sessionMgr.IsMyMerc(aid))
        g_ownMercInView = 1;
}

void NoteOwnCompanionByJob(int aid)
{
    if (g_sessionMgr.IsMyHomun(aid))
        g_ownHomunInView = 1;
    if (g_sessionMgr.IsMyMerc(aid))
        g_ownMercInView = 1;
}

void TrackIfMember(CGameMode& mode, CGameActor* actor, int aid)
{
    if (mode.m_partyMemberCells.count(aid) || mode.m_guildMemberCells.count(aid))
        actor->SetTracked(true);
}

// The emblem window of the older forms: on a siege map, for player bodies and the special
// monsters.
void EmblemWindowBySpriteJob(CGameMode& mode, CGameActor* actor, int guildId)
{
    if (g_sessionMgr.GetWorldMapFlag() == 0 || actor->emblemWnd)
        return;
    const int spriteJob = actor->GetSpriteJob();
    if (CSessionMgr::IsPcJobId(spriteJob) || CSessionMgr::IsSpecialMonsterJob(spriteJob))
        mode.MakeEmblemWnd(actor, guildId);
}

// The arrival effect of a player character newly in view; the actor starts it for
// message 121 with appear mode 2 as well, so it is started only when it is not running.
void LaunchArrival(CGameActor* actor, int aid, int option)
{
    if (g_clientConfig.IsAdminAid(aid) || CSessionMgr::HasOptionBit6(static_cast<uint32_t>(option)) ||
        actor->HasEffect(CGameActor::kArrivalEffectId))
        return;
    actor->LaunchEffect(CGameActor::kArrivalEffectId, 0.0f, 0.0f, 0.0f, 0);
}

CGameActor* MakeActor(CGameMode& mode, bool nonPlayer, int job)
{
    if (nonPlayer)
        return mode.NewNpcActor(job);
    return new CPc;
}

// 0x07F8, 0x0858 and the stance forms 0x07F9, 0x0857.
void NewestStanding(CGameMode& mode, const PacketReader& p, const Layout& l)
{
    CWorld* world = mode.GetWorld();
    if (!world)
        return;
    const Fields f = ReadFields(p, l);
    if (f.hasName)
        mode.GetNameCards().SetName(f.aid, f.name);
    SActorEntryInfo r = StandingRecord(p, l, f);
    const bool player = f.type == kTypePlayer;
    r.npcEmblemVersion = player ? 0 : f.emblemVersion;

    CGameActor* actor = world->GetActorByAID(f.aid);
    const bool isNew = actor == nullptr;
    if (isNew)
    {
        actor = MakeActor(mode, !player, f.job);
        if (!actor)
            return;
        if (!player)
            r.sex = 0;
        actor->aid = f.aid;
        actor->objectType = static_cast<uint8_t>(f.type);
    }
    if (!l.stance || player)
        actor->viewId = f.view;

    const int objectAppearMode = l.stance ? 0 : (isNew ? kAppearNew : 0);
    if (player)
    {
        actor->playerOnlyValue = f.playerOnly;
        if (isNew)
        {
            Send(actor, CGameActor::MSG_APPEAR, r, l.stance ? 0 : kAppearArrived);
            TrackIfMember(mode, actor, f.aid);
            if (!l.stance)
                world->AddActor(actor);
        }
        else
            Send(actor, CGameActor::MSG_APPEAR_KNOWN, r, 0);
        if (g_sessionMgr.GetWorldMapFlag() != 0 && !actor->emblemWnd)
            mode.MakeEmblemWnd(actor, f.guild);
    }
    else
    {
        if (f.type == kTypePet)
            ApplyPetAccessory(actor, f.aid, f.acc2, false);
        NoteOwnCompanion(f.type, f.aid);
        if (isNew)
        {
            if (!l.stance)
                world->AddActor(actor);
            Send(actor, CGameActor::MSG_OBJECT_APPEAR, r, objectAppearMode);
        }
        else
            Send(actor, CGameActor::MSG_OBJECT_APPEAR_KNOWN, r, 0);
        if (CSessionMgr::IsSpecialMonsterJob(f.job) && g_sessionMgr.GetWorldMapFlag() != 0 && !actor->emblemWnd)
            mode.MakeEmblemWnd(actor, f.guild);
        const int guild = NonPlayerGuild(f.acc3, f.acc4);
        if (guild != 0 && (isNew || actor->GetGuildId() == 0))
            actor->SetGuildIdAndEmblem(guild, f.emblemVersion);
    }
    // The stance forms file a new actor last, after everything above.
    if (isNew && l.stance)
        world->AddActor(actor);
    mode.UpdateActorEffectState(f.aid, f.option, f.view, f.effectBits);
}

// The older standing forms and their stance forms: the kind comes from the job.
void OlderStanding(CGameMode& mode, const PacketReader& p, const Layout& l)
{
    CWorld* world = mode.GetWorld();
    if (!world)
        return;
    const Fields f = ReadFields(p, l);
    SActorEntryInfo r = StandingRecord(p, l, f);
    const bool oldest = l.family == Layout::OLDEST;
    const bool typed = f.type >= 0; // 0x0078
    const bool pet = typed ? f.type == kTypePet : f.head == kPetHead;
    const int guild = NonPlayerGuild(f.acc3, f.acc4);
    const int knownMsg = oldest ? CGameActor::MSG_OBJECT_APPEAR_KNOWN : CGameActor::MSG_APPEAR_KNOWN;
    const int newMsg = oldest ? CGameActor::MSG_OBJECT_APPEAR : CGameActor::MSG_APPEAR;

    CGameActor* actor = world->GetActorByAID(f.aid);
    if (actor)
    {
        if (pet)
            ApplyPetAccessory(actor, f.aid, f.acc2, false);
        if (oldest && guild != 0 && actor->GetGuildId() == 0 && InNonPlayerJobRange(actor->GetSpriteJob(), 46))
            actor->SetGuildIdAndEmblem(guild, f.emblemCopy);
        Send(actor, knownMsg, r, 0);
        if (l.setsView)
        {
            actor->viewId = f.view;
            if (l.playerOnly >= 0)
                actor->playerOnlyValue = f.playerOnly;
        }
    }
    else
    {
        const bool nonPlayer = IsNonPlayerJob(f.job) || (typed && f.type == kTypeMerc);
        if (nonPlayer)
        {
            NoteOwnCompanionByJob(f.aid);
            r.sex = 0;
        }
        actor = MakeActor(mode, nonPlayer, f.job);
        if (!actor)
            return;
        actor->aid = f.aid;
        if (typed)
            actor->objectType = static_cast<uint8_t>(f.type);
        if (pet)
            ApplyPetAccessory(actor, f.aid, f.acc2, false);
        if (l.setsView)
        {
            actor->viewId = f.view;
            if (l.playerOnly >= 0)
                actor->playerOnlyValue = f.playerOnly;
        }
        world->AddActor(actor);
        Send(actor, newMsg, r, l.stance ? 0 : kAppearArrived);
        if (!nonPlayer && !l.stance)
            LaunchArrival(actor, f.aid, f.option);
        if (oldest && guild != 0 && InNonPlayerJobRange(actor->GetSpriteJob(), typed ? 46 : 45))
            actor->SetGuildIdAndEmblem(guild, f.emblemCopy);
        if (!pet)
            EmblemWindowBySpriteJob(mode, actor, f.guild);
        TrackIfMember(mode, actor, f.aid);
        mode.UpdateActorEffectState(f.aid, f.option, f.view, f.effectBits);
        return;
    }
    if (!pet)
        EmblemWindowBySpriteJob(mode, actor, f.guild);
    mode.UpdateActorEffectState(f.aid, f.option, f.view, f.effectBits);
}

// 0x007C: the short form of a non-player actor.
void ShortStanding(CGameMode& mode, const PacketReader& p)
{
    CWorld* world = mode.GetWorld();
    if (!world)
        return;
    Layout l;
    l.type = 2, l.aid = 3, l.speed = 7, l.state1 = 9, l.state2 = 11, l.option = 13, l.head = 15, l.weapon = 17;
    l.shield = -1, l.acc2 = 19, l.job = 21, l.emblemCopy = 23, l.acc3 = 25, l.acc4 = 27, l.look1 = 29;
    l.look2 = 31, l.look3 = 33, l.extra3 = 35, l.sex = 36, l.cell = 37, l.extra1 = 40, l.extra2 = 41;
    l.view = 42, l.guild = -1, l.emblemVersion = -1, l.extraWord = -1, l.effectBits = -1;
    const Fields f = ReadFields(p, l);
    const SActorEntryInfo r = StandingRecord(p, l, f);
    const int guild = NonPlayerGuild(f.acc3, f.acc4);
    CGameActor* actor = world->GetActorByAID(f.aid);
    if (actor)
    {
        Send(actor, CGameActor::MSG_OBJECT_APPEAR_KNOWN, r, 0);
        if (guild != 0 && actor->GetGuildId() == 0 && InNonPlayerJobRange(actor->GetSpriteJob(), 46))
            actor->SetGuildIdAndEmblem(guild, f.emblemCopy);
    }
    else
    {
        actor = mode.NewNpcActor(f.job);
        if (!actor)
            return;
        actor->aid = f.aid;
        actor->objectType = static_cast<uint8_t>(f.type);
        world->AddActor(actor);
        Send(actor, CGameActor::MSG_OBJECT_APPEAR, r, kAppearNew);
        if (guild != 0 && InNonPlayerJobRange(actor->GetSpriteJob(), 46))
            actor->SetGuildIdAndEmblem(guild, f.emblemCopy);
    }
    actor->viewId = f.view;
}

void MoveTrackedEntries(CGameMode& mode, int aid, int x, int y)
{
    for (auto* cells : {&mode.m_partyMemberCells, &mode.m_guildMemberCells})
    {
        auto it = cells->find(aid);
        if (it != cells->end())
            it->second = {x, y};
    }
}

// Every moving form.
void Moving(CGameMode& mode, const PacketReader& p, const Layout& l)
{
    CWorld* world = mode.GetWorld();
    if (!world)
        return;
    const Fields f = ReadFields(p, l);
    if (f.hasName)
        mode.GetNameCards().SetName(f.aid, f.name);
    SActorMoveEntryInfo r = MovingRecord(p, l, f);
    g_sessionMgr.AdjustServerTime(r.moveStartTime);
    const bool newest = l.family == Layout::NEWEST;
    const bool oldest = l.family == Layout::OLDEST;
    const bool typed = f.type >= 0;
    const bool pet = typed ? f.type == kTypePet : f.head == kPetHead;
    const int guild = NonPlayerGuild(f.acc3, f.acc4);

    CGameActor* actor = world->GetActorByAID(f.aid);
    if (actor)
    {
        if (l.setsView)
            actor->viewId = f.view;
        if (newest)
            actor->playerOnlyValue = f.playerOnly;
        Send(actor, oldest ? CGameActor::MSG_OBJECT_APPEAR_MOVING_KNOWN : CGameActor::MSG_APPEAR_MOVING_KNOWN, r, 0);
        if (oldest && guild != 0 && InNonPlayerJobRange(actor->GetSpriteJob(), 46))
            actor->SetGuildIdAndEmblem(guild, f.emblemCopy);
        if (pet)
            ApplyPetAccessory(actor, f.aid, f.acc2, true);
        else
            EmblemWindowBySpriteJob(mode, actor, f.guild);
        if (actor->IsTracked())
            MoveTrackedEntries(mode, f.aid, r.dstX, r.dstY);
    }
    else
    {
        const bool nonPlayer = IsNonPlayerJob(f.job) || (typed && f.type == kTypeMerc);
        if (nonPlayer)
        {
            NoteOwnCompanionByJob(f.aid);
            r.sex = 0;
        }
        actor = MakeActor(mode, nonPlayer, f.job);
        if (!actor)
            return;
        actor->aid = f.aid;
        if (pet)
            ApplyPetAccessory(actor, f.aid, f.acc2, false);
        if (typed)
            actor->objectType = static_cast<uint8_t>(f.type);
        if (l.setsView && !newest)
            actor->viewId = f.view;
        world->AddActor(actor);
        Send(actor, oldest ? CGameActor::MSG_OBJECT_APPEAR_MOVING : CGameActor::MSG_APPEAR_MOVING, r, 0);
        if (newest)
        {
            actor->playerOnlyValue = f.playerOnly;
            actor->viewId = f.view;
        }
        if (oldest && guild != 0 && actor->GetGuildId() == 0 && InNonPlayerJobRange(actor->GetSpriteJob(), 46))
            actor->SetGuildIdAndEmblem(guild, f.emblemCopy);
        if (!pet)
            EmblemWindowBySpriteJob(mode, actor, f.guild);
        TrackIfMember(mode, actor, f.aid);
    }
    mode.UpdateActorEffectState(f.aid, f.option, f.view, f.effectBits);
}

void SendToOpenWindow(int windowId, int msg, intptr_t a, intptr_t b = 0)
{
    if (UIWindow* window = g_windowMgr.GetWindow(windowId))
        window->SendMsg(nullptr, msg, a, b, 0, 0);
}

bool ActorPosition(CGameActor* actor, Vec3f& out)
{
    return actor && actor->GetPosition(out);
}

// The player has died: input stops, the dialogs and shops close, the pet reacts and the
// way back (the escape window, or a box) is offered. While the escape window cannot be
// made (the macro detector holds the screen) the rebirth menu offers the same choices.
constexpr int kEscapeWindow = 155;
constexpr int kRebirthWindow = 129;

void PlayerDied(CGameMode& mode, CWorld& world)
{
    CSessionMgr& session = g_sessionMgr;
    if (CGameObject* player = world.GetPlayer())
    {
        player->SendMsg(nullptr, kMsgRemoveActorCell);
        player->SendMsg(nullptr, CGameActor::MSG_DIE);
    }
    mode.m_npcDialogActive = 1;
    mode.m_playerDead = 1;
    for (int id : {48, 16, 17, 25, 22, 23, 24, 351})
        g_windowMgr.DeleteWindow(id);
    SendToOpenWindow(41, 6, 180);
    SendToOpenWindow(174, 6, 180);
    SendToOpenWindow(45, 6, 196);
    SendToOpenWindow(176, 6, 196);
    SendToOpenWindow(44, 6, 180);
    SendToOpenWindow(178, 6, 180);
    if (session.m_petId != -1 && world.GetActorByAID(session.m_petId))
        PetReacts(mode, 3);
    if (g_serviceType == 4)
        g_windowMgr.ErrorMsg(MsgStr(695), 0, 0, 0, 0, nullptr, 280, 120);
    else if (!g_windowMgr.DeleteWindow(kEscapeWindow) && !g_windowMgr.MakeWindow(kEscapeWindow))
        g_windowMgr.MakeWindow(kRebirthWindow); // the way back when the escape window is refused
    session.RefreshPartyWindows();
    SendToOpenWindow(0, 60, 0);
}

} // namespace CGameModeActorEntry

void CGameMode::RecvActorEntry(const PacketReader& p)
{
    CGameModeActorEntry::NewestStanding(*this, p, CGameModeActorEntry::kEntryNew);
}
void CGameMode::RecvActorEntryB(const PacketReader& p)
{
    CGameModeActorEntry::NewestStanding(*this, p, CGameModeActorEntry::kEntryNewB);
}
void CGameMode::RecvActorEntry2(const PacketReader& p)
{
    CGameModeActorEntry::OlderStanding(*this, p, CGameModeActorEntry::kEntry2);
}
void CGameMode::RecvActorEntry3(const PacketReader& p)
{
    CGameModeActorEntry::OlderStanding(*this, p, CGameModeActorEntry::kEntry3);
}
void CGameMode::RecvActorEntry4(const PacketReader& p)
{
    CGameModeActorEntry::OlderStanding(*this, p, CGameModeActorEntry::kEntry4);
}
void CGameMode::RecvActorEntryOld(const PacketReader& p)
{
    CGameModeActorEntry::OlderStanding(*this, p, CGameModeActorEntry::kEntryOld);
}
void CGameMode::RecvActorEntryB2(const PacketReader& p)
{
    CGameModeActorEntry::OlderStanding(*this, p, CGameModeActorEntry::kEntryB2);
}
void CGameMode::RecvActorEntryB3(const PacketReader& p)
{
    CGameModeActorEntry::OlderStanding(*this, p, CGameModeActorEntry::kEntryB3);
}
void CGameMode::RecvActorEntryB4(const PacketReader& p)
{
    CGameModeActorEntry::OlderStanding(*this, p, CGameModeActorEntry::kEntryB4);
}
void CGameMode::RecvActorEntryOldB(const PacketReader& p)
{
    CGameModeActorEntry::OlderStanding(*this, p, CGameModeActorEntry::kEntryOldB);
}
void CGameMode::RecvActorEntryOldC(const PacketReader& p)
{
    CGameModeActorEntry::ShortStanding(*this, p);
}
void CGameMode::RecvActorMoveEntry(const PacketReader& p)
{
    CGameModeActorEntry::Moving(*this, p, CGameModeActorEntry::kMove1);
}
void CGameMode::RecvActorMoveEntry2(const PacketReader& p)
{
    CGameModeActorEntry::Moving(*this, p, CGameModeActorEntry::kMove2);
}
void CGameMode::RecvActorMoveEntry3(const PacketReader& p)
{
    CGameModeActorEntry::Moving(*this, p, CGameModeActorEntry::kMove3);
}
void CGameMode::RecvActorMoveEntryOld(const PacketReader& p)
{
    CGameModeActorEntry::Moving(*this, p, CGameModeActorEntry::kMoveOld);
}

int CGameMode::UpdateActorEffectState(int aid, int option, int viewId, int effectBits)
{
    CGameActor* actor = m_world ? m_world->GetActorByAID(aid) : nullptr;
    if (!actor)
        return 0;
    actor->viewId = viewId;
    if (g_gameModeHooks.updateActorEffects)
        g_gameModeHooks.updateActorEffects(*actor, option, effectBits);
    return 1;
}

void CGameMode::RecvActorVanish(const PacketReader& p)
{
    using namespace CGameModeActorEntry;
    const int id = p.I32(2);
    const int kind = static_cast<int>(p.U8(6));
    m_nameCards.RemoveCard(id);
    g_sessionMgr.RemoveActorOwnerEntries(id);
    m_actionTargets.erase(id);
    std::erase(m_lookAlikeIds, id);
    CWorld* world = m_world;
    CGameActor* actor = world ? world->GetActorByAID(id) : nullptr;
    const auto remove = [this, world, id] {
        if (world && world->DeleteActor(id))
            SendMsg(kMsgRemoveActorCell, id);
    };
    const auto tellMessenger = [id] { SendToOpenWindow(34, 6, 34, id); };
    switch (kind)
    {
    case 0:
        if (actor)
        {
            actor->SendMsg(nullptr, CGameActor::MSG_LEAVE_VIEW);
            SendMsg(kMsgRemoveActorCell, id);
        }
        remove();
        tellMessenger();
        g_windowMgr.NotifyActorWindow(id, 0, 0, 0, 0);
        break;
    case 1:
        if (actor)
        {
            if (auto* player = world->GetPlayer() ? dynamic_cast<CPlayer*>(world->GetPlayer()) : nullptr)
                if (player->rememberedActorId == id)
                    player->rememberedActorId = 0;
            actor->SendMsg(nullptr, CGameActor::MSG_DIE);
            const int spriteJob = actor->GetSpriteJob();
            if (CSessionMgr::IsMonsterJob(spriteJob) || actor->objectType == kTypeMerc ||
                CSessionMgr::IsHomunOrMercJob(spriteJob) || spriteJob == 565)
                SendMsg(kMsgRemoveActorCell, id);
        }
        // The purchase windows hear of a death whether or not the actor was in view.
        SendToOpenWindow(178, 6, 180);
        SendToOpenWindow(44, 6, 180);
        if (world && id == g_sessionMgr.m_accountId)
            PlayerDied(*this, *world);
        break;
    case 2:
    {
        Vec3f at;
        if (ActorPosition(actor, at))
            SpawnEffectLauncher(at, 314, 600, 0);
        // A vendor that packs up takes its shop with it.
        if (g_windowMgr.GetWindow(kBrowsedShopWindow) && g_sessionMgr.m_merchantShopOwnerId == id)
        {
            SendMsg(kMsgCloseShopWindows);
            g_sessionMgr.ClearMerchantShopView();
        }
        remove();
        break;
    }
    case 3:
    {
        Vec3f at;
        if (actor && !CSessionMgr::HasOptionBit6(static_cast<uint32_t>(actor->GetStateFlags())) &&
            ActorPosition(actor, at))
            SpawnEffectLauncher(at, 304, 300, 0);
        remove();
        tellMessenger();
        break;
    }
    default:
        remove();
        break;
    }
}
