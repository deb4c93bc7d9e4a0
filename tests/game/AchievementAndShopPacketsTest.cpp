#include "tests/game/ContentPacketsFixture.h"

#include "data/SAchievementSummary.h"
#include "tests/game/RequestCapture.h"
#include "ui/UIWindowId.h"

#include <string>
#include <vector>

namespace
{

class AchievementPackets : public ContentPacketsFixture
{
protected:
    AchievementPackets() : ContentPacketsFixture({WID_ACHIEVEMENT, WID_ACH_TRACING, WID_MENU_ICON})
    {
        g_contentPacketHooks.showAchievementBalloon = [this](UIWindow* balloon, const std::string& text) {
            banners.push_back(text);
            return balloon;
        };
    }
    static void Record(PacketWriter& w, int id, int completed, int rewarded)
    {
        w.U32(static_cast<uint32_t>(id)).U8(static_cast<uint32_t>(completed));
        for (int i = 0; i < 10; ++i)
            w.U32(static_cast<uint32_t>(i));
        w.U32(1700000000).U8(static_cast<uint32_t>(rewarded));
    }
    static Bytes Change(int id, int completed)
    {
        PacketWriter w(0x0A24);
        w.U32(500).U16(7).U32(30).U32(100);
        Record(w, id, completed, 0);
        return w.Done();
    }
    static int Completed(int id)
    {
        CSessionMgr::ACHIEVE_STATE state;
        return g_sessionMgr.GetAchievementState(&state, id)->completed;
    }
    std::vector<std::string> banners;
};

class CashShopPackets : public ContentPacketsFixture
{
protected:
    CashShopPackets()
        : ContentPacketsFixture({WID_CASH_SHOP, WID_VORIZA_BOX, WID_VORIZA_UPGRADE_BOX, WID_CHECK_ATTENDANCE})
    {
        g_sessionMgr.ClearCashShopLists();
    }
    ~CashShopPackets() override { g_sessionMgr.ClearCashShopLists(); }
    RequestCapture requests;
};

} // namespace

TEST_F(AchievementPackets, TheListReadsOnlyTheRecordsItCarriesAndStoresTheSummary)
{
    g_windowMgr.MakeWindow(WID_ACHIEVEMENT);
    PacketWriter w(0x0A23);
    w.LengthField().U32(0x7FFFFFFF).U32(900).U16(12).U32(40).U32(80);
    Record(w, 120001, 1, 0);
    Record(w, 120002, 0, 0);
    w.Zero(30);
    Run(w.Done());
    EXPECT_EQ(Completed(120001), 1);
    CSessionMgr::ACHIEVE_STATE state;
    EXPECT_EQ(g_sessionMgr.GetAchievementState(&state, 120002)->known, 1);
    EXPECT_EQ(g_achievementSummary.totalScore, 900);
    EXPECT_EQ(g_achievementSummary.level, 12);
    EXPECT_EQ(g_achievementSummary.nextLevelExperience, 80);
    EXPECT_EQ(Of(WID_ACHIEVEMENT), (std::vector<std::string>{"60(0,0)"}));

    // A count of none still stores the summary and refreshes the window.
    Run(PacketWriter(0x0A23).LengthField().U32(0).U32(901).U16(12).U32(41).U32(80).Done());
    EXPECT_EQ(g_achievementSummary.totalScore, 901);
    EXPECT_EQ(Of(WID_ACHIEVEMENT).size(), 2u);
}

TEST_F(AchievementPackets, ACompletionIsPresentedOnceAndEveryChangeIsStored)
{
    g_windowMgr.MakeWindow(WID_ACHIEVEMENT);
    g_windowMgr.MakeWindow(WID_MENU_ICON);
    Run(Change(120010, 0));
    EXPECT_TRUE(banners.empty());
    Run(Change(120010, 1));
    Run(Change(120010, 1));
    EXPECT_EQ(banners, (std::vector<std::string>{"m2681"}));
    EXPECT_EQ(Completed(120010), 1);
    EXPECT_EQ(g_achievementSummary.totalScore, 500);
    EXPECT_EQ(Of(WID_MENU_ICON), (std::vector<std::string>{"6(281,468)"}));
    EXPECT_EQ(Of(WID_ACHIEVEMENT), (std::vector<std::string>{"60(120010,0)", "60(120010,0)", "60(120010,0)"}));

    // Only a reward answer of success refreshes the window.
    ClearMessages();
    Run(PacketWriter(0x0A26).U8(1).U32(120010).Done());
    EXPECT_TRUE(Of(WID_ACHIEVEMENT).empty());
    Run(PacketWriter(0x0A26).U8(0).U32(120010).Done());
    EXPECT_EQ(Of(WID_ACHIEVEMENT), (std::vector<std::string>{"60(0,0)"}));
}

