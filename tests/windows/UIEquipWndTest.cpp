// The equipment window over the session's worn items: its size and title, the slot hit
// tests, a two-slot headgear, the drops, double clicks and buttons that become game-mode
// requests or packets, the title list, the hover highlight of a dragged item and the
// saved record.
#include "windows/equipment/UIEquipWnd.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/buttons/UIRadioBtn.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/lists/UIListBoxTitle.h"
#include "controls/lists/UITabControl.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/shell/CShellHooks.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/WindowSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "session/CSessionOptions.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedSessionScript.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ItemWindowFixture.h"
#include "tests/windows/UIListBoxTitleAccess.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIRectInfo.h"
#include "windows/equipment/EquipWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

class EquipWindow : public ItemWindowFixture
{
protected:
    EquipWindow() { EquipWindows::RegisterWindowClasses(); }
    ~EquipWindow() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(EquipWindows::RegisterWindowClasses);
        g_sessionMgr.m_titleIds.clear();
        g_sessionMgr.m_viewedLook = ViewedCharacterLook();
        g_sessionMgr.ClearViewedEquipment();
    }
    UIEquipWnd* Open(int id = WID_EQUIP) { return dynamic_cast<UIEquipWnd*>(g_windowMgr.MakeWindow(id)); }
    // An identified item worn at a location (also held, as the server's lists do).
    static ITEM_RECORD Wear(int index, int itemId, int location, int viewId = 0)
    {
        ITEM_RECORD item;
        item.index = index;
        item.hasIndex = 1;
        item.SetItemId(itemId);
        item.typeCode = 4;
        item.count = 1;
        item.identified = true;
        item.locationBits = location;
        item.wearState = location;
        item.viewId = viewId;
        g_sessionMgr.EquipItem(item);
        return item;
    }
    static int Top() { return UIEquipWnd::kContentTop; }
    ScopedRestore<uint32_t> option{g_sessionMgr.m_playerOption, 0};
    ScopedRestore<int> cart{g_sessionMgr.m_equipWindowValue, 0};
};

TEST_F(EquipWindow, OwnViewOpensWithRoomForItsButtonsAndItsTitleOtherViewNamesTheCharacter)
{
    UIEquipWnd* own = Open();
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->IsOtherView());
    EXPECT_EQ(own->m_width, 280);
    EXPECT_EQ(own->m_height, 187);
    EXPECT_TRUE(own->WantsCharacterRefresh());
    ASSERT_NE(own->TabControl(), nullptr);
    EXPECT_EQ(own->TabControl()->GetTabCount(), 4);
    text.draws.clear();
    own->OnDraw();
    const std::string title = MsgStr(UIEquipWnd::kTitleMsg);
    std::vector<std::pair<int, int>> titleAt;
    for (const auto& d : text.draws)
        if (d.text == title)
            titleAt.emplace_back(d.x, d.y);
    EXPECT_EQ(titleAt, (std::vector<std::pair<int, int>>{{17, 4}, {16, 3}}));

    const std::string name = "Quillon";
    std::copy(name.begin(), name.end(), g_sessionMgr.m_viewedLook.name.begin());
    UIEquipWnd* other = Open(WID_EQUIP2);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->IsOtherView());
    EXPECT_EQ(other->m_height, 167);
    EXPECT_EQ(other->TabControl()->GetTabCount(), 2);
    text.draws.clear();
    other->OnDraw();
    const std::string otherTitle = FormatMsgText(MsgStr(UIEquipWnd::kOtherTitleMsg), {name});
    bool named = false;
    for (const auto& d : text.draws)
        named = named || d.text == otherTitle;
    EXPECT_TRUE(named);
}

