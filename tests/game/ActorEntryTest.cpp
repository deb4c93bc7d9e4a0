#include "actor/CCharacterNpc.h"
#include "actor/CGameActor.h"
#include "actor/CNpc.h"
#include "actor/CPc.h"
#include "actor/CPlayer.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "foundation/language/LanguageGlobals.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/packets/CPacketDispatch.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "ui/IUIMiniPartyWindow.h"
#include "ui/UIPlaceholderWnd.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/game/ActorEntryFixture.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/RecordingActor.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

class ActorEntry : public ActorEntryFixture
{
protected:
    // Where the fields a test sets lie in one entry form.
    struct EntryForm
    {
        uint16_t id;
        size_t length;
        bool variable;
        int typeAt; // -1: the form has no object type
        size_t aidAt, jobAt, cellAt;
        bool moving;
        int knownPlayerMsg, knownOtherMsg; // 0: the form never carries a player
    };

    static constexpr EntryForm kForms[] = {
        {0x07F8, 66, true, 4, 5, 19, 59, false, 124, 3},   {0x0858, 68, true, 4, 5, 19, 59, false, 124, 3},
        {0x01D9, 57, false, -1, 2, 14, 50, false, 124, 124}, {0x022B, 61, false, -1, 2, 16, 54, false, 124, 124},
        {0x02ED, 63, false, -1, 2, 16, 54, false, 124, 124}, {0x0079, 53, false, -1, 2, 14, 46, false, 3, 3},
        {0x07F9, 67, true, 4, 5, 19, 59, false, 124, 3},   {0x0857, 69, true, 4, 5, 19, 59, false, 124, 3},
        {0x01D8, 58, false, -1, 2, 14, 50, false, 124, 124}, {0x022A, 62, false, -1, 2, 16, 54, false, 124, 124},
        {0x02EE, 64, false, -1, 2, 16, 54, false, 124, 124}, {0x0078, 55, false, 2, 3, 15, 47, false, 3, 3},
        {0x007C, 44, false, 2, 3, 21, 37, false, 0, 3},     {0x01DA, 64, false, -1, 2, 14, 54, true, 123, 123},
        {0x022C, 69, false, 2, 3, 17, 59, true, 123, 123},  {0x02EC, 71, false, 4, 5, 19, 63, true, 123, 123},
        {0x07F7, 73, true, 4, 5, 19, 63, true, 123, 123},   {0x0856, 75, true, 4, 5, 19, 63, true, 123, 123},
        {0x007B, 60, false, -1, 2, 14, 50, true, 5, 5},
    };

    static std::vector<uint8_t> CellBytes(int x, int y, int dir)
    {
        return {static_cast<uint8_t>(x >> 2), static_cast<uint8_t>(((x & 3) << 6) | (y >> 4)),
                static_cast<uint8_t>(((y & 15) << 4) | (dir & 15))};
    }
    // A walk from (sx, sy) to (dx, dy) starting at the middle of the cell.
    static std::vector<uint8_t> MoveBytes(int sx, int sy, int dx, int dy)
    {
        return {static_cast<uint8_t>(sx >> 2), static_cast<uint8_t>(((sx & 3) << 6) | (sy >> 4)),
                static_cast<uint8_t>(((sy & 15) << 4) | (dx >> 6)), static_cast<uint8_t>(((dx & 63) << 2) | (dy >> 8)),
                static_cast<uint8_t>(dy), 0x88};
    }

    // An entry of the form for an actor at the cell (or walking to it).
    static std::vector<uint8_t> Entry(const EntryForm& f, int aid, int type, int job, int x, int y)
    {
        std::vector<uint8_t> b(f.length, 0);
        Put16(b, 0, f.id);
        if (f.variable)
            Put16(b, 2, static_cast<uint32_t>(f.length));
        if (f.typeAt >= 0)
            b[static_cast<size_t>(f.typeAt)] = static_cast<uint8_t>(type);
        Put32(b, f.aidAt, static_cast<uint32_t>(aid));
        Put16(b, f.jobAt, static_cast<uint32_t>(job));
        const std::vector<uint8_t> pos = f.moving ? MoveBytes(x - 1, y, x, y) : CellBytes(x, y, 2);
        std::memcpy(b.data() + f.cellAt, pos.data(), pos.size());
        return b;
    }
};

} // namespace

