#include "3dlib/CDCBitmap.h"
#include "app/net/PacketReader.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UITextButton.h"
#include "controls/text/UIEditCtrl.h"
#include "data/item/ItemTables.h"
#include "game/handlers/StoreSearchPackets.h"
#include "session/CStoreSearchMgr.h"
#include "tests/support/BalloonRecorder.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/PartyBookingFixture.h"
#include "windows/vending/UISerachStoreInfoWnd.h"

#include <gtest/gtest.h>

namespace
{

using Bytes = std::vector<uint8_t>;

// The booking fixture's window manager, texts and packets, with a window size for the
// store search from the data script and an item table: 25 potions (ids 501..525), two
// herbs and three cards.
class StoreSearch : public PartyBookingFixture
{
protected:
    StoreSearch()
    {
        const char* info = "function GetWindowInfo(id) return 440, 400, 100, 80 end\n";
        lua.RunBuffer(info, static_cast<int>(std::char_traits<char>::length(info)));
        std::string names;
        for (int i = 1; i <= 25; ++i)
            names += std::to_string(500 + i) + "#Potion " + std::to_string(i) + "#\r\n";
        names += "601#Red Herb#\r\n602#Red Herb Bundle#\r\n4001#Quill Card#\r\n4002#Stone Card#\r\n";
        names += "4003#Herb Card#\r\n";
        data.Write("data\\EventIdNum2ItemDisplayNameTable.txt", names);
        data.Write("data\\CardPrefixNameTable.txt", "4001#Swift#\r\n4002#Heavy#\r\n4003#Green#\r\n");
        data.Write("data\\ItemMoveInfoV5.txt", "// none\r\n");
        LoadItemTables();
        g_storeSearchMgr.Clear();
        g_sessionMgr.m_storeSearch.indexA = g_sessionMgr.m_storeSearch.indexB = g_sessionMgr.m_storeSearch.indexC = -1;
    }
    ~StoreSearch() override
    {
        ClearItemTables();
        g_storeSearchMgr.Clear();
    }

    UISerachStoreInfoWnd* OpenWindow()
    {
        return dynamic_cast<UISerachStoreInfoWnd*>(g_windowMgr.MakeWindow(WID_SERACH_STORE_INFO));
    }
    static void AddResults(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            STORE_SEARCH_RESULT r;
            r.firstId = 1000 + i;
            r.secondId = 2000 + i;
            r.title = "Shop " + std::to_string(i) + "\rhidden";
            r.price = 1500;
            r.amount = 3;
            r.item.SetItemId(601);
            g_storeSearchMgr.results.push_back(r);
        }
    }
};

TEST(StoreSearchPrices, APriceMustPrintBackAsTypedAndTheRangeMustHold)
{
    const struct
    {
        const char* min;
        const char* max;
        bool ok;
        int minPrice, maxPrice;
    } cases[] = {
        {"", "", true, 0, 0},          {"500", "1000", true, 500, 1000}, {"1000", "", true, 1000, 0},
        {"1000", "500", false, 0, 0},  {"01000", "", false, 0, 0},       {"+5", "", false, 0, 0},
        {"5z", "", false, 0, 0},       {"", "99999999999", false, 0, 0}, {"-5", "0", true, -5, 0},
        {"", "7", true, 0, 7},
    };
    for (const auto& c : cases)
    {
        int minPrice = -1, maxPrice = -1;
        EXPECT_EQ(UISerachStoreInfoWnd::ParsePrices(c.min, c.max, &minPrice, &maxPrice), c.ok) << c.min << "/" << c.max;
        if (c.ok)
        {
            EXPECT_EQ(minPrice, c.minPrice);
            EXPECT_EQ(maxPrice, c.maxPrice);
        }
    }
}

TEST_F(StoreSearch, SearchSendsTheIdsOrShowsWhyNot)
{
    const struct
    {
        const char* item;
        const char* card;
        const char* min;
        const char* max;
        Bytes packet;
        int status; // message id of the status line, 0 for none
    } cases[] = {
        {"Red Herb", "", "", "", {}, 0},
        {"Red Herb", "Herb", "100", "2000", {}, 0},
        {"", "", "", "", {}, 1809},
        {"Potion", "", "", "", {}, 1784},
        {"Blue", "", "", "", {}, 1799},
        {"Red Herb", "Wing", "", "", {}, 1812},
        {"Red Herb", "", "1000", "500", {}, 1804},
        {"Red Herb", "", "01000", "", {}, 1804},
    };
    // "Red Herb" matches both herbs, "Herb" as a card only the herb card; the price range
    // goes as maximum, then minimum.
    Bytes herbs{0x35, 0x08, 23, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0};
    for (int id : {601, 602})
        UIWindowPackets::Put32(herbs, id);
    Bytes withCard{0x35, 0x08, 27, 0, 0};
    UIWindowPackets::Put32(withCard, 2000);
    UIWindowPackets::Put32(withCard, 100);
    withCard.push_back(2);
    withCard.push_back(1);
    for (int id : {601, 602, 4003})
        UIWindowPackets::Put32(withCard, id);
    const Bytes expected[] = {herbs, withCard, {}, {}, {}, {}, {}, {}};

    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const auto& c = cases[i];
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        sent.clear();
        UISerachStoreInfoWnd* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        window->ItemEdit()->SetText(c.item);
        window->CardEdit()->SetText(c.card);
        window->MinEdit()->SetText(c.min);
        window->MaxEdit()->SetText(c.max);
        window->SendMsg(nullptr, 0); // Enter presses Find
        EXPECT_EQ(sent, expected[i].empty() ? std::vector<Bytes>{} : std::vector<Bytes>{expected[i]}) << c.item;
        EXPECT_EQ(window->Status(), c.status ? Msg(c.status) : std::string()) << c.item << "/" << c.card;
        EXPECT_EQ(window->FindButton()->m_disabled, !expected[i].empty()) << "Find waits for the server's answer";
    }
}

