// The messenger: its size and rows per tab and mode, the bottom buttons, the titles, the
// lock, the member menus, mini-party cards by menu and by dragging a row out, and the
// commands that reach the game mode.
#include "windows/party/UIMessengerGroupWnd.h"
#include "actor/CPlayer.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/gauges/UIPcGage.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/time/Clock.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/support/ManualClock.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/ui/FakeText.h"
#include "tests/support/BalloonRecorder.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/FakeText.h"
#include "tests/ui/UIManagerFixture.h"
#include "tests/windows/MessengerFixture.h"
#include "tests/windows/ShopWindowFixture.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/party/UIJobIconButton.h"
#include "windows/party/UIMiniPartyInfoWnd.h"
#include "windows/party/UIMiniPartyWnd.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include <gtest/gtest.h>

namespace
{

using C = MessengerCommands;

class MessengerTest : public MessengerFixture
{
protected:
    // The messenger as id 69 opens it, on the tab asked for (1 friends, 2 party).
    UIMessengerGroupWnd* OpenMessenger(int tabValue = 2)
    {
        auto* w = dynamic_cast<UIMessengerGroupWnd*>(g_windowMgr.MakeWindow(WID_MESSENGER_GROUP));
        if (w)
            w->SendMsg(nullptr, 6, UIMessengerGroupWnd::kControlTab, tabValue);
        return w;
    }
    // A party of four: the player leads; Brannoc and Ysolde online, Mirela offline.
    static void FourMembers()
    {
        Member(kOwnAid, "Tamsin", 0, 4, 61, 0, "fernvale.rsw");
        Member(2000002, "Brannoc", 1, 7, 58, 0, "fernvale.rsw");
        Member(2000003, "Ysolde", 1, 12, 40, 0, "");
        Member(2000004, "Mirela", 1, 9, 33, 1, "");
    }
    // A press and release on the row's middle, as the mouse gives them.
    static int RowY(const UIMessengerGroupWnd* w, int row) { return 17 + row * w->RowHeight() + 5; }
    // A right press and release: the menu opens on the release.
    static void RightClick(UIMessengerGroupWnd* w, int x, int y)
    {
        w->OnRBtnDown(x, y);
        w->OnRBtnUp(x, y);
    }
    static std::vector<int> ButtonXs(const UIMessengerGroupWnd* w)
    {
        std::vector<int> xs;
        for (int n = 0; n < UIMessengerGroupWnd::kButtonCount; ++n)
            xs.push_back(w->Button(n)->m_x);
        return xs;
    }
};

} // namespace

TEST_F(MessengerTest, SizeAndRowsFollowTheTabAndTheMode)
{
    FourMembers();
    Friend(3000001, 401, "Odwin", 0);
    UIMessengerGroupWnd* w = OpenMessenger();
    ASSERT_NE(w, nullptr);
    // The list snaps to whole rows (at most 12) under the 58 pixels of title and buttons;
    // the friend tab counts (h - 180) / 23 + 5 rows, the party tab what the list holds.
    const struct
    {
        int tab; // 1 friends, 2 party
        int mode;
        int askW, askH;
        int width, height, rowHeight, rows;
    } cases[] = {
        {2, 0, 273, 326, 273, 296, 34, 7},
        {2, 1, 243, 179, 243, 166, 27, 4},
        {1, 0, 273, 326, 273, 311, 23, 10},
        {1, 1, 243, 179, 243, 173, 23, 5},
        {2, 0, 400, 900, 273, 466, 34, 12}, // the width is fixed, the height capped
        {2, 0, 273, 100, 273, 296, 34, 7},  // and never below the mode's minimum
    };
    for (const auto& c : cases)
    {
        w->SendMsg(nullptr, 6, UIMessengerGroupWnd::kControlTab, c.tab);
        w->SendMsg(nullptr, 6, c.mode == 1 ? UIFrameWnd::kMiniButtonId : UIMessengerGroupWnd::kControlMaximum);
        w->SendMsg(nullptr, 14, 7, c.askW, c.askH);
        EXPECT_EQ(w->m_width, c.width) << "tab " << c.tab << " mode " << c.mode << " asked " << c.askH;
        EXPECT_EQ(w->m_height, c.height) << "tab " << c.tab << " mode " << c.mode << " asked " << c.askH;
        EXPECT_EQ(w->RowHeight(), c.rowHeight) << "tab " << c.tab << " mode " << c.mode;
        EXPECT_EQ(w->VisibleRows(), c.rows) << "tab " << c.tab << " mode " << c.mode << " asked " << c.askH;
    }
}

