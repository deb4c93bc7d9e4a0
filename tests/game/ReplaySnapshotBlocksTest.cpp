// The ground items and skill units in view when a recording starts are written as the
// packets that put them there, so a playback's own cases bring them back.
#include "actor/ActorHooks.h"
#include "actor/CPc.h"
#include "actor/CPlayer.h"
#include "data/social/CGuildMgr.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "foundation/data/TaggedBlock.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/packets/CPacketDispatch.h"
#include "maps/CPathFinder.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "tests/support/ManualClock.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

// The bodies of the block's records of the tag.
std::vector<Bytes> Bodies(const Bytes& block, uint16_t beginTag, uint16_t tag)
{
    std::vector<TaggedRecord> records;
    EXPECT_GT(ParseTaggedGroup(block.data(), block.size(), beginTag, &records), 0);
    std::vector<Bytes> out;
    for (const TaggedRecord& r : records)
        if (r.tag == tag)
            out.emplace_back(r.data, r.data + r.length);
    return out;
}

// A packet handled as if it had come from the map server.
void Dispatch(CGameMode& mode, const Bytes& packet)
{
    ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(mode, PacketReader(packet)));
}

// The tags of the block's records, in order.
std::vector<uint16_t> Tags(const Bytes& block, uint16_t beginTag)
{
    std::vector<TaggedRecord> records;
    EXPECT_GT(ParseTaggedGroup(block.data(), block.size(), beginTag, &records), 0);
    std::vector<uint16_t> tags;
    for (const TaggedRecord& r : records)
        tags.push_back(r.tag);
    return tags;
}

} // namespace

TEST(ReplaySnapshotBlocks, GroundItemsAndSkillUnitsAreWrittenAsThePacketsThatPlacedThem)
{
    GameModeOnMap map(std::vector<std::string>(8, "........"));
    CGameMode& mode = map.mode;
    const auto run = [&mode](const Bytes& packet) { Dispatch(mode, packet); };
    // Two items (one unidentified, a stack of 250 in the middle of its cell) and a unit.
    const Bytes potion = PacketWriter(0x009D).U32(880001).U32(501).U8(1).U16(3).U16(4).U16(1).U8(0).U8(0).Done();
    const Bytes arrows = PacketWriter(0x009D).U32(880002).U32(1750).U8(0).U16(5).U16(2).U16(250).U8(8).U8(8).Done();
    run(potion);
    run(arrows);
    run(PacketWriter(0x011F).U32(990001).U32(150003).U16(6).U16(7).U8(0x7E).U8(1).Done());
    ASSERT_EQ(mode.GetWorld()->GetItems().size(), 2u);
    ASSERT_EQ(mode.GetWorld()->GetSkills().size(), 1u);

    EXPECT_EQ(Bodies(mode.BuildReplayBlock16(), 15000, 207), (std::vector<Bytes>{potion, arrows}));
    EXPECT_EQ(Bodies(mode.BuildReplayBlock17(), 17000, 205),
              (std::vector<Bytes>{PacketWriter(0x011F).U32(990001).U32(150003).U16(6).U16(7).U8(0x7E).U8(1).Done()}));
}

TEST(ReplaySnapshotBlocks, AnEmptyMapWritesOnlyTheGroupMarks)
{
    GameModeOnMap map(std::vector<std::string>(8, "........"));
    EXPECT_TRUE(Bodies(map.mode.BuildReplayBlock16(), 15000, 207).empty());
    EXPECT_TRUE(Bodies(map.mode.BuildReplayBlock17(), 17000, 205).empty());
}

