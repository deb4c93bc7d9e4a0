#include "windows/navigation/UINavigationV4Wnd.h"

#include "3dlib/CTexMgr.h"
#include "actor/ActorHooks.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/common/UIControlHooks.h"
#include "controls/lists/UIComboBox_BmpWnd.h"
#include "controls/lists/UIListBox_NaviSearch.h"
#include "controls/pictures/UIStaticBitmap.h"
#include "controls/text/UIBitmapEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "data/navigation/CNavi_Link.h"
#include "data/navigation/CNavigationMgr.h"
#include "entry/NavigationWiring.h"
#include "foundation/text/ClientText.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "resource/CMotion.h"
#include "resource/CResMgr.h"
#include "resource/CSprRes.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/controls/SurfacePixel.h"
#include "tests/data/navigation/NavigationWorldFixture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/ScopedWorkingFolder.h"
#include "tests/support/SprWriter.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/ui/UIChatWindowStub.h"
#include "tests/ui/UIManagerFixture.h"
#include "tests/windows/UINavigationV4WndAccess.h"
#include "ui/InterfaceStyle.h"
#include "ui/UIMessageBox.h"
#include "ui/UIRectInfo.h"
#include "ui/UIReplayHooks.h"
#include "ui/UITagTextHooks.h"
#include "ui/UIWindowFactory.h"
#include "windows/common/UIComboBoxWnd.h"
#include "windows/navigation/UINavigationRuideWnd.h"
#include "windows/navigation/UINavigationroadiconWnd.h"
#include "windows/navigation/WorldMapWindows.h"
#include "world/WorldHooks.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

// A mode that answers every message box with the answer asked for and keeps its text.
class NaviModeStub : public CMode
{
public:
    void OnUpdate() override
    {
        g_windowMgr.OnProcess();
        if (auto* box = dynamic_cast<UIMessageBox*>(g_windowMgr.m_modalWnd))
        {
            boxes.push_back(box->ShownText());
            box->SendMsg(nullptr, 6, answer);
        }
    }
    int SendMsg(int, intptr_t = 0, intptr_t = 0, intptr_t = 0, intptr_t = 0) override { return 0; }
    std::vector<std::string> boxes;
    int answer = 182;
};

// A chat input line that keeps the texts inserted into it.
class LinkCatcher : public ProbeWindow
{
public:
    LinkCatcher() : ProbeWindow(10, 74, 400, 20) { focusable = true; }
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override
    {
        if (msg == 153)
            inserted.emplace_back(reinterpret_cast<const char*>(a));
        return ProbeWindow::SendMsg(sender, msg, a, b, c, d);
    }
    std::vector<std::string> inserted;
};

// The route finder on an 800 x 600 screen over the made-up navigation world, with the
// player on alpha east of its wall, and the replay's event records captured.
class NavigationWindow : public UIManagerFixture
{
protected:
    NavigationWindow() : UIManagerFixture(800, 600), clock(100000)
    {
        WorldMapWindows::RegisterWindowClasses();
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
        world.Stand("alpha", 28, 20);
        g_uiReplayHooks.isRecording = [] { return true; };
        g_uiReplayHooks.isPlaying = [this] { return playing; };
        g_uiReplayHooks.record = [this](const std::vector<uint8_t>& record, bool) { records.push_back(record); };
    }
    ~NavigationWindow() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        UnregisterWorldMapWindows();
    }
    UINavigationV4Wnd* Open()
    {
        return dynamic_cast<UINavigationV4Wnd*>(g_windowMgr.MakeWindow(WID_NAVIGATION_V4));
    }
    // Types the word into the search box and presses Enter.
    static void SearchFor(UINavigationV4Wnd* window, const char* word)
    {
        window->SearchBox()->SetText(word);
        window->SendMsg(window->SearchBox(), 0);
    }
    // A click on a line of one of the window's lists, as the list reports it.
    static void Pick(UINavigationV4Wnd* window, UIListBox_NaviSearch* list, int line)
    {
        list->OnLBtnDown(5, line * list->m_lineHeight + 2);
        (void)window;
    }
    static bool WindowOpen(int id)
    {
        UIWindow* w = g_windowMgr.GetWindow(id);
        return w && std::find(g_windowMgr.m_deleteQueue.begin(), g_windowMgr.m_deleteQueue.end(), w) ==
                        g_windowMgr.m_deleteQueue.end();
    }
    // The control ids of the recorded button presses of window 203.
    std::vector<int> RecordedPresses() const
    {
        std::vector<int> ids;
        for (const std::vector<uint8_t>& r : records)
            if (r.size() >= 14 && (r[2] | r[3] << 8) == 900)
                ids.push_back(r[10] | r[11] << 8);
        return ids;
    }
    static std::string Acp(const char* utf8) { return platform::AcpLiteral(utf8); }
    // The chat window with an input line that keeps what is inserted.
    ChatWindowStub* OpenChat()
    {
        auto* chat = new ChatWindowStub;
        line = new LinkCatcher;
        chat->AddChild(line);
        chat->inputOverride = line;
        g_windowMgr.AddWindow(chat);
        g_windowMgr.m_windowById[WID_NEW_CHAT] = chat;
        if (UIWindowMgr::HasDedicated(WID_NEW_CHAT))
            g_windowMgr.Dedicated(WID_NEW_CHAT) = chat;
        return chat;
    }
    LinkCatcher* line = nullptr;

    navigationfixture::World world;
    testsupport::ManualClock clock;
    NaviModeStub mode;
    bool playing = false;
    std::vector<std::vector<uint8_t>> records;
};

// The hooks the client's navigation wiring sets, taken and then undone: the fixture's
// navigation hooks stay, and a test puts in the wired ones it needs. Everything comes back
// when the test ends.
struct ClientNavigationHooks
{
    ClientNavigationHooks()
    {
        WireNavigation();
        wired = g_navigationMgr.hooks;
        g_navigationMgr.hooks = navigation.Saved();
    }
    ScopedRestore<CNavigationMgr::Hooks> navigation{g_navigationMgr.hooks};
    ScopedRestore<WorldHooks> world{g_worldHooks};
    ScopedRestore<ActorHooks> actor{g_actorHooks};
    ScopedRestore<UIControlHooks> control{g_uiControlHooks};
    ScopedRestore<UITagTextHooks> tag{g_uiTagTextHooks};
    CNavigationMgr::Hooks wired;
};

} // namespace

