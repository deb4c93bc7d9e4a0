#include "tests/ui/UIManagerFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using UIWindowMgrTest = UIManagerFixture;

TEST_F(UIWindowMgrTest, BringToTopLiftsTheComparisonWindowJustBelow)
{
    Open(WID_COMBINED_CARD_ITEM_COLLECTION_COMPARISON);
    UIWindow* cards = Open(WID_COMBINED_CARD_ITEM_COLLECTION);
    Open(WID_ITEM);
    g_windowMgr.BringToTop(cards);
    EXPECT_EQ(Ids(), (std::vector<int>{WID_ITEM, WID_COMBINED_CARD_ITEM_COLLECTION_COMPARISON,
                                       WID_COMBINED_CARD_ITEM_COLLECTION}));
}

TEST_F(UIWindowMgrTest, BringToTopWaitsWhileCharacterMakingOrTheWorldMapIsOpen)
{
    UIWindow* item = Open(WID_ITEM);
    Open(WID_STATUS);
    UIWindow* make = Open(WID_NEW_MAKE_CHAR);
    g_windowMgr.BringToTop(item);
    EXPECT_EQ(Ids().front(), WID_ITEM);
    g_windowMgr.DestroyWindow(make);
    UIWindow* navigation = Open(WID_NAVIGATION_V4);
    Open(WID_VQ_MAP);
    g_windowMgr.BringToTop(item);
    EXPECT_EQ(Ids().front(), WID_ITEM) << "only the navigation window rises over the world map";
    g_windowMgr.BringToTop(navigation);
    EXPECT_EQ(Ids().back(), WID_NAVIGATION_V4);
}

TEST_F(UIWindowMgrTest, LayersSortStablyWithLargerLayersAtTheBottom)
{
    UIWindow* a = Open(WID_ITEM);
    UIWindow* b = Open(WID_STATUS);
    UIWindow* low = Open(WID_QUEST_DISPLAY);
    UIWindow* high = Open(WID_REPLAY_CONTROL);
    UIWindow* mid = Open(WID_SAY_DIALOG);
    low->m_layer = 5;
    high->m_layer = 0;
    mid->m_layer = 1;
    (void)a, (void)b;
    g_windowMgr.SortByLayer();
    EXPECT_EQ(Ids(), (std::vector<int>{WID_QUEST_DISPLAY, WID_ITEM, WID_STATUS, WID_SAY_DIALOG,
                                       WID_REPLAY_CONTROL}));
}

// A sign or gauge standing on the world goes beneath every window, those opened after it
// and after a sort included: it is drawn first, and a click where a window lies over it
// reaches the window.
TEST_F(UIWindowMgrTest, WorldWindowsStayBeneathTheInterface)
{
    ProbeWindow* menu = Open(WID_MENU_ICON, 100, 100, 50, 50);
    auto* sign = new ProbeWindow(120, 120, 50, 20);
    g_windowMgr.AddWorldWindow(sign);
    auto* gauge = new ProbeWindow(300, 300, 20, 5);
    g_windowMgr.AddWorldWindow(gauge);
    ProbeWindow* tips = Open(WID_TIP_OF_THE_DAY, 110, 110, 50, 50);
    g_windowMgr.SortByLayer();
    const std::vector<UIWindow*> order(g_windowMgr.m_windowList.begin(), g_windowMgr.m_windowList.end());
    EXPECT_EQ(order, (std::vector<UIWindow*>{sign, gauge, menu, tips}));
    EXPECT_EQ(g_windowMgr.HitTest(125, 125), tips);
    EXPECT_EQ(g_windowMgr.HitTest(105, 105), menu);
    EXPECT_EQ(g_windowMgr.HitTest(165, 125), sign) << "where nothing lies over it";
    EXPECT_EQ(g_windowMgr.HitTest(305, 302), gauge);
}