TEST(ReplaySnapshotBlocks, SignsAndTheSpriteVariantFollowTheirActorsEntry)
{
    GameModeOnMap map(std::vector<std::string>(8, "........"));
    CGameMode& mode = map.mode;
    const auto run = [&mode](const Bytes& packet) { Dispatch(mode, packet); };
    for (int32_t id : {150077, 150078, 150079})
    {
        auto* pc = new CPc;
        pc->aid = id;
        ASSERT_TRUE(mode.GetWorld()->AddActor(pc));
    }
    const Bytes room = PacketWriter(0x00D7).LengthField().U32(150077).U32(31).U16(20).U16(3).U8(1).Text("Lanterns", 8).Done();
    const Bytes shop = PacketWriter(0x0131).U32(150078).Text("Fine cloth", 80).Done();
    const Bytes buying = PacketWriter(0x0814).U32(150079).Text("Want ore", 80).Done();
    run(room);
    run(shop);
    run(buying);
    // Status 1149 left its value 2 as the sprite variant.
    dynamic_cast<CPc*>(mode.GetWorld()->GetActorByAID(150078))->SetSpriteVariant(2);

    const Bytes block = mode.BuildReplayBlock15();
    EXPECT_EQ(Bodies(block, 10000, 201), std::vector<Bytes>{room});
    EXPECT_EQ(Bodies(block, 10000, 202), std::vector<Bytes>{shop});
    EXPECT_EQ(Bodies(block, 10000, 204), std::vector<Bytes>{buying});
    // The status record carries no id: the tag says which packet it is.
    EXPECT_EQ(Bodies(block, 10000, 401),
              std::vector<Bytes>{PacketWriter(0x0000).U32(150078).U16(1149).U32(9999).U32(9999).U32(2).U32(0).U32(0)
                                     .Done()});
    // Each actor's entry comes before its signs.
    EXPECT_EQ(Tags(block, 10000), (std::vector<uint16_t>{217, 201, 217, 202, 401, 217, 204}));
}

namespace
{

// The world of the map made with a player character in it.
struct WithPlayer
{
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer, [] { return new CPlayer; }};
};

// A 0x0B05 entry with every look field set, as the server sends it.
Bytes CompactEntry(int32_t aid, const std::string& name)
{
    return PacketWriter(0x0B05).U32(aid).U32(1).U16(3).U16(5).U8(1).U16(7).U32(11).U32(13).U16(15).U16(17).U16(19)
        .U16(21).U16(23).U16(25).Text(name, 24).U16(9).Done();
}

// The body a record keeps: the packet with its id field blank.
Bytes WithoutId(Bytes packet)
{
    packet[0] = packet[1] = 0;
    return packet;
}

Bytes Group(uint16_t beginTag, const std::vector<std::pair<uint16_t, Bytes>>& records)
{
    Bytes block;
    AppendTaggedMarker(block, beginTag);
    for (const auto& [tag, body] : records)
        AppendTaggedBlock(block, tag, body.data(), body.size());
    AppendTaggedMarker(block, beginTag + 1);
    return block;
}

} // namespace

// A character that came by the compact entry comes back by it alone, whatever it does,
// with the look the entry gave it; the signs follow its entry.
TEST(ReplaySnapshotBlocks, ACompactEntryCharacterComesBackByItsOwnEntry)
{
    GameModeOnMap map(std::vector<std::string>(8, "........"));
    CGameMode& mode = map.mode;
    const auto run = [&mode](const Bytes& packet) { Dispatch(mode, packet); };
    const Bytes entry = CompactEntry(150090, "Quillon");
    run(entry);
    const Bytes room = PacketWriter(0x00D7).LengthField().U32(150090).U32(8).U16(10).U16(2).U8(0).Text("Tea", 3).Done();
    run(room);
    CGameActor* actor = mode.GetWorld()->GetActorByAID(150090);
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->specialEntry, 1);

    const Bytes block = mode.BuildReplayBlock15();
    EXPECT_EQ(Tags(block, 10000), (std::vector<uint16_t>{218, 201}));
    EXPECT_EQ(Bodies(block, 10000, 218), std::vector<Bytes>{WithoutId(entry)});

    // Gone from view, then back from the record: the same character, name and sign.
    ASSERT_TRUE(mode.GetWorld()->DeleteActor(150090));
    mode.GetNameCards().RemoveCard(150090);
    EXPECT_GT(mode.RestoreReplayBlock15(block), 0);
    actor = mode.GetWorld()->GetActorByAID(150090);
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->specialEntry, 1);
    EXPECT_NE(actor->GetChatRoom(), nullptr);
    EXPECT_EQ(mode.BuildReplayBlock15(), block);
}