TEST_F(ActorEntry, EveryFormCreatesTheActorOfItsKindInListOrderAndAddressesAKnownOneByItsMessage)
{
    int aid = 110000;
    for (const EntryForm& f : kForms)
    {
        SCOPED_TRACE(testing::Message() << std::hex << f.id);
        for (const bool player : {true, false})
        {
            if (player && f.knownPlayerMsg == 0)
                continue;
            const int job = player ? kPlayerJob : kMonsterJob;
            const int type = player ? 0 : 5;
            const size_t before = World().GetActors().size();
            Run(Entry(f, ++aid, type, job, 7, 4));
            ASSERT_EQ(World().GetActors().size(), before + 1);
            CGameActor* made = World().GetActors().back()->AsActor();
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->aid, aid);
            EXPECT_EQ(World().GetActorByAID(aid), made);
            EXPECT_EQ(typeid(*made) == typeid(CPc), player);
            EXPECT_EQ(dynamic_cast<CNpc*>(made) != nullptr, !player);
            if (f.typeAt >= 0)
            {
                EXPECT_EQ(made->objectType, type);
            }

            // The same entry for an actor already in view goes to it: nothing is created.
            RecordingActor* known = Known(++aid, job);
            Run(Entry(f, aid, type, job, 7, 4));
            ASSERT_FALSE(known->messages.empty());
            const RecordingActor::Message& m = known->messages.front();
            EXPECT_EQ(m.msg, player ? f.knownPlayerMsg : f.knownOtherMsg);
            EXPECT_EQ(m.b, 0) << "a known actor's appear mode";
            if (f.moving)
            {
                ASSERT_TRUE(m.moving);
                EXPECT_EQ(m.moving->srcX, 6);
                EXPECT_EQ(m.moving->dstX, 7);
                EXPECT_EQ(m.moving->dstY, 4);
                EXPECT_EQ(m.moving->job, job);
            }
            else
            {
                ASSERT_TRUE(m.entry);
                EXPECT_EQ(m.entry->x, 7);
                EXPECT_EQ(m.entry->y, 4);
                EXPECT_EQ(m.entry->dir, 2);
                EXPECT_EQ(m.entry->job, job);
            }
        }
    }
}

TEST_F(ActorEntry, TheNewestStandingFormFillsTheRecordFieldByField)
{
    RecordingActor* monster = Known(300, kMonsterJob);
    RecordingActor* pc = Known(301, kPlayerJob);
    const auto packet = [](int aid, int type, int job) {
        return PacketWriter(0x0858)
            .LengthField()
            .U8(type).U32(aid).U16(150).U16(3).U16(4).U32(0x40000010)
            .U16(job).U16(12).U32(1201).U32(2101).U16(31).U16(0x0001).U16(0xFFFE)
            .U16(37).U16(39).U16(41).U16(43).U32(4545).U16(49).U16(static_cast<uint32_t>(-51)).U32(0x53535353)
            .U8(57).U8(1).Bytes(CellBytes(1023, 1023, 15)).U8(62).U8(63).U16(64).U16(66)
            .Text("Tamsin", 6, 6)
            .Done();
    };
    Run(packet(300, 5, kMonsterJob));
    Run(packet(301, 0, kPlayerJob));

    ASSERT_EQ(monster->Numbers(), std::vector<int>{CGameActor::MSG_OBJECT_APPEAR_KNOWN});
    const SActorEntryInfo& r = *monster->messages[0].entry;
    const std::vector<int> got = {r.aid,        r.job,         r.x,           r.y,
                                  r.dir,        r.speed,       r.sizeX,       r.sizeY,
                                  r.headStyle,  r.weapon,      r.shield,      r.accessory1,
                                  r.standState, r.bodyState,   r.healthState, r.option,
                                  r.actorFlag,  r.npcEmblemVersion, r.accessory2, r.accessory3,
                                  r.headPalette, r.bodyPalette, r.headDir,     r.guildId,
                                  r.emblemVersion, r.conduct,  r.effectFlags,  r.robe,
                                  r.gid,        r.bodyStyle};
    const std::vector<int> want = {300, kMonsterJob, 1023, 1023, 15, 150, 62, 63, 12, 1201, 2101, 31, 0, 3, 4,
                                   0x40000010, 57, 49, 1, -2, 37, 39, 41, 4545, 49, -51, 0x53535353, 43, 0, 0};
    EXPECT_EQ(got, want);
    // A player keeps no emblem copy; its sex comes from the packet.
    const SActorEntryInfo& p = *pc->messages.back().entry;
    EXPECT_EQ(p.npcEmblemVersion, 0);
    EXPECT_EQ(p.sex, 1);
    EXPECT_EQ(pc->Numbers(), std::vector<int>{CGameActor::MSG_APPEAR_KNOWN});

    // View id, player-only value (players only) and name card.
    EXPECT_EQ(monster->viewId, 64);
    EXPECT_EQ(pc->playerOnlyValue, 66);
    EXPECT_EQ(monster->playerOnlyValue, 0);
    std::string name;
    map.mode.GetNameCardName(name, 301);
    EXPECT_EQ(name, "Tamsin");
    // The non-player guild (0x0001 << 16 | sign-extended 0xFFFE) is -2: an id of 0 or
    // below is ignored, so a known monster keeps its own.
    EXPECT_EQ(monster->GetGuildId(), 0);
}