TEST_F(EquipWindow, SlotsAreFoundByTheirIconsAndLabelsAndTheAmmunitionBoxComesFirst)
{
    UIEquipWnd* w = Open();
    ASSERT_NE(w, nullptr);
    struct Case
    {
        int x, y, icon, label;
    } cases[] = {
        {10, Top() + 20, 8, 8},      {255, Top() + 20, 9, 9},     {10, Top() + 47, 0, 0},
        {10, Top() + 140, 3, 3},     {260, Top() + 73, 5, 5},     {260, Top() + 125, 7, 7},
        {60, Top() + 47, -1, 0},     {200, Top() + 99, -1, 6},    {10, Top() + 16, -1, -1},
        {10, Top() + 146, -1, -1},   {5, Top() + 47, -1, -1},     {274, Top() + 47, 4, -1},
        {140 - 20, Top() + 50, 15, 15}, {140 - 25, Top() + 50, -1, -1}, {140 - 1, Top() + 50, -1, -1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(w->SlotAt(c.x, c.y), c.icon) << c.x << "," << c.y;
        EXPECT_EQ(w->SlotAtLabel(c.x, c.y), c.label) << c.x << "," << c.y;
    }
}

TEST_F(EquipWindow, ATwoSlotHeadgearFillsBothSlotsAndShowsOnceOnTheFigure)
{
    Wear(11, 5101, 0x300, 77);
    Wear(12, 2301, 0x10, 0);
    Wear(13, 2501, 0x4, 31);
    UIEquipWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetItemBySlot(8).index, 11);
    EXPECT_EQ(w->GetItemBySlot(9).index, 11);
    EXPECT_EQ(w->GetItemAt(10, Top() + 20).index, 11);
    EXPECT_EQ(w->GetItemAt(255, Top() + 20).index, 11);
    EXPECT_EQ(w->GetItemBySlot(-1).index, 0);
    w->UpdateLook();
    EXPECT_EQ(w->GetLook().headTop, 77);
    EXPECT_EQ(w->GetLook().headMid, 0);
    EXPECT_EQ(w->GetLook().headLow, 0);
    EXPECT_EQ(w->GetLook().robe, 31);

    // While such an item is dragged over the window both its slots are highlighted.
    const ITEM_RECORD held = Hold(20, 5102, 4);
    ITEM_RECORD worn = held;
    worn.locationBits = 0x300;
    g_sessionMgr.m_inventory.back().locationBits = 0x300;
    mode.StartItemDrag(UIEquipWnd::kDragInventory, worn, 1, -1);
    w->OnMouseHover(140, 100);
    EXPECT_EQ(w->HighlightSlots(), (std::array<int, 3>{8, 9, -1}));
    w->OnMouseHover(-5, 100);
    EXPECT_EQ(w->HighlightSlots(), (std::array<int, 3>{-1, -1, -1}));

    // The special tab shows the costume set, the titles tab nothing.
    w->SendMsg(nullptr, UIEquipWnd::kMsgTab, 1);
    EXPECT_EQ(w->GetItemBySlot(8).index, 0);
    w->SendMsg(nullptr, UIEquipWnd::kMsgTab, 2);
    EXPECT_EQ(w->GetItemBySlot(4).index, 0);
}

TEST_F(EquipWindow, DropsBecomeEquipRequestsByTypeAndEveryDropEndsTheDrag)
{
    UIEquipWnd* w = Open();
    ASSERT_NE(w, nullptr);
    struct Case
    {
        int type;
        bool identified;
        int location, wear;
        std::vector<int> requests; // message, a, b
    } cases[] = {
        {4, true, 0x10, 0, {19, 30, 0x10}},
        {5, true, 0x2, 0, {19, 30, 0x2}},
        {10, false, 0x8000, 0, {87, 30, 0x8000}},
        {4, false, 0x10, 0, {}},    // unidentified: the drag only ends
        {4, true, 0, 0, {}},        // nothing to wear it on
        {4, true, 0x10, 0x10, {}},  // already worn
    };
    for (const Case& c : cases)
    {
        ItemWindowFixture::Reset();
        mode.sent.clear();
        ITEM_RECORD item = Hold(30, 1301, c.type);
        g_sessionMgr.m_inventory.back().identified = c.identified;
        g_sessionMgr.m_inventory.back().locationBits = c.location;
        g_sessionMgr.m_inventory.back().wearState = c.wear;
        mode.StartItemDrag(UIEquipWnd::kDragInventory, item, 1, -1);
        UIDragInfo record = DragRecord(w);
        w->OnDrop(100, 100, &record);
        std::vector<int> got;
        for (const auto& s : mode.Requests())
            got.insert(got.end(), {s.msg, static_cast<int>(s.a), static_cast<int>(s.b)});
        EXPECT_EQ(got, c.requests) << "type " << c.type;
        ASSERT_FALSE(mode.sent.empty());
        EXPECT_EQ(mode.sent.back().msg, CGameMode::MSG_CANCEL_DRAG);
    }

    // The other view takes no drop at all, not even the drag's end.
    UIEquipWnd* other = Open(WID_EQUIP2);
    ASSERT_NE(other, nullptr);
    mode.sent.clear();
    UIDragInfo record = DragRecord(other);
    other->OnDrop(100, 100, &record);
    EXPECT_TRUE(mode.sent.empty());
}