// The player's progress bar is written with the time it has left and comes back on the
// player.
TEST(ReplaySnapshotBlocks, TheProgressBarKeepsTheTimeItHasLeft)
{
    testsupport::ManualClock clock(5000);
    WithPlayer player;
    GameModeOnMap map(std::vector<std::string>(8, "........"));
    CGameMode& mode = map.mode;
    ScopedRestore<int> active{g_progressBarActive, 0};
    auto* pc = dynamic_cast<CGameActor*>(mode.GetWorld()->GetPlayer());
    ASSERT_NE(pc, nullptr);
    EXPECT_TRUE(Bodies(mode.BuildReplayBlock15(), 10000, 203).empty());

    ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(mode, PacketReader(PacketWriter(0x02F0).U32(0).U32(7).Done())));
    clock.Advance(2500);
    const Bytes block = mode.BuildReplayBlock15();
    EXPECT_EQ(Bodies(block, 10000, 203), std::vector<Bytes>{PacketWriter(0x02F0).U32(0).U32(4).Done()});

    clock.Advance(5000); // the bar has run out
    ASSERT_EQ(pc->Overlays().CastGaugeMsLeft(clock.Now()), 0);
    g_windowMgr.RemoveAllWindows();
    ASSERT_EQ(pc->Overlays().CastGaugeMsLeft(clock.Now()), -1);
    g_progressBarActive = 0;
    mode.RestoreReplayBlock15(block);
    EXPECT_EQ(pc->Overlays().CastGaugeMsLeft(clock.Now()), 4000);
    EXPECT_EQ(g_progressBarActive, 1);
}

// Records whose bodies are not the length their packet has on the wire are left out.
TEST(ReplaySnapshotBlocks, RecordsOfTheWrongLengthAreLeftOut)
{
    WithPlayer withPlayer;
    GameModeOnMap map(std::vector<std::string>(8, "........"));
    CGameMode& mode = map.mode;
    auto* host = new CPc;
    host->aid = 150092;
    ASSERT_TRUE(mode.GetWorld()->AddActor(host));
    auto* player = dynamic_cast<CGameActor*>(mode.GetWorld()->GetPlayer());
    ASSERT_NE(player, nullptr);
    const Bytes entry = WithoutId(CompactEntry(150091, "Pell"));
    Bytes room = PacketWriter(0x00D7).LengthField().U32(150092).U32(8).U16(10).U16(2).U8(0).Text("Tea", 3).Done();
    room[2] = 40; // the length field claims more than the record holds
    const struct
    {
        const char* what;
        uint16_t tag;
        Bytes body;
    } cases[] = {
        {"entry cut short", 218, Bytes(entry.begin(), entry.end() - 1)},
        {"entry with a byte more", 218, [&entry] { Bytes b = entry; b.push_back(0); return b; }()},
        {"empty record", 218, {}},
        {"progress bar cut short", 203, PacketWriter(0x02F0).U32(0).U16(4).Done()},
        {"sign whose length field disagrees", 201, room},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_GT(mode.RestoreReplayBlock15(Group(10000, {{c.tag, c.body}})), 0);
        EXPECT_EQ(mode.GetWorld()->GetActorByAID(150091), nullptr);
        EXPECT_EQ(player->Overlays().CastGaugeMsLeft(platform::Clock::Milliseconds()), -1);
        EXPECT_EQ(host->GetChatRoom(), nullptr);
    }
}