TEST_F(StoreSearch, AnEmptyItemFieldDisablesFindAndTheOtherFields)
{
    UISerachStoreInfoWnd* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    window->OnDraw();
    EXPECT_TRUE(window->FindButton()->m_disabled);
    EXPECT_FALSE(window->CardEdit()->CanGetFocus());
    EXPECT_FALSE(window->MaxEdit()->CanGetFocus());
    window->ItemEdit()->SetText("Herb");
    window->OnDraw();
    EXPECT_FALSE(window->FindButton()->m_disabled);
    EXPECT_TRUE(window->CardEdit()->CanGetFocus());
    EXPECT_TRUE(window->MinEdit()->CanGetFocus());
    // The open flag the next map reads to bring the window back.
    EXPECT_EQ(g_sessionMgr.m_storeSearch.windowOpen, 1);
}

TEST_F(StoreSearch, TheFourFieldsAreFramedInGrey)
{
    UISerachStoreInfoWnd* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    window->ItemEdit()->SetText("Herb");
    window->OnDraw();
    for (UIEditCtrl* edit : {window->ItemEdit(), window->CardEdit(), window->MinEdit(), window->MaxEdit()})
    {
        edit->OnDraw();
        ASSERT_TRUE(edit->m_surface && edit->m_surface->bits);
        const CDCBitmap& s = *edit->m_surface;
        const auto pixel = [&s](int x, int y) { return s.bits[static_cast<size_t>(y) * s.width + x] & 0xFFFFFF; };
        EXPECT_EQ(pixel(0, 0), 0xC0C0C0u) << edit->m_x;
        EXPECT_EQ(pixel(edit->m_width - 1, edit->m_height - 1), 0xC0C0C0u) << edit->m_x;
        EXPECT_EQ(pixel(1, edit->m_height / 2), 0xE8E8E8u) << edit->m_x;
    }
}

TEST_F(StoreSearch, AnAnswerThatOnlyShowsABoxLeavesFindUsableAgain)
{
    store_search_packets::RecvPacket083A(PacketReader(Bytes{0x3A, 0x08, 0, 0, 5}));
    auto* window = dynamic_cast<UISerachStoreInfoWnd*>(g_windowMgr.GetWindow(WID_SERACH_STORE_INFO));
    ASSERT_NE(window, nullptr);
    window->ItemEdit()->SetText("Red Herb");
    for (uint8_t status : {3, 4})
    {
        sent.clear();
        window->SendMsg(nullptr, 0); // Enter presses Find
        ASSERT_EQ(sent.size(), 1u) << int(status);
        store_search_packets::RecvPacket0837(PacketReader(Bytes{0x37, 0x08, status}));
        window->OnDraw();
        EXPECT_FALSE(window->FindButton()->m_disabled) << int(status);
    }
}

TEST_F(StoreSearch, PointingAtARowShowsTheShopOrTheItemInABalloon)
{
    BalloonRecorder balloons;
    UISerachStoreInfoWnd* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    AddResults(2);
    const std::string herb = CSessionMgr::GetItemDisplayName(g_storeSearchMgr.results[0].item);
    const struct
    {
        int x, y;
        std::string shown; // empty: no balloon
        int cursor;
    } cases[] = {
        {100, 130, "Shop 1", 2}, {20, 105, herb, 0}, {200, 105, herb, 0}, {340, 105, "", 0},
        {50, 105, "", 0},        {160, 105, "", 0},  {100, 160, "", 0},
    };
    for (const auto& c : cases)
    {
        balloons.texts.clear();
        mode.SetCursor(0);
        window->OnMouseHover(c.x, c.y);
        EXPECT_EQ(balloons.texts, c.shown.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.shown})
            << c.x << "," << c.y;
        EXPECT_EQ(mode.GetCursorType(), c.cursor) << c.x << "," << c.y;
    }
}

