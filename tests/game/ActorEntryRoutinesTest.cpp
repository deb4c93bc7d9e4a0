#include "actor/CGameActor.h"
#include "actor/CItem.h"
#include "actor/CNpc.h"
#include "actor/CPc.h"
#include "actor/CPlayer.h"
#include "actor/CSkill.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "session/CSessionMgr.h"
#include "ui/UIReplayHooks.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/actor/StubVelEffect.h"
#include "tests/game/ActorEntryFixture.h"
#include "tests/game/RecordingActor.h"
#include "tests/support/CWorldAccess.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

// One entry form that carries level, font and HP: which fields it leaves out.
struct EntryRoutineForm
{
    uint16_t id;
    bool moving;
    bool stance;
    bool gid;
    bool bodyStyle;
    size_t nameAt;
};

constexpr EntryRoutineForm kEntryRoutineForms[] = {
    {0x09FF, false, true, true, true, 84},   {0x09DD, false, true, true, false, 82},
    {0x0915, false, true, false, false, 78}, {0x09FE, false, false, true, true, 83},
    {0x09DC, false, false, true, false, 81}, {0x090F, false, false, false, false, 77},
    {0x09FD, true, false, true, true, 90},   {0x09DB, true, false, true, false, 88},
    {0x0914, true, false, false, false, 84},
};

// The values a test puts into an entry.
struct EntryRoutineValues
{
    int type = 5, aid = 0, gid = 0, speed = 150, job = 1002, head = 0, acc1 = 0, acc2 = 0, acc3 = 0;
    uint32_t option = 0, effectFlags = 0;
    int guild = 0, emblemVersion = 0, sex = 1, x = 7, y = 4, level = 0, font = 0, maxHp = 0, hp = 0, boss = 0;
    int bodyStyle = 0;
    std::string name;
};

class ActorEntryRoutines : public ActorEntryFixture
{
protected:

    // The entry in the form's layout: the offsets of the fullest form, less the fields
    // this form leaves out.
    static std::vector<uint8_t> Entry(const EntryRoutineForm& f, const EntryRoutineValues& v)
    {
        const auto at = [&f](size_t full) {
            size_t out = full;
            if (!f.gid && full >= 13)
                out -= 4;
            if (!f.moving && !f.stance && full >= 69)
                out -= 1;
            return out;
        };
        std::vector<uint8_t> b(f.nameAt + v.name.size(), 0);
        Put16(b, 0, f.id);
        Put16(b, 2, static_cast<uint32_t>(b.size()));
        b[4] = static_cast<uint8_t>(v.type);
        Put32(b, 5, static_cast<uint32_t>(v.aid));
        if (f.gid)
            Put32(b, 9, static_cast<uint32_t>(v.gid));
        Put16(b, at(13), static_cast<uint32_t>(v.speed));
        Put32(b, at(19), v.option);
        Put16(b, at(23), static_cast<uint32_t>(v.job));
        Put16(b, at(25), static_cast<uint32_t>(v.head));
        Put16(b, at(35), static_cast<uint32_t>(v.acc1));
        const size_t shift = f.moving ? 4 : 0; // the move start time after accessory 1
        Put16(b, at(37 + shift), static_cast<uint32_t>(v.acc2));
        Put16(b, at(39 + shift), static_cast<uint32_t>(v.acc3));
        Put32(b, at(49 + shift), static_cast<uint32_t>(v.guild));
        Put16(b, at(53 + shift), static_cast<uint32_t>(v.emblemVersion));
        Put32(b, at(57 + shift), v.effectFlags);
        b[at(62 + shift)] = static_cast<uint8_t>(v.sex);
        const size_t cell = at(63 + shift);
        if (f.moving)
        {
            // From (x - 1, y) to (x, y), from the middle of the source cell.
            const int sx = v.x - 1, sy = v.y, dx = v.x, dy = v.y;
            const uint8_t move[6] = {static_cast<uint8_t>(sx >> 2), static_cast<uint8_t>(((sx & 3) << 6) | (sy >> 4)),
                                     static_cast<uint8_t>(((sy & 15) << 4) | (dx >> 6)),
                                     static_cast<uint8_t>(((dx & 63) << 2) | (dy >> 8)), static_cast<uint8_t>(dy),
                                     0x88};
            std::memcpy(b.data() + cell, move, 6);
        }
        else
        {
            b[cell] = static_cast<uint8_t>(v.x >> 2);
            b[cell + 1] = static_cast<uint8_t>(((v.x & 3) << 6) | (v.y >> 4));
            b[cell + 2] = static_cast<uint8_t>(((v.y & 15) << 4) | 2);
        }
        const size_t level = at(f.moving ? 75 : 69);
        Put16(b, level, static_cast<uint32_t>(v.level));
        Put16(b, level + 2, static_cast<uint32_t>(v.font));
        Put32(b, level + 4, static_cast<uint32_t>(v.maxHp));
        Put32(b, level + 8, static_cast<uint32_t>(v.hp));
        b[level + 12] = static_cast<uint8_t>(v.boss);
        if (f.bodyStyle)
            Put16(b, level + 13, static_cast<uint32_t>(v.bodyStyle));
        std::memcpy(b.data() + f.nameAt, v.name.data(), v.name.size());
        return b;
    }