TEST_F(UIWindowMgrTest, ClosingIsDeferredToTheNextInputPass)
{
    ProbeWindow* item = Open(WID_ITEM);
    EXPECT_TRUE(g_windowMgr.DeleteWindow(WID_ITEM));
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM), nullptr);
    EXPECT_EQ(g_windowMgr.m_windowList.size(), 1u) << "still listed and drawn until the pass";
    EXPECT_EQ(g_windowMgr.m_deleteQueue.front(), item);
    g_windowMgr.RemoveWindow(item); // queued twice
    g_windowMgr.ProcessInput();
    EXPECT_TRUE(g_windowMgr.m_windowList.empty());
    EXPECT_FALSE(g_windowMgr.DeleteWindow(WID_ITEM));
    const UIRect* rect = g_windowMgr.GetRememberedRect(WID_ITEM);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->width, 50);
}

TEST_F(UIWindowMgrTest, PerIdClosingRules)
{
    // Either collection window closes its partner; neither recurses forever.
    Open(WID_ITEM_COLLECTION);
    Open(WID_ITEM_COLLECTION_COMPARISON);
    EXPECT_TRUE(g_windowMgr.DeleteWindow(WID_ITEM_COLLECTION_COMPARISON));
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_COLLECTION), nullptr);

    // The keystroke window goes but answers false and stays in the recent list.
    Open(WID_KEY_STROKE);
    g_windowMgr.PushRecentWindow(WID_KEY_STROKE);
    EXPECT_FALSE(g_windowMgr.DeleteWindow(WID_KEY_STROKE));
    EXPECT_EQ(g_windowMgr.Dedicated(WID_KEY_STROKE), nullptr);
    EXPECT_EQ(g_windowMgr.GetMostRecentWindowId(), WID_KEY_STROKE);

    // The second party setting id closes the shared member.
    Open(WID_PARTY_SETTING);
    EXPECT_TRUE(g_windowMgr.DeleteWindow(WID_PARTY_SETTING2));
    EXPECT_EQ(g_windowMgr.Dedicated(WID_PARTY_SETTING), nullptr);

    // Closing the skill list closes its description and clears its shown field.
    *g_windowMgr.Layout(LAYOUT_SKILL_LIST).ShowField() = 1;
    Open(WID_NEW_SKILL_LIST);
    Open(WID_SKILL_DESCRIBE);
    EXPECT_TRUE(g_windowMgr.DeleteWindow(WID_NEW_SKILL_LIST));
    EXPECT_EQ(g_windowMgr.Dedicated(WID_SKILL_DESCRIBE), nullptr);
    EXPECT_EQ(*g_windowMgr.Layout(LAYOUT_SKILL_LIST).ShowField(), 0);

    // The private airplane really goes, though its member is cleared first.
    UIWindow* airplane = Open(WID_PRIVATE_AIRPLANE);
    EXPECT_TRUE(g_windowMgr.DeleteWindow(WID_PRIVATE_AIRPLANE));
    EXPECT_EQ(g_windowMgr.m_deleteQueue.back(), airplane);
}

// Deleting a storage sub window unticks its tab's box in the storage window: the eighth
// sub window has an id of its own past the seven others.
TEST_F(UIWindowMgrTest, DeletingAStorageSubWindowUnticksItsTab)
{
    std::vector<std::pair<UIWindow*, int>> unticked;
    g_uiManagerHooks.uncheckStorageSubWindow = [&unticked](UIWindow* storage, int tab)
    { unticked.emplace_back(storage, tab); };
    const struct
    {
        int id, tab;
    } subs[] = {{WID_ITEM_STORE_SUB1, 0}, {WID_ITEM_STORE_SUB2, 1}, {WID_ITEM_STORE_SUB3, 2},
                {WID_ITEM_STORE_SUB4, 3}, {WID_ITEM_STORE_SUB5, 4}, {WID_ITEM_STORE_SUB6, 5},
                {WID_ITEM_STORE_SUB7, 6}, {WID_ITEM_STORE_SUB8, 7}};
    Open(WID_ITEM_STORE_SUB2);
    g_windowMgr.DeleteWindow(WID_ITEM_STORE_SUB2);
    EXPECT_TRUE(unticked.empty()) << "no storage window, nothing to untick";
    UIWindow* storage = Open(WID_ITEM_STORE);
    for (const auto& sub : subs)
    {
        unticked.clear();
        Open(sub.id);
        g_windowMgr.DeleteWindow(sub.id);
        ASSERT_EQ(unticked.size(), 1u) << sub.id;
        EXPECT_EQ(unticked[0], std::make_pair(storage, sub.tab)) << sub.id;
    }
}