TEST_F(EquipWindow, ADoubleClickTakesOffAWornItemAndAPressStartsItsDrag)
{
    Wear(41, 2301, 0x10);
    UIEquipWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->OnLBtnDown(260, Top() + 47);
    EXPECT_EQ(mode.m_drag.sourceKind, UIEquipWnd::kDragEquipment);
    EXPECT_EQ(mode.m_drag.slot, 4);
    mode.sent.clear();
    w->OnLBtnDblClk(260, Top() + 47);
    ASSERT_EQ(mode.Requests().size(), 1u);
    EXPECT_EQ(mode.Requests()[0].msg, UIEquipWnd::kModeUnequip);
    EXPECT_EQ(mode.Requests()[0].a, 4);
    EXPECT_EQ(mode.Requests()[0].b, 0);
    // An empty slot asks nothing; the title bar rolls the window up and down.
    mode.sent.clear();
    w->OnLBtnDblClk(10, Top() + 47);
    EXPECT_TRUE(mode.Requests().empty());
    w->OnLBtnDblClk(100, 5);
    EXPECT_EQ(w->m_height, UIEquipWnd::kRolledHeight);
    w->OnLBtnDblClk(100, 5);
    EXPECT_EQ(w->m_height, 187);
}

TEST_F(EquipWindow, AChosenTitleStaysMarkedUntilTheEquipmentWindowCloses)
{
    ScopedRestore<std::function<void()>> hook{g_uiManagerHooks.clearListBoxTitleMarks, nullptr};
    EquipWindows::InstallHooks();
    g_sessionMgr.m_titleIds = {1001, 1002};
    UIEquipWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, UIEquipWnd::kMsgTab, 2);
    UIListBoxTitle* list = w->TitleList();
    ASSERT_NE(list, nullptr);
    // A double click on the third line chooses title 1002 and marks it.
    list->OnLBtnDown(10, 2 * 15 + 3);
    packets.clear();
    list->OnLBtnDblClk(10, 2 * 15 + 3);
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0][2], 1002 & 0xFF);
    EXPECT_EQ(TestAccess<UIListBoxTitle>::Marks(), (std::vector<int32_t>{1002}));
    // The mark outlives the list's refill; a new choice replaces it.
    w->SendMsg(nullptr, UIEquipWnd::kMsgTab, 0);
    w->SendMsg(nullptr, UIEquipWnd::kMsgTab, 2);
    EXPECT_EQ(TestAccess<UIListBoxTitle>::Marks(), (std::vector<int32_t>{1002}));
    list->OnLBtnDown(10, 3);
    list->OnLBtnDblClk(10, 3);
    EXPECT_EQ(TestAccess<UIListBoxTitle>::Marks(), (std::vector<int32_t>{0}));
    // Closing the equipment window clears the marks.
    g_windowMgr.DeleteWindow(WID_EQUIP);
    EXPECT_TRUE(TestAccess<UIListBoxTitle>::Marks().empty());
}

TEST_F(EquipWindow, TheTitlesTabShowsTheTitleOfTheLastNameInfoWhateverActorItNamed)
{
    const ScopedSessionScript titles{"function GetTitleString(id) return 'Title ' .. id end"};
    ASSERT_TRUE(titles.Ran());
    ScopedRestore<int> current{g_windowSession.currentTitleId, 0};
    UIEquipWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, UIEquipWnd::kMsgTab, UIEquipWnd::kTitleTab);
    const auto shownTitle = [&] {
        text.draws.clear();
        w->OnDraw();
        std::vector<std::string> titles;
        for (const auto& d : text.draws)
            if (d.text.rfind("Title ", 0) == 0)
                titles.push_back(d.text);
        return titles;
    };
    EXPECT_EQ(shownTitle(), std::vector<std::string>{"Title 0"});
    // Another actor's name information (object 5000) sets the title drawn too.
    ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(
        mode, PacketReader(PacketWriter(0x0A30).U32(5000).Text("Quillon", 24).Zero(72).U32(12).Done())));
    EXPECT_EQ(shownTitle(), std::vector<std::string>{"Title 12"});
}