// Where each control stands in the small layout and in the large layout's views.
TEST_F(NavigationWindow, ControlsStandWhereTheLayoutAndViewPutThem)
{
    const int H = UINavigationV4Wnd::kHidden;
    const struct
    {
        int id;
        int small[2], search[2], guide[2];
    } rows[] = {
        {UINavigationV4Wnd::kLargeLayoutId, {102, 2}, {H, H}, {H, H}},
        {UINavigationV4Wnd::kHelpId, {H, H}, {230, 3}, {230, 3}},
        {UINavigationV4Wnd::kBackId, {H, H}, {4, 21}, {4, 21}},
        {UINavigationV4Wnd::kSearchBoxId, {H, H}, {94, 21}, {94, 21}},
        {UINavigationV4Wnd::kSearchId, {H, H}, {207, 21}, {207, 21}},
        {UINavigationV4Wnd::kRouteFileId, {H, H}, {236, 21}, {236, 21}},
        {UINavigationV4Wnd::kSearchListId, {H, H}, {1, 70}, {H, H}},
        {UINavigationV4Wnd::kRoadListId, {H, H}, {139, 166}, {H, H}},
        {UINavigationV4Wnd::kRouteOptionId, {H, H}, {146, 247}, {H, H}},
        {UINavigationV4Wnd::kShareId, {H, H}, {145, 263}, {H, H}},
        {UINavigationV4Wnd::kGuideId, {H, H}, {207, 263}, {H, H}},
        {UINavigationV4Wnd::kAirshipId, {H, H}, {145, 288}, {H, H}},
        {UINavigationV4Wnd::kRoadIconId, {H, H}, {237, 317}, {237, 317}},
        {UINavigationV4Wnd::kAutoSimpleId, {H, H}, {9, 321}, {9, 321}},
        {UINavigationV4Wnd::kRouteWindowId, {H, H}, {203, 317}, {203, 317}},
    };
    UINavigationV4Wnd* window = Open();
    ASSERT_NE(window, nullptr);
    CNavigationMgr& nav = g_navigationMgr;
    const struct
    {
        const char* name;
        int small, view, width, height;
    } layouts[] = {{"small", 1, 0, 134, 61}, {"search", 0, 0, 272, 338}, {"route map", 0, 1, 272, 338},
                   {"share", 0, 2, 272, 338}};
    for (const auto& layout : layouts)
    {
        nav.smallLayout = static_cast<uint8_t>(layout.small);
        nav.viewState = layout.view;
        window->ChangeSize();
        EXPECT_EQ(window->m_width, layout.width) << layout.name;
        EXPECT_EQ(window->m_height, layout.height) << layout.name;
        for (const auto& row : rows)
        {
            const int* at = layout.small ? row.small : layout.view == 0 ? row.search : row.guide;
            UIWindow* control = TestAccess<UINavigationV4Wnd>::Control(window, row.id);
            ASSERT_NE(control, nullptr) << row.id;
            EXPECT_EQ(control->m_x, at[0]) << layout.name << " control " << row.id;
            EXPECT_EQ(control->m_y, at[1]) << layout.name << " control " << row.id;
        }
        EXPECT_EQ(window->KindFilter()->m_x, layout.small ? H : 29) << layout.name;
        EXPECT_EQ(window->ResultCount()->m_x, layout.small || layout.view ? H : 20) << layout.name;
    }
}

// Enter in the search box runs the search: one line per group with its size and icon and
// the count of groups; a group fills the road list (monsters with their density) and its
// first entry becomes the target.
TEST_F(NavigationWindow, ASearchListsGroupsAndAPickedGroupFillsTheRoadList)
{
    UINavigationV4Wnd* window = Open();
    SearchFor(window, "");
    EXPECT_EQ(window->ResultCount()->m_shownText, Acp("검색결과[0]")) << "an empty box searches nothing";
    EXPECT_TRUE(RecordedPresses().empty());

    SearchFor(window, "Moth");
    EXPECT_EQ(RecordedPresses(), std::vector<int>{UINavigationV4Wnd::kSearchId});
    UIListBox_NaviSearch* results = window->SearchList();
    ASSERT_EQ(results->m_lines, std::vector<std::string>{"[1]Glimmer Moth"});
    EXPECT_EQ(results->m_icons, std::vector<int32_t>{UIListBox_NaviSearch::ICON_MOB});
    EXPECT_EQ(window->ResultCount()->m_shownText, Acp("검색결과[1]"));

    Pick(window, results, 0);
    EXPECT_EQ(window->RoadList()->m_lines, std::vector<std::string>{"beta (" + Acp("적음") + ")"});
    EXPECT_EQ(window->RoadList()->m_selected, 0);
    EXPECT_EQ(g_navigationMgr.GetCurrentTarget().type, 3);

    SearchFor(window, "Rowan");
    EXPECT_TRUE(window->RoadList()->m_lines.empty()) << "a new search clears the road list and the target";
    EXPECT_EQ(g_navigationMgr.GetCurrentTarget().type, -1);
    ASSERT_EQ(results->m_lines, std::vector<std::string>{"[1]Elder Rowan"});
    Pick(window, results, 0);
    EXPECT_EQ(window->RoadList()->m_lines, std::vector<std::string>{"gamma [20,20]"});
    EXPECT_EQ(window->RoadList()->m_icons, std::vector<int32_t>{UIListBox_NaviSearch::ICON_NPC});

    // A click below the last line picks nothing and keeps the road list.
    Pick(window, results, 5);
    EXPECT_EQ(results->m_selected, -1);
    EXPECT_EQ(window->RoadList()->m_lines, std::vector<std::string>{"gamma [20,20]"});
}

// During playback a pick comes from the recorded index, not from the list's selection.
TEST_F(NavigationWindow, PlaybackPicksTheRecordedGroup)
{
    UINavigationV4Wnd* window = Open();
    SearchFor(window, "a");
    ASSERT_GE(window->SearchList()->LineCount(), 2);
    window->SearchList()->m_selected = 0;
    playing = true;
    window->SendMsg(window->SearchList(), 6, UINavigationV4Wnd::kSearchListId, 1);
    EXPECT_EQ(g_navigationMgr.selectedGroup, 1);
    playing = false;
    window->SendMsg(window->SearchList(), 6, UINavigationV4Wnd::kSearchListId, 1);
    EXPECT_EQ(g_navigationMgr.selectedGroup, 0) << "live, the list's own selection counts";
}

TEST_F(NavigationWindow, TheDensityWordFollowsThePopulation)
{
    const struct
    {
        int population;
        const char* word;
    } cases[] = {{100, "매우많음"}, {250, "매우많음"}, {99, "많음"}, {50, "많음"}, {49, "보통"}, {20, "보통"},
                 {19, "적음"},     {5, "적음"},       {4, "매우적음"}, {1, "매우적음"}};
    for (const auto& c : cases)
        EXPECT_EQ(UINavigationV4Wnd::DensitySuffix(c.population), " (" + Acp(c.word) + ")") << c.population;
    EXPECT_EQ(UINavigationV4Wnd::DensitySuffix(0), "");
    EXPECT_EQ(UINavigationV4Wnd::DensitySuffix(-3), "");
}