TEST_F(MessengerTest, TheBottomRowShowsTheButtonsOfTheTabAndTheParty)
{
    constexpr int H = -100;
    UIMessengerGroupWnd* w = OpenMessenger();
    // An empty party: the form button instead of invite, leave and sort; three buttons
    // that only act on a member are put away.
    EXPECT_EQ(ButtonXs(w), (std::vector<int>{5, H, H, 31, H, H, 57, 83, H, H, H}));
    FourMembers();
    w->SendMsg(nullptr, 23);
    // board 5, settings 31, lock 57, invite 83, leave 109, sort 135.
    EXPECT_EQ(ButtonXs(w), (std::vector<int>{5, H, H, 31, H, H, 57, H, 109, 83, 135}));
    EXPECT_FALSE(w->Button(0)->m_disabled) << "the party board opens from the party tab";
    // The friend tab: the first five and the lock at 135, nothing of the party.
    w->SendMsg(nullptr, 6, UIMessengerGroupWnd::kControlTab, 1);
    EXPECT_EQ(ButtonXs(w), (std::vector<int>{5, 31, 57, 83, 109, H, 135, H, H, H, H}));
    EXPECT_TRUE(w->Button(0)->m_disabled);
    // Locked, the other indicator stands in the lock's place.
    w->SendMsg(w->Button(6), 6, UIMessengerGroupWnd::kControlLock);
    EXPECT_TRUE(C::Locked());
    EXPECT_EQ(w->Button(5)->m_x, 135);
    EXPECT_EQ(w->Button(6)->m_x, H);
    w->SendMsg(w->Button(5), 6, UIMessengerGroupWnd::kControlLock);
    EXPECT_FALSE(C::Locked());
}

TEST_F(MessengerTest, TheTitleCountsFriendsOrNamesTheParty)
{
    UIMessengerGroupWnd* w = OpenMessenger(1);
    EXPECT_EQ(w->TitleText(), "m102(0/40)");
    Friend(3000001, 401, "Odwin", 0);
    Friend(3000002, 402, "Pell", 1);
    w->SendMsg(nullptr, 23);
    EXPECT_EQ(w->TitleText(), "m102(2/40)");
    w->SendMsg(nullptr, 6, UIMessengerGroupWnd::kControlTab, 2);
    EXPECT_EQ(w->TitleText(), "m103") << "a party without a name";
    g_sessionMgr.m_partyName = "Lanternfolk";
    w->SendMsg(nullptr, 23);
    EXPECT_EQ(w->TitleText(), "m103(Lanternfolk)");
}