TEST_F(EquipWindow, ATitleChoiceAndUnequipAllSendTheirPackets)
{
    Wear(41, 2301, 0x10);
    g_sessionMgr.m_titleIds = {1001, 1002};
    UIEquipWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, UIEquipWnd::kMsgTab, 2);
    ASSERT_NE(w->TitleList(), nullptr);
    EXPECT_TRUE(w->TitleList()->m_show);
    ASSERT_EQ(w->TitleList()->m_entries.size(), 3u);
    EXPECT_EQ(w->TitleList()->m_entries.at(2).id, 1002);
    for (int title : {1002, 0})
    {
        packets.clear();
        w->SendMsg(w->TitleList(), UIEquipWnd::kMsgControl, UIEquipWnd::kTitleListId, title);
        const std::vector<uint8_t> expected = {0x2E, 0x0A, static_cast<uint8_t>(title & 0xFF),
                                               static_cast<uint8_t>(title >> 8), 0, 0};
        ASSERT_EQ(packets.size(), 1u);
        EXPECT_EQ(packets[0], expected);
    }
    w->SendMsg(nullptr, UIEquipWnd::kMsgTab, 0);
    EXPECT_FALSE(w->TitleList()->m_show);

    ASSERT_NE(w->UnequipAllButton(), nullptr);
    EXPECT_FALSE(w->UnequipAllButton()->m_disabled);
    packets.clear();
    w->SendMsg(nullptr, UIEquipWnd::kMsgControl, UIEquipWnd::kUnequipAllId);
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0], (std::vector<uint8_t>{0xAD, 0x0B}));
    EXPECT_TRUE(w->UnequipAllButton()->m_disabled);
    // Message 106 looks again: still something worn.
    w->SendMsg(nullptr, UIEquipWnd::kMsgButtonState, UIEquipWnd::kUnequipAllId);
    EXPECT_FALSE(w->UnequipAllButton()->m_disabled);
    g_sessionMgr.ClearEquipment();
    w->SendMsg(nullptr, UIEquipWnd::kMsgButtonState, UIEquipWnd::kUnequipAllId);
    EXPECT_TRUE(w->UnequipAllButton()->m_disabled);
}

// After a click the unequip-all button stays off through the window's refreshes (the
// player's state changes in between) until the server's answer judges it again.
TEST_F(EquipWindow, UnequipAllStaysOffThroughRefreshesUntilTheAnswer)
{
    Wear(41, 2301, 0x10);
    UIEquipWnd* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->UnequipAllButton(), nullptr);
    w->SendMsg(nullptr, UIEquipWnd::kMsgControl, UIEquipWnd::kUnequipAllId);
    ASSERT_TRUE(w->UnequipAllButton()->m_disabled);
    w->SendMsg(nullptr, UIEquipWnd::kMsgRefresh);
    EXPECT_TRUE(w->UnequipAllButton()->m_disabled);
    w->SendMsg(nullptr, UIEquipWnd::kMsgButtonState, UIEquipWnd::kUnequipAllId);
    EXPECT_FALSE(w->UnequipAllButton()->m_disabled);
}

TEST_F(EquipWindow, TheDamageTabPutsTheCheckBoxAndTheBottomButtonsAwayAndTheOtherTabsBringThemBack)
{
    g_sessionMgr.m_equipWindowValue = 1;
    UIEquipWnd* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->ShowEquipCheck(), nullptr);
    w->SendMsg(w->TabControl(), UIEquipWnd::kMsgTab, UIEquipWnd::kDamageTab);
    EXPECT_FALSE(w->ShowEquipCheck()->m_show);
    for (UIBitmapButton* b : {w->UnequipAllButton(), w->MountButton(), w->CartButton()})
        EXPECT_FALSE(b->m_show);
    EXPECT_TRUE(w->ApplyButton()->m_show);
    struct
    {
        int tab;
        bool worn;
    } cases[] = {{UIEquipWnd::kTitleTab, false}, {0, true}, {1, false}};
    for (const auto& c : cases)
    {
        g_sessionMgr.ClearEquipment();
        if (c.worn)
            Wear(41, 2301, 0x10);
        w->SendMsg(w->TabControl(), UIEquipWnd::kMsgTab, UIEquipWnd::kDamageTab);
        w->SendMsg(w->TabControl(), UIEquipWnd::kMsgTab, c.tab);
        EXPECT_TRUE(w->ShowEquipCheck()->m_show) << c.tab;
        EXPECT_TRUE(w->UnequipAllButton()->m_show) << c.tab;
        // Usable again only with something worn.
        EXPECT_EQ(w->UnequipAllButton()->m_disabled, !c.worn) << c.tab;
        EXPECT_FALSE(w->ApplyButton()->m_show) << c.tab;
    }
}

