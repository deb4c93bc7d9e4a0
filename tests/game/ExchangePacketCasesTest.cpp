// The end of an exchange between two players as the server reports it (cancelled,
// finished, answered, reset) and the founding of a party: the lines, the windows, and
// the trading state that must not outlive the exchange.
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/NpcWindows.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Lines = std::vector<std::string>;

class ExchangePackets : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(texts.loaded);
        NumberedMsgStrings::TakeLines();
    }
    void TearDown() override { g_sessionMgr.ClearExchangeItems(); }
    void Run(uint16_t id, int value = -1)
    {
        PacketWriter p(id);
        if (value >= 0)
            p.U8(static_cast<uint32_t>(value));
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(p.Done())));
    }
    // An exchange under way: both windows open, one offer made.
    void Trading()
    {
        g_windowMgr.MakeWindow(31);
        g_windowMgr.MakeWindow(32);
        map.mode.m_tradingFlag = 1;
        g_sessionMgr.m_exchangeItems[0].index = 4;
        g_sessionMgr.m_exchangeItems[0].count = 1;
        g_sessionMgr.m_exchangeItems[0].SetItemId(501);
    }
    static bool NoOffers()
    {
        for (const ITEM_RECORD& r : g_sessionMgr.m_exchangeItems)
            if (r.count != 0)
                return false;
        return true;
    }
    static bool Open(int id) { return g_windowMgr.GetWindow(id) != nullptr; }

    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks, GameModeHooks()};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts{map.data};
    NpcWindows windows{31, 32, 34};
};

} // namespace

TEST_F(ExchangePackets, ACancelledExchangeClosesItsWindowsAndFreesTheItems)
{
    Trading();
    map.mode.m_items.tradeAddPending = 1;
    Run(0x00EE);
    EXPECT_FALSE(Open(31) || Open(32));
    EXPECT_EQ(map.mode.m_tradingFlag, 0);
    EXPECT_EQ(map.mode.m_items.tradeAddPending, 0);
    EXPECT_TRUE(NoOffers());
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (Lines{"m74"}));
}

TEST_F(ExchangePackets, AFinishedExchangeEndsTradingWhateverItsResult)
{
    for (int result : {0, 1})
    {
        Trading();
        Run(0x00F0, result);
        EXPECT_FALSE(Open(31));
        EXPECT_EQ(map.mode.m_tradingFlag, 0) << result;
        EXPECT_EQ(NumberedMsgStrings::TakeLines(), (Lines{result == 0 ? "m75" : "m76"}));
        // A failed exchange also drops the offers.
        EXPECT_EQ(NoOffers(), result == 1);
        g_sessionMgr.ClearExchangeItems();
    }
}

TEST_F(ExchangePackets, AnswersReachTheExchangeWindowAndAResetDropsTheOffers)
{
    Trading();
    Run(0x00EC, 0);
    Run(0x00EC, 1);
    Run(0x00EC, 7);
    EXPECT_EQ(windows.Of(31), (Lines{"51(0,0)", "52(0,0)"}));
    // The reset ends the exchange with its offers: trading requests go again.
    Run(0x00F1);
    EXPECT_TRUE(NoOffers());
    EXPECT_EQ(map.mode.m_tradingFlag, 0);
}

TEST_F(ExchangePackets, AFoundedPartyOpensItsWindowAndRefusalsSayWhy)
{
    const struct
    {
        int result;
        Lines lines;
        bool window;
    } cases[] = {{0, {"m77"}, true}, {1, {"m78"}, false}, {3, {"m1387"}, false}, {9, {}, false}};
    for (const auto& c : cases)
    {
        g_windowMgr.DeleteWindow(34);
        Run(0x00FA, c.result);
        EXPECT_EQ(NumberedMsgStrings::TakeLines(), c.lines) << c.result;
        EXPECT_EQ(Open(34), c.window) << c.result;
    }
}