TEST_F(MessengerTest, TheMenuOffersWhatTheMemberAndThePlayerAllow)
{
    FourMembers();
    Friend(3000001, 401, "Odwin", 0);
    Friend(3000002, 402, "Brannoc", 0);
    Friend(3000003, 403, "Pell", 1);
    UIMessengerGroupWnd* w = OpenMessenger();
    // The press picks the row; the menu waits for the release, after the game has taken
    // its own right press, which closes menus.
    w->OnRBtnDown(40, RowY(w, 1));
    EXPECT_EQ(g_windowMgr.GetWindow(WID_MENU), nullptr);
    EXPECT_EQ(w->Selected(), 1);
    w->OnRBtnUp(40, RowY(w, 1));
    EXPECT_NE(g_windowMgr.GetWindow(WID_MENU), nullptr);
    const struct
    {
        int tab;
        int row;
        bool leader;
        std::vector<int> actions;
    } cases[] = {
        {2, 0, true, {58, 9, 60, 61}},          // the player: leave, no whisper
        {2, 1, true, {58, 7, 0, 43, 60, 61}},   // another member, for the leader
        {2, 1, false, {58, 7, 60, 61}},         // the same for a plain member
        {2, 3, true, {58, 7, 0, 43}},           // offline: no cards
        {1, 0, true, {7, 58, 19, 5}},           // an online friend outside the party
        {1, 0, false, {7, 58, 19}},             // invitations are the leader's
        {1, 1, true, {7, 58, 19}},              // already in the party
        {1, 2, true, {7, 58, 19}},              // offline
    };
    for (const auto& c : cases)
    {
        party_packets::g_partyState.leader = c.leader ? 1 : 0;
        w->SendMsg(nullptr, 6, UIMessengerGroupWnd::kControlTab, c.tab);
        RightClick(w, 40, RowY(w, c.row));
        EXPECT_EQ(Actions(w->MenuEntries()), c.actions) << "tab " << c.tab << " row " << c.row;
        EXPECT_NE(g_windowMgr.GetWindow(WID_MENU), nullptr);
    }
}

TEST_F(MessengerTest, TheLockStopsMemberCommandsButNotTheLockItself)
{
    FourMembers();
    UIMessengerGroupWnd* w = OpenMessenger();
    C::SetLocked(true);
    RightClick(w, 40, RowY(w, 1));
    EXPECT_EQ(g_windowMgr.GetWindow(WID_MENU), nullptr) << "no menu";
    w->OnLBtnDblClk(40, RowY(w, 1));
    EXPECT_EQ(g_windowMgr.GetWindow(WID_WHISPER), nullptr) << "no whisper";
    w->OnLBtnDown(40, RowY(w, 1));
    EXPECT_FALSE(g_windowMgr.IsDraggingMiniParty()) << "no drag-out";
    w->OnLBtnUp(40, RowY(w, 1));
    messenger.boxAnswer = 182;
    for (int control : {UIMessengerGroupWnd::kControlExpel, UIMessengerGroupWnd::kControlLeaveParty,
                        UIMessengerGroupWnd::kControlInvite, UIMessengerGroupWnd::kControlSort})
        w->SendMsg(nullptr, 6, control);
    EXPECT_TRUE(messenger.requests.empty());
    EXPECT_TRUE(messenger.boxes.empty());
    // The indicator still turns it off, and the commands come back.
    w->SendMsg(w->Button(5), 6, UIMessengerGroupWnd::kControlLock);
    EXPECT_FALSE(C::Locked());
    w->SendMsg(nullptr, 6, UIMessengerGroupWnd::kControlExpel);
    ASSERT_EQ(messenger.Msgs(), std::vector<int>{62});
    EXPECT_EQ(messenger.requests[0].text, "Brannoc");
}

TEST_F(MessengerTest, ConfirmedCommandsReachTheGameAndThePlayerIsNeverExpelled)
{
    FourMembers();
    Friend(3000001, 401, "Odwin", 0);
    UIMessengerGroupWnd* w = OpenMessenger();
    // A refused box sends nothing.
    messenger.boxAnswer = 183;
    w->OnLBtnDown(40, RowY(w, 1));
    w->OnLBtnUp(40, RowY(w, 1));
    w->SendMsg(nullptr, 6, UIMessengerGroupWnd::kControlExpel);
    EXPECT_EQ(messenger.boxes, std::vector<std::string>{"m363"});
    EXPECT_TRUE(messenger.requests.empty());
    messenger.boxAnswer = 182;
    // The player's own row: no expel, but leaving.
    w->OnLBtnDown(40, RowY(w, 0));
    w->OnLBtnUp(40, RowY(w, 0));
    w->SendMsg(nullptr, 6, UIMessengerGroupWnd::kControlExpel);
    w->SendMsg(nullptr, 6, UIMessengerGroupWnd::kControlLeave);
    // A friend goes by account and character id.
    w->SendMsg(nullptr, 6, UIMessengerGroupWnd::kControlTab, 1);
    RightClick(w, 40, 17 + 5);
    w->SendMsg(nullptr, 48, 2); // "delete"
    ASSERT_EQ(messenger.Msgs(), (std::vector<int>{61, 176}));
    EXPECT_EQ(messenger.requests[1].a, 3000001);
    EXPECT_EQ(messenger.requests[1].b, 401);
}