TEST_F(EquipWindow, HoverNamesTheItemWithItsOptionsAndAmountBesideItsColumn)
{
    ScopedDataFolder data;
    std::string texts;
    for (int id = 0; id < kMsgStringCount; ++id)
        texts += (id == 183    ? std::string("%s : %d")
                  : id == 2600 ? std::string("%s [%d]")
                  : id == 2551 ? std::string("%s [%d] : %d")
                               : "m" + std::to_string(id)) +
                 "#";
    data.Write("data\\msgStringTable.txt", texts);
    {
        ScopedRestore<int> service{g_serviceType, 1};
        LoadMsgStringTable();
    }
    struct Shown
    {
        std::string text;
        int x = 0, y = 0;
    };
    std::vector<Shown> shown;
    ScopedRestore<CShellHooks> hooks{g_shellHooks, g_shellHooks};
    g_shellHooks.windows.showBalloon = [&shown](int, const std::string& text, uint32_t, uint8_t, int& w, int& h) {
        shown.push_back({text});
        w = 40;
        h = 20;
        return true;
    };
    g_shellHooks.windows.moveBalloon = [&shown](int, int x, int y) {
        shown.back().x = x;
        shown.back().y = y;
        return 1;
    };
    g_shellHooks.render.screenWidth = [] { return 800; };
    g_shellHooks.render.screenHeight = [] { return 600; };

    ITEM_RECORD mask;
    mask.index = 41;
    mask.hasIndex = 1;
    mask.SetItemId(2201);
    mask.typeCode = 4;
    mask.count = 1;
    mask.identified = true;
    mask.locationBits = mask.wearState = 0x1;
    mask.randomOptionCount = 2;
    g_sessionMgr.EquipItem(mask);
    const ITEM_RECORD arrows = Hold(42, 1750, 10, 30);
    g_sessionMgr.SetAmmoIndex(42);
    UIEquipWnd* w = Open();
    ASSERT_NE(w, nullptr);
    const std::string maskName = g_sessionMgr.GetEquipItem(0).GetDisplayName();
    const std::string arrowName = arrows.GetDisplayName();
    // The head-low label (left column, second row) and the ammunition box in the middle.
    w->OnMouseHover(10, Top() + 17 + 26 + 5);
    w->OnMouseHover(w->m_width / 2 - 20, Top() + 50);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, maskName + " [2]");
    EXPECT_EQ((std::vector<int>{shown[0].x, shown[0].y}), (std::vector<int>{w->m_x + 6, w->m_y + 26 + Top() - 3}));
    EXPECT_EQ(shown[1].text, arrowName + " : 30");
    EXPECT_EQ(shown[1].x, w->m_x + w->m_width / 2 - 20);
    // Arrows with options name both.
    ITEM_RECORD optioned = arrows;
    optioned.randomOptionCount = 1;
    g_sessionMgr.SetInventoryItem(optioned, false);
    w->OnMouseHover(w->m_width / 2 - 20, Top() + 50);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].text, arrowName + " [1] : 30");
    g_sessionMgr.SetAmmoIndex(0);
    LoadMsgStringTable();
}