    static const EntryRoutineForm& Form(uint16_t id)
    {
        for (const EntryRoutineForm& f : kEntryRoutineForms)
            if (f.id == id)
                return f;
        return kEntryRoutineForms[0];
    }

    std::string CardName(int aid)
    {
        std::string name;
        map.mode.GetNameCardName(name, aid);
        return name;
    }

    ScopedRestore<int> tickBase{g_sessionMgr.m_serverTickBase, 0};
};

} // namespace

TEST_F(ActorEntryRoutines, EveryFormCreatesItsActorAndTellsAKnownOneWithItsRecordAndGauge)
{
    int aid = 120000;
    for (const EntryRoutineForm& f : kEntryRoutineForms)
    {
        SCOPED_TRACE(testing::Message() << std::hex << f.id);
        for (const bool player : {true, false})
        {
            EntryRoutineValues v;
            v.aid = ++aid;
            v.type = player ? 0 : 5;
            v.job = player ? kPlayerJob : kMonsterJob;
            v.gid = 777, v.level = 95, v.font = 3, v.maxHp = 900, v.hp = 450, v.bodyStyle = 2;
            v.name = "Orla";
            Run(Entry(f, v));
            CGameActor* made = World().GetActorByAID(aid);
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(typeid(*made) == typeid(CPc), player);
            EXPECT_EQ(dynamic_cast<CNpc*>(made) != nullptr, !player);
            EXPECT_EQ(made->objectType, v.type);
            EXPECT_EQ(made->level, 95);
            EXPECT_EQ(made->font, 3);
            EXPECT_EQ(CardName(aid), "Orla");

            // Known: the known message with the record, then the gauge; the type byte of
            // the first entry stays.
            RecordingActor* known = Known(++aid, v.job, 5);
            v.aid = aid;
            v.type = player ? 0 : 9;
            Run(Entry(f, v));
            EXPECT_EQ(known->objectType, 5);
            const int knownMsg = f.moving ? CGameActor::MSG_APPEAR_MOVING_KNOWN
                                 : player ? CGameActor::MSG_APPEAR_KNOWN
                                          : CGameActor::MSG_OBJECT_APPEAR_KNOWN;
            ASSERT_EQ(known->Numbers(), (std::vector<int>{knownMsg, CGameActor::MSG_SET_HP}));
            const RecordingActor::Message& hp = known->messages[1];
            EXPECT_EQ((std::vector<int64_t>{hp.a, hp.b, hp.c}), (std::vector<int64_t>{450, 900, 0}));
            const RecordingActor::Message& m = known->messages[0];
            if (f.moving)
            {
                ASSERT_TRUE(m.moving);
                EXPECT_EQ((std::vector<int>{m.moving->job, m.moving->srcX, m.moving->dstX, m.moving->dstY,
                                            m.moving->gid, m.moving->bodyStyle}),
                          (std::vector<int>{v.job, 6, 7, 4, f.gid ? 777 : 0, f.bodyStyle ? 2 : 0}));
            }
            else
            {
                ASSERT_TRUE(m.entry);
                EXPECT_EQ((std::vector<int>{m.entry->job, m.entry->x, m.entry->y, m.entry->dir, m.entry->gid,
                                            m.entry->bodyStyle}),
                          (std::vector<int>{v.job, 7, 4, 2, f.gid ? 777 : 0, f.bodyStyle ? 2 : 0}));
            }
        }
    }
}