TEST_F(MessengerTest, AMenuCardTakesTheFirstFreeCellOnce)
{
    FourMembers();
    UIMessengerGroupWnd* w = OpenMessenger();
    for (int round = 0; round < 2; ++round)
    {
        RightClick(w, 40, RowY(w, 1));
        const auto& entries = w->MenuEntries();
        const auto add = std::find_if(entries.begin(), entries.end(),
                                      [](const C::Entry& e) { return e.action == C::ACTION_ADD_CARD; });
        ASSERT_NE(add, entries.end());
        w->SendMsg(nullptr, 48, add - entries.begin());
    }
    ASSERT_EQ(g_windowMgr.m_miniPartyWnds.size(), 1u) << "a member has one card";
    const auto* card = dynamic_cast<UIMiniPartyWnd*>(g_windowMgr.m_miniPartyWnds.front());
    ASSERT_NE(card, nullptr);
    // 800 x 600: the grid's rows start at 164, the placement at 180, so row 1 (207) first.
    EXPECT_EQ(card->Slot(), 1);
    EXPECT_EQ(SessionCell(2000002), 1);
    EXPECT_EQ(card->m_x, 4);
    EXPECT_EQ(card->m_y, 207);
    EXPECT_EQ(card->m_width, 153);
    EXPECT_EQ(card->m_height, 40);
    EXPECT_EQ(card->Member().name, "Brannoc");
}

TEST_F(MessengerTest, ARowDraggedOutBecomesACardUnlessDroppedOnTheMessenger)
{
    FourMembers();
    UIMessengerGroupWnd* w = OpenMessenger();
    // Dropped inside: nothing.
    w->OnLBtnDown(40, RowY(w, 2));
    EXPECT_TRUE(g_windowMgr.IsDraggingMiniParty());
    w->OnMouseMove(60, RowY(w, 2) + 3);
    w->OnLBtnUp(60, RowY(w, 2) + 3);
    EXPECT_FALSE(g_windowMgr.IsDraggingMiniParty());
    EXPECT_TRUE(g_windowMgr.m_miniPartyWnds.empty());
    // Dropped beside it: a card in the first free cell, whatever the point.
    w->OnLBtnDown(40, RowY(w, 2));
    w->OnMouseMove(-200, 40);
    w->OnLBtnUp(-200, 40);
    ASSERT_EQ(g_windowMgr.m_miniPartyWnds.size(), 1u);
    EXPECT_EQ(dynamic_cast<UIMiniPartyWnd*>(g_windowMgr.m_miniPartyWnds.front())->MemberAccountId(), 2000003);
    EXPECT_EQ(SessionCell(2000003), 1);
    // The member has a card now: no second drag.
    w->OnLBtnDown(40, RowY(w, 2));
    EXPECT_FALSE(g_windowMgr.IsDraggingMiniParty());
}

