#include "windows/equipment/UISwapEquipmentWnd.h"

#include "actor/CPc.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/lists/UITabControl.h"
#include "controls/text/UIChatEditCtrl.h"
#include "game/mode/ItemSessionValues.h"
#include "platform/ime/KeyboardState.h"
#include "platform/ui/WindowMessages.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/ui/FakeText.h"
#include "windows/equipment/UISwapBitmapButton.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ItemWindowFixture.h"
#include "windows/equipment/EquipWindows.h"
#include "windows/equipment/UIEquipWnd.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

constexpr int kSwapHeadTop = 0x100, kSwapHeadBoth = 0x300, kSwapBody = 0x10;

// The equipment window with the swap panel open, the worn and swap items the cases put.
class SwapPanel : public ItemWindowFixture
{
protected:
    SwapPanel() { EquipWindows::RegisterWindowClasses(); }
    ~SwapPanel() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(EquipWindows::RegisterWindowClasses);
        g_sessionMgr.ClearSwapEquipment();
    }
    static ITEM_RECORD Piece(int index, int itemId, int location, bool worn)
    {
        ITEM_RECORD item = HeldItemRecord(index, itemId, 4, 1);
        item.locationBits = location;
        item.wearState = worn ? location : 0;
        return item;
    }
    static void Wear(int index, int itemId, int location) { g_sessionMgr.EquipItem(Piece(index, itemId, location, true)); }
    // The first slot a location takes.
    static int SlotOf(int location) { return CSessionMgr::GetEquipSlots(location).s2; }
    UISwapEquipmentWnd* Opened()
    {
        auto* equip = dynamic_cast<UIEquipWnd*>(g_windowMgr.MakeWindow(WID_EQUIP));
        PressSet(equip);
        return equip->SwapPanel();
    }
    // The set button's click, as the button reports it.
    static void PressSet(UIEquipWnd* equip) { equip->SendMsg(equip->SetButton(), 6, UIEquipWnd::kSetButtonId); }
    // A tab chosen on the window's tab strip.
    static void ChooseTab(UIEquipWnd* equip, int tab) { equip->SendMsg(equip->TabControl(), 22, tab); }
    std::vector<int> ModeMessages() const
    {
        std::vector<int> out;
        for (const ItemWindowGameMode::Sent& s : mode.Requests())
            out.push_back(s.msg);
        return out;
    }
    ScopedRestore<uint8_t> swapSwitch{g_itemSession.swapSwitch, 0};
};

} // namespace

TEST_F(SwapPanel, TheSwapButtonShowsAndPutsAwayThePanelWithTheWindowsHeight)
{
    auto* equip = dynamic_cast<UIEquipWnd*>(g_windowMgr.MakeWindow(WID_EQUIP));
    const int closed = equip->m_height;
    PressSet(equip);
    UISwapEquipmentWnd* panel = equip->SwapPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ((std::vector<int>{panel->m_x, panel->m_y, panel->m_width, panel->m_height}),
              (std::vector<int>{0, 167, 280, 179}));
    EXPECT_EQ(equip->m_height, closed + 325 - 167);
    EXPECT_EQ(g_itemSession.swapSwitch, 1);
    // Its cancel button puts it away as the swap button does.
    panel->SendMsg(nullptr, 6, UISwapEquipmentWnd::kCancelId);
    EXPECT_EQ(panel->m_x, -1000);
    EXPECT_EQ(equip->m_height, closed);
    EXPECT_EQ(g_itemSession.swapSwitch, 0);
    PressSet(equip);
    EXPECT_EQ(equip->SwapPanel(), panel) << "made once";
    EXPECT_EQ(panel->m_y, 167);
    // A window made anew opens it again.
    g_windowMgr.DeleteWindow(WID_EQUIP);
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    auto* again = dynamic_cast<UIEquipWnd*>(g_windowMgr.MakeWindow(WID_EQUIP));
    ASSERT_NE(again->SwapPanel(), nullptr);
    EXPECT_EQ(again->SwapPanel()->m_y, 167);
}

