// The guild storage log and the stall trade logs over the session's lists: the guild
// log's pages, tabs and row colours and its counts following a log that arrives while it
// is open; the trade log's late names, its row texts and its snapped height.
#include "controls/lists/UITabControl.h"
#include "data/social/CPlayerNameDictionary.h"
#include "game/mode/ItemSessionValues.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ItemWindowFixture.h"
#include "tests/windows/UIGuild_Storage_LogAccess.h"
#include "windows/crafting/ItemOfferWindows.h"
#include "windows/guild/UIGuild_Storage_Log.h"
#include "windows/vending/UIMerchantItemLogWnd.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class TradeLogs : public ItemWindowFixture
{
protected:
    TradeLogs() { ItemOfferWindows::RegisterWindowClasses(); }
    ~TradeLogs() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(ItemOfferWindows::RegisterWindowClasses);
        g_playerNameDictionary.Clear();
    }
    // n entries, every third a withdrawal and entry 4 highlighted, as the log packet
    // leaves them.
    static void Log(int n)
    {
        ItemSessionValues& s = g_itemSession;
        s.guildLog.clear();
        s.guildLogKind1.clear();
        s.guildLogOther.clear();
        for (int i = 0; i < n; ++i)
        {
            GuildStorageLogRow row;
            row.kind = i % 3 == 2 ? 0 : 1;
            row.value2 = static_cast<uint32_t>(i + 1);
            row.displayName = "Item " + std::to_string(i + 1);
            row.text1 = "Keeper";
            row.text2 = "2026-12-16 10:00:" + std::to_string(10 + i);
            row.lastByte = i == 4 ? 1 : 0;
            s.guildLog.push_back(row);
            (row.kind == 1 ? s.guildLogKind1 : s.guildLogOther).push_back(row);
        }
    }
    UIGuild_Storage_Log* OpenGuildLog()
    {
        auto* w = dynamic_cast<UIGuild_Storage_Log*>(g_windowMgr.MakeWindow(WID_GUILD_STORAGE_LOG));
        if (w)
            w->FillPage();
        return w;
    }

    ScopedDataFolder data;
    NumberedMsgStrings texts{data};
};

} // namespace

TEST_F(TradeLogs, TwentyThreeEntriesMakeThreePagesAndPreviousGoesBackToEntryEleven)
{
    Log(23);
    auto* w = OpenGuildLog();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->PageText(), "01 / 03");
    EXPECT_EQ(TestAccess<UIGuild_Storage_Log>::RowTexts(w, 0)[0], "Item 1");
    EXPECT_EQ(TestAccess<UIGuild_Storage_Log>::RowTexts(w, 0)[1], "1");
    EXPECT_TRUE(TestAccess<UIGuild_Storage_Log>::RowRed(w, 4));
    EXPECT_FALSE(TestAccess<UIGuild_Storage_Log>::RowRed(w, 3));
    w->SendMsg(nullptr, 6, UIGuild_Storage_Log::kNextId);
    w->FillPage();
    w->SendMsg(nullptr, 6, UIGuild_Storage_Log::kNextId);
    w->FillPage();
    EXPECT_EQ(w->PageText(), "03 / 03");
    EXPECT_EQ(TestAccess<UIGuild_Storage_Log>::RowTexts(w, 2)[0], "Item 23");
    EXPECT_EQ(TestAccess<UIGuild_Storage_Log>::RowTexts(w, 3)[0], "") << "rows past the last entry stay empty";
    w->SendMsg(nullptr, 6, UIGuild_Storage_Log::kNextId);
    EXPECT_EQ(w->Page(), 3) << "no page after the last";
    w->SendMsg(nullptr, 6, UIGuild_Storage_Log::kPrevId);
    EXPECT_EQ(w->NextEntry(), 10);
    w->FillPage();
    EXPECT_EQ(w->PageText(), "02 / 03");
    EXPECT_EQ(TestAccess<UIGuild_Storage_Log>::RowTexts(w, 0)[0], "Item 11");
    w->SendMsg(nullptr, 6, UIGuild_Storage_Log::kPrevId);
    w->FillPage();
    EXPECT_EQ(TestAccess<UIGuild_Storage_Log>::RowTexts(w, 0)[0], "Item 1") << "back from a full page";
    w->SendMsg(nullptr, 6, UIGuild_Storage_Log::kPrevId);
    EXPECT_EQ(w->Page(), 1);
}

