#include "actor/SChatRoomInfo.h"
#include "controls/text/UIChatRoomTitle.h"
#include "controls/text/UIMerchantShopTitle.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/CTextFilter.h"
#include "game/mode/CGameMode.h"
#include "session/CSessionMgr.h"
#include "tests/controls/BitmapFolder.h"
#include "tests/controls/ControlFixture.h"
#include "tests/controls/SurfacePixel.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The game mode with the sign-click switch, recording what the signs ask of it.
class TitleBoardGameMode : public CGameMode
{
public:
    int SendMsg(int msg, intptr_t a = 0, intptr_t /*b*/ = 0, intptr_t /*c*/ = 0, intptr_t /*d*/ = 0) override
    {
        messages.push_back({msg, a});
        return 0;
    }
    std::vector<std::pair<int, intptr_t>> messages;
};

// The password window: records the messages it gets.
class TitleBoardPasswordWindow : public UIWindow
{
public:
    int64_t SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t, intptr_t, intptr_t) override
    {
        got.push_back({msg, a});
        return 0;
    }
    static inline std::vector<std::pair<int, intptr_t>> got;
};

class UITitleBoardTest : public ControlFixture
{
protected:
    UITitleBoardTest()
    {
        g_textFilter.AddWord("grr");
        g_sessionMgr.m_storeSearch.indexC = -1;
    }
    ~UITitleBoardTest() override
    {
        g_textFilter.Clear();
        g_sessionMgr.m_storeSearch.indexC = -1;
        g_sessionMgr.ClearMerchantShopView();
    }

    template <class Sign>
    static Sign* AddSign(Sign* sign)
    {
        sign->Create(140, 34);
        g_windowMgr.AddWindow(sign);
        return sign;
    }
};

SChatRoomInfo TitleBoardRoom(const std::string& title, int type, int users, int maxUsers)
{
    SChatRoomInfo room;
    room.title = title;
    room.type = type;
    room.currentUsers = users;
    room.maxUsers = maxUsers;
    room.roomId = 77;
    return room;
}

} // namespace

TEST_F(UITitleBoardTest, ChatRoomSignShowsTitleAndOccupancyByRoomType)
{
    struct Case
    {
        std::string title;
        int type;
        std::string shown;
    };
    const Case cases[] = {
        {"Party", 1, "Party (3/20)"},
        {"Party", 3, "Party"},
        {"Top\rhidden part", 2, "Top (3/20)"},
        {"grr talk", 0, "*** talk (3/20)"},
    };
    for (const Case& c : cases)
    {
        auto* sign = AddSign(new UIChatRoomTitle);
        const SChatRoomInfo room = TitleBoardRoom(c.title, c.type, 3, 20);
        EXPECT_EQ(sign->SendMsg(nullptr, UIChatRoomTitle::kContentsMsg, reinterpret_cast<intptr_t>(&room), 2), 0);
        ASSERT_NE(sign->Label(), nullptr);
        EXPECT_EQ(sign->Label()->m_fullText, c.shown) << c.title;
        EXPECT_EQ(sign->Label()->m_fontType, 20) << "style 2 is font type 20";
        EXPECT_EQ(sign->m_title, c.title);
        EXPECT_EQ(sign->m_roomId, 77);
    }
    // The label sits on the sign at (31, 8), 106 x 15; a long title is cut to fit.
    auto* sign = AddSign(new UIChatRoomTitle);
    UIStaticText* label = sign->Label();
    EXPECT_EQ(label->m_x, 31);
    EXPECT_EQ(label->m_y, 8);
    EXPECT_EQ(label->m_width, 106);
    EXPECT_EQ(label->m_height, 15);
    const SChatRoomInfo room = TitleBoardRoom(std::string(40, 'w'), 1, 1, 2);
    sign->SendMsg(nullptr, UIChatRoomTitle::kContentsMsg, reinterpret_cast<intptr_t>(&room), 0);
    EXPECT_EQ(label->m_truncated, 1);
    EXPECT_EQ(label->m_shownText.substr(label->m_shownText.size() - 3), "...");
    EXPECT_EQ(label->m_fontType, 0);
}