TEST_F(SwapPanel, AWindowClosedWithThePanelOpenComesBackWhereItWasWithThePanel)
{
    auto* equip = dynamic_cast<UIEquipWnd*>(g_windowMgr.MakeWindow(WID_EQUIP));
    ASSERT_NE(equip, nullptr);
    PressSet(equip);
    const int open = equip->m_height;
    equip->Move(40, 30);
    g_windowMgr.DeleteWindow(WID_EQUIP);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.Layout(LAYOUT_EQUIP).height, open);
    auto* again = dynamic_cast<UIEquipWnd*>(g_windowMgr.MakeWindow(WID_EQUIP));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ((std::vector<int>{again->m_x, again->m_y, again->m_height}), (std::vector<int>{40, 30, open}));
    // Without the panel a record of that height is not the window's: the defaults.
    g_windowMgr.DeleteWindow(WID_EQUIP);
    g_windowMgr.ProcessInput();
    g_itemSession.swapSwitch = 0;
    again = dynamic_cast<UIEquipWnd*>(g_windowMgr.MakeWindow(WID_EQUIP));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ((std::vector<int>{again->m_x, again->m_y}), (std::vector<int>{185, 300}));
}

TEST_F(SwapPanel, ThePanelStepsAsideForTheTitlesAndDamageTabsAndFollowsTheEquipmentTabs)
{
    auto* equip = dynamic_cast<UIEquipWnd*>(g_windowMgr.MakeWindow(WID_EQUIP));
    ASSERT_NE(equip, nullptr);
    const int closed = equip->m_height;
    PressSet(equip);
    UISwapEquipmentWnd* panel = equip->SwapPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_mode, 1);
    for (int tab : {UIEquipWnd::kTitleTab, UIEquipWnd::kDamageTab})
    {
        ChooseTab(equip, tab);
        EXPECT_EQ(panel->m_x, -1000) << tab;
        EXPECT_EQ(equip->m_height, closed) << tab;
        EXPECT_FALSE(equip->SetButton()->m_show) << tab;
        EXPECT_EQ(g_itemSession.swapSwitch, 1) << "still marked open";
        ChooseTab(equip, 0);
    }
    // The special tab brings it back with the costume set.
    ChooseTab(equip, UIEquipWnd::kTitleTab);
    ChooseTab(equip, 1);
    EXPECT_EQ((std::vector<int>{panel->m_x, panel->m_y, panel->m_mode}), (std::vector<int>{0, 167, 2}));
    EXPECT_EQ(equip->m_height, closed + 325 - 167);
    EXPECT_TRUE(equip->SetButton()->m_show);
    ChooseTab(equip, 0);
    EXPECT_EQ((std::vector<int>{panel->m_y, panel->m_mode}), (std::vector<int>{167, 1}));
    // Closed by its own button it stays away on the equipment tabs.
    panel->SendMsg(nullptr, 6, UISwapEquipmentWnd::kCancelId);
    ChooseTab(equip, UIEquipWnd::kTitleTab);
    ChooseTab(equip, 1);
    EXPECT_EQ(panel->m_x, -1000);
    EXPECT_EQ(panel->m_mode, 2);
    EXPECT_EQ(equip->m_height, closed);
}

