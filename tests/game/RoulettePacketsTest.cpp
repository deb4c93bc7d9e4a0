#include "tests/game/ContentPacketsFixture.h"

#include "game/mode/CGameMode.h"
#include "tests/game/RequestCapture.h"
#include "ui/UIWindowId.h"

#include <array>
#include <string>
#include <vector>
#include <utility>

namespace
{

class RoulettePackets : public ContentPacketsFixture
{
protected:
    RoulettePackets() : ContentPacketsFixture({WID_ROULLETTE}) {}

    static Bytes Info(int result, int stage, int position, int prizeKey)
    {
        return PacketWriter(0x0A1A).U8(static_cast<uint32_t>(result)).U32(77).U8(static_cast<uint32_t>(stage))
            .U8(static_cast<uint32_t>(position)).U32(static_cast<uint32_t>(prizeKey)).U32(1).U32(2).U32(3).Done();
    }
    // A prize table with the entries given (stage, position, item, amount).
    static Bytes Table(const std::vector<std::array<int, 4>>& entries)
    {
        PacketWriter w(0x0A1C);
        w.LengthField().Zero(4);
        for (const auto& e : entries)
            w.U16(static_cast<uint32_t>(e[0])).U16(static_cast<uint32_t>(e[1])).U32(static_cast<uint32_t>(e[2]))
                .U16(static_cast<uint32_t>(e[3])).Zero(2);
        return w.Done();
    }
    static Bytes Spin(int result, int stage, int position)
    {
        return PacketWriter(0x0A20).U8(static_cast<uint32_t>(result)).U16(static_cast<uint32_t>(stage))
            .U16(static_cast<uint32_t>(position)).U32(0x00020001).U32(4).U32(5).U32(6).Done();
    }
    // Where the 640 x 480 board sits on the screen.
    static int BoardX() { return static_cast<int>(CGameMode::ScreenWidth() * 0.5 - 320); }
    static int BoardY() { return static_cast<int>(CGameMode::ScreenHeight() * 0.5 - 240); }
    RequestCapture requests;
};

} // namespace

TEST_F(RoulettePackets, TheBoardAsksForItsPrizesFirstAndTheTableOpensTheWindow)
{
    ASSERT_TRUE(requests.connected);
    Run(Info(0, 1, 255, 0x00030001));
    const CRouletteData& data = *g_rouletteData;
    EXPECT_EQ(data.m_value, 77);
    EXPECT_EQ(g_roulletteMgr.Stage(), 1);
    EXPECT_EQ(data.m_currentPrize, 0x00030001);
    EXPECT_EQ(data.m_counters, (std::array<int32_t, 3>{1, 2, 3}));
    EXPECT_FALSE(g_roulletteMgr.IsFinished());
    EXPECT_EQ(g_roulletteMgr.HighlightLeft(), 0.0f) << "no marker without a position";
    EXPECT_EQ(requests.Sent(map.mode), (RequestCapture::Bytes{{0x1B, 0x0A}}));
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ROULLETTE), nullptr);

    // A table of three entries holds three prizes, not 42.
    Run(Table({{0, 0, 501, 1}, {0, 1, 502, 2}, {1, 3, 503, 3}}));
    ASSERT_EQ(data.Prizes().size(), 3u);
    const CRouletteData::Prize prize = data.Prizes().back();
    EXPECT_EQ((std::array<int, 4>{prize.stage, prize.column, prize.itemId, prize.amount}),
              (std::array<int, 4>{1, 3, 503, 3}));
    EXPECT_NE(g_windowMgr.GetWindow(WID_ROULLETTE), nullptr);

    // With prizes known the board state places the marker and asks nothing.
    g_windowMgr.DeleteWindow(WID_ROULLETTE);
    requests.Sent(map.mode);
    *g_rouletteData = CRouletteData();
    Run(Table({{0, 0, 501, 1}}));
    Run(Info(0, 2, 1, 0x00010002));
    EXPECT_TRUE(g_roulletteMgr.IsFinished());
    // The marker square stands on cell 1 of stage 2, 18 to either side of its centre.
    const CRoulletteMgr::Quad& marker = g_roulletteMgr.Highlight();
    EXPECT_EQ(marker[0].x, static_cast<float>(173 + 36 * 3 - 18 + BoardX()));
    EXPECT_EQ(marker[5].y, static_cast<float>(341 - 80 - 18 + 17 + BoardY()));
    EXPECT_EQ(requests.Sent(map.mode), RequestCapture::Bytes{});
    Run(Info(1, 0, 0, 0));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m2632"}));
}