TEST_F(CashShopPackets, TheTabNineListIsReplacedUnlessFlaggedAndRefreshesTheShop)
{
    g_windowMgr.MakeWindow(WID_CASH_SHOP);
    ClearMessages();
    const auto list = [](int flag, int records) {
        PacketWriter w(0x0B4D);
        w.LengthField().U16(static_cast<uint32_t>(flag));
        for (int i = 0; i < records; ++i)
            w.U32(static_cast<uint32_t>(12100 + i)).U32(2).U32(30).U32(400).U32(50).U32(60);
        return w.Zero(10).Done();
    };
    Run(list(0, 2));
    ASSERT_EQ(g_sessionMgr.GetCashShopItemCount(9), 2);
    const ITEM_RECORD item = g_sessionMgr.GetCashShopItemAt(9, 1);
    EXPECT_EQ(item.GetItemId(), 12101);
    EXPECT_EQ(item.index, -1);
    EXPECT_EQ(item.count, 2);
    EXPECT_EQ(item.price, 400);
    EXPECT_EQ((std::array<int, 3>{item.basePrice, item.extraA, item.extraB}), (std::array<int, 3>{30, 50, 60}));
    EXPECT_EQ(item.bindOnEquipType, 8);
    Run(list(1, 1));
    EXPECT_EQ(g_sessionMgr.GetCashShopItemCount(9), 2);
    Run(list(0, 0));
    EXPECT_EQ(g_sessionMgr.GetCashShopItemCount(9), 0);
    EXPECT_EQ(Of(WID_CASH_SHOP), (std::vector<std::string>{"23(0,0)", "23(0,0)"}));
}

TEST_F(CashShopPackets, PurchaseResultsUpdateBalancesOrPrintTheirTexts)
{
    ASSERT_TRUE(requests.connected);
    // Opening makes the shop with the balances; opening again closes it.
    Run(PacketWriter(0x0845).U32(70).U32(80).Done());
    EXPECT_EQ(Of(WID_CASH_SHOP).back(), "120(70,80)");
    Run(PacketWriter(0x0A2B).U32(1).U32(2).U32(0).Done());
    EXPECT_EQ(g_windowMgr.GetWindow(WID_CASH_SHOP), nullptr);
    g_windowMgr.MakeWindow(WID_CASH_SHOP);
    ClearMessages();

    const auto result = [](int r) { return PacketWriter(0x0849).U32(0).U16(static_cast<uint32_t>(r)).U32(5).U32(6).Done(); };
    for (int r : {0, 8, 9, 12, 303, 304, 77})
        Run(result(r));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m1814", "m1944", "m1947", "- 303 : m3940", "- 304 : m3941", "m57"}));
    EXPECT_EQ(BoxText(), "- 304 : m3941");
    EXPECT_EQ(Of(WID_CASH_SHOP), (std::vector<std::string>{"122(5,6)", "122(5,6)"}));
    Run(PacketWriter(0x08D3).U32(9).U32(10).Done());
    EXPECT_EQ(Of(WID_CASH_SHOP).back(), "122(9,10)");
}

TEST_F(CashShopPackets, BoxStylingAndAttendanceAnswers)
{
    ASSERT_TRUE(requests.connected);
    g_windowMgr.MakeWindow(WID_CHECK_ATTENDANCE);
    Run(PacketWriter(0x0AF0).U32(0).U32(4).Done());
    EXPECT_EQ(Of(WID_CHECK_ATTENDANCE), (std::vector<std::string>{"34(41,0)"}));
    Run(PacketWriter(0x0AF0).U32(1).U32(4).Done());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m3472"}));
    EXPECT_EQ(g_windowMgr.GetWindow(WID_CHECK_ATTENDANCE), nullptr);

    g_windowMgr.MakeWindow(WID_VORIZA_BOX);
    Run(PacketWriter(0x0A50).U16(5).Done());
    ASSERT_FALSE(recorder.messages.empty());
    EXPECT_EQ(recorder.messages.back().msg, 111);
    Run(PacketWriter(0x0A50).U16(3).Done());
    EXPECT_NE(g_windowMgr.GetWindow(WID_VORIZA_BOX), nullptr);
    Run(PacketWriter(0x0A50).U16(0).Done());
    EXPECT_EQ(g_windowMgr.GetWindow(WID_VORIZA_BOX), nullptr);
    g_windowMgr.MakeWindow(WID_VORIZA_UPGRADE_BOX);
    Run(PacketWriter(0x0AB7).U16(1).Done());
    EXPECT_NE(g_windowMgr.GetWindow(WID_VORIZA_UPGRADE_BOX), nullptr);
    Run(PacketWriter(0x0AB7).U16(0).Done());
    EXPECT_EQ(g_windowMgr.GetWindow(WID_VORIZA_UPGRADE_BOX), nullptr);

    // A finished styling is told in a box; the shop window's own close request is the only
    // one the server gets (none here, with no window open).
    requests.Sent(map.mode);
    Run(PacketWriter(0x0A47).U8(0).Done());
    EXPECT_TRUE(requests.Sent(map.mode).empty());
    EXPECT_EQ(BoxText(), "m2836");
}