namespace
{

// An emblem file record: the name's length, the name and the file.
Bytes EmblemRecord(const std::string& name, const std::string& file)
{
    Bytes out = PacketWriter(0).U32(static_cast<uint32_t>(name.size())).Done();
    out.erase(out.begin(), out.begin() + 2);
    out.insert(out.end(), name.begin(), name.end());
    out.insert(out.end(), file.begin(), file.end());
    return out;
}

std::string ReadText(const ScopedTempFolder& folder, const std::string& name)
{
    const Bytes bytes = folder.Read(name);
    return std::string(bytes.begin(), bytes.end());
}

class NameAndEmblemBlock : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.Write("cache/.keep", std::string()));
        std::filesystem::remove(root / "cache/.keep");
        g_guildMgr.SetEmblemVersion(77, 3);
        g_guildMgr.SetEmblemVersion(88, 2);
        g_guildMgr.SetEmblemVersion(99, 1);
    }
    void TearDown() override { g_guildMgr.ClearEmblemVersions(); }

    CPc* AddMember(int32_t aid, int guildId)
    {
        auto* pc = new CPc;
        pc->aid = aid;
        EXPECT_TRUE(map.mode.GetWorld()->AddActor(pc));
        pc->SetGuildIdAndEmblem(guildId, g_guildMgr.GetEmblemVersion(guildId));
        return pc;
    }
    std::vector<std::string> CacheFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(root / "cache"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    WithPlayer player;
    ScopedTempFolder root;
    ScopedRestore<std::string> folder{g_sessionMgr.m_emblemFolder, root / "cache"};
    ScopedRestore<std::string> server{g_sessionMgr.m_serverName, "Thornvale"};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
};

} // namespace

// Name cards and the emblem pictures of the guilds in view go into the recording, each
// guild's picture once; playback puts back the pictures its cache lacks and keeps those
// it has.
TEST_F(NameAndEmblemBlock, CardsAndEachGuildsEmblemTravelOnce)
{
    CGameMode& mode = map.mode;
    ASSERT_TRUE(root.Write("cache/Thornvale_77_2147483650.ebm", std::string("own")));
    ASSERT_TRUE(root.Write("cache/Thornvale_88_2147483649.ebm", std::string("ally")));
    auto* player = dynamic_cast<CGameActor*>(mode.GetWorld()->GetPlayer());
    ASSERT_NE(player, nullptr);
    player->SetGuildIdAndEmblem(77, 3);
    AddMember(150101, 88);
    AddMember(150102, 88);
    AddMember(150103, 99); // no picture cached
    AddMember(150104, 77); // the player's guild, written already
    mode.GetNameCards().SetName(150101, "Brisca");

    const Bytes block = mode.BuildReplayBlock22();
    EXPECT_EQ(Tags(block, 13000), (std::vector<uint16_t>{13003, 13002, 13004, 13005, 13002}));
    const std::vector<Bytes> emblems{EmblemRecord("Thornvale_77_2147483650.ebm", "own"),
                                     EmblemRecord("Thornvale_88_2147483649.ebm", "ally")};
    EXPECT_EQ(Bodies(block, 13000, 13002), emblems);
    EXPECT_EQ(Bodies(block, 13000, 13004), (std::vector<Bytes>{Bytes{77, 0, 0, 0}}));
    EXPECT_EQ(Bodies(block, 13000, 13005), (std::vector<Bytes>{Bytes{3, 0, 0, 0}}));

    // Played where one picture is missing and the other is there in another form.
    std::filesystem::remove(root / "cache/Thornvale_77_2147483650.ebm");
    ASSERT_TRUE(root.Write("cache/Thornvale_88_2147483649.ebm", std::string("local")));
    mode.GetNameCards().Clear();
    EXPECT_EQ(mode.RestoreReplayBlock22(block), static_cast<int>(block.size()));
    EXPECT_EQ(CacheFiles(),
              (std::vector<std::string>{"Thornvale_77_2147483650.ebm", "Thornvale_88_2147483649.ebm"}));
    EXPECT_EQ(ReadText(root, "cache/Thornvale_77_2147483650.ebm"), "own");
    EXPECT_EQ(ReadText(root, "cache/Thornvale_88_2147483649.ebm"), "local");
    std::string name;
    mode.GetNameCardName(name, 150101);
    EXPECT_EQ(name, "Brisca");
}