TEST_F(ActorEntryRoutines, TheFullStandingFormFillsTheRecordFieldByField)
{
    RecordingActor* monster = Known(300, kMonsterJob);
    auto b = PacketWriter(0x09FF)
                 .LengthField()
                 .U8(5).U32(300).U32(4321).U16(0xFF38).U16(3).U16(4).U32(0x40000010)
                 .U16(kMonsterJob).U16(0xFFF0).U32(1201).U32(2101).U16(31).U16(0x0001).U16(0xFFFE)
                 .U16(41).U16(43).U16(45).U16(47).U32(4949).U16(0xFFCD).U16(55).U32(0x57575757)
                 .U8(61).U8(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(66).U8(67).U8(2)
                 .U16(0xFFFF).U16(71).U32(7373).U32(7777).U8(0).U16(82)
                 .Done();
    ASSERT_EQ(b.size(), 84u);
    Run(b);
    ASSERT_FALSE(monster->messages.empty());
    const SActorEntryInfo& r = *monster->messages[0].entry;
    const std::vector<int> got = {r.aid,        r.job,         r.x,           r.y,
                                  r.dir,        r.speed,       r.sizeX,       r.sizeY,
                                  r.headStyle,  r.weapon,      r.shield,      r.accessory1,
                                  r.standState, r.bodyState,   r.healthState, r.option,
                                  r.actorFlag,  r.npcEmblemVersion, r.accessory2, r.accessory3,
                                  r.headPalette, r.bodyPalette, r.headDir,     r.guildId,
                                  r.emblemVersion, r.conduct,  r.effectFlags,  r.robe,
                                  r.gid,        r.bodyStyle};
    // Job, speed and emblem version are sign-extended; the look words are not.
    const std::vector<int> want = {300, kMonsterJob, 1023, 1023, 15, -200, 66, 67, 0xFFF0, 1201, 2101, 31, 2, 3, 4,
                                   0x40000010, 61, -51, 1, 0xFFFE, 41, 43, 45, 4949, -51, 55, 0x57575757, 47,
                                   4321, 82};
    EXPECT_EQ(got, want);
    EXPECT_EQ(r.sex, 1) << "only a new non-player actor loses its sex";
    EXPECT_EQ(static_cast<int16_t>(monster->level), -1) << "the level is a signed word";
    EXPECT_EQ(monster->font, 71);
}

TEST_F(ActorEntryRoutines, ABossMarkRecreatesTheGaugeOnceAndCompanionKindsGetTheirIdInstead)
{
    RecordingActor* boss = Known(400, kMonsterJob, 5);
    EntryRoutineValues v;
    v.aid = 400, v.boss = 1, v.hp = 10, v.maxHp = 20;
    Run(Entry(Form(0x09FF), v));
    Run(Entry(Form(0x09FF), v));
    ASSERT_EQ(boss->messages.size(), 4u);
    EXPECT_EQ(boss->messages[1].c, 1) << "first boss entry recreates the gauge";
    EXPECT_EQ(boss->messages[3].c, 0);
    EXPECT_EQ(boss->bossType, 1);

    // Types 13 and 14 hear the character id; the forms without one send the object id.
    for (const uint16_t id : {uint16_t{0x09FF}, uint16_t{0x0915}})
    {
        RecordingActor* clone = Known(id, kMonsterJob, 13);
        v.aid = id, v.gid = 5555, v.boss = 0;
        Run(Entry(Form(id), v));
        ASSERT_EQ(clone->Numbers().size(), 2u);
        EXPECT_EQ(clone->messages[1].msg, CGameActor::MSG_STATUS_VALUES);
        EXPECT_EQ(clone->messages[1].a, id == 0x09FF ? 5555 : id);
    }
    // Kinds without a gauge get nothing after their appear message.
    RecordingActor* plain = Known(402, kMonsterJob, 6);
    v.aid = 402;
    Run(Entry(Form(0x09FD), v));
    EXPECT_EQ(plain->Numbers(), std::vector<int>{CGameActor::MSG_APPEAR_MOVING_KNOWN});
}

TEST_F(ActorEntryRoutines, EveryFormGivesTheOwnPetItsAccessoryAndTakesItAwayWithAnEntryWithout)
{
    // The pet window shows the own pet's accessory from the session.
    ScopedRestore<int> accessory{g_sessionMgr.m_petAccessory, 0};
    g_sessionMgr.m_petId = 900;
    for (const EntryRoutineForm& f : kEntryRoutineForms)
    {
        SCOPED_TRACE(testing::Message() << std::hex << f.id);
        EntryRoutineValues v;
        v.aid = 900, v.type = 7, v.acc1 = 10013;
        Run(Entry(f, v));
        EXPECT_EQ(g_sessionMgr.m_petAccessory, 10013);
        // Another player's pet leaves the own pet's accessory alone.
        v.aid = 901, v.acc1 = 10014;
        Run(Entry(f, v));
        EXPECT_EQ(g_sessionMgr.m_petAccessory, 10013);
        v.aid = 900, v.acc1 = 0;
        Run(Entry(f, v));
        EXPECT_EQ(g_sessionMgr.m_petAccessory, 0);
        ASSERT_TRUE(World().DeleteActor(900));
        ASSERT_TRUE(World().DeleteActor(901));
    }
}

TEST_F(ActorEntryRoutines, ANewArrivalTakesItsGuildFromTheAccessoryHalvesOnlyWhereTheRoutineSaysSo)
{
    const struct
    {
        uint16_t id;
        int guild;
    } cases[] = {{0x09FE, 98304}, {0x09DC, 98304}, {0x090F, 98304}, {0x0915, 98304}, {0x09FF, 0}, {0x09FD, 0}};
    int aid = 500;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.id);
        EntryRoutineValues v;
        v.aid = ++aid, v.acc2 = 1, v.acc3 = 0x8000, v.emblemVersion = 4;
        Run(Entry(Form(c.id), v));
        ASSERT_NE(World().GetActorByAID(aid), nullptr);
        EXPECT_EQ(World().GetActorByAID(aid)->GetGuildId(), c.guild);
    }
    // A known actor with a guild keeps it.
    RecordingActor* guarded = Known(600, kMonsterJob);
    guarded->SetGuildId(77);
    EntryRoutineValues v;
    v.aid = 600, v.acc2 = 1, v.acc3 = 0x8000;
    Run(Entry(Form(0x09FE), v));
    EXPECT_EQ(guarded->GetGuildId(), 77);
}