TEST_F(ActorEntry, AKnownNonPlayerTakesTheGuildOfItsHeadgearWordsOnlyWhileItHasNone)
{
    RecordingActor* guarded = Known(400, kMonsterJob);
    RecordingActor* free = Known(401, kMonsterJob);
    guarded->SetGuildId(77);
    const auto packet = [](int aid) {
        auto b = PacketWriter(0x07F8).LengthField().U8(5).U32(aid).Zero(10).U16(kMonsterJob).Zero(12)
                     .U16(0x0002).U16(0x0003).Zero(8).U32(0).U16(9).Zero(12).Done();
        b.resize(66);
        Put16(b, 2, 66);
        return b;
    };
    Run(packet(400));
    Run(packet(401));
    EXPECT_EQ(guarded->GetGuildId(), 77);
    EXPECT_EQ(free->GetGuildId(), 0x00020003);
}

TEST_F(ActorEntry, AShortPacketReadsItsMissingFieldsAsZeroNeverTheBytesBehindIt)
{
    RecordingActor* pc = Known(500, kPlayerJob);
    pc->playerOnlyValue = 9;
    // 0x07F8 of 66 bytes in a buffer whose next bytes are left over from a longer packet.
    std::vector<uint8_t> buffer(80, 0x5A);
    auto b = Entry(kForms[0], 500, 0, kPlayerJob, 3, 3);
    std::memcpy(buffer.data(), b.data(), b.size());
    ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(buffer.data(), b.size())));
    EXPECT_EQ(pc->playerOnlyValue, 0);
    std::string name;
    map.mode.GetNameCardName(name, 500);
    EXPECT_TRUE(name.empty()) << "no name past a 66-byte entry";
}

TEST_F(ActorEntry, OlderFormsDecideTheKindByJobAndGiveANewMonsterItsGuildFromJob45)
{
    // Job 45 is a non-player job; 0x0079's new-actor guild rule starts at 45, its known
    // rule at 46.
    const auto old = [](int aid, int job, int weapon) {
        return PacketWriter(0x0079).U32(aid).Zero(6).U16(0).U16(job).U16(0).U16(weapon).U16(0)
            .U16(5).U16(0x0001).U16(0x0002).Zero(18).Bytes(CellBytes(2, 2, 0)).Zero(4).Done();
    };
    Run(old(600, 45, 0));
    CGameActor* made = World().GetActorByAID(600);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<CNpc*>(made), nullptr);
    EXPECT_EQ(made->GetGuildId(), 0x00010002);

    RecordingActor* known = Known(601, 45);
    Run(old(601, 45, -3));
    EXPECT_EQ(known->GetGuildId(), 0);
    ASSERT_EQ(known->Numbers(), std::vector<int>{CGameActor::MSG_OBJECT_APPEAR_KNOWN});
    // The single weapon word: negative hides the shield too.
    EXPECT_EQ(known->messages[0].entry->weapon, -3);
    EXPECT_EQ(known->messages[0].entry->shield, -1);
    EXPECT_EQ(known->messages[0].entry->npcEmblemVersion, 5);
}