TEST_F(EquipWindow, TheMountButtonTakesOffTheCartOrAsksWhichToTakeOff)
{
    struct Case
    {
        int cart;
        uint32_t option;
        int kind; // -1: the menu opens
    } cases[] = {
        {1, 0, 6}, {0, 0x20, 4}, {0, 0x10, 5}, {0, 0x400000, 3}, {0, 0x800000, 1}, {1, 0x20, -1},
    };
    for (const Case& c : cases)
    {
        g_sessionMgr.m_equipWindowValue = c.cart;
        g_sessionMgr.m_playerOption = c.option;
        g_windowMgr.DeleteWindow(WID_EQUIP);
        g_windowMgr.ProcessInput();
        g_windowMgr.DeleteWindow(WID_MENU);
        g_windowMgr.ProcessInput();
        UIEquipWnd* w = Open();
        ASSERT_NE(w, nullptr);
        mode.sent.clear();
        w->SendMsg(nullptr, UIEquipWnd::kMsgControl, UIEquipWnd::kMountId);
        if (c.kind < 0)
            EXPECT_TRUE(mode.Requests().empty());
        else
        {
            ASSERT_EQ(mode.Requests().size(), 1u);
            EXPECT_EQ(mode.Requests()[0].msg, UIEquipWnd::kModeRemoveMount);
            EXPECT_EQ(mode.Requests()[0].a, c.kind);
        }
    }
    // The menu's second entry takes off the mount, the first the cart.
    UIEquipWnd* w = dynamic_cast<UIEquipWnd*>(g_windowMgr.GetWindow(WID_EQUIP));
    mode.sent.clear();
    w->SendMsg(nullptr, UIEquipWnd::kMsgMountChoice, 1);
    w->SendMsg(nullptr, UIEquipWnd::kMsgMountChoice, 0);
    ASSERT_EQ(mode.Requests().size(), 2u);
    EXPECT_EQ(mode.Requests()[0].a, 4);
    EXPECT_EQ(mode.Requests()[1].a, 6);
}

TEST_F(EquipWindow, TheMountStaysWhileThePlayersOwnShopIsOpenAndTheChatSaysToCloseIt)
{
    // The player's own vending shop (45) and buying store (176) refuse; the set-up windows
    // (41, 174) and another player's shop (43) do not.
    struct Case
    {
        int shop;
        bool refused;
    } cases[] = {
        {WID_MERCHANT_ITEM_MY_SHOP, true},  {WID_BUYING_STORE_ITEM_MY_SHOP, true}, {WID_MERCHANT_SHOP_MAKE, false},
        {WID_BUYING_STORE_MAKE, false},     {WID_MERCHANT_ITEM_SHOP, false},
    };
    g_sessionMgr.m_equipWindowValue = 1;
    UIEquipWnd* w = Open();
    ASSERT_NE(w, nullptr);
    ProbeWindow* chat = UIManagerFixture::Open(WID_NEW_CHAT, 0, 0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shop);
        ProbeWindow* shop = UIManagerFixture::Open(c.shop, 0, 0);
        chat->SetShow(0);
        chat->messages.clear();
        mode.sent.clear();
        w->SendMsg(nullptr, UIEquipWnd::kMsgControl, UIEquipWnd::kMountId);
        const bool said = std::any_of(chat->messages.begin(), chat->messages.end(), [](const ProbeWindow::Message& m) {
            return m.msg == 37 && std::string(reinterpret_cast<const char*>(m.a)) == MsgStr(525);
        });
        EXPECT_EQ(said, c.refused);
        EXPECT_EQ(chat->m_show, c.refused ? 1 : 0);
        EXPECT_EQ(mode.Requests().empty(), c.refused) << "the cart comes off only when not refused";
        ASSERT_EQ(shop, g_windowMgr.GetWindow(c.shop));
        g_windowMgr.DeleteWindow(c.shop);
        g_windowMgr.ProcessInput();
    }
}

TEST_F(EquipWindow, AWindowClosedMinimisedComesBackMinimisedAndABadRecordTakesTheDefaults)
{
    UIEquipWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->Move(200, 120);
    w->SendMsg(nullptr, UIEquipWnd::kMsgControl, UIFrameWnd::kMiniButtonId);
    g_windowMgr.DeleteWindow(WID_EQUIP);
    g_windowMgr.ProcessInput();
    const UIRectInfo& saved = g_windowMgr.Layout(LAYOUT_EQUIP);
    EXPECT_EQ(saved.height, UIEquipWnd::kRolledHeight);
    EXPECT_EQ(saved.extras[0], 187);
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_height, UIEquipWnd::kRolledHeight);
    EXPECT_EQ(w->m_x, 200);
    EXPECT_EQ(w->m_y, 120);
    w->SendMsg(nullptr, UIEquipWnd::kMsgControl, UIFrameWnd::kMiniButtonId);
    EXPECT_EQ(w->m_height, 187);

    g_windowMgr.DeleteWindow(WID_EQUIP);

    g_windowMgr.ProcessInput();
    UIRectInfo& bad = g_windowMgr.Layout(LAYOUT_EQUIP);
    bad.width = 300;
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_x, 185);
    EXPECT_EQ(w->m_y, 300);
    EXPECT_EQ(w->m_height, 187);
}