// Guiding computes the route and shows its map; the waypoint list lists it; back returns
// to the lists; closing while guiding asks and only ends the guidance; closing then resets.
TEST_F(NavigationWindow, GuidingShowsTheRouteAndClosingAsksBeforeEndingIt)
{
    UINavigationV4Wnd* window = Open();
    window->SendMsg(window, 6, UINavigationV4Wnd::kRouteWindowId);
    EXPECT_FALSE(WindowOpen(WID_NAVIGATION_RUIDE)) << "no route, no waypoint list";

    SearchFor(window, "Rowan");
    Pick(window, window->SearchList(), 0);
    window->SendMsg(window, 6, UINavigationV4Wnd::kGuideId);
    CNavigationMgr& nav = g_navigationMgr;
    EXPECT_EQ(nav.viewState, 1);
    EXPECT_EQ(nav.guidanceState, 2);
    EXPECT_EQ(navigationfixture::Serials(nav.GetWaypoints()), (std::vector<int>{11, 21}));
    EXPECT_EQ(nav.GetCurrentTarget().type, 6) << "the current waypoint is the target";
    EXPECT_EQ(TestAccess<UINavigationV4Wnd>::Control(window, UINavigationV4Wnd::kSearchListId)->m_x, UINavigationV4Wnd::kHidden);

    window->SendMsg(window, 6, UINavigationV4Wnd::kRouteWindowId);
    auto* guide = dynamic_cast<UINavigationRuideWnd*>(g_windowMgr.GetWindow(WID_NAVIGATION_RUIDE));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->m_x, window->m_x + 272);
    EXPECT_EQ(guide->List()->m_lines, (std::vector<std::string>{"alpha (30 20)", "beta (35 20)", "gamma (20 20)"}));
    EXPECT_EQ(guide->List()->m_icons, (std::vector<int32_t>{100, 200, 300}));

    window->SendMsg(window, 6, UINavigationV4Wnd::kBackId);
    EXPECT_EQ(nav.viewState, 0);
    EXPECT_EQ(nav.GetCurrentTarget().type, 2) << "the picked result again";
    window->SendMsg(window, 6, UINavigationV4Wnd::kBackId);
    EXPECT_EQ(nav.viewState, 1);

    mode.answer = 183; // no
    window->SendMsg(window, 6, UINavigationV4Wnd::kCloseId);
    ASSERT_EQ(mode.boxes.size(), 1u);
    EXPECT_EQ(nav.guidanceState, 2) << "a no keeps the guidance";
    mode.answer = 182;
    window->SendMsg(window, 6, UINavigationV4Wnd::kCloseId);
    EXPECT_EQ(nav.guidanceState, 1);
    EXPECT_EQ(nav.viewState, 0);
    EXPECT_TRUE(nav.GetWaypoints().empty());
    EXPECT_TRUE(WindowOpen(WID_NAVIGATION_V4)) << "ending the guidance keeps the window";
    EXPECT_FALSE(WindowOpen(WID_NAVIGATION_RUIDE));

    window->SendMsg(window, 6, UINavigationV4Wnd::kCloseId);
    EXPECT_EQ(mode.boxes.size(), 2u) << "no question when not guiding";
    EXPECT_FALSE(WindowOpen(WID_NAVIGATION_V4));
    EXPECT_EQ(nav.GetGroupCount(), 0) << "closing resets the navigation";
    EXPECT_EQ(nav.guidanceState, 0);
}

// Arriving ends the guidance: an open window lays itself out and fills its lists again, a
// closed one stays closed.
TEST_F(NavigationWindow, ArrivalRefreshesAnOpenWindowAndOpensNoClosedOne)
{
    const ClientNavigationHooks client;
    g_navigationMgr.hooks.refreshWindow = client.wired.refreshWindow;
    CNavigationMgr& nav = g_navigationMgr;
    // Guided to Elder Rowan and walked through to the NPC's map.
    const auto guide = [this](UINavigationV4Wnd* window) {
        world.Stand("alpha", 28, 20);
        SearchFor(window, "Rowan");
        Pick(window, window->SearchList(), 0);
        window->SendMsg(window, 6, UINavigationV4Wnd::kGuideId);
        world.Stand("beta", 5, 20);
        g_navigationMgr.OnMapEntered();
        world.Stand("gamma", 5, 20);
        g_navigationMgr.OnMapEntered();
    };

    UINavigationV4Wnd* window = Open();
    ASSERT_NE(window, nullptr);
    guide(window);
    ASSERT_EQ(nav.guidanceState, 2);
    window->Resize(10, 10);
    const auto goal = nav.GetRouteTargetCell();
    nav.CheckArrival(goal.first, goal.second);
    EXPECT_EQ(nav.guidanceState, 1);
    EXPECT_EQ(window->m_width, UINavigationV4Wnd::kLargeWidth);
    EXPECT_EQ(window->m_height, UINavigationV4Wnd::kLargeHeight);

    nav.viewState = 0;
    window->ChangeSize();
    guide(window);
    ASSERT_EQ(nav.guidanceState, 2);
    g_windowMgr.DeleteWindow(WID_NAVIGATION_V4);
    ASSERT_FALSE(WindowOpen(WID_NAVIGATION_V4));
    nav.CheckArrival(goal.first, goal.second);
    EXPECT_EQ(nav.guidanceState, 1);
    EXPECT_FALSE(WindowOpen(WID_NAVIGATION_V4)) << "an arrival opens no window";
}

// The route option box sets the route options; the auto-minimise box has an id of its own
// and leaves them alone.
TEST_F(NavigationWindow, OnlyTheRouteOptionBoxSetsTheRouteOptions)
{
    UINavigationV4Wnd* window = Open();
    CNavigationMgr& nav = g_navigationMgr;
    nav.useScroll = 1;
    window->RouteOptionBox()->SetCheck(0);
    EXPECT_EQ(nav.useService, 0);
    EXPECT_EQ(nav.usePlane, 0);
    EXPECT_EQ(nav.useScroll, 0);
    window->AutoSimpleBox()->SetCheck(1);
    EXPECT_EQ(nav.useService, 0) << "the auto-minimise box is no route option";
    EXPECT_TRUE(window->IsAutoSimpleChecked());
    window->RouteOptionBox()->SetCheck(1);
    EXPECT_EQ(nav.useService, 1);
    EXPECT_EQ(nav.usePlane, 1);
}

// Minimise and maximise switch the layouts; the small one fades to 170.
TEST_F(NavigationWindow, MinimiseAndMaximiseSwitchTheLayout)
{
    UINavigationV4Wnd* window = Open();
    window->SendMsg(window, 6, UIBookingFrameWnd::kMinimiseId);
    EXPECT_EQ(g_navigationMgr.smallLayout, 1);
    EXPECT_EQ(window->m_width, 134);
    EXPECT_EQ(window->m_alphaTarget, 170u);
    EXPECT_EQ(window->m_show, 1) << "without the world map the small layout shows";
    window->SendMsg(window, 6, UINavigationV4Wnd::kLargeLayoutId);
    EXPECT_EQ(g_navigationMgr.smallLayout, 0);
    EXPECT_EQ(window->m_width, 272);
    EXPECT_EQ(window->m_alphaTarget, 255u);

    // With the world map open the small finder hides behind the map's own search bar, and
    // comes back when the map closes.
    ASSERT_NE(g_windowMgr.MakeWindow(WID_VQ_MAP), nullptr);
    window->SendMsg(window, 6, UIBookingFrameWnd::kMinimiseId);
    EXPECT_EQ(window->m_show, 0);
    g_windowMgr.DeleteWindow(WID_VQ_MAP);
    EXPECT_EQ(window->m_show, 1);
    EXPECT_EQ(window->m_width, 134);
    // A click on the small layout fades it to its resting alpha again.
    window->m_alphaTarget = 255;
    window->OnLBtnUp(60, 30);
    EXPECT_EQ(window->m_alphaTarget, 170u);
}