TEST_F(ActorEntry, TheOwnPetTakesItsAccessoryAndOwnCompanionsAreNoted)
{
    g_sessionMgr.m_petId = 700;
    ScopedRestore<int> accessory{g_sessionMgr.m_petAccessory, 0};
    ScopedRestore<int> homun{g_sessionMgr.m_homunId, 701};
    ScopedRestore<int> seen{g_ownHomunInView, 0};
    Known(700, kMonsterJob);
    Run(PacketWriter(0x07F8).LengthField().U8(7).U32(700).Zero(10).U16(kMonsterJob).Zero(10).U16(10013)
            .Zero(35).Done());
    EXPECT_EQ(g_sessionMgr.m_petAccessory, 10013);
    // Another player's pet wears its own without touching the own pet's.
    Known(702, kMonsterJob);
    Run(PacketWriter(0x07F8).LengthField().U8(7).U32(702).Zero(10).U16(kMonsterJob).Zero(10).U16(10014)
            .Zero(35).Done());
    EXPECT_EQ(g_sessionMgr.m_petAccessory, 10013);
    Run(Entry(kForms[0], 701, 8, 6001, 1, 1));
    EXPECT_EQ(g_ownHomunInView, 1);
}

TEST_F(ActorEntry, AWalkingEntryUnpacksItsMoveFieldAndMovesATrackedMembersCell)
{
    ScopedRestore<int> tickBase{g_sessionMgr.m_serverTickBase, 0};
    RecordingActor* member = Known(800, kPlayerJob);
    member->SetTracked(true);
    map.mode.m_partyMemberCells[800] = {0, 0};
    const uint8_t move[6] = {0x00, 0x40, 0x11, 0x02, 0x05, 0xA3};
    Run(PacketWriter(0x01DA).U32(800).Zero(8).U16(kPlayerJob).Zero(12).U32(5000).Zero(22)
            .Bytes(move, 6).Zero(2).U16(0).Done());
    ASSERT_EQ(member->Numbers(), std::vector<int>{CGameActor::MSG_APPEAR_MOVING_KNOWN});
    const SActorMoveEntryInfo& r = *member->messages[0].moving;
    EXPECT_EQ((std::vector<int>{r.srcX, r.srcY, r.dstX, r.dstY, r.subX, r.subY, r.moveStartTime}),
              (std::vector<int>{1, 1, 64, 517, 10, 3, 5000}));
    EXPECT_EQ(map.mode.m_partyMemberCells[800], (std::pair<int, int>{64, 517}));

    // A new actor entered walking joins the tracking when the party lists it.
    map.mode.m_guildMemberCells[801] = {0, 0};
    Run(Entry(kForms[13], 801, 0, kPlayerJob, 5, 5));
    ASSERT_NE(World().GetActorByAID(801), nullptr);
    EXPECT_TRUE(World().GetActorByAID(801)->IsTracked());
}

TEST_F(ActorEntry, VanishKindsRemoveOrKeepTheActorAsTheyShould)
{
    const auto vanish = [](int aid, int kind) { return PacketWriter(0x0080).U32(aid).U8(kind).Done(); };
    const struct
    {
        int kind;
        bool removed;
        int message; // the actor message the actor gets first (-1 none)
    } cases[] = {{0, true, CGameActor::MSG_LEAVE_VIEW}, {1, false, CGameActor::MSG_DIE}, {2, true, -1},
                 {3, true, -1},                          {9, true, -1}};
    int aid = 900;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        RecordingActor* actor = Known(++aid, kMonsterJob);
        map.mode.GetNameCards().SetName(aid, "Orlen");
        Run(vanish(aid, c.kind));
        EXPECT_EQ(World().GetActorByAID(aid) == nullptr, c.removed);
        if (!c.removed)
        {
            EXPECT_EQ(actor->Numbers(), std::vector<int>{c.message});
        }
        std::string name;
        map.mode.GetNameCardName(name, aid);
        EXPECT_NE(name, "Orlen");
    }
    // An id not in view still clears its card and breaks nothing.
    Run(vanish(12345, 0));
    Run(vanish(12345, 1));
}