TEST_F(StoreSearch, ResultsPageByTenAndAskTheServerOnlyWhenItHasMore)
{
    UISerachStoreInfoWnd* window = OpenWindow();
    AddResults(23);
    window->SendMsg(nullptr, 60, 1, 382);
    EXPECT_EQ(window->Page(), 1);
    EXPECT_TRUE(window->PreviousButton()->m_disabled);
    EXPECT_EQ(window->ResultAt(20, 101), 0);
    EXPECT_EQ(window->ResultAt(20, 349), 9);
    EXPECT_EQ(window->ResultAt(20, 350), -1);
    EXPECT_EQ(window->ResultAt(5, 120), -1);

    window->SendMsg(nullptr, 98, UISerachStoreInfoWnd::kNextId);
    window->SendMsg(nullptr, 98, UISerachStoreInfoWnd::kNextId);
    EXPECT_EQ(window->Page(), 3);
    EXPECT_EQ(window->ResultAt(20, 101), 20);
    EXPECT_EQ(window->ResultAt(20, 180), -1) << "past the 23rd result";
    EXPECT_TRUE(window->NextButton()->m_disabled);
    window->SendMsg(nullptr, 98, UISerachStoreInfoWnd::kNextId);
    EXPECT_EQ(window->Page(), 3);
    EXPECT_TRUE(sent.empty());

    g_storeSearchMgr.moreResults = 1;
    window->SendMsg(nullptr, 98, UISerachStoreInfoWnd::kNextId);
    EXPECT_EQ(window->Page(), 4);
    EXPECT_EQ(sent, (std::vector<Bytes>{Bytes{0x38, 0x08}}));
    window->SendMsg(nullptr, 98, UISerachStoreInfoWnd::kPreviousId);
    EXPECT_EQ(window->Page(), 3);
}

TEST_F(StoreSearch, DoubleClickOnTheShopColumnPicksTheShop)
{
    UISerachStoreInfoWnd* window = OpenWindow();
    AddResults(3);
    window->OnLBtnDblClk(200, 130); // the item column
    EXPECT_TRUE(sent.empty());
    window->OnLBtnDblClk(100, 130); // the second row's shop
    Bytes pick{0x3C, 0x08};
    UIWindowPackets::Put32(pick, 2001);
    UIWindowPackets::Put32(pick, 1001);
    UIWindowPackets::Put32(pick, 601);
    EXPECT_EQ(sent, std::vector<Bytes>{pick});
    EXPECT_EQ(sent[0].size(), 14u);
    EXPECT_EQ(g_sessionMgr.m_storeSearch.indexC, 2001);

    // With the confirmation asked for, any answer but yes leaves it.
    sent.clear();
    g_storeSearchMgr.pickConfirm = 1;
    window->OnLBtnDblClk(100, 105);
    EXPECT_EQ(mode.boxes, std::vector<std::string>{Msg(1785)});
    EXPECT_TRUE(sent.empty());
}

TEST_F(StoreSearch, ServerAnswersOpenTheWindowAndSetTheStatus)
{
    store_search_packets::RecvPacket083A(PacketReader(Bytes{0x3A, 0x08, 1, 0, 7}));
    auto* window = dynamic_cast<UISerachStoreInfoWnd*>(g_windowMgr.GetWindow(WID_SERACH_STORE_INFO));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(g_storeSearchMgr.pickConfirm, 1);
    EXPECT_EQ(g_storeSearchMgr.remaining, 7);

    AddResults(4);
    g_storeSearchMgr.moreResults = 1;
    store_search_packets::RecvPacket0837(PacketReader(Bytes{0x37, 0x08, 0}));
    EXPECT_TRUE(g_storeSearchMgr.results.empty());
    EXPECT_EQ(g_storeSearchMgr.remaining, 6);
    EXPECT_EQ(g_storeSearchMgr.moreResults, 0);
    EXPECT_EQ(window->Status(), Msg(1803));

    const struct
    {
        int status;
        std::string line;
        std::vector<std::string> boxes;
    } statuses[] = {{1, Msg(1784), {}}, {2, Msg(1798), {}}, {3, "", {Msg(1800)}}, {4, "", {Msg(1797)}}, {9, "", {}}};
    for (const auto& s : statuses)
    {
        mode.boxes.clear();
        store_search_packets::RecvPacket0837(PacketReader(Bytes{0x37, 0x08, static_cast<uint8_t>(s.status)}));
        EXPECT_EQ(window->Status(), s.line) << s.status;
        EXPECT_EQ(mode.boxes, s.boxes) << s.status;
    }
    // Short packets are dropped.
    store_search_packets::RecvPacket0837(PacketReader(Bytes{0x37, 0x08}));
    store_search_packets::RecvPacket083A(PacketReader(Bytes{0x3A, 0x08, 1}));

    window->SendMsg(nullptr, 6, UIBookingFrameWnd::kCloseId);
    EXPECT_EQ(sent.back(), (Bytes{0x3B, 0x08}));
    EXPECT_EQ(g_sessionMgr.m_storeSearch.indexC, -1);
    EXPECT_FALSE(WindowOpen(WID_SERACH_STORE_INFO));
}

} // namespace