TEST_F(MessengerTest, TheDraggedRowShowsTheMembersLevelNameAndMapWithoutGaugeOutOfView)
{
    FourMembers();
    UIMessengerGroupWnd* w = OpenMessenger();
    ASSERT_NE(w, nullptr);
    w->OnLBtnDown(40, RowY(w, 1));
    UIWindow* drag = g_windowMgr.m_dragMiniPartyWnd;
    ASSERT_NE(drag, nullptr);
    // A row of the messenger's width, half see-through, parked until the mouse moves.
    EXPECT_EQ(drag->m_width, w->m_width);
    EXPECT_EQ(drag->m_height, w->RowHeight());
    EXPECT_EQ(drag->m_x, -1000);
    EXPECT_EQ(drag->m_alphaTarget, 128);
    // It keeps the grab point: the press lay 5 pixels into the row, 40 from the left.
    int ax = 0, ay = 0;
    w->GetAbsolutePos(&ax, &ay);
    w->OnMouseMove(100, 200);
    EXPECT_EQ(drag->m_x, ax + 100 - 40);
    EXPECT_EQ(drag->m_y, ay + 200 - 5);
    FakeText text;
    drag->OnDraw();
    ASSERT_GE(text.draws.size(), 2u);
    const TextDraw& level = text.draws[0];
    EXPECT_EQ(level.text, "Lv.58");
    EXPECT_EQ(level.x, 33);
    EXPECT_EQ(level.y, 3);
    EXPECT_EQ(level.colour, 0x493A37u);
    const TextDraw& name = text.draws[1];
    EXPECT_EQ(name.text.rfind(" Brannoc(", 0), 0u) << name.text;
    EXPECT_EQ(name.x, 36 + FakeText::Width("Lv.58", 12, false));
    EXPECT_EQ(name.colour, 0xB07F72u);
    // No actor in view: no gauge and no HP and SP figures.
    EXPECT_EQ(text.draws.size(), 2u);
    w->OnLBtnUp(100, 200);
}

TEST_F(MessengerTest, JobIconsAndGaugesFollowTheVisibleRowsOfALongList)
{
    // More members than the window has row pairs: the pairs show the rows in view.
    for (int i = 0; i < 45; ++i)
        Member(2100000 + i, ("Walker" + std::to_string(i)).c_str(), 1, 100 + i, 10 + i);
    UIMessengerGroupWnd* w = OpenMessenger();
    const int last = static_cast<int>(w->List().size()) - w->VisibleRows();
    EXPECT_EQ(w->SendMsg(nullptr, 7, 1000), last) << "scrolled to the last page";
    EXPECT_EQ(w->FirstRow(), last);
    for (int j = 0; j < w->VisibleRows(); ++j)
    {
        const UIJobIconButton* icon = w->JobIcon(j);
        EXPECT_EQ(icon->m_y, 17 + j * w->RowHeight() + 4) << "row " << j;
        const std::string job = "icon_job_" + std::to_string(100 + last + j) + ".bmp";
        EXPECT_NE(icon->m_bitmapNames[0].find(job), std::string::npos) << icon->m_bitmapNames[0];
    }
    EXPECT_EQ(w->JobIcon(w->VisibleRows())->m_x, -100) << "pairs past the rows in view wait aside";
    // A click on a row still selects the member drawn there.
    RightClick(w, 40, RowY(w, 3));
    EXPECT_EQ(w->Selected(), last + 3);
}

TEST_F(MessengerTest, AMembersNewJobAndLevelShowInItsRow)
{
    FourMembers();
    UIMessengerGroupWnd* w = OpenMessenger();
    ASSERT_NE(w, nullptr);
    // The session's refresh of the party windows reaches the open messenger.
    WindowHost host;
    CSessionHost* previousHost = &g_sessionMgr.Host();
    g_sessionMgr.SetHost(&host);
    CGameMode game;
    const bool dispatched = CPacketDispatch::Instance().Dispatch(
        game, PacketReader(PacketWriter(0x0ABD).U32(2000002).U16(4012).U16(99).Done()));
    g_sessionMgr.SetHost(previousHost);
    ASSERT_TRUE(dispatched);
    ASSERT_GE(w->List().size(), 2u);
    EXPECT_EQ(w->List()[1].name, "Brannoc");
    EXPECT_EQ(w->List()[1].job, 4012);
    EXPECT_EQ(w->List()[1].level, 99);
    EXPECT_NE(w->JobIcon(1)->m_bitmapNames[0].find("icon_job_4012.bmp"), std::string::npos)
        << w->JobIcon(1)->m_bitmapNames[0];
    EXPECT_EQ(w->List()[2].level, 40) << "another member keeps its level";
}