// The lock in the sign's corner: closed over a private room, open over every other kind.
TEST_F(UITitleBoardTest, ChatRoomSignShowsTheClosedLockOnlyOverAPrivateRoom)
{
    BitmapFolder folder;
    ASSERT_TRUE(folder.Add("유저인터페이스/chat_close.bmp", 10, 10, 0xFF0000));
    ASSERT_TRUE(folder.Add("유저인터페이스/chat_open.bmp", 10, 10, 0x00FF00));
    for (const int type : {0, 1, 3})
    {
        auto* sign = AddSign(new UIChatRoomTitle);
        const SChatRoomInfo room = TitleBoardRoom("Room", type, 1, 5);
        sign->SendMsg(nullptr, UIChatRoomTitle::kContentsMsg, reinterpret_cast<intptr_t>(&room), 0);
        sign->OnDraw();
        const uint32_t lock = type == 0 ? 0xFF0000u : 0x00FF00u;
        EXPECT_EQ(SurfacePixel(*sign, 3, 3), lock) << "room type " << type;
        EXPECT_EQ(SurfacePixel(*sign, 12, 12), lock) << "room type " << type;
        EXPECT_NE(SurfacePixel(*sign, 13, 13), lock) << "the lock is ten pixels wide from (3, 3)";
    }
}

TEST_F(UITitleBoardTest, ChatRoomSignDoubleClickJoinsOrAsksThePassword)
{
    UIWindowFactory::Register(UIChatRoomTitle::kPasswordWindowId,
                              [](const UIWindowIdRow&) -> UIWindow* { return new TitleBoardPasswordWindow; });
    struct Case
    {
        int type;
        bool asksPassword;
        bool joins;
    };
    for (const Case c : {Case{0, true, false}, Case{3, false, false}, Case{1, false, true}})
    {
        TitleBoardPasswordWindow::got.clear();
        mode.messages.clear();
        auto* sign = AddSign(new UIChatRoomTitle);
        const SChatRoomInfo room = TitleBoardRoom("Room", c.type, 1, 5);
        sign->SendMsg(nullptr, UIChatRoomTitle::kContentsMsg, reinterpret_cast<intptr_t>(&room), 0);
        sign->OnLBtnDblClk(10, 10);
        if (c.asksPassword)
        {
            ASSERT_EQ(TitleBoardPasswordWindow::got.size(), 1u);
            EXPECT_EQ(TitleBoardPasswordWindow::got[0], std::make_pair(UIChatRoomTitle::kPasswordMsg, intptr_t{77}));
        }
        else
            EXPECT_TRUE(TitleBoardPasswordWindow::got.empty()) << c.type;
        const bool joined = !mode.messages.empty() && mode.messages[0].msg == UIChatRoomTitle::kJoinRoomMsg &&
                            mode.messages[0].a == 77;
        EXPECT_EQ(joined, c.joins) << c.type;
    }
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    TestAccess<UIWindowFactory>::Remove(UIChatRoomTitle::kPasswordWindowId);
}