// A place shown from a link or a replay brings the open window up fully opaque from that
// moment, its lists refreshed and its controls where the search layout puts them.
TEST_F(NavigationWindow, AShownPlaceBringsTheWindowUpOpaqueInItsSearchLayout)
{
    // The client's own wiring of the shown place; the fixture's world hooks stay.
    const ClientNavigationHooks client;
    g_navigationMgr.hooks.showLocation = client.wired.showLocation;

    UINavigationV4Wnd* window = Open();
    ASSERT_NE(window, nullptr);
    g_navigationMgr.viewState = 1;
    window->ChangeSize();
    ASSERT_EQ(TestAccess<UINavigationV4Wnd>::Control(window, UINavigationV4Wnd::kSearchListId)->m_x, UINavigationV4Wnd::kHidden);
    window->m_alpha = 170;
    clock.Advance(750);

    ASSERT_TRUE(g_navigationMgr.ShowLocation("alpha", 12, 14));
    EXPECT_EQ(g_windowMgr.GetWindow(WID_NAVIGATION_V4), window);
    EXPECT_EQ(window->m_alpha, 255u);
    EXPECT_EQ(window->m_alphaStamp, clock.Now());
    const UIWindow* list = TestAccess<UINavigationV4Wnd>::Control(window, UINavigationV4Wnd::kSearchListId);
    EXPECT_EQ(list->m_x, 1);
    EXPECT_EQ(list->m_y, 70);

    // Closed, the window opens for the place.
    g_windowMgr.DeleteWindow(WID_NAVIGATION_V4);
    ASSERT_TRUE(g_navigationMgr.ShowLocation("alpha", 1000, 0));
    EXPECT_NE(g_windowMgr.GetWindow(WID_NAVIGATION_V4), nullptr);
}

// A quiet request made while the window is open: the window applies its layout and
// lists again, and the guidance, no longer quiet, leaves the window's guide view on
// arrival rather than going idle.
TEST_F(NavigationWindow, AQuietRequestRefreshesTheOpenWindowAndIsGuidedAloud)
{
    const ClientNavigationHooks client;
    g_navigationMgr.hooks.windowOpen = client.wired.windowOpen;
    g_navigationMgr.hooks.refreshWindow = client.wired.refreshWindow;

    UINavigationV4Wnd* window = Open();
    ASSERT_NE(window, nullptr);
    g_navigationMgr.viewState = 1;
    ASSERT_NE(TestAccess<UINavigationV4Wnd>::Control(window, UINavigationV4Wnd::kSearchListId)->m_x, UINavigationV4Wnd::kHidden);

    world.Stand("beta", 10, 10);
    ASSERT_TRUE(g_navigationMgr.StartNavigation(navigationfixture::Request("beta", 0, 16, 10)));
    EXPECT_EQ(TestAccess<UINavigationV4Wnd>::Control(window, UINavigationV4Wnd::kSearchListId)->m_x, UINavigationV4Wnd::kHidden)
        << "the guide view is laid out";
    g_navigationMgr.CheckArrival(16, 10);
    EXPECT_EQ(g_navigationMgr.GetGuidanceState(), 1);
}

// A started request that finds a route shows the route map in the open window; a search
// asked for afterwards (a chat or text link) shows its lists again.
TEST_F(NavigationWindow, ARouteShowsTheRouteMapAndALaterSearchItsLists)
{
    const ClientNavigationHooks client;
    g_navigationMgr.hooks.windowOpen = client.wired.windowOpen;
    g_navigationMgr.hooks.refreshWindow = client.wired.refreshWindow;
    g_navigationMgr.hooks.showSearch = client.wired.showSearch;

    UINavigationV4Wnd* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(g_navigationMgr.viewState, 0);
    window->ChangeSize();
    ASSERT_NE(TestAccess<UINavigationV4Wnd>::Control(window, UINavigationV4Wnd::kSearchListId)->m_x, UINavigationV4Wnd::kHidden);

    world.Stand("beta", 10, 10);
    ASSERT_TRUE(g_navigationMgr.StartNavigation(navigationfixture::Request("beta", 0, 16, 10)));
    EXPECT_EQ(TestAccess<UINavigationV4Wnd>::Control(window, UINavigationV4Wnd::kSearchListId)->m_x, UINavigationV4Wnd::kHidden)
        << "the route map is laid out";

    ASSERT_TRUE(g_navigationMgr.SetSearchRequest("alpha", 0, 0));
    EXPECT_NE(TestAccess<UINavigationV4Wnd>::Control(window, UINavigationV4Wnd::kSearchListId)->m_x, UINavigationV4Wnd::kHidden)
        << "the search lists are laid out";
}

// A map point of the share view names a cell; the link writes base-62 pairs, 1000 for none.
TEST_F(NavigationWindow, MapClicksNameCellsAndLinksCarryThemInBase62)
{
    const struct
    {
        int w, h, px, py;
        bool ok;
        int x, y;
    } cases[] = {
        {265, 265, 3, 46, true, 0, 265},           // top left corner of a square map
        {265, 265, 3 + 265, 46 + 265, true, 265, 0},
        {265, 265, 103, 146, true, 100, 165},
        {40, 20, 3, 46 + 133, true, 0, 9},          // wide: the rows are centred vertically
        {40, 20, 3, 46, false, 0, 0},               // above its rows
        {20, 40, 3 + 132, 46, true, 9, 40},         // tall: the columns are centred
        {20, 40, 3, 100, false, 0, 0},              // left of its columns
        {20, 40, 2, 100, false, 0, 0},              // left of the square
        {20, 40, 100, 46 + 267, false, 0, 0},       // below the square
    };
    for (const auto& c : cases)
    {
        int x = -7, y = -7;
        EXPECT_EQ(UINavigationV4Wnd::CellAtMapPoint(c.w, c.h, c.px, c.py, &x, &y), c.ok)
            << c.w << "x" << c.h << " at " << c.px << "," << c.py;
        if (c.ok)
        {
            EXPECT_EQ(x, c.x) << c.w << "x" << c.h << " at " << c.px << "," << c.py;
            EXPECT_EQ(y, c.y) << c.w << "x" << c.h << " at " << c.px << "," << c.py;
        }
    }
    EXPECT_EQ(UINavigationV4Wnd::LocationLink("gamma", 20, 5), "<NAVIL>gamma0k05</NAVIL>");
    EXPECT_EQ(UINavigationV4Wnd::LocationLink("gamma", 1000, -1), "<NAVIL>gammag8g8</NAVIL>");
    EXPECT_EQ(UINavigationV4Wnd::LocationLink("beta", 400, 62), "<NAVIL>beta6s10</NAVIL>");
}