TEST_F(MessengerTest, TheDockedWindowFadesWhileTheTitleBarIsDragged)
{
    testsupport::ManualClock clock(5000);
    UIMessengerGroupWnd* w = OpenMessenger(1);
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 6, UIMessengerGroupWnd::kControlSettings);
    UIWindow* options = g_windowMgr.GetWindow(WID_FRIEND_OPTION);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->m_x, w->m_x + w->m_width + 2) << "docked at the right edge";
    // Long after the window opened, a press on the title bar starts the fade from now:
    // one step of alpha every 16 ms, down to half.
    clock.Advance(60000);
    w->OnLBtnDown(30, 5);
    clock.Advance(16 * 10);
    EXPECT_EQ(options->GetAlphaColor() >> 24, 245u);
    clock.Advance(16 * 200);
    EXPECT_EQ(options->GetAlphaColor() >> 24, 128u);
    w->OnLBtnUp(30, 5);
    clock.Advance(16 * 27);
    EXPECT_EQ(options->GetAlphaColor() >> 24, 155u) << "and back up from the release";
}

TEST_F(MessengerTest, ANameCutToFitShowsWholeInABalloonOverItsRow)
{
    BalloonRecorder balloons;
    g_shellHooks.render.screenWidth = [] { return 800; };
    g_shellHooks.render.screenHeight = [] { return 600; };
    FourMembers();
    Member(2000005, "Wendeline-of-the-Marsh", 1, 7, 58, 0, "fernvale.rsw");
    UIMessengerGroupWnd* w = OpenMessenger();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->List().size(), 5u);
    // Ysolde's row (no map) fits; nothing is shown.
    w->OnMouseHover(60, RowY(w, 2));
    EXPECT_TRUE(balloons.texts.empty());
    // The long name and its map: the whole text, right of the level, on the row.
    w->OnMouseHover(60, RowY(w, 4));
    ASSERT_EQ(balloons.texts, std::vector<std::string>{"Wendeline-of-the-Marsh(fernvale.rsw)"});
    const int levelWidth = FakeText::Width("Lv.58", 11, true);
    EXPECT_EQ(balloons.places.back(), std::make_pair(w->m_x + levelWidth + 2 + 33, w->m_y + 4 * 34 + 22));
    EXPECT_EQ(w->Selected(), 4) << "the row under the mouse is the one picked";

    // On the member's card the text is cut at 60 % of its width; the balloon stands
    // above the card.
    RightClick(w, 40, RowY(w, 4));
    const auto& entries = w->MenuEntries();
    const auto add = std::find_if(entries.begin(), entries.end(),
                                  [](const C::Entry& e) { return e.action == C::ACTION_ADD_CARD; });
    ASSERT_NE(add, entries.end());
    w->SendMsg(nullptr, 48, add - entries.begin());
    ASSERT_EQ(g_windowMgr.m_miniPartyWnds.size(), 1u);
    auto* card = dynamic_cast<UIMiniPartyWnd*>(g_windowMgr.m_miniPartyWnds.front());
    ASSERT_NE(card, nullptr);
    balloons.texts.clear();
    card->Info()->OnMouseHover(50, 12);
    ASSERT_EQ(balloons.texts, std::vector<std::string>{"Lv.58 Wendeline-of-the-Marsh(fernvale.rsw)"});
    EXPECT_EQ(balloons.places.back(), std::make_pair(card->m_x + 15, card->m_y - 12));
}

