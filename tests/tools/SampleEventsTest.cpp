// The sample server's event games: every answer has the length the client expects, the
// roulette's spins stay on the board, spend points, and stop when none are left, and the
// attendance event counts one check-in a day and its icon shows the days so far.
#include "tools/localserver/SampleEvents.h"

#include "app/net/CVelConnection.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// The packet as the client reads it: its id and the length of the client's table, or for
// a packet of varying length its own length field, at least the table's minimum.
void ExpectWhole(const std::vector<uint8_t>& packet, uint16_t id, bool varying = false)
{
    ASSERT_GE(packet.size(), varying ? 4u : 2u);
    const PacketReader r(packet);
    EXPECT_EQ(r.U16(0), id);
    const size_t size = static_cast<size_t>(CVelConnection::GetPacketSize(id));
    if (varying)
    {
        EXPECT_EQ(r.U16(2), packet.size()) << std::hex << id;
        EXPECT_GE(packet.size(), size) << std::hex << id;
    }
    else
        EXPECT_EQ(packet.size(), size) << std::hex << id;
}

} // namespace

TEST(SampleEvents, TheRouletteClimbsMissesAndRunsOutOfPoints)
{
    SampleEvents events;
    ExpectWhole(events.RouletteOpen(), 0x0A1A);
    const std::vector<uint8_t> prizes = SampleEvents::RoulettePrizes();
    ExpectWhole(prizes, 0x0A1C, true);
    EXPECT_EQ(prizes.size(), 8u + 42 * 12);
    ExpectWhole(SampleEvents::RouletteClose(), 0x0A1E);

    std::vector<int> results;
    int lastStage = 0;
    for (int spin = 0; spin < 12; ++spin)
    {
        const std::vector<uint8_t> answer = events.RouletteSpin();
        ExpectWhole(answer, 0x0A20);
        const PacketReader r(answer);
        results.push_back(r.U8(2));
        if (r.U8(2) != 0 && r.U8(2) != 3)
            continue;
        const int stage = r.I16(3);
        const int column = r.I16(5);
        EXPECT_TRUE(stage >= 0 && stage <= 6 && column >= 0 && column <= 8 - stage) << stage << "," << column;
        EXPECT_GE(stage, lastStage);
        lastStage = stage;
    }
    // One spin on the third counter, two on the second, three on the first, then none.
    EXPECT_EQ(results, (std::vector<int>{0, 0, 3, 0, 0, 3, 2, 2, 2, 2, 2, 2}));
    const std::vector<uint8_t> collected = events.RouletteCollect();
    ExpectWhole(collected, 0x0A22);
    EXPECT_EQ(PacketReader(collected).U8(2), 0);
    EXPECT_EQ(PacketReader(events.RouletteOpen()).U8(8), 255); // a fresh board
}

TEST(SampleEvents, AttendanceCountsOneCheckInADay)
{
    SampleEvents events;
    const std::vector<uint8_t> open = events.AttendanceOpen(3);
    ExpectWhole(open, 0x0AE2);
    EXPECT_EQ(PacketReader(open).U8(2), 7);
    EXPECT_EQ(PacketReader(open).U32(3), 30u);
    const std::vector<uint8_t> first = events.CheckIn();
    ExpectWhole(first, 0x0AF0);
    EXPECT_EQ(PacketReader(first).I32(2), 0);
    EXPECT_EQ(PacketReader(first).I32(6), 4);
    EXPECT_EQ(PacketReader(events.CheckIn()).I32(2), 1); // today is done
}

TEST(SampleEvents, TheAttendanceIconOpensTheWindowWithTheDaysSoFar)
{
    // The attendance icon's request, as the menu bar sends it.
    const std::vector<uint8_t> icon = PacketWriter(0x0A68).U8(5).Done();
    SampleEvents events;
    const std::vector<uint8_t> fresh = events.WindowRequest(icon);
    ExpectWhole(fresh, 0x0AE2);
    EXPECT_EQ(PacketReader(fresh).U8(2), 7); // the attendance window
    EXPECT_EQ(PacketReader(fresh).U32(3), 0u); // no day yet, today open

    events.AttendanceOpen(3);
    EXPECT_EQ(PacketReader(events.WindowRequest(icon)).U32(3), 30u);
    events.CheckIn();
    EXPECT_EQ(PacketReader(events.WindowRequest(icon)).U32(3), 41u); // four days, today done

    // The macro windows' requests and a cut request are not the icon's.
    for (const std::vector<uint8_t>& other :
         {PacketWriter(0x0A68).U8(2).Done(), PacketWriter(0x0A68).U8(3).Done(), std::vector<uint8_t>{0x68, 0x0A}})
        EXPECT_TRUE(events.WindowRequest(other).empty());
}