// Sharing an NPC puts its link into the chat input: the input line opens when closed, and
// gets the focus and the text when open.
TEST_F(NavigationWindow, SharingAnNpcPutsItsLinkIntoTheChatInput)
{
    ChatWindowStub* chat = OpenChat();
    UINavigationV4Wnd* window = Open();
    SearchFor(window, "Rowan");
    Pick(window, window->SearchList(), 0);

    g_windowMgr.m_chatMode = 0;
    g_windowMgr.SetFocusEdit(nullptr);
    window->SendMsg(window, 6, UINavigationV4Wnd::kShareId);
    EXPECT_EQ(chat->toggles, 1) << "a closed input line opens";

    g_windowMgr.m_chatMode = 1;
    g_windowMgr.SetFocusEdit(window->SearchBox());
    window->SendMsg(window, 6, UINavigationV4Wnd::kShareId);
    EXPECT_EQ(chat->toggles, 1);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), line) << "the search box gives the focus up";
    EXPECT_EQ(line->inserted, std::vector<std::string>{"<NAVIL>gamma0k0k</NAVIL>"});
    EXPECT_EQ(g_navigationMgr.viewState, 0) << "an NPC is shared at once, without the share view";
}

// A map target enters the share view, whose hint goes after 5 seconds; a click on the
// map shares the cell.
TEST_F(NavigationWindow, AMapTargetIsSharedByAClickOnItsMap)
{
    ChatWindowStub* chat = OpenChat();
    g_windowMgr.m_chatMode = 1;
    g_windowMgr.SetFocusEdit(line);
    UINavigationV4Wnd* window = Open();
    SearchFor(window, "beta");
    Pick(window, window->SearchList(), 0);
    ASSERT_EQ(g_navigationMgr.GetCurrentTarget().type, 1);
    window->SendMsg(window, 6, UINavigationV4Wnd::kShareId);
    EXPECT_EQ(g_navigationMgr.viewState, 2);
    EXPECT_EQ(window->ShareHintUntil(), platform::Clock::Milliseconds() + 5000);
    EXPECT_EQ(TestAccess<UINavigationV4Wnd>::Control(window, UINavigationV4Wnd::kBackId)->m_x, 4);
    EXPECT_EQ(TestAccess<UINavigationV4Wnd>::Control(window, UINavigationV4Wnd::kSearchListId)->m_x, UINavigationV4Wnd::kHidden);

    // beta is 40 x 40: the square's middle is cell (20, 20).
    window->OnLBtnUp(3 + 132, 46 + 133);
    EXPECT_EQ(line->inserted, std::vector<std::string>{"<NAVIL>beta0j0j</NAVIL>"});
    EXPECT_EQ(chat->toggles, 0);

    window->SendMsg(window, 6, UINavigationV4Wnd::kBackId);
    EXPECT_EQ(g_navigationMgr.viewState, 0);
}

// The share view's hint lies on its plate, the "back" picture at alpha 0x66, for five
// seconds; then only the map square is left under it.
TEST_F(NavigationWindow, TheShareHintLiesOnItsPlateForFiveSeconds)
{
    ScopedDataFolder data;
    CResMgr::GetInstance()->UnloadAll();
    ASSERT_TRUE(data.WriteUIPicture("navigation_interface3/back.bmp", 32, 16, 0xFF0000FF));
    UINavigationV4Wnd* window = Open();
    SearchFor(window, "beta");
    Pick(window, window->SearchList(), 0);
    window->SendMsg(window, 6, UINavigationV4Wnd::kShareId);
    ASSERT_EQ(g_navigationMgr.viewState, 2);
    // A pixel of the plate left of the mouse icon: what lies under it, 0x66 of the way to blue.
    const auto blueOverRed = [window] {
        window->OnDraw();
        const uint32_t rgb = SurfacePixel(*window, 14, 274);
        return static_cast<int>(rgb & 0xFF) - static_cast<int>(rgb >> 16 & 0xFF);
    };
    EXPECT_NEAR(blueOverRed(), 0x66, 2) << "the picture, tinted";
    clock.Advance(4999);
    EXPECT_NEAR(blueOverRed(), 0x66, 2);
    clock.Advance(1);
    EXPECT_EQ(blueOverRed(), 0) << "the hint is gone";
    CResMgr::GetInstance()->UnloadAll();
}

// The target's picture is scaled by the square's width over its own, in both directions:
// a picture twice as wide as high fills the upper half of the preview square and leaves
// the black fill below it, rather than being stretched over the whole square.
TEST_F(NavigationWindow, AWidePreviewPictureKeepsItsShapeInTheSquare)
{
    RenderRig rig(0, 800, 600);
    ASSERT_EQ(rig.result, 0);
    const std::vector<uint32_t> texels(40 * 20, 0xFFFF0000u);
    g_texMgr.SetImageSource([&](const char*, const std::function<void(const TexImage&)>& use) {
        use(TexImage{40, 20, texels.data(), false});
        return true;
    });
    ScopedDataFolder data;
    CResMgr::GetInstance()->UnloadAll();
    for (const char* name : {"map/beta.bmp", "navigation_interface/Interior.bmp"})
        ASSERT_TRUE(data.WriteUIPicture(name, 40, 20, 0xFFFF0000));
    UINavigationV4Wnd* window = Open();
    SearchFor(window, "beta");
    Pick(window, window->SearchList(), 0);
    ASSERT_EQ(g_navigationMgr.GetCurrentTarget().type, 1);
    ASSERT_EQ(g_navigationMgr.viewState, 0);
    window->OnDraw();
    // The square of a map target is (155, 60) and 100 on a side.
    EXPECT_EQ(SurfacePixel(*window, 155 + 50, 60 + 10) & 0xFFFFFF, 0xFF0000u) << "the picture";
    EXPECT_EQ(SurfacePixel(*window, 155 + 50, 60 + 48) & 0xFFFFFF, 0xFF0000u) << "its last rows";
    EXPECT_EQ(SurfacePixel(*window, 155 + 50, 60 + 52) & 0xFFFFFF, 0x000000u) << "the fill under it";
    EXPECT_EQ(SurfacePixel(*window, 155 + 50, 60 + 98) & 0xFFFFFF, 0x000000u);
    g_navigationMgr.Reset(true);
    g_texMgr.DeleteAll();
    g_texMgr.SetImageSource({});
    CResMgr::GetInstance()->UnloadAll();
}