// The damage skins a data script names, in session options of their own while it lives.
class DamageSkins
{
public:
    explicit DamageSkins(const char* script, int count, int applied = 0, int position = 0)
        : m_savedOptions(std::move(g_sessionMgr.m_options)), m_savedLua(g_sessionMgr.m_sessionLua)
    {
        m_lua.Open();
        m_lua.RunBuffer(script, static_cast<int>(std::strlen(script)));
        g_sessionMgr.m_sessionLua = &m_lua;
        g_sessionMgr.m_options = std::make_unique<CSessionOptions>(m_lua);
        options().damageSkinCount = count;
        options().damageSkin = applied;
        options().damageDir = position;
    }
    ~DamageSkins()
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_sessionMgr.m_options = std::move(m_savedOptions);
        g_sessionMgr.m_sessionLua = m_savedLua;
    }
    DamageSkins(const DamageSkins&) = delete;
    DamageSkins& operator=(const DamageSkins&) = delete;
    static CSessionOptions& options() { return *g_sessionMgr.Options(); }

private:
    CLuaBridge m_lua;
    std::unique_ptr<CSessionOptions> m_savedOptions;
    CLuaBridge* m_savedLua;
};

constexpr const char* kSixSkins = R"(
function GetDamageSkinName(i) return "Skin" .. i, "icon" .. i end
function GetDamageResourceName(i) return "num" .. i, "crit" .. i, "miss" .. i end
function GetDamageMillionUnit(i) return 1000 + i end
)";