namespace
{

// The messenger in a running game on a small map, where the player's own actor exists.
class MessengerInGameTest : public UIManagerFixture
{
protected:
    MessengerInGameTest() : UIManagerFixture(800, 600)
    {
        MessengerWindows::RegisterWindowClasses();
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
        party_packets::g_partyState = party_packets::SPartyState{};
        if (CGameObject* player = map.mode.GetWorld()->GetPlayer())
        {
            player->aid = 2000001;
            own = player->aid;
        }
        g_sessionMgr.m_accountId = own;
    }
    ~MessengerInGameTest() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        UnregisterWindowClasses(MessengerWindows::RegisterWindowClasses);
        party_packets::g_partyState = party_packets::SPartyState{};
    }
    static void Add(int aid, const char* name)
    {
        PARTY_MEMBER m;
        m.flags = 1;
        m.accountId = aid;
        m.name = name;
        g_sessionMgr.AddPartyMember(m);
    }

    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer,
                                                            [] { return static_cast<CGameObject*>(new CPlayer); }};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    ScopedRestore<int> ownAid{g_sessionMgr.m_accountId, 0};
    ScopedRestore<std::list<PARTY_MEMBER>> party{g_sessionMgr.m_partyMembers, {}};
    ScopedRestore<int> hp{g_sessionMgr.m_hp, 77};
    ScopedRestore<int> maxHp{g_sessionMgr.m_maxHp, 100};
    int own = 0;
};

} // namespace

TEST_F(MessengerInGameTest, ThePlayersOwnRowTakesItsHpFromTheSession)
{
    ASSERT_NE(own, 0);
    Add(own, "Tamsin");
    Add(2000002, "Brannoc");
    g_windowMgr.MakeWindow(WID_MESSENGER_TAB);
    auto* w = dynamic_cast<UIMessengerGroupWnd*>(g_windowMgr.GetWindow(WID_MESSENGER_GROUP));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Tab(), UIMessengerGroupWnd::kTabParty);
    const UIPcGage* mine = w->Gauge(0);
    EXPECT_EQ(mine->m_curHp, 77);
    EXPECT_EQ(mine->m_x, 34) << "the own row's gauge stands under its name";
    EXPECT_EQ(mine->m_y, 34 * 76 / 100 + 17 - 4);
    // The message's values for the player give way to the session's.
    g_sessionMgr.m_hp = 61;
    EXPECT_EQ(w->SendMsg(nullptr, 6, UIMessengerGroupWnd::kMsgHp, own, 5, 9), 1);
    EXPECT_EQ(mine->m_curHp, 61);
    EXPECT_EQ(mine->m_maxHp, 100);
    // A member out of view is found, but its gauge stays aside; a stranger is not found.
    EXPECT_EQ(w->SendMsg(nullptr, 6, UIMessengerGroupWnd::kMsgHp, 2000002, 5, 9), 1);
    EXPECT_EQ(w->Gauge(1)->m_x, -100);
    EXPECT_EQ(w->SendMsg(nullptr, 6, UIMessengerGroupWnd::kMsgHp, 2000099, 5, 9), 0);
    EXPECT_EQ(w->SendMsg(nullptr, 6, UIMessengerGroupWnd::kMsgSp, own, 5, 9), 0) << "SP never answers";
}

// A press that starts dragging a party row out tells the game mode which row it took.
TEST_F(MessengerInGameTest, APartyRowDraggedOutIsNamedToTheGameMode)
{
    Add(own, "Tamsin");
    Add(2000002, "Brannoc");
    g_windowMgr.MakeWindow(WID_MESSENGER_TAB);
    auto* w = dynamic_cast<UIMessengerGroupWnd*>(g_windowMgr.GetWindow(WID_MESSENGER_GROUP));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Tab(), UIMessengerGroupWnd::kTabParty);
    map.mode.m_drag.itemNumber = -7;
    w->OnLBtnDown(40, 17 + w->RowHeight() + 5);
    EXPECT_TRUE(g_windowMgr.IsDraggingMiniParty());
    EXPECT_EQ(map.mode.m_drag.itemNumber, 1);
    EXPECT_EQ(map.mode.m_drag.sourceKind, 0) << "no item moves with it";
    w->OnLBtnUp(40, 17 + w->RowHeight() + 5);
}
