// The ground items and skill units in view when a recording starts are written as the
// packets that put them there, so a playback's own cases bring them back.
#include "actor/CPc.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "foundation/data/TaggedBlock.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"
#include "world/CWorld.h"

#include "tests/game/GameModeOnMap.h"

#include <gtest/gtest.h>

#include <cstdint>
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

} // namespace

TEST(ReplaySnapshotBlocks, GroundItemsAndSkillUnitsAreWrittenAsThePacketsThatPlacedThem)
{
    GameModeOnMap map(std::vector<std::string>(8, "........"));
    CGameMode& mode = map.mode;
    const auto run = [&mode](const Bytes& packet) {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(mode, PacketReader(packet)));
    };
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
    const auto run = [&mode](const Bytes& packet) {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(mode, PacketReader(packet)));
    };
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
    std::vector<TaggedRecord> records;
    ASSERT_GT(ParseTaggedGroup(block.data(), block.size(), 10000, &records), 0);
    std::vector<uint16_t> tags;
    for (const TaggedRecord& r : records)
        tags.push_back(r.tag);
    EXPECT_EQ(tags, (std::vector<uint16_t>{217, 201, 217, 202, 401, 217, 204}));
}