// A place shown from a link is marked on its map's picture in the preview square: cell
// (10, 30) of the 40 x 40 map lies a quarter in from the left and from the top.
TEST_F(NavigationWindow, APreviewedPlaceIsMarkedOnItsMapPicture)
{
    RenderRig rig(0, 800, 600);
    ASSERT_EQ(rig.result, 0);
    const std::vector<uint32_t> texels(40 * 40, 0xFFFF0000u);
    g_texMgr.SetImageSource([&](const char*, const std::function<void(const TexImage&)>& use) {
        use(TexImage{40, 40, texels.data(), false});
        return true;
    });
    ScopedDataFolder data;
    CResMgr::GetInstance()->UnloadAll();
    ASSERT_TRUE(data.WriteUIPicture("map/beta.bmp", 40, 40, 0xFFFF0000));
    UINavigationV4Wnd* window = Open();
    ASSERT_TRUE(g_navigationMgr.ShowLocation("beta", 10, 30));
    ASSERT_EQ(g_navigationMgr.GetCurrentTarget().type, 0);
    g_navigationMgr.viewState = 0;
    window->OnDraw();
    // The square of a place is (155, 60) and 100 on a side; the cell lands at (179, 84).
    // The route dots' colour, 0xF0F00A given blue first, as the window's fills take it.
    EXPECT_EQ(SurfacePixel(*window, 179, 84) & 0xFFFFFF, 0x0AF0F0u) << "the mark";
    EXPECT_EQ(SurfacePixel(*window, 181, 84) & 0xFFFFFF, 0x000000u) << "its rim";
    EXPECT_EQ(SurfacePixel(*window, 155 + 70, 60 + 70) & 0xFFFFFF, 0xFF0000u) << "the picture elsewhere";

    // The whole map is no place: nothing is marked.
    ASSERT_TRUE(g_navigationMgr.ShowLocation("beta", 1000, 0));
    g_navigationMgr.viewState = 0;
    window->OnDraw();
    EXPECT_EQ(SurfacePixel(*window, 179, 84) & 0xFFFFFF, 0xFF0000u);
    g_navigationMgr.Reset(true);
    g_texMgr.DeleteAll();
    g_texMgr.SetImageSource({});
    CResMgr::GetInstance()->UnloadAll();
}

// The route-file button lists the "*.txt" files of the route folder under itself; the
// picked file's places become the search list, one group each, named by their descriptions.
TEST_F(NavigationWindow, APickedRouteFileListsItsPlaces)
{
    UIWindowFactory::Register(WID_COMBO_BOX, [](const UIWindowIdRow&) -> UIWindow* { return new UIComboBoxWnd; });
    ScopedTempFolder folder;
    ScopedWorkingFolder here(folder.Path());
    ASSERT_TRUE(here.Entered());
    std::filesystem::create_directory("Navigationdata");
    std::ofstream("Navigationdata/trip.txt") << "gamma 10/12 Old Well\nbeta 501/1 skipped\nalpha 5/6\n";
    std::ofstream("Navigationdata/notes.dat") << "gamma 1/1\n";
    UINavigationV4Wnd* window = Open();
    window->Move(100, 50);

    window->SendMsg(window, 6, UINavigationV4Wnd::kRouteFileId);
    EXPECT_EQ(window->RouteFiles(), std::vector<std::string>{"trip.txt"});
    auto* files = dynamic_cast<UIComboBoxWnd*>(g_windowMgr.GetWindow(WID_COMBO_BOX));
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->m_list->LineCount(), 1);
    EXPECT_EQ(files->m_list->m_selected, 0);
    EXPECT_EQ(files->m_width, 160);
    EXPECT_EQ(files->m_height, 16);
    EXPECT_EQ(files->m_x, 100 + 272 - 165);
    EXPECT_EQ(files->m_y, 50 + 36);

    // The player picks the file in the list.
    files->m_list->OnMouseMove(5, 4);
    files->m_list->OnLBtnUp(5, 4);
    EXPECT_EQ(window->SearchList()->m_lines, (std::vector<std::string>{"[1] Old Well", "[1]alpha"}));
    EXPECT_EQ(window->SearchList()->m_icons, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(window->ResultCount()->m_shownText, Acp("검색결과[2]"));
    const std::vector<int> presses = RecordedPresses();
    EXPECT_NE(std::find(presses.begin(), presses.end(), UINavigationV4Wnd::kRecordedRouteFileId), presses.end());

    // A picked road entry of the file is its place with its cell.
    Pick(window, window->SearchList(), 0);
    EXPECT_EQ(window->RoadList()->m_lines.size(), 1u);
    EXPECT_EQ(g_navigationMgr.GetCurrentTarget().x, 10);
    EXPECT_EQ(g_navigationMgr.GetCurrentTarget().y, 12);
    TestAccess<UIWindowFactory>::Remove(WID_COMBO_BOX);
}

// The interface style names the two check boxes and picks the folder of the share, guide
// and airship pictures; the window manager's change of style reaches the open window.
TEST_F(NavigationWindow, TheStyleNamesTheBoxesAndPicksTheButtonPictures)
{
    const auto buttonPicture = [](UINavigationV4Wnd* window, int id) {
        return dynamic_cast<UIBitmapButton*>(TestAccess<UINavigationV4Wnd>::Control(window, id))->m_bitmapNames[UIBitmapButton::NORMAL];
    };
    ScopedDataFolder data;
    CResMgr::GetInstance()->UnloadAll();
    for (const char* folder : {"private_airplane/", "quil_navi/"})
        for (const char* button : {"btn_share", "btn_find", "btn_move"})
            ASSERT_TRUE(data.WriteUIPicture(std::string(folder) + button + "_normal.bmp", 20, 20, 0xFF808080));
    InterfaceStyle::Set(0);
    UINavigationV4Wnd* window = Open();
    EXPECT_EQ(window->RouteOptionBox()->m_label, "service");
    EXPECT_EQ(window->AutoSimpleBox()->m_label, "Minimize");
    EXPECT_EQ(buttonPicture(window, UINavigationV4Wnd::kShareId), UIPath("private_airplane\\btn_share_normal.bmp"));
    EXPECT_EQ(buttonPicture(window, UINavigationV4Wnd::kGuideId), UIPath("private_airplane\\btn_find_normal.bmp"));
    EXPECT_EQ(buttonPicture(window, UINavigationV4Wnd::kAirshipId), UIPath("private_airplane\\btn_move_normal.bmp"));

    InterfaceStyle::Set(1);
    g_windowMgr.ApplyInterfaceStyle();
    EXPECT_EQ(window->RouteOptionBox()->m_label, ClientText::Get(ClientText::BestRoute));
    EXPECT_EQ(window->AutoSimpleBox()->m_label, ClientText::Get(ClientText::AutoSimpleView));
    EXPECT_EQ(buttonPicture(window, UINavigationV4Wnd::kShareId), UIPath("quil_navi\\btn_share_normal.bmp"));
    EXPECT_EQ(buttonPicture(window, UINavigationV4Wnd::kGuideId), UIPath("quil_navi\\btn_find_normal.bmp"));
    EXPECT_EQ(buttonPicture(window, UINavigationV4Wnd::kAirshipId), UIPath("quil_navi\\btn_move_normal.bmp"));
    EXPECT_EQ(window->RouteOptionBox()->m_checkedName, UIPath("checkbox_1.bmp")) << "the check pictures stay";
    EXPECT_EQ(window->AutoSimpleBox()->m_uncheckedName, UIPath("checkbox_0.bmp"));
    InterfaceStyle::Set(-1);
    CResMgr::GetInstance()->UnloadAll();
}