TEST_F(UIWindowMgrTest, NothingClosesWhileAModalLoopRunsButTheRectangleIsKept)
{
    Open(WID_ITEM, 7, 8);
    ProbeWindow box;
    g_windowMgr.m_modalWnd = &box;
    EXPECT_FALSE(g_windowMgr.DeleteWindow(WID_ITEM));
    EXPECT_NE(g_windowMgr.GetWindow(WID_ITEM), nullptr);
    ASSERT_NE(g_windowMgr.GetRememberedRect(WID_ITEM), nullptr);
    EXPECT_EQ(g_windowMgr.GetRememberedRect(WID_ITEM)->x, 7);
    g_windowMgr.m_modalWnd = nullptr;
}

TEST_F(UIWindowMgrTest, RemovingAllWindowsDuringAModalLoopKeepsItsOpener)
{
    UIWindow* opener = Open(WID_ITEM);
    UIWindow* box = Open(WID_NONE);
    g_windowMgr.m_modalWnd = box;
    g_windowMgr.m_modalOwnerWnd = opener;
    g_windowMgr.RemoveAllWindows();
    EXPECT_EQ(g_windowMgr.m_modalResult, 183);
    EXPECT_TRUE(g_windowMgr.m_windowList.empty());
    EXPECT_EQ(g_windowMgr.m_modalOwnerWnd, opener) << "still alive";
    EXPECT_EQ(g_windowMgr.m_modalOwnerOrphaned, 1);
    EXPECT_EQ(g_windowMgr.m_modalWnd, nullptr);
    EXPECT_EQ(g_windowMgr.Dedicated(WID_ITEM), nullptr);
    // Once the loop is over the orphan goes at the next pass.
    g_windowMgr.RemoveWindow(opener);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.m_modalOwnerWnd, nullptr);
}

TEST_F(UIWindowMgrTest, RecentWindowsKeepSystemWindowsOut)
{
    g_windowMgr.PushRecentWindow(WID_NAVIGATION_V4);
    g_windowMgr.PushRecentWindow(WID_EQUIP2);
    g_windowMgr.PushRecentWindow(WID_ITEM_COLLECTION);
    g_windowMgr.PushRecentWindow(WID_EQUIP2);
    g_windowMgr.PushRecentWindow(WID_BASIC_INFO);
    EXPECT_EQ(std::vector<int>(g_windowMgr.m_recentWindows.begin(), g_windowMgr.m_recentWindows.end()),
              (std::vector<int>{WID_EQUIP2, WID_ITEM_COLLECTION, WID_NAVIGATION_V4}));
    EXPECT_TRUE(g_windowMgr.IsSystemWindow(578));
    EXPECT_FALSE(g_windowMgr.IsSystemWindow(300));
    EXPECT_FALSE(g_windowMgr.IsSystemWindow(-1));
    EXPECT_TRUE(g_windowMgr.IsSystemWindow(145));
    Open(145)->m_show = 1;
    EXPECT_FALSE(g_windowMgr.IsSystemWindow(145));
}

TEST_F(UIWindowMgrTest, ShowWindowHandlesItsSixIds)
{
    EXPECT_FALSE(g_windowMgr.ShowWindow(WID_SELECT_SERVER, 1));
    EXPECT_TRUE(g_windowMgr.m_windowList.empty());
    EXPECT_FALSE(g_windowMgr.ShowWindow(WID_ITEM_DROP_CNT, 1));
    ASSERT_NE(g_windowMgr.GetWindow(WID_ITEM_DROP_CNT), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_DROP_CNT)->m_show, 1);
    EXPECT_TRUE(g_windowMgr.ShowWindow(WID_SKILL_DESCRIBE, 0));
    EXPECT_EQ(g_windowMgr.GetWindow(WID_SKILL_DESCRIBE), nullptr) << "nothing is made to be hidden";
}