TEST_F(SwapPanel, PointsMapToTheSlotsOfBothColumnsAndTheAmmunition)
{
    UISwapEquipmentWnd* panel = Opened();
    const struct
    {
        int x, y, slot;
    } cases[] = {{10, 21, -1}, {10, 22, 8},  {10, 47, 8},   {10, 48, 0},  {10, 151, 3}, {10, 152, -1},
                 {5, 30, -1},  {106, 30, -1}, {200, 30, 9}, {200, 60, 4}, {273, 151, 7}, {274, 60, -1},
                 {120, 30, 15}, {120, 53, -1}, {110, 30, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(panel->SlotAt(c.x, c.y), c.slot) << c.x << "," << c.y;
}

TEST_F(SwapPanel, EmptySwapSlotsShowTheWornPieceUnlessTheSetFillsOneOfItsPlaces)
{
    Wear(20, 5101, kSwapHeadBoth);
    Wear(21, 2301, kSwapBody);
    Hold(30, 5201, 4);
    g_sessionMgr.SetSwapEquipItem(Piece(30, 5201, kSwapHeadTop, false));
    UISwapEquipmentWnd* panel = Opened();
    const UISwapEquipmentWnd::Shown top = panel->SlotShows(SlotOf(kSwapHeadTop));
    EXPECT_TRUE(top.visible);
    EXPECT_FALSE(top.worn);
    EXPECT_EQ(top.item.index, 30);
    const UISwapEquipmentWnd::Shown body = panel->SlotShows(SlotOf(kSwapBody));
    EXPECT_TRUE(body.visible);
    EXPECT_TRUE(body.worn) << "drawn grey";
    // The two-place helm is worn where the set has its upper headgear: hidden.
    const CSessionMgr::EquipSlots helm = CSessionMgr::GetEquipSlots(kSwapHeadBoth);
    ASSERT_EQ(helm.s2, SlotOf(kSwapHeadTop));
    ASSERT_GE(helm.s1, 0);
    EXPECT_FALSE(panel->SlotShows(helm.s1).visible);
}

TEST_F(SwapPanel, DropsAskToAddOnlyWearableIdentifiedPiecesAndAlwaysEndTheDrag)
{
    UISwapEquipmentWnd* panel = Opened();
    Hold(40, 2302, 4);
    g_sessionMgr.m_inventory.back().locationBits = kSwapBody;
    ITEM_RECORD unknown = Piece(41, 2303, kSwapBody, false);
    unknown.identified = false;
    g_sessionMgr.AddInventoryItem(unknown, false);
    Hold(42, 1750, 10, 100);
    g_sessionMgr.m_inventory.back().locationBits = 0x8000;
    Wear(43, 2304, kSwapBody);
    const struct
    {
        int kind, index, slot;
        std::vector<int> messages;
    } cases[] = {
        {1, 40, -1, {302}},
        {1, 41, -1, {}},
        {1, 42, -1, {302}},
        {1, 43, -1, {}},
        {2, 43, SlotOf(kSwapBody), {305}},
        {6, 40, -1, {}},
    };
    for (const auto& c : cases)
    {
        mode.sent.clear();
        mode.m_drag.sourceKind = c.kind;
        mode.m_drag.itemNumber = c.index;
        mode.m_drag.slot = c.slot;
        UIDragInfo record = DragRecord(panel);
        panel->OnDrop(10, 60, &record);
        EXPECT_EQ(ModeMessages(), c.messages) << c.kind << "/" << c.index;
        ASSERT_FALSE(mode.sent.empty());
        EXPECT_EQ(mode.sent.back().msg, CGameMode::MSG_CANCEL_DRAG) << c.kind << "/" << c.index;
    }
}

TEST_F(SwapPanel, ChangeAsksForTheExchangeUnlessTrading)
{
    UISwapEquipmentWnd* panel = Opened();
    panel->SendMsg(nullptr, 6, UISwapEquipmentWnd::kChangeId);
    EXPECT_EQ(ModeMessages(), (std::vector<int>{304}));
    mode.sent.clear();
    mode.m_tradingFlag = 1;
    panel->SendMsg(nullptr, 6, UISwapEquipmentWnd::kChangeId);
    EXPECT_TRUE(ModeMessages().empty());
    EXPECT_EQ(g_windowMgr.m_pendingChatLines.size(), 1u);
    mode.m_tradingFlag = 0;
}

// For ten seconds after an exchange the CHANGE button looks disabled: the grey picture in
// every state and a grey label; then the brown label and its own pictures come back.
TEST_F(SwapPanel, TheChangeButtonIsGreyForTenSecondsAfterAnExchange)
{
    testsupport::ManualClock clock{500000};
    ScopedRestore<uint32_t> last{g_itemSession.swapCooldownTime, 500000 - 3000};
    UISwapEquipmentWnd* panel = Opened();
    UISwapBitmapButton* change = panel->m_change;
    ASSERT_NE(change, nullptr);
    FakeText text;
    const auto look = [&] {
        text.draws.clear();
        change->OnDraw();
        std::vector<std::string> out;
        for (int state = UIBitmapButton::NORMAL; state <= UIBitmapButton::PRESSED; ++state)
        {
            const std::string& name = change->m_bitmapNames[static_cast<size_t>(state)];
            out.push_back(name.substr(name.rfind('\\') + 1));
        }
        for (const TextDraw& d : text.draws)
            out.push_back(d.text + " " + std::to_string(d.colour));
        return out;
    };
    const std::string label = change->m_label;
    EXPECT_EQ(look(), (std::vector<std::string>{"btn_change2_disable.bmp", "btn_change2_disable.bmp",
                                               "btn_change2_disable.bmp",
                                               label + " " + std::to_string(UIWindow::TextColour(0x969696))}));
    clock.Advance(6999);
    EXPECT_EQ(look()[0], "btn_change2_disable.bmp") << "9.999 s after the exchange";
    clock.Advance(1);
    EXPECT_EQ(look(), (std::vector<std::string>{"btn_change2_normal.bmp", "btn_change2_over.bmp",
                                               "btn_change2_press.bmp",
                                               label + " " + std::to_string(UIWindow::TextColour(0x422817))}));
}

TEST_F(SwapPanel, ChangeIsRefusedInTheOrderOfTheSwapRequestsRefusals)
{
    ScopedDataFolder data;
    LoadNumberedMessages(data);
    mode.CreateWorld();
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer, [] { return new CPc; }};
    auto* player = dynamic_cast<CPc*>(mode.GetWorld()->CreatePlayer());
    ASSERT_NE(player, nullptr);
    UISwapEquipmentWnd* panel = Opened();
    // Each case adds one more busy state: the earliest of them names the refusal.
    const struct
    {
        const char* what;
        std::function<void()> busy;
        const char* notice;
    } cases[] = {
        {"talking to an NPC", [this] { UIManagerFixture::Open(WID_SAY_DIALOG); }, "m3003"},
        {"casting", [player] { player->shopState = 1; }, "m3000"},
        {"setting up a vending shop", [this] { UIManagerFixture::Open(41); }, "m3002"},
        {"dead", [this] { mode.m_tradingFlag = 1; }, "m2999"},
        {"trading", [this] { UIManagerFixture::Open(WID_EXCHANGE); }, "m3001"},
    };
    for (const auto& c : cases)
    {
        c.busy();
        mode.sent.clear();
        g_windowMgr.m_pendingChatLines.clear();
        panel->SendMsg(nullptr, 6, UISwapEquipmentWnd::kChangeId);
        EXPECT_TRUE(ModeMessages().empty()) << c.what;
        ASSERT_EQ(g_windowMgr.m_pendingChatLines.size(), 1u) << c.what;
        EXPECT_EQ(g_windowMgr.m_pendingChatLines.front().first, c.notice) << c.what;
    }
    mode.m_tradingFlag = 0;
}

TEST_F(SwapPanel, ShiftPressOnASwapItemLinksItIntoTheFocusedChatLine)
{
    Hold(30, 5201, 4);
    g_sessionMgr.SetSwapEquipItem(Piece(30, 5201, kSwapHeadTop, false));
    UISwapEquipmentWnd* panel = Opened();
    auto* chat = new UIChatEditCtrl;
    chat->Create(240, 20);
    chat->m_id = 485;
    UIWindow* host = UIManagerFixture::Open(WID_NEW_CHAT, 0, 500, 300, 40);
    host->AddChild(chat);
    g_windowMgr.SetFocusEdit(chat);
    const int y = 22 + 2; // slot 8, the upper headgear's row
    platform::KeyboardState::SetDown(platform::VK_SHIFT, true);
    panel->OnLBtnDown(10, y);
    platform::KeyboardState::SetDown(platform::VK_SHIFT, false);
    const std::string name = CSessionMgr::GetItemDisplayName(g_sessionMgr.GetSwapEquipItem(8));
    ASSERT_FALSE(name.empty());
    EXPECT_NE(chat->GetText().find(name), std::string::npos) << chat->GetText();
    // Without Shift only the drag starts.
    chat->SetText("");
    g_windowMgr.SetFocusEdit(chat);
    panel->OnLBtnDown(10, y);
    EXPECT_TRUE(chat->GetText().empty()) << chat->GetText();
    g_windowMgr.SetFocusEdit(nullptr);
}

TEST_F(SwapPanel, MessageSixtyRedrawsThePanelAndItsButtons)
{
    UISwapEquipmentWnd* panel = Opened();
    panel->m_dirty = 0;
    for (UIWindow* child : panel->m_children)
        child->m_dirty = 0;
    panel->SendMsg(nullptr, UISwapEquipmentWnd::kRedrawMsg);
    EXPECT_EQ(panel->m_dirty, 1);
    for (const UIWindow* child : panel->m_children)
        EXPECT_EQ(child->m_dirty, 1) << child->m_id;
}