namespace
{

// A tip box that keeps the button presses it is sent.
struct NaviTipBoxProbe : ProbeWindow
{
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d) override
    {
        if (msg == 6)
            presses.push_back({a, b, c});
        return ProbeWindow::SendMsg(sender, msg, a, b, c, d);
    }
    inline static std::vector<std::array<intptr_t, 3>> presses;
};

} // namespace

// The help, road icon, tip box and airship buttons each open their window and close it
// again; the tip box is opened on the route finder's tip. The waypoint list closes as well.
TEST_F(NavigationWindow, TheCompanionButtonsOpenTheirWindowsAndCloseThemAgain)
{
    NaviTipBoxProbe::presses.clear();
    UIWindowFactory::Register(WID_TIPBOX, [](const UIWindowIdRow&) -> UIWindow* { return new NaviTipBoxProbe; });
    UINavigationV4Wnd* window = Open();
    const struct
    {
        int button, window;
    } pairs[] = {{UINavigationV4Wnd::kHelpId, WID_NAVIGATION_HELP},
                 {UINavigationV4Wnd::kRoadIconId, WID_NAVIGATIONROADICON},
                 {UINavigationV4Wnd::kTipBoxId, WID_TIPBOX},
                 {UINavigationV4Wnd::kAirshipId, WID_PRIVATE_AIRPLANE}};
    for (const auto& p : pairs)
    {
        window->SendMsg(window, 6, p.button);
        EXPECT_TRUE(WindowOpen(p.window)) << p.button;
        window->SendMsg(window, 6, p.button);
        g_windowMgr.OnProcess();
        EXPECT_FALSE(WindowOpen(p.window)) << p.button;
    }
    EXPECT_EQ(NaviTipBoxProbe::presses, (std::vector<std::array<intptr_t, 3>>{{179, 101, UINavigationV4Wnd::kSearchId}}));

    // With a route the waypoint list opens, and a second press closes it.
    SearchFor(window, "Rowan");
    Pick(window, window->SearchList(), 0);
    window->SendMsg(window, 6, UINavigationV4Wnd::kGuideId);
    window->SendMsg(window, 6, UINavigationV4Wnd::kRouteWindowId);
    EXPECT_TRUE(WindowOpen(WID_NAVIGATION_RUIDE));
    window->SendMsg(window, 6, UINavigationV4Wnd::kRouteWindowId);
    g_windowMgr.OnProcess();
    EXPECT_FALSE(WindowOpen(WID_NAVIGATION_RUIDE));
    TestAccess<UIWindowFactory>::Remove(WID_TIPBOX);
}

// The kind box regroups the results: maps only, NPCs only, or every kind; a replay shows the
// recorded kind in the box as well.
TEST_F(NavigationWindow, TheKindBoxRegroupsTheResults)
{
    UINavigationV4Wnd* window = Open();
    EXPECT_EQ(window->KindFilter()->GetText(), MsgStr(2206));
    SearchFor(window, "e");
    const auto icons = [window] {
        std::set<int32_t> kinds(window->SearchList()->m_icons.begin(), window->SearchList()->m_icons.end());
        return kinds;
    };
    EXPECT_EQ(icons(), (std::set<int32_t>{1, 2, 3})) << "every kind";
    window->SendMsg(window->KindFilter(), 39, 1);
    EXPECT_EQ(icons(), (std::set<int32_t>{1})) << "maps";
    EXPECT_EQ(window->ResultCount()->m_shownText,
              Acp("검색결과[") + std::to_string(window->SearchList()->LineCount()) + "]");
    window->SendMsg(window->KindFilter(), 39, 2);
    EXPECT_EQ(icons(), (std::set<int32_t>{2})) << "NPCs";
    EXPECT_EQ(window->KindFilter()->GetText(), MsgStr(2206)) << "outside a replay the window leaves the box to show the pick itself";

    playing = true;
    window->SendMsg(window->KindFilter(), 39, 3);
    EXPECT_EQ(icons(), (std::set<int32_t>{3})) << "monsters";
    EXPECT_EQ(window->KindFilter()->GetText(), MsgStr(2209)) << "a replayed pick is shown in the box";
}

// The saved layout keeps the window's size and a place on the screen.
TEST_F(NavigationWindow, TheSavedPlaceIsKeptOnTheScreen)
{
    UINavigationV4Wnd* window = Open();
    UIRectInfo* record = window->LayoutRecord();
    ASSERT_NE(record, nullptr);
    record->extras[0] = 1;
    window->Move(700, -20);
    window->SaveInfo();
    EXPECT_EQ(record->x, 800 - 272);
    EXPECT_EQ(record->y, 0);
    EXPECT_EQ(record->width, 272);
    record->extras[0] = 0;
    window->Move(700, 500);
    window->SaveInfo();
    EXPECT_EQ(record->x, 800 - 228);
    EXPECT_EQ(record->y, 600 - 338);
    EXPECT_EQ(window->m_x, 800 - 228);
}

// The road icon window picks one of eight icons by its cell; the route finder marks the
// route with it.
TEST_F(NavigationWindow, TheRoadIconWindowPicksAnIconByItsCell)
{
    const struct
    {
        int x, y, icon;
    } clicks[] = {{11, 25, 1},  {41, 55, 1}, {47, 30, 2}, {149, 40, 4}, {11, 63, 5}, {83, 91, 7},
                  {119, 70, 8}, {44, 30, 0}, {20, 58, 0}, {150, 30, 0}, {20, 24, 0}};
    for (const auto& c : clicks)
        EXPECT_EQ(UINavigationroadiconWnd::IconAt(c.x, c.y), c.icon) << c.x << "," << c.y;
    EXPECT_EQ(UINavigationroadiconWnd::IconCell(6), std::make_pair(46, 60));
    EXPECT_EQ(UINavigationroadiconWnd::IconCell(4), std::make_pair(118, 24));
    EXPECT_EQ(UINavigationroadiconWnd::IconCell(0), std::make_pair(0, 24));

    UINavigationV4Wnd* window = Open();
    g_navigationMgr.SetViewIconSet(6);
    window->SendMsg(window, 6, UINavigationV4Wnd::kRoadIconId);
    auto* icons = dynamic_cast<UINavigationroadiconWnd*>(g_windowMgr.GetWindow(WID_NAVIGATIONROADICON));
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->m_x, window->m_x + 113);
    EXPECT_EQ(icons->SelectionFrame()->m_x, 46);
    EXPECT_EQ(icons->SelectionFrame()->m_y, 60);
    icons->OnLBtnUp(90, 40);
    EXPECT_EQ(g_navigationMgr.GetIconSet(), 3);
    EXPECT_NE(g_navigationMgr.GridTextureName(0).find("navi_grid3_0.tga"), std::string::npos);
    EXPECT_EQ(icons->SelectionFrame()->m_x, 82);
    icons->OnLBtnUp(44, 40);
    EXPECT_EQ(g_navigationMgr.GetIconSet(), 3) << "between two cells nothing changes";
    window->SendMsg(window, 40, 9);
    EXPECT_EQ(g_navigationMgr.GetIconSet(), 3) << "icon 9 does not exist";
    window->SendMsg(window, 6, UINavigationV4Wnd::kRoadIconId);
    EXPECT_FALSE(WindowOpen(WID_NAVIGATIONROADICON)) << "the button closes it again";
}