TEST_F(UIWindowMgrTest, TheReopenListIsRebuiltOnlyFromThreeWindows)
{
    *g_windowMgr.Layout(LAYOUT_ITEM).ShowField() = 1;
    g_windowMgr.m_reopenWindows = {WID_STATUS};
    Open(WID_ITEM);
    Open(WID_MINI_PARTY);
    g_windowMgr.RemoveAllWindowsExceptChat();
    EXPECT_EQ(std::vector<int>(g_windowMgr.m_reopenWindows.begin(), g_windowMgr.m_reopenWindows.end()),
              std::vector<int>{WID_STATUS});

    Open(WID_MINI_PARTY);
    Open(WID_ITEM);
    Open(WID_MINI_PARTY);
    Open(WID_NEW_CHAT);
    g_windowMgr.RemoveAllWindowsExceptChat();
    EXPECT_EQ(std::vector<int>(g_windowMgr.m_reopenWindows.begin(), g_windowMgr.m_reopenWindows.end()),
              (std::vector<int>{WID_ITEM, WID_MINI_PARTY}));
    EXPECT_EQ(Ids(), std::vector<int>{WID_NEW_CHAT}) << "the chat window survives";
    EXPECT_NE(g_windowMgr.Dedicated(WID_NEW_CHAT), nullptr);
}

TEST_F(UIWindowMgrTest, TheScreenClampPullsAWindowOntoTheInnerEdges)
{
    ProbeWindow* w = Open(WID_ITEM, 1024 - 50 + 7, -4, 50, 50);
    int dx = 0, dy = 0;
    g_windowMgr.GetClampOffset(w, &dx, &dy, 0);
    EXPECT_EQ(dx, -7);
    EXPECT_EQ(dy, 4);
    w->Move(300, 300);
    g_windowMgr.GetClampOffset(w, &dx, &dy, 0);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
}

// A window made over the status panel, the shortcut bar or its quick slots moves the
// shortest way to a place clear of them; one that fits nowhere else, and one the player
// shows again after moving it, stay where they stand; a hidden bar is no obstacle.
TEST_F(UIWindowMgrTest, AWindowMadeOverTheShortcutBarsMovesClearWhenItFits)
{
    const auto interface = [this](bool menuAcrossTheScreen) {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_windowMgr.SetScreenSize(1024, 768);
        g_windowMgr.SetDefaultWindowInfo();
        Open(WID_BASIC_INFO, 0, 0, 237, 63);
        Open(WID_SHORT_CUT, 0, 70, 290, 67);
        Open(WID_QUIK_SLOT, 0, 139, 70, 36);
        if (menuAcrossTheScreen)
            Open(WID_MENU_ICON, 0, 180, 1024, 588);
    };
    interface(false);
    UIWindow* bag = g_windowMgr.MakeWindow(WID_ITEM);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(std::pair(bag->m_x, bag->m_y), std::pair(0, 175)) << "below the quick slots, the nearest clear place";
    UIWindow* help = g_windowMgr.MakeWindow(WID_NAVIGATION_HELP);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(std::pair(help->m_x, help->m_y), std::pair(100, 137)) << "below the bar, beside the quick slots";
    // The player puts the bag back over the bar, closes and opens it again.
    bag->Move(0, 120);
    bag->SetShow(0);
    EXPECT_EQ(g_windowMgr.MakeWindow(WID_ITEM), bag);
    EXPECT_EQ(std::pair(bag->m_x, bag->m_y), std::pair(0, 120)) << "where the player had it";

    interface(true);
    help = g_windowMgr.MakeWindow(WID_NAVIGATION_HELP);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(std::pair(help->m_x, help->m_y), std::pair(100, 100)) << "no clear place: it stays";

    interface(false);
    g_windowMgr.GetWindow(WID_SHORT_CUT)->SetShow(0);
    g_windowMgr.GetWindow(WID_QUIK_SLOT)->SetShow(0);
    help = g_windowMgr.MakeWindow(WID_NAVIGATION_HELP);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(std::pair(help->m_x, help->m_y), std::pair(100, 100)) << "the hidden bars cover nothing";
}