TEST_F(NameAndEmblemBlock, TheRecordedGuildBecomesThePlayersGuild)
{
    CGameMode& mode = map.mode;
    mode.RestoreReplayBlock22(Group(13000, {{13004, Bytes{66, 0, 0, 0}}, {13005, Bytes{1, 0, 0, 0}}}));
    int guildId = 0;
    ASSERT_TRUE(mode.GetWorld()->GetLocalPlayerGuildId(&guildId));
    EXPECT_EQ(guildId, 66);
}

// A replay file comes from anyone: an emblem name that is no bare cache name, a length
// past the record or a picture above the cap writes nothing, anywhere.
TEST_F(NameAndEmblemBlock, DamagedEmblemAndCardRecordsWriteNothing)
{
    CGameMode& mode = map.mode;
    Bytes pastEnd = EmblemRecord("Thornvale_5_1.ebm", "x");
    pastEnd[0] = 200;
    const struct
    {
        const char* what;
        uint16_t tag;
        Bytes body;
    } cases[] = {
        {"parent folder", 13002, EmblemRecord("..\\Thornvale_5_1.ebm", "x")},
        {"slash", 13002, EmblemRecord("../Thornvale_5_1.ebm", "x")},
        {"absolute", 13002, EmblemRecord("/tmp/Thornvale_5_1.ebm", "x")},
        {"other extension", 13002, EmblemRecord("Thornvale_5_1.lua", "x")},
        {"guild is no number", 13002, EmblemRecord("Thornvale_x_1.ebm", "x")},
        {"name past the record", 13002, pastEnd},
        {"no name length", 13002, Bytes{1, 0}},
        {"picture above the cap", 13002, EmblemRecord("Thornvale_5_1.ebm", std::string(64 * 1024 + 1, 'e'))},
        {"guild id of two bytes", 13004, Bytes{66, 0}},
        {"name cards cut short", 13003, Bytes{5, 0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        mode.GetNameCards().SetName(150120, "Odo");
        EXPECT_GT(mode.RestoreReplayBlock22(Group(13000, {{c.tag, c.body}})), 0);
        EXPECT_TRUE(CacheFiles().empty());
        EXPECT_FALSE(std::filesystem::exists(root / "Thornvale_5_1.ebm"));
        EXPECT_FALSE(std::filesystem::exists("/tmp/Thornvale_5_1.ebm"));
    }
    EXPECT_EQ(mode.GetNameCards().CardCount(), 0u); // the last, cut card block took none
}

namespace
{

// An actor entry as the server sends it: standing (0x09FF) at cell (7, 4) facing
// direction 4, or walking (0x09FD) from (2, 2) to (6, 2) from the server's tick now; then
// the name.
struct EntryValues
{
    uint8_t type = 0;
    int32_t aid = 0, gid = 0;
    uint16_t speed = 150, state1 = 0, state2 = 0;
    uint32_t option = 0;
    uint16_t job = 0, head = 0;
    uint32_t weapon = 0, shield = 0;
    uint16_t headgear2 = 0, headgear3 = 0, headgear4 = 0, look1 = 0, look2 = 0, look3 = 0, robe = 0;
    uint16_t extraWord = 0;
    uint32_t effectBits = 0;
    uint8_t extra3 = 0, sex = 0, extra1 = 0, extra2 = 0;
    uint16_t view = 0, playerOnly = 0;
    int32_t maxHp = -1, hp = -1;
    uint8_t style = 0;
    uint16_t lastWord = 0;
    std::string name;
};

Bytes ActorEntry(const EntryValues& v, bool moving)
{
    PacketWriter w(moving ? 0x09FD : 0x09FF);
    w.LengthField().U8(v.type).U32(static_cast<uint32_t>(v.aid)).U32(static_cast<uint32_t>(v.gid)).U16(v.speed)
        .U16(v.state1).U16(v.state2).U32(v.option).U16(v.job).U16(v.head).U32(v.weapon).U32(v.shield)
        .U16(v.headgear2);
    if (moving)
        w.U32(static_cast<uint32_t>(g_sessionMgr.GetServerTick()));
    w.U16(v.headgear3).U16(v.headgear4).U16(v.look1).U16(v.look2).U16(v.look3).U16(v.robe).U32(0).U16(0)
        .U16(v.extraWord).U32(v.effectBits).U8(v.extra3).U8(v.sex);
    if (moving)
        w.U8(2 >> 2).U8((2 << 6) | (2 >> 4)).U8((2 << 4) | (6 >> 6)).U8((6 << 2) | (2 >> 8)).U8(2).U8(0x88);
    else
        w.U8(7 >> 2).U8((7 << 6) | (4 >> 4)).U8((4 << 4) | 4);
    w.U8(v.extra1).U8(v.extra2);
    if (!moving)
        w.U8(0);
    return w.U16(v.view).U16(v.playerOnly).U32(static_cast<uint32_t>(v.maxHp)).U32(static_cast<uint32_t>(v.hp))
        .U8(v.style).U16(v.lastWord).Text(v.name, v.name.size()).Done();
}

} // namespace

// An actor in view when a recording starts is written as the very entry the server sent
// for it: a character with its whole look, value 4 and bits, level, font, gauge and style,
// and a monster with its level, gauge and style byte, the player-only fields left 0. A
// walking actor is written in the walking form, its place along the path aside.
TEST(ReplaySnapshotBlocks, AnActorIsWrittenAsTheEntryThatBroughtIt)
{
    GameModeOnMap map(std::vector<std::string>(8, "........"));
    CGameMode& mode = map.mode;
    ScopedRestore<std::function<CPathFinder*()>> paths{g_actorHooks.pathFinder,
                                                       [&mode] { return &mode.GetPathFinder(); }};
    EntryValues character;
    character.aid = 150100, character.gid = 9001, character.state2 = 4, character.job = 4, character.head = 12;
    character.weapon = 1101, character.shield = 2101, character.headgear2 = 2201, character.headgear3 = 2202;
    character.headgear4 = 2203, character.look1 = 3, character.look2 = 2, character.look3 = 1, character.robe = 5;
    character.extraWord = 7, character.effectBits = 0x10, character.extra3 = 1, character.sex = 1;
    character.extra1 = 2, character.extra2 = 3, character.view = 55, character.playerOnly = 3;
    character.maxHp = 500, character.hp = 321, character.lastWord = 9, character.name = "Quillon";
    EntryValues monster;
    monster.type = 5, monster.aid = 150101, monster.speed = 200, monster.job = 1002, monster.view = 33;
    monster.maxHp = 900, monster.hp = 450, monster.style = 2, monster.name = "Bramble";
    EntryValues unnamed = monster;
    unnamed.aid = 150102, unnamed.maxHp = unnamed.hp = -1, unnamed.style = 0, unnamed.name.clear();

    for (const bool moving : {false, true})
        for (EntryValues v : {character, monster, unnamed})
        {
            v.aid += moving ? 10 : 0;
            // The walking entry keeps no extra bytes 1 and 2 on the actor.
            if (moving)
                v.extra1 = v.extra2 = 0;
            SCOPED_TRACE(std::to_string(v.aid));
            const Bytes entry = ActorEntry(v, moving);
            Dispatch(mode, entry);
            CGameActor* actor = mode.GetWorld()->GetActorByAID(v.aid);
            ASSERT_NE(actor, nullptr);
            ASSERT_EQ(actor->GetActionState() == 1, moving);
            Bytes snapshot = mode.BuildActorEntrySnapshot(*actor, moving ? 0x09FD : 0x09FF);
            ASSERT_EQ(snapshot.size(), (moving ? 90 : 84) + v.name.size());
            Bytes sent = entry;
            // The walk's start is the server tick the entry gave; the place along the
            // path moves on with the clock.
            if (moving)
                for (size_t at : {67, 68, 69, 70, 71, 72})
                    snapshot[at] = sent[at] = 0;
            EXPECT_EQ(snapshot, sent);
        }
}