// A party member's mini-party window: records the window messages it gets.
class MemberWindow : public UIWindow, public IUIMiniPartyWindow
{
public:
    explicit MemberWindow(int aid) : m_aid(aid) {}
    int MemberAccountId() const override { return m_aid; }
    int Slot() const override { return m_slot; }
    void SetSlot(int slot) override { m_slot = slot; }
    int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d) override
    {
        messages.push_back({msg, static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d)});
        return 0;
    }
    std::vector<std::vector<int>> messages;

private:
    int m_aid;
    int m_slot = 0;
};

TEST_F(ActorEntry, LeavingTheViewForgetsOwnershipAndZeroesTheMembersWindow)
{
    const int aid = 950;
    Known(aid, kPlayerJob);
    auto* window = new MemberWindow(aid);
    g_windowMgr.AddMiniPartyWnd(window);
    // The member's HP comes to its window; an owned actor's HP would not.
    Run(PacketWriter(0x080E).U32(aid).U32(70).U32(90).Done());
    const int64_t key = aid;
    g_sessionMgr.m_ownedActorMarks[key] = 3;
    g_sessionMgr.m_ownedActorMarksB[key] = 4;
    ASSERT_TRUE(g_sessionMgr.IsOwnedActor(aid));
    Run(PacketWriter(0x080E).U32(aid).U32(1).U32(2).Done());

    // Leaving the view forgets the ownership and zeroes both of the window's pairs.
    Run(PacketWriter(0x0080).U32(aid).U8(0).Done());
    EXPECT_FALSE(g_sessionMgr.IsOwnedActor(aid));
    EXPECT_EQ(g_sessionMgr.m_ownedActorMarksB.count(key), 0u);
    EXPECT_EQ(window->messages, (std::vector<std::vector<int>>{
                                    {6, 34, aid, 70, 90}, {6, 34, aid, 0, 0}, {6, 158, aid, 0, 0}}));

    // The player's own status refresh reaches the player's window with HP then SP.
    const int self = g_sessionMgr.m_accountId;
    auto* own = new MemberWindow(self);
    g_windowMgr.AddMiniPartyWnd(own);
    ScopedRestore<int> hp{g_sessionMgr.m_hp, 11}, maxHp{g_sessionMgr.m_maxHp, 22};
    ScopedRestore<int> sp{g_sessionMgr.m_sp, 33}, maxSp{g_sessionMgr.m_maxSp, 44};
    map.mode.RefreshStatusWindows();
    EXPECT_EQ(own->messages, (std::vector<std::vector<int>>{{6, 34, self, 11, 22}, {6, 158, self, 33, 44}}));
    g_windowMgr.RemoveAllMiniPartyWnds();
}

TEST_F(ActorEntry, ThePlayersOwnDeathKeepsThePlayerLocksInputAndTogglesTheEscapeWindow)
{
    ScopedRestore<int> service{g_serviceType, 0};
    CGameObject* player = World().GetPlayer();
    ASSERT_NE(player, nullptr);
    g_windowMgr.DeleteWindow(155);
    Run(PacketWriter(0x0080).U32(2000001).U8(1).Done());
    EXPECT_EQ(World().GetPlayer(), player);
    EXPECT_EQ(map.mode.m_playerDead, 1);
    EXPECT_EQ(map.mode.m_npcDialogActive, 1);
    EXPECT_NE(g_windowMgr.GetWindow(155), nullptr);
    Run(PacketWriter(0x0080).U32(2000001).U8(1).Done());
    EXPECT_EQ(g_windowMgr.GetWindow(155), nullptr);

    // While the macro detector refuses the escape window the rebirth menu comes instead.
    ASSERT_NE(g_windowMgr.MakeWindow(285), nullptr);
    Run(PacketWriter(0x0080).U32(2000001).U8(1).Done());
    EXPECT_EQ(g_windowMgr.GetWindow(155), nullptr);
    EXPECT_NE(g_windowMgr.GetWindow(129), nullptr);
    g_windowMgr.DeleteWindow(129);
    g_windowMgr.DeleteWindow(285);
}