// Without waypoints the guide list holds the goal alone; a goal without a cell is named
// alone; a click on the list refills it.
TEST_F(NavigationWindow, TheWaypointListEndsWithTheGoal)
{
    world.Stand("beta", 10, 10);
    ASSERT_TRUE(g_navigationMgr.StartNavigation(navigationfixture::Request("beta", 0, 16, 10)));
    ASSERT_TRUE(g_navigationMgr.GetWaypoints().empty());
    auto* guide = dynamic_cast<UINavigationRuideWnd*>(g_windowMgr.MakeWindow(WID_NAVIGATION_RUIDE));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->m_x, 200 + 272) << "placed beside where the route finder would stand";
    EXPECT_EQ(guide->List()->m_lines, std::vector<std::string>{"beta (16 10)"});
    EXPECT_EQ(guide->List()->m_icons, std::vector<int32_t>{300});

    world.Stand("alpha", 28, 20);
    ASSERT_TRUE(g_navigationMgr.StartNavigation(navigationfixture::Request("gamma", 1, -1, -1)));
    guide->List()->m_selected = 0;
    guide->SendMsg(guide->List(), 6, UINavigationRuideWnd::kListId, 0);
    EXPECT_EQ(guide->List()->m_selected, -1) << "a refill clears the selection";
    ASSERT_GE(guide->List()->LineCount(), 2);
    EXPECT_EQ(guide->List()->m_lines.back(), "gamma");
    EXPECT_EQ(guide->List()->m_icons.front(), 100);
}

// A walk click collapses the large route finder only when its auto-minimise box is ticked.
TEST_F(NavigationWindow, AWalkClickCollapsesTheFinderWhenItsBoxIsTicked)
{
    g_windowMgr.CollapseNavigationWindow();
    UINavigationV4Wnd* window = Open();
    g_windowMgr.CollapseNavigationWindow();
    EXPECT_EQ(g_navigationMgr.smallLayout, 0) << "the box is not ticked";
    window->AutoSimpleBox()->SetCheck(1);
    g_navigationMgr.searchBarShown = 1;
    g_windowMgr.CollapseNavigationWindow();
    EXPECT_EQ(g_navigationMgr.smallLayout, 0) << "a hidden finder stays as it is";
    g_navigationMgr.searchBarShown = 0;
    g_windowMgr.CollapseNavigationWindow();
    EXPECT_EQ(g_navigationMgr.smallLayout, 1);
    EXPECT_EQ(window->m_width, 134);
    EXPECT_EQ(RecordedPresses().back(), UIBookingFrameWnd::kMinimiseId);
}

// An NPC's composed look: the robe behind, the body, the head, then each accessory; only
// a palette above 0 colours the body or the hair.
TEST(NavigationNpcLook, TheLayersComeInDrawingOrderWithThePalettesTheLookGives)
{
    using L = UINavigationV4Wnd::LookLayer;
    const auto layers = [](const CNavi_Object::Look& look)
    {
        std::vector<std::string> out;
        for (const L& l : UINavigationV4Wnd::NpcLookLayers(look))
            out.push_back(std::to_string(l.kind) + ":" + std::to_string(l.id) + "/" + std::to_string(l.palette));
        return out;
    };
    // Job 1, sex 1, body palette 2, hair style 6, hair palette 3, accessories 41 and 51, robe 7.
    EXPECT_EQ(layers({1, 1, 2, 6, 3, {41, 0, 51}, 7}),
              (std::vector<std::string>{"0:7/0", "1:1/2", "2:6/3", "3:41/0", "3:51/0"}));
    EXPECT_EQ(layers({1, 1, 0, 6, -1, {0, 42, 0}, 0}), (std::vector<std::string>{"1:1/0", "2:6/0", "3:42/0"}));
}

namespace
{

// A frame of one picture of the given size, its clip at (0, clipY) and its attach point at
// (0, attachY), as the map's sprites carry them: the clip places the picture's middle.
struct LookFrame
{
    LookFrame(int width, int height, int clipY, int attachY)
    {
        fixtures::SprWriter writer;
        writer.paletteImages.push_back(
            {static_cast<uint16_t>(width), static_cast<uint16_t>(height),
             std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height), 1), {}});
        const std::vector<uint8_t> bytes = writer.Bytes();
        loaded = sprite.LoadFromMemory("look.spr", bytes.data(), bytes.size());
        CSprClip clip;
        clip.y = clipY;
        clip.sprIndex = 0;
        frame.sprClips.push_back(clip);
        frame.numClips = 1;
        frame.attachInfo.push_back(CAttachPoint{0, attachY, 0});
    }
    CSprRes sprite;
    CMotion frame;
    bool loaded = false;
};

} // namespace

// The window draws clips from their top-left corners: each layer, placed by its shift, sits
// on the body as the map draws it, the head's chin two rows into the body's top and its
// middle over the body's middle, whatever their sizes. A robe takes no attach point.
TEST(NavigationNpcLook, TheHeadSitsOnTheBodyAsOnTheMap)
{
    using L = UINavigationV4Wnd::LookLayer;
    const LookFrame body(22, 40, -20, -40); // stands on its feet, the attach point on top
    const LookFrame head(16, 24, -12, -2);  // the chin two rows above its bottom
    const LookFrame robe(30, 30, -15, -7);
    ASSERT_TRUE(body.loaded && head.loaded && robe.loaded);

    const auto shifted = [&body](L::Kind kind, const LookFrame& layer)
    {
        const auto shift =
            UINavigationV4Wnd::NpcLookLayerShift(kind, body.frame, body.sprite, layer.frame, layer.sprite);
        // The drawn picture's top-left corner, relative to the body's.
        const int clipDown = layer.frame.sprClips[0].y - body.frame.sprClips[0].y;
        return std::pair<float, float>{shift.x, shift.y + static_cast<float>(clipDown)};
    };
    EXPECT_EQ(shifted(L::kBody, body), (std::pair<float, float>{0.0f, 0.0f}));
    const auto [headLeft, headTop] = shifted(L::kHead, head);
    // On the map: the body spans rows -40..0, the head's middle at -40 + 2 - 12 = -50, so
    // rows -62..-38: its bottom two rows below the body's top; middles over each other.
    EXPECT_EQ(headTop + 24.0f, 2.0f);
    EXPECT_EQ(headLeft + 8.0f, 11.0f);
    const auto [accessoryLeft, accessoryTop] = shifted(L::kAccessory, head);
    EXPECT_EQ(accessoryTop, headTop);
    EXPECT_EQ(accessoryLeft, headLeft);
    // The robe's middle stays where the map puts it: rows -30..0 against -40..0, ten rows
    // lower, and four columns further left, 30 wide against 22.
    EXPECT_EQ(shifted(L::kRobe, robe), (std::pair<float, float>{-4.0f, 10.0f}));
}