TEST_F(ActorEntryRoutines, MembersAreTrackedAndPlayersFiledInThePositionIndexExceptByTheFormsWithoutACharacterId)
{
    map.mode.m_partyMemberCells[700] = {0, 0};
    map.mode.m_guildMemberCells[701] = {0, 0};
    EntryRoutineValues v;
    v.type = 0, v.job = kPlayerJob, v.gid = 9000;
    v.aid = 700;
    Run(Entry(Form(0x09FF), v));
    v.aid = 701;
    Run(Entry(Form(0x0915), v));
    v.aid = 702;
    Run(Entry(Form(0x09FD), v));
    v.aid = 703;
    Run(Entry(Form(0x0914), v));
    EXPECT_TRUE(World().GetActorByAID(700)->IsTracked());
    EXPECT_TRUE(World().GetActorByAID(701)->IsTracked());
    EXPECT_FALSE(World().GetActorByAID(702)->IsTracked());
    float x = 0, z = 0;
    EXPECT_TRUE(TestAccess<CWorld>::GetIndexedPlayerPos(World(), 700, x, z));
    EXPECT_FALSE(TestAccess<CWorld>::GetIndexedPlayerPos(World(), 701, x, z));
    EXPECT_TRUE(TestAccess<CWorld>::GetIndexedPlayerPos(World(), 702, x, z));
    EXPECT_FALSE(TestAccess<CWorld>::GetIndexedPlayerPos(World(), 703, x, z));

    // A later walk of a tracked member moves its map entry to the target cell.
    v.aid = 700, v.x = 5, v.y = 6;
    Run(Entry(Form(0x09DB), v));
    EXPECT_EQ(map.mode.m_partyMemberCells[700], (std::pair<int, int>{5, 6}));
}