TEST_F(TradeLogs, TabsStartAtTheirFirstPageAndAnEmptyTabShowsOnePage)
{
    Log(0);
    auto* w = OpenGuildLog();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->PageText(), "01 / 00");
    w->SendMsg(nullptr, UITabControl::kTabChangedMsg, 2);
    EXPECT_EQ(w->PageText(), "01 / 01");
    // A log arriving while the window is open is counted at once.
    Log(23);
    w->SendMsg(nullptr, UITabControl::kTabChangedMsg, 2);
    w->FillPage();
    EXPECT_EQ(w->PageText(), "01 / 01");
    EXPECT_EQ(TestAccess<UIGuild_Storage_Log>::RowTexts(w, 0)[0], "Item 3");
    w->SendMsg(nullptr, UITabControl::kTabChangedMsg, 1);
    w->FillPage();
    EXPECT_EQ(w->PageText(), "01 / 02");
    g_windowMgr.DeleteWindow(WID_GUILD_STORAGE_LOG);
    g_windowMgr.ProcessInput();
    EXPECT_TRUE(g_itemSession.guildLog.empty()) << "closing empties the lists";
}

TEST_F(TradeLogs, ATradeLogListsWhileHiddenAndTakesTheNameWhenItArrives)
{
    auto* w = dynamic_cast<UIMerchantItemLogWnd*>(g_windowMgr.MakeWindow(WID_MERCHANT_ITEM_LOG2));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Mode(), 1);
    EXPECT_EQ(w->m_show, 0);
    ITEM_RECORD sold = HeldItemRecord(5, 501, 3, 4);
    sold.price = 1234567;
    w->SendMsg(nullptr, 23, reinterpret_cast<intptr_t>(&sold), 150001, 86400);
    ASSERT_EQ(w->Rows().size(), 1U);
    EXPECT_EQ(w->Rows()[0].characterName, "m581");
    w->OnProcess();
    EXPECT_EQ(w->Rows()[0].characterName, "m581");
    g_playerNameDictionary.AddName(150001, "Orlenne");
    w->OnProcess();
    EXPECT_EQ(w->Rows()[0].characterName, "Orlenne");
    EXPECT_EQ(UIMerchantItemLogWnd::PriceText(1234567), "  1,234,567 Vodo");
    EXPECT_EQ(UIMerchantItemLogWnd::NameText(std::string(30, 'a')), std::string(25, 'a'));
    // A double-byte character across the 25th byte is left out whole.
    const std::string wide = std::string(24, 'a') + "\xB0\xA1" + "b";
    EXPECT_EQ(UIMerchantItemLogWnd::NameText(wide), std::string(24, 'a'));
}

TEST_F(TradeLogs, TheTradeLogsTimeIsLocal)
{
    ScopedTimeZone zone("UTC");
    EXPECT_EQ(UIMerchantItemLogWnd::TimeText(86400 + 3600 * 5 + 61), "01/02 - 05:01:01");
}

TEST_F(TradeLogs, TheTradeLogsHeightSnapsToWholeRows)
{
    auto* w = dynamic_cast<UIMerchantItemLogWnd*>(g_windowMgr.MakeWindow(WID_MERCHANT_ITEM_LOG));
    ASSERT_NE(w, nullptr);
    const struct
    {
        int asked, height, rows;
    } cases[] = {{200, 184, 4}, {400, 312, 8}, {90, 120, 2}, {152, 152, 3}};
    for (const auto& c : cases)
    {
        w->SendMsg(nullptr, 14, 3, w->m_width, c.asked);
        EXPECT_EQ(w->m_height, c.height) << c.asked;
        EXPECT_EQ(w->m_visibleRows, c.rows) << c.asked;
    }
}