TEST_F(EquipWindow, TheDamageTabScrollsItsSkinsOnlyWhenMoreThanFourAndTheWheelStepsOneAtATime)
{
    const struct
    {
        int count;
        bool bar;
        std::vector<int> wheel;   // wheel deltas in order
        std::vector<int> scrolls; // the first skin shown after each
    } cases[] = {
        {3, false, {-120, 120}, {0, 0}},
        {4, false, {-120}, {0}},
        {6, true, {-120, -120, -120, 120, 120, 120}, {1, 2, 2, 1, 0, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.count);
        DamageSkins skins(kSixSkins, c.count);
        UIEquipWnd* w = Open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(static_cast<int>(w->SkinNames().size()), c.count);
        ASSERT_NE(w->SkinScrollBar(), nullptr);
        EXPECT_EQ(w->SkinScrollBar()->m_show, 0);
        // The wheel does nothing off the tab.
        w->OnWheel(-120);
        EXPECT_EQ(w->SkinScroll(), 0);
        w->SendMsg(nullptr, UIEquipWnd::kMsgTab, UIEquipWnd::kDamageTab);
        EXPECT_EQ(w->SkinScrollBar()->m_show, c.bar ? 1 : 0);
        for (size_t i = 0; i < c.wheel.size(); ++i)
        {
            w->OnWheel(c.wheel[i]);
            EXPECT_EQ(w->SkinScroll(), c.scrolls[i]) << i;
            EXPECT_EQ(w->SkinScrollBar()->m_pos, c.scrolls[i]) << i;
        }
        // The scroll message answers how far it really went.
        EXPECT_EQ(w->SendMsg(nullptr, UIEquipWnd::kMsgScroll, 5), c.count > 4 ? c.count - 4 : 0);
        // Leaving the tab hides its controls again.
        w->SendMsg(nullptr, UIEquipWnd::kMsgTab, 0);
        EXPECT_EQ(w->SkinScrollBar()->m_show, 0);
        EXPECT_EQ(w->PositionButton(0)->m_show, 0);
        EXPECT_EQ(w->ApplyButton()->m_show, 0);
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    }
}

TEST_F(EquipWindow, ACellClickChoosesASkinAndApplyKeepsItWithThePlaceAndTheScriptsResources)
{
    DamageSkins skins(kSixSkins, 6, 1, 2);
    UIEquipWnd* w = Open();
    ASSERT_NE(w, nullptr);
    // The window starts from the applied skin and place.
    EXPECT_EQ(w->SelectedSkin(), 1);
    EXPECT_EQ(w->SelectedPosition(), 2);
    EXPECT_EQ(w->PositionButton(2)->m_state, 1);
    EXPECT_EQ(w->PositionButton(0)->m_state, 0);
    w->SendMsg(nullptr, UIEquipWnd::kMsgTab, UIEquipWnd::kDamageTab);
    EXPECT_EQ(w->ApplyButton()->m_show, 1);
    EXPECT_EQ(w->PositionButton(3)->m_show, 1);

    const struct
    {
        int x, y;
        int selected;
    } clicks[] = {
        {6 + 68 * 3 + 10, 100, 3},   // the fourth cell
        {6 + 68 * 3 + 10, 57, 3},    // above the cells
        {6 + 68 * 3 + 10, 151, 3},   // below them
        {6 + 68 * 1 + 65, 100, 3},   // in the gap after the second cell
        {6, 58, 0},                  // the first cell's corner
    };
    for (const auto& c : clicks)
    {
        w->OnLBtnUp(c.x, c.y);
        EXPECT_EQ(w->SelectedSkin(), c.selected) << c.x << "," << c.y;
    }
    // Scrolled by two, the first cell is the third skin.
    w->SendMsg(nullptr, UIEquipWnd::kMsgScroll, 2);
    w->OnLBtnUp(10, 100);
    EXPECT_EQ(w->SelectedSkin(), 2);

    w->PositionButton(0)->OnLBtnDown(2, 2);
    EXPECT_EQ(w->SelectedPosition(), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w->PositionButton(i)->m_state, i == 0 ? 1 : 0) << i;
    // Nothing changes in the session before Apply, and Apply sends nothing.
    EXPECT_EQ(DamageSkins::options().damageSkin, 1);
    w->SendMsg(nullptr, UIEquipWnd::kMsgControl, UIEquipWnd::kApplyId);
    EXPECT_EQ(DamageSkins::options().damageSkin, 2);
    EXPECT_EQ(DamageSkins::options().damageDir, 0);
    EXPECT_EQ(DamageSkins::options().damageResourceNames[0], "num2");
    EXPECT_EQ(DamageSkins::options().damageResourceNames[2], "miss2");
    EXPECT_EQ(DamageSkins::options().damageMillionUnit, 1002);
    EXPECT_EQ(UIEquipWnd::AppliedSkin(), 2);
    EXPECT_TRUE(packets.empty());

    // The tab's close button closes the window as the frame's does.
    w->SendMsg(nullptr, UIEquipWnd::kMsgControl, UIFrameWnd::kCloseButtonId);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_EQUIP), nullptr);
}

TEST_F(EquipWindow, SkinsTheScriptCannotNameAreLeftOutAndTheRestAreCountedByTheList)
{
    // The count says five, the script names only the even ones.
    DamageSkins skins(R"(
function GetDamageSkinName(i) if i % 2 == 1 then error("no skin") end return "Skin" .. i, "icon" .. i end
)",
                      5);
    UIEquipWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->SkinNames(), (std::vector<std::string>{"Skin0", "Skin2", "Skin4"}));
    w->SendMsg(nullptr, UIEquipWnd::kMsgTab, UIEquipWnd::kDamageTab);
    EXPECT_EQ(w->SkinScrollBar()->m_show, 0);
    // A click on the fourth cell (no skin there) keeps the choice; drawing stops at the list's end.
    w->OnLBtnUp(6 + 68 * 3 + 10, 100);
    EXPECT_EQ(w->SelectedSkin(), 0);
    w->OnLBtnUp(6 + 68 * 2 + 10, 100);
    EXPECT_EQ(w->SelectedSkin(), 2);
    text.draws.clear();
    w->OnDraw();
    int names = 0;
    for (const auto& d : text.draws)
        names += d.text.rfind("Skin", 0) == 0 ? 1 : 0;
    EXPECT_EQ(names, 6); // three names, each with its shadow
}

} // namespace