TEST_F(ActorEntryRoutines, NamesOfEveryLengthReachTheCardAndTheDictionaryOnlyFromFormsWithACharacterId)
{
    std::vector<std::pair<int, std::string>> dictionary;
    ScopedRestore<std::function<void(int, const std::string&)>> names{
        g_gameModeHooks.addPlayerName, [&](int gid, const std::string& name) { dictionary.emplace_back(gid, name); }};
    const std::string full(24, 'n');
    const struct
    {
        uint16_t id;
        std::string name;
        std::string card;
    } cases[] = {{0x09DD, "", ""}, {0x0915, "", ""}, {0x0915, "Q", "Q"}, {0x09FF, full, full}, {0x090F, "Iv", "Iv"}};
    int aid = 800;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.id << " " << c.name);
        dictionary.clear();
        map.mode.GetNameCards().SetName(++aid, "before");
        EntryRoutineValues v;
        v.aid = aid, v.type = 0, v.job = kPlayerJob, v.gid = 31, v.name = c.name;
        Run(Entry(Form(c.id), v));
        EXPECT_EQ(CardName(aid), c.name.empty() ? "before" : c.card) << "an empty name leaves the card alone";
        const bool withGid = Form(c.id).gid;
        EXPECT_EQ(dictionary.size(), withGid ? 1u : 0u);
    }
    // The walking form with a character id sets even an empty name.
    map.mode.GetNameCards().SetName(850, "before");
    EntryRoutineValues v;
    v.aid = 850, v.type = 5;
    Run(Entry(Form(0x09FD), v));
    EXPECT_EQ(CardName(850), "");
}

TEST_F(ActorEntryRoutines, DuringPlaybackAWalkingEntryWithoutANameIsDroppedButNotByTheOldestWalkingForm)
{
    ScopedRestore<std::function<bool()>> playing{g_uiReplayHooks.isPlaying, [] { return true; }};
    EntryRoutineValues v;
    v.aid = 900;
    Run(Entry(Form(0x09FD), v));
    EXPECT_EQ(World().GetActorByAID(900), nullptr);
    v.name = "Wren";
    Run(Entry(Form(0x09FD), v));
    EXPECT_NE(World().GetActorByAID(900), nullptr);
    v.aid = 901, v.name.clear();
    Run(Entry(Form(0x0914), v));
    EXPECT_NE(World().GetActorByAID(901), nullptr);
}

TEST_F(ActorEntryRoutines, ALookAlikeKeepsItsSexOnlyThroughTheCommonRoutines)
{
    const struct
    {
        uint16_t id;
        int type;
        int job;
        int sex;
    } cases[] = {
        {0x09FF, 1, kPlayerJob, 1},  {0x09FF, 12, kPlayerJob, 1}, {0x09FF, 5, kPlayerJob, 0},
        {0x09FE, 5, kPlayerJob, 1},  {0x09FE, 12, kPlayerJob, 0}, {0x09FF, 1, kMonsterJob, 0},
        {0x0915, 1, kPlayerJob, 0},  {0x09FD, 6, kPlayerJob, 1},  {0x0914, 6, kPlayerJob, 0},
    };
    int aid = 1000;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.id << std::dec << " type " << c.type);
        EntryRoutineValues v;
        v.aid = ++aid, v.type = c.type, v.job = c.job, v.sex = 1;
        Run(Entry(Form(c.id), v));
        CGameActor* made = World().GetActorByAID(aid);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->sex, c.sex);
    }
}