TEST_F(UITitleBoardTest, ShopSignTakesOwnerAndTitleAndColoursThePickedShop)
{
    auto* sign = AddSign(new UIMerchantShopTitle(0));
    EXPECT_EQ(sign->m_id, UIMerchantShopTitle::kWindowId);
    sign->SendMsg(nullptr, UIMerchantShopTitle::kOwnerMsg, 4001);
    const std::string title = "grr goods\rnot shown";
    sign->SendMsg(nullptr, UIMerchantShopTitle::kContentsMsg, reinterpret_cast<intptr_t>(title.c_str()), 1);
    EXPECT_EQ(sign->m_ownerId, 4001);
    EXPECT_EQ(sign->Label()->m_fullText, "*** goods");
    EXPECT_EQ(sign->Label()->m_fontType, 21);
    // Messages 6 go nowhere; others reach the window's own handling.
    EXPECT_EQ(sign->SendMsg(nullptr, UITitleBoard::kIgnoredMsg, 1), 0);

    // The board below the outline: white, yellow for the shop picked in the store search.
    sign->OnDraw();
    EXPECT_EQ(SurfacePixel(*sign, 70, 27), UIMerchantShopTitle::kBoardColour);
    g_sessionMgr.m_storeSearch.indexC = 4001;
    sign->OnDraw();
    // The canvas reads 0xRRGGBB: the light yellow has red and green full.
    EXPECT_EQ(SurfacePixel(*sign, 70, 27), 0xFFFA7Du);
    EXPECT_EQ(SurfacePixel(*sign, 70, 2), UIMerchantShopTitle::kOutlineColour);
    // Under the board the sign is see-through.
    EXPECT_EQ(sign->m_surface->bits[static_cast<size_t>(32) * sign->m_surface->width + 70], UIWindow::kTransparentKey);
}

TEST_F(UITitleBoardTest, ShopSignClicksOpenTheShopOfItsKind)
{
    TitleBoardGameMode game;
    g_modeMgr.SetCurMode(&game, CModeMgr::MODE_GAME);
    struct Case
    {
        int buyingStore;
        int request;
        int purchaseWindow;
    };
    for (const Case c : {Case{0, UIMerchantShopTitle::kSellingShopMsg, UIMerchantShopTitle::kSellingWindowId},
                         Case{1, UIMerchantShopTitle::kBuyingStoreMsg, UIMerchantShopTitle::kBuyingWindowId}})
    {
        auto* sign = AddSign(new UIMerchantShopTitle(c.buyingStore));
        sign->SendMsg(nullptr, UIMerchantShopTitle::kOwnerMsg, 4002);

        // A single click acts only while the sign-click switch is on; a double click always.
        game.m_shopSignClick = 0;
        game.messages.clear();
        sign->OnLBtnDown(5, 5);
        sign->OnRBtnDown(5, 5);
        EXPECT_TRUE(game.messages.empty()) << c.buyingStore;
        sign->OnLBtnDblClk(5, 5);
        ASSERT_EQ(game.messages.size(), 1u);
        EXPECT_EQ(game.messages[0], std::make_pair(c.request, intptr_t{4002}));

        game.m_shopSignClick = 1;
        game.messages.clear();
        sign->OnLBtnDown(5, 5);
        ASSERT_EQ(game.messages.size(), 1u);
        EXPECT_EQ(game.messages[0].first, c.request);

        // A right click closes the shop windows and forgets the viewed shop.
        ITEM_RECORD item;
        item.SetItemId(501);
        g_sessionMgr.AddShopPurchaseItem(item);
        game.messages.clear();
        sign->OnRBtnDown(5, 5);
        ASSERT_EQ(game.messages.size(), 1u);
        EXPECT_EQ(game.messages[0].first, UIMerchantShopTitle::kCloseShopsMsg);
        EXPECT_TRUE(g_sessionMgr.m_shopPurchaseList.empty());

        // While the shop's purchase window is open the sign does not ask again.
        ASSERT_NE(g_windowMgr.MakeWindow(c.purchaseWindow), nullptr);
        game.messages.clear();
        sign->OnLBtnDblClk(5, 5);
        sign->OnLBtnDown(5, 5);
        EXPECT_TRUE(game.messages.empty()) << c.buyingStore;
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    }
    g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_LOGIN);
}

TEST_F(UITitleBoardTest, SignsShowTheHandOnlyOverThemselves)
{
    auto* sign = AddSign(new UIMerchantShopTitle(1));
    sign->OnMouseShape(0, 34);
    EXPECT_EQ(mode.GetCursorType(), 2);
    sign->OnMouseShape(140, 10);
    EXPECT_EQ(mode.GetCursorType(), 0);
    sign->OnMouseShape(139, 0);
    EXPECT_EQ(mode.GetCursorType(), 2);
    sign->OnMouseShape(-1, 5);
    EXPECT_EQ(mode.GetCursorType(), 0);
}