TEST_F(RoulettePackets, SpinResultsMoveTheBoardOrPrintTheirRefusal)
{
    g_windowMgr.MakeWindow(WID_ROULLETTE);
    CRouletteData& data = *g_rouletteData;
    for (int result : {0, 3})
    {
        Run(Spin(result, 2, 5));
        EXPECT_EQ(g_roulletteMgr.Stage(), 2);
        EXPECT_EQ(data.m_currentPrize, 0x00020001);
        EXPECT_EQ(data.m_counters, (std::array<int32_t, 3>{4, 5, 6}));
        EXPECT_EQ(g_roulletteMgr.ResultColumn(), 5);
        EXPECT_EQ(g_roulletteMgr.IsMiss(), result == 3);
        // The marker runs from the row's right-most cell.
        EXPECT_TRUE(g_roulletteMgr.IsSpinning());
        EXPECT_EQ(g_roulletteMgr.HighlightLeft(), static_cast<float>(461 - 18 + BoardX()));
        EXPECT_EQ(g_roulletteMgr.Highlight()[5].y, static_cast<float>(341 - 80 - 18 + 17 + BoardY()));
    }
    data = CRouletteData();
    g_roulletteMgr = CRoulletteMgr();
    data.m_ready = 0;
    for (int result : {1, 2, 4, 5, 6})
        Run(Spin(result, 3, 1));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m2634", "m2635", "m2693", "m2700"}));
    EXPECT_EQ(data.m_ready, 1);
    EXPECT_EQ(g_roulletteMgr.Stage(), 0); // the marker stays
    EXPECT_FALSE(g_roulletteMgr.IsSpinning());
    EXPECT_EQ(g_roulletteMgr.HighlightLeft(), 0.0f);
}

TEST_F(RoulettePackets, ClosingResetsTheBoardOrPrintsTheRefusal)
{
    g_windowMgr.MakeWindow(WID_ROULLETTE);
    Run(Spin(0, 2, 5));
    Run(PacketWriter(0x0A1E).U8(1).Done());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m2633"}));
    EXPECT_EQ(g_roulletteMgr.Stage(), 2);
    Run(PacketWriter(0x0A1E).U8(0).Done());
    EXPECT_EQ(g_roulletteMgr.Stage(), 0);
    EXPECT_EQ(g_rouletteData->m_counters, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ROULLETTE), nullptr);
}

TEST_F(RoulettePackets, ASpinResultRunsTheHighlightAndOneOffTheBoardIsDropped)
{
    g_windowMgr.MakeWindow(WID_ROULLETTE);
    CRouletteData& data = *g_rouletteData;
    data.m_ready = 1;
    // Stage 7 does not exist; column 7 lies past the 6 .. 8 - 2 row of stage 2.
    for (const auto& [stage, column] : std::vector<std::pair<int, int>>{{7, 0}, {2, 7}, {-1, 0}, {0, -1}})
    {
        Run(Spin(0, stage, column));
        EXPECT_FALSE(g_roulletteMgr.IsSpinning()) << stage << "," << column;
        EXPECT_EQ(g_roulletteMgr.Stage(), 0);
    }
    EXPECT_EQ(Of(WID_ROULLETTE), std::vector<std::string>{});

    Run(Spin(3, 2, 6));
    EXPECT_TRUE(g_roulletteMgr.IsSpinning());
    EXPECT_TRUE(g_roulletteMgr.IsMiss());
    EXPECT_EQ(g_roulletteMgr.ResultColumn(), 6);
    EXPECT_EQ(data.m_ready, 0); // the open window waits for the end of the spin
    EXPECT_EQ(Of(WID_ROULLETTE), (std::vector<std::string>{"60(0,0)"}));
}

TEST_F(RoulettePackets, TheBoardStateCarriesAFinishedSpinOnlyOnACell)
{
    Run(Table({{0, 0, 501, 1}}));
    Run(Info(0, 2, 3, 0));
    EXPECT_TRUE(g_roulletteMgr.IsFinished());
    EXPECT_EQ(g_roulletteMgr.ResultColumn(), 3);
    const int left = CRoulletteMgr::CellX(2, 3) - 18 + static_cast<int>(CGameMode::ScreenWidth() * 0.5 - 320);
    EXPECT_EQ(g_roulletteMgr.HighlightLeft(), static_cast<float>(left));
    for (int column : {255, 7})
    {
        g_roulletteMgr = CRoulletteMgr();
        Run(Info(0, 2, column, 0));
        EXPECT_FALSE(g_roulletteMgr.IsFinished()) << column;
        EXPECT_EQ(g_roulletteMgr.HighlightLeft(), 0.0f);
    }
}