TEST_F(ActorEntryRoutines, ThePlainPlayerEntryCutsItsNameAtTwentyFourBytesAndMarksTheActor)
{
    const auto plain = [](int aid, const std::string& name, int bodyStyle) {
        auto b = PacketWriter(0x0B05).U32(aid).U32(kPlayerJob).U16(3).U16(5).U8(1).U16(7).U32(11).U32(13)
                     .U16(15).U16(17).U16(19).U16(21).U16(23).U16(25).Text(name, 24).U16(bodyStyle).Done();
        return b;
    };
    // A name filling its field ends there, never taking the body style's bytes.
    Run(plain(1100, std::string(24, 'z'), 0x4141));
    CGameActor* made = World().GetActorByAID(1100);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(typeid(*made), typeid(CPc));
    EXPECT_EQ(made->specialEntry, 1);
    EXPECT_EQ(CardName(1100), std::string(24, 'z'));

    RecordingActor* known = Known(1101, kPlayerJob);
    Run(plain(1101, "Ash", 9));
    EXPECT_EQ(known->Numbers(), std::vector<int>{CGameActor::MSG_APPEAR_KNOWN});
    EXPECT_EQ(known->specialEntry, 1);
    const SActorEntryInfo& r = *known->messages[0].entry;
    EXPECT_EQ((std::vector<int>{r.x, r.y, r.dir, r.headStyle, r.weapon, r.robe, r.bodyStyle, r.effectFlags}),
              (std::vector<int>{3, 5, 4, 7, 11, 25, 9, 0}));
    EXPECT_EQ(CardName(1101), "Ash");
}

// ---- Effect flags -------------------------------------------------------------------

namespace
{

// An actor that notes the effects removed from it and otherwise handles them as any
// actor does.
class EffectFlagActor : public CGameActor
{
public:
    EffectFlagActor(int id, int job)
    {
        aid = id;
        SetJob(job);
    }
    void SendMsg(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c, int64_t d,
                 const CMsgPayload* payload) override
    {
        if (msg == MSG_REMOVE_EFFECT)
            removed.push_back(static_cast<int>(a));
        CGameActor::SendMsg(sender, msg, a, b, c, d, payload);
    }
    std::vector<int> removed;
};

class ActorEffectFlags : public ActorEntryRoutines
{
protected:
    ActorEffectFlags()
    {
        g_actorHooks.makeVelEffect = &StubVelEffect::Make;
        g_actorHooks.currentWorld = [this] { return map.mode.GetWorld(); };
    }
    EffectFlagActor* Actor(int aid, int job)
    {
        auto* actor = new EffectFlagActor(aid, job);
        World().AddActor(actor);
        return actor;
    }
    static std::vector<int> Ids(const CGameActor& actor)
    {
        std::vector<int> ids;
        for (IVelEffect* effect : actor.GetEffects())
            ids.push_back(effect->GetEffectId());
        return ids;
    }
    static const StubVelEffect* Aura(const CGameActor& actor)
    {
        for (IVelEffect* effect : actor.GetEffects())
            if (effect->GetEffectId() == 166)
                return static_cast<const StubVelEffect*>(effect);
        return nullptr;
    }
    ScopedRestore<ActorHooks> hooks{g_actorHooks, g_actorHooks};
};

} // namespace

