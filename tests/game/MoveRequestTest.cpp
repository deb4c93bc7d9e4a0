// The player's walk request: message 138 sends the cell packed into 0x035F, and nothing
// while an item-using box is open.
#include "game/messages/MoveRequestMessage.h"
#include "game/mode/CGameMode.h"
#include "ui/UIWindowMgr.h"

#include "tests/support/LoopbackServer.h"
#include "tests/support/MapClientConnection.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using MoveRequestBytes = std::vector<uint8_t>;

MoveRequestBytes MoveRequestOf(int x, int y)
{
    const auto packet = MoveRequestMessage::Packet(x, y);
    return MoveRequestBytes(packet.begin(), packet.end());
}

TEST(MoveRequest, TheCellIsPackedTenBitsEachWithTheDirectionLeftZero)
{
    struct Case
    {
        int x, y;
        MoveRequestBytes bytes;
    };
    const Case cases[] = {
        {100, 200, {0x5F, 0x03, 0x19, 0x0C, 0x80}},
        {0, 0, {0x5F, 0x03, 0x00, 0x00, 0x00}},
        {5, 17, {0x5F, 0x03, 0x01, 0x41, 0x10}},
        {1023, 1023, {0x5F, 0x03, 0xFF, 0xFF, 0xF0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoveRequestOf(c.x, c.y), c.bytes) << c.x << "," << c.y;
}

TEST(MoveRequest, TheModeSendsItUnlessAnItemBoxIsOpen)
{
    LoopbackServer server;
    server.SetIdMode(LoopbackServer::IdMode::Raw);
    server.Start();
    ASSERT_TRUE(mapclient::Connect(server));
    CGameMode mode;

    // An item-using box keeps the player still; once it is gone the walk goes out.
    g_windowMgr.MakeWindow(290);
    ASSERT_TRUE(mode.IsItemProcessWndOpen());
    EXPECT_EQ(mode.SendMsg(MoveRequestMessage::kMsgMoveToCell, 7, 9), 0);
    g_windowMgr.DeleteWindow(290);
    EXPECT_EQ(mode.SendMsg(MoveRequestMessage::kMsgMoveToCell, 100, 200), 0);

    ASSERT_TRUE(mapclient::PumpUntil([&server] { return !server.Received().empty(); }));
    ASSERT_EQ(server.Received().size(), 1u);
    EXPECT_EQ(server.Received()[0].id, MoveRequestMessage::kPacketId);
    EXPECT_EQ(server.Received()[0].bytes, MoveRequestOf(100, 200));
    mapclient::Close();
}

} // namespace