TEST_F(ActorEntry, OnASiegeMapPlayersAndSpecialMonstersCarryTheirGuildsEmblemWindow)
{
    // A session host that answers a siege map.
    class SiegeHost : public CSessionHost
    {
    public:
        int GetWorldMapFlag() override { return 1; }
    };
    SiegeHost siege;
    CSessionHost* before = &g_sessionMgr.Host();
    g_sessionMgr.SetHost(&siege);
    const auto entry = [](int aid, int type, int job, int guild) {
        auto b = PacketWriter(0x07F8).LengthField().U8(type).U32(aid).Zero(10).U16(job).Zero(24).U32(guild).Done();
        b.resize(66);
        Put16(b, 2, 66);
        return b;
    };
    Run(entry(1001, 0, kPlayerJob, 55));
    Run(entry(1002, 0, kPlayerJob, 0));     // no guild: no window
    Run(entry(1003, 5, kMonsterJob, 55));   // an ordinary monster: none
    RecordingActor* known = Known(1004, kPlayerJob);
    Run(entry(1004, 0, kPlayerJob, 56));
    UIWindow* first = known->emblemWnd;
    Run(entry(1004, 0, kPlayerJob, 56));    // a second entry keeps the one window
    g_sessionMgr.SetHost(before);

    EXPECT_NE(World().GetActorByAID(1001)->emblemWnd, nullptr);
    EXPECT_EQ(World().GetActorByAID(1002)->emblemWnd, nullptr);
    EXPECT_EQ(World().GetActorByAID(1003)->emblemWnd, nullptr);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(known->emblemWnd, first);
}

TEST_F(ActorEntry, ADeathOutOfViewStillTellsTheOpenPurchaseWindow)
{
    // The purchase window as the window manager finds it: keeps its messages.
    using Received = std::vector<std::pair<int, int>>;
    class PurchaseWnd : public UIPlaceholderWnd
    {
    public:
        explicit PurchaseWnd(Received* received)
            : UIPlaceholderWnd("UIMerchantItemPurchaseWnd", "UIMerchantItemPurchaseWnd"), m_received(received)
        {
        }
        int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t, intptr_t, intptr_t) override
        {
            m_received->emplace_back(msg, static_cast<int>(a));
            return 0;
        }

    private:
        Received* m_received;
    };
    Received received;
    UIWindowFactory::Register(44, [&received](const UIWindowIdRow&) { return new PurchaseWnd(&received); });
    ASSERT_NE(g_windowMgr.MakeWindow(44), nullptr);
    Run(PacketWriter(0x0080).U32(54321).U8(1).Done());
    g_windowMgr.DeleteWindow(44);
    TestAccess<UIWindowFactory>::Remove(44);
    EXPECT_NE(std::find(received.begin(), received.end(), std::pair<int, int>{6, 180}), received.end());
}

TEST_F(ActorEntry, AVendorThatPacksUpClosesItsShopWindow)
{
    for (const int id : {43, 44})
        UIWindowFactory::Register(id, [id](const UIWindowIdRow&) {
            return new UIPlaceholderWnd(id == 43 ? "UIMerchantItemShopWnd" : "UIMerchantItemPurchaseWnd", "shop");
        });
    const int vendor = 1101, other = 1102;
    Known(vendor, kPlayerJob);
    Known(other, kPlayerJob);
    // The vendor's goods list opens the browsed-shop window on its shop.
    Run(PacketWriter(0x0133).LengthField().U32(vendor).U32(7001).Done());
    ASSERT_NE(g_windowMgr.GetWindow(43), nullptr);
    EXPECT_EQ(g_sessionMgr.m_merchantShopOwnerId, vendor);

    // Another vendor packing up, or the vendor only walking out of sight, leaves it open.
    Run(PacketWriter(0x0080).U32(other).U8(2).Done());
    Run(PacketWriter(0x0080).U32(vendor).U8(0).Done());
    EXPECT_NE(g_windowMgr.GetWindow(43), nullptr);
    EXPECT_EQ(g_sessionMgr.m_merchantShopOwnerId, vendor);

    Known(vendor, kPlayerJob);
    Run(PacketWriter(0x0080).U32(vendor).U8(2).Done());
    EXPECT_EQ(g_windowMgr.GetWindow(43), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(44), nullptr);
    EXPECT_EQ(g_sessionMgr.m_merchantShopOwnerId, 0);
    EXPECT_EQ(World().GetActorByAID(vendor), nullptr);
    TestAccess<UIWindowFactory>::Remove(43);
    TestAccess<UIWindowFactory>::Remove(44);
}