TEST_F(ActorEffectFlags, APlayersFirstTintBitColoursOneAuraAndEveryOtherBitAddsItsEffectsOnce)
{
    const struct
    {
        uint32_t flags;
        int colour; // 0: no tinted aura
        std::vector<int> ids;
    } cases[] = {
        {0x3, 130, {166}},
        {0x6, 128, {166}},
        {0x4004, 169, {166}},
        {0x4000, 0, {617}},
        {0x1018, 0, {203, 254, 1132, 418, 544}},
        {0x40BC0, 0, {474, 382, 368, 394, 375, 744}},
        {0x3A000, 0, {419, 424, 586, 655}},
    };
    int aid = 2000;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.flags);
        EffectFlagActor* pc = Actor(++aid, kPlayerJob);
        EXPECT_EQ(map.mode.ApplyActorEffectFlags(aid, 0, 50, static_cast<int>(c.flags)), 1);
        EXPECT_EQ(Ids(*pc), c.ids);
        EXPECT_EQ(pc->level, 50);
        const StubVelEffect* aura = Aura(*pc);
        ASSERT_EQ(aura != nullptr, c.colour != 0);
        if (aura)
        {
            EXPECT_EQ(aura->messages, (std::vector<std::array<int64_t, 4>>{{44, 65535, c.colour, 0}}));
        }
        // Again, and with every bit cleared: a player keeps what it has, nothing twice,
        // and an aura already there is not tinted again.
        map.mode.ApplyActorEffectFlags(aid, 0, 50, static_cast<int>(c.flags));
        map.mode.ApplyActorEffectFlags(aid, 0, 50, 0);
        EXPECT_EQ(Ids(*pc), c.ids);
        EXPECT_TRUE(pc->removed.empty());
        if (aura)
        {
            EXPECT_EQ(aura->messages.size(), 1u);
        }
    }
    EXPECT_EQ(map.mode.ApplyActorEffectFlags(99999, 0, 1, 1), 0) << "no actor, nothing done";
}

TEST_F(ActorEffectFlags, ANonPlayerLosesTheEffectOfAClearedBitAndShowsTheFollowUpOncePerEffectRemoved)
{
    EffectFlagActor* monster = Actor(3000, kMonsterJob);
    map.mode.ApplyActorEffectFlags(3000, 0, 1, (1 << 1) | (1 << 4) | (1 << 15));
    EXPECT_EQ(Ids(*monster), (std::vector<int>{420, 254, 1132, 667}));
    // Two more 420s and 667s from elsewhere: every one goes.
    monster->LaunchEffect(420, 0, 0, 0, 0);
    monster->LaunchEffect(667, 0, 0, 0, 0);
    map.mode.ApplyActorEffectFlags(3000, 0, 1, 0);
    EXPECT_EQ(monster->removed, (std::vector<int>{420, 420, 254, 1132, 667, 667}));
    EXPECT_EQ(Ids(*monster), (std::vector<int>{540, 540}));
}

TEST_F(ActorEffectFlags, AHiddenActorLosesItsMarksWhateverTheFlagsSayAndBitFiveDarkens)
{
    EffectFlagActor* pc = Actor(3100, kPlayerJob);
    pc->option = 4;
    map.mode.ApplyActorEffectFlags(3100, 0, 1, 0x7FFFF);
    EXPECT_EQ(pc->removed, (std::vector<int>{203, 254, 1132, 418, 586}));
    EXPECT_TRUE(Ids(*pc).empty());
    EffectFlagActor* monster = Actor(3101, kMonsterJob);
    monster->option = 2;
    map.mode.ApplyActorEffectFlags(3101, 0, 1, 0x7FFFF);
    EXPECT_EQ(monster->removed, (std::vector<int>{203, 254, 1132, 418}));
    EXPECT_EQ(monster->frameFreeze, 0);

    // Darkened: a still job stops its action, any other freezes its frame.
    EffectFlagActor* still = Actor(3102, 15);
    EffectFlagActor* frozen = Actor(3103, kMonsterJob);
    map.mode.ApplyActorEffectFlags(3102, 0, 1, 1 << 5);
    map.mode.ApplyActorEffectFlags(3103, 0, 1, 1 << 5);
    EXPECT_EQ(still->frameFreeze, 0);
    EXPECT_EQ(still->GetActionParams().durationMs, 99999999);
    EXPECT_EQ(frozen->frameFreeze, 1);
    EXPECT_EQ(still->colourOverride, 1);
    EXPECT_EQ(frozen->colourOverride, 1);
    // What the player sees: both drawn dark grey, their alpha kept.
    for (EffectFlagActor* dark : {still, frozen})
        EXPECT_EQ(dark->GetArgb(), 0xFF404040u);
}

TEST_F(ActorEffectFlags, TheOlderEntryFormsReachTheRulesThroughTheGameModeHook)
{
    ScopedRestore<std::function<void(CGameActor&, int, int)>> hook{
        g_gameModeHooks.updateActorEffects, [](CGameActor& actor, int option, int bits) {
            CGameMode::ApplyEffectFlagsTo(actor, option, actor.viewId, bits);
        }};
    EffectFlagActor* monster = Actor(3200, kMonsterJob);
    EXPECT_EQ(map.mode.UpdateActorEffectState(3200, 0, 42, 1 << 18), 1);
    EXPECT_EQ(Ids(*monster), std::vector<int>{744});
    EXPECT_EQ(monster->level, 42);
    // And a newer entry ends with the same rules.
    EntryRoutineValues v;
    v.aid = 3201, v.effectFlags = 1 << 11, v.level = 12;
    Run(Entry(Form(0x09FF), v));
    EXPECT_EQ(Ids(*World().GetActorByAID(3201)), std::vector<int>{375});
}

// ---- HP, vanish list, ground items ----------------------------------------------------

TEST_F(ActorEntryRoutines, HpPacketsSetTheGaugeOfAnActorInView)
{
    RecordingActor* actor = Known(4000, kMonsterJob);
    Run(PacketWriter(0x0977).U32(4000).U32(30).U32(0xFFFFFFFF).Done());
    Run(PacketWriter(0x0A36).U32(4000).U8(0xFB).Done());
    Run(PacketWriter(0x0977).U32(4999).U32(1).U32(2).Done());
    ASSERT_EQ(actor->messages.size(), 2u);
    EXPECT_EQ((std::vector<int64_t>{actor->messages[0].a, actor->messages[0].b, actor->messages[0].c}),
              (std::vector<int64_t>{30, -1, 0}));
    EXPECT_EQ((std::vector<int64_t>{actor->messages[1].a, actor->messages[1].b}), (std::vector<int64_t>{-5, 20}));
}

TEST_F(ActorEntryRoutines, TheVanishListRemovesActorsItemsAndSkillUnitsInListOrder)
{
    Known(4100, kMonsterJob);
    auto* item = new CItem;
    item->aid = 4101;
    World().AddItem(item);
    map.mode.AddGroundItemId(4101);
    auto* unit = new CSkill;
    unit->aid = 4102;
    World().AddSkill(unit);
    Known(4103, kMonsterJob);

    // 4 bytes: nothing; 10 bytes: one id, the last two bytes dropped.
    Run(PacketWriter(0x0B30).LengthField().Done());
    EXPECT_NE(World().GetActorByAID(4100), nullptr);
    Run(PacketWriter(0x0B30).LengthField().U32(4100).U16(0x1010).Done());
    EXPECT_EQ(World().GetActorByAID(4100), nullptr);
    EXPECT_NE(World().GetActorByAID(4103), nullptr);

    Run(PacketWriter(0x0B30).LengthField().U32(4101).U32(4102).U32(77777).Done());
    EXPECT_EQ(World().GetItem(4101), nullptr);
    EXPECT_FALSE(map.mode.IsGroundItemId(4101));
    EXPECT_EQ(World().GetSkill(4102), nullptr);
    EXPECT_NE(World().GetActorByAID(4103), nullptr);
}

TEST_F(ActorEntryRoutines, AGroundItemIsCreatedOnceAndPlacedAgainByALaterPacket)
{
    const auto drop = [](int id, int itemId, int x, int amount) {
        return PacketWriter(0x0ADD).U32(id).U32(static_cast<uint32_t>(itemId)).U16(4).U8(1).U16(x).U16(3)
            .U8(8).U8(8).U16(static_cast<uint32_t>(amount)).U8(0).U16(0).Done();
    };
    const size_t before = World().GetItems().size();
    Run(drop(4200, -512, 2, 5));
    Run(drop(4200, -512, 3, 7));
    ASSERT_EQ(World().GetItems().size(), before + 1);
    auto* item = dynamic_cast<CItem*>(World().GetItem(4200));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetIdText(), "-512");
    EXPECT_EQ(item->GetAmount(), 7);
    EXPECT_TRUE(item->IsIdentified());
}
