// The mini-party cards: a release snaps a card to the nearest cell and swaps it with a
// card standing there, the menu offers what the member and the player allow, and only
// the card's own member's HP reaches it.
#include "foundation/shell/CShellHooks.h"
#include "tests/windows/MessengerFixture.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "controls/gauges/UIPcGage.h"
#include "windows/party/UIMiniPartyInfoWnd.h"
#include "windows/party/UIMiniPartyWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

class MiniPartyCardTest : public MessengerFixture
{
protected:
    UIMiniPartyWnd* Card(int aid)
    {
        return dynamic_cast<UIMiniPartyWnd*>(g_windowMgr.AddMiniPartyCard(g_sessionMgr.GetPartyMember(aid)));
    }
    // A drag of the card by its body to a screen point for its corner.
    static void DragTo(UIMiniPartyWnd* card, int x, int y)
    {
        card->OnLBtnDown(10, 10);
        card->Move(x, y);
        card->OnLBtnUp(10, 10);
    }
};

} // namespace

TEST_F(MiniPartyCardTest, AReleaseSnapsToTheNearestCellAndSwapsWithTheCardThere)
{
    Member(kOwnAid, "Tamsin", 0, 4, 61);
    Member(2000002, "Brannoc", 1, 7, 58);
    Member(2000003, "Ysolde", 1, 12, 40);
    UIMiniPartyWnd* a = Card(2000002);
    UIMiniPartyWnd* b = Card(2000003);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->Slot(), 1);
    ASSERT_EQ(b->Slot(), 2);
    // 800 x 600: 8 rows of 43 from y 164, columns of 156 from x 4.
    const struct
    {
        int x, y;
        int cellA, cellB;
    } cases[] = {
        {4 + 78, 207 + 21, 1, 2},     // within half a cell: back to its own
        {4 + 156 - 77, 164, 8, 2},    // past half a column and onto row 0 of column 1
        {4, 250 + 10, 2, 8},          // onto the other card: the two trade cells
        {5000, 5000, 31, 8},          // far away: the grid's last cell
        {-300, -300, 0, 8},           // far above and left: the first
    };
    for (const auto& c : cases)
    {
        DragTo(a, c.x, c.y);
        EXPECT_EQ(a->Slot(), c.cellA) << c.x << "," << c.y;
        EXPECT_EQ(b->Slot(), c.cellB) << c.x << "," << c.y;
        EXPECT_EQ(SessionCell(2000002), c.cellA);
        EXPECT_EQ(SessionCell(2000003), c.cellB);
        int x = 0, y = 0;
        g_windowMgr.MiniPartyAreaMgr().CellToPos(c.cellA, &x, &y);
        EXPECT_EQ(a->m_x, x) << "the card stands on its cell";
        EXPECT_EQ(a->m_y, y);
    }
}

// Once every cell inside the area is taken, a new card keeps cell -1. The grid's position
// rule puts that cell one row above the grid's first one: the card stands at (4, 121),
// not at the screen's corner, and stays there when the cards are laid out again.
TEST_F(MiniPartyCardTest, ACardWithoutAFreeCellStandsOneRowAboveTheGrid)
{
    std::vector<UIMiniPartyWnd*> placed;
    UIMiniPartyWnd* unplaced = nullptr;
    for (int aid = 2000002; aid < 2000002 + 64 && !unplaced; ++aid)
    {
        Member(aid, "Corwen", 1, 7, 50);
        UIMiniPartyWnd* card = Card(aid);
        ASSERT_NE(card, nullptr);
        if (card->Slot() < 0)
            unplaced = card;
        else
            placed.push_back(card);
    }
    ASSERT_NE(unplaced, nullptr) << "the area has room for fewer than 64 cards";
    ASSERT_FALSE(placed.empty());
    EXPECT_EQ(std::make_pair(unplaced->m_x, unplaced->m_y), std::make_pair(4, 164 - 43));
    int x = 0, y = 0;
    g_windowMgr.MiniPartyAreaMgr().CellToPos(placed.back()->Slot(), &x, &y);
    EXPECT_EQ(std::make_pair(placed.back()->m_x, placed.back()->m_y), std::make_pair(x, y));
    unplaced->Move(300, 300);
    g_windowMgr.RelayoutMiniPartyWindows();
    EXPECT_EQ(std::make_pair(unplaced->m_x, unplaced->m_y), std::make_pair(4, 164 - 43));
}

TEST_F(MiniPartyCardTest, TheMenuFollowsTheMemberAndTheLeaderAndRemovesTheCard)
{
    Member(kOwnAid, "Tamsin", 0, 4, 61);
    Member(2000002, "Brannoc", 1, 7, 58);
    UIMiniPartyWnd* own = Card(kOwnAid);
    UIMiniPartyWnd* other = Card(2000002);
    own->SendMsg(nullptr, 49);
    EXPECT_EQ(Actions(own->Info()->MenuEntries()), (std::vector<int>{58, 9, 61}));
    other->SendMsg(nullptr, 49);
    EXPECT_EQ(Actions(other->Info()->MenuEntries()), (std::vector<int>{58, 7, 0, 43, 61}));
    party_packets::g_partyState.leader = 0;
    other->SendMsg(nullptr, 49);
    EXPECT_EQ(Actions(other->Info()->MenuEntries()), (std::vector<int>{58, 7, 61}));
    // Mail goes to the game with the name; "remove" takes the card and its entry away.
    other->SendMsg(nullptr, 48, 0);
    ASSERT_EQ(messenger.Msgs(), std::vector<int>{268});
    EXPECT_EQ(messenger.requests[0].text, "Brannoc");
    other->SendMsg(nullptr, 49);
    other->SendMsg(nullptr, 48, 2);
    EXPECT_EQ(SessionCell(2000002), -1);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.FindMiniPartyWndByAid(2000002), nullptr);
    EXPECT_NE(g_windowMgr.FindMiniPartyWndByAid(kOwnAid), nullptr);
}

TEST_F(MiniPartyCardTest, OnlyItsOwnOnlineMembersValuesReachTheCard)
{
    Member(2000002, "Brannoc", 1, 7, 58);
    Member(2000004, "Mirela", 1, 9, 33, 1);
    UIMiniPartyWnd* card = Card(2000002);
    UIMiniPartyWnd* offline = Card(2000004);
    UIPcGage* gauge = card->Info()->Gauge();
    card->SendMsg(nullptr, 6, UIMiniPartyWnd::kMsgHp, 2000009, 10, 90);
    EXPECT_EQ(gauge->m_maxHp, 0) << "another member's values";
    card->SendMsg(nullptr, 6, UIMiniPartyWnd::kMsgHp, 2000002, 30, 90);
    EXPECT_EQ(gauge->m_curHp, 30);
    EXPECT_EQ(gauge->m_maxHp, 90);
    EXPECT_EQ(gauge->m_x, -100) << "without the member's actor in view the gauge waits aside";
    offline->SendMsg(nullptr, 6, UIMiniPartyWnd::kMsgHp, 2000004, 30, 90);
    EXPECT_EQ(offline->Info()->Gauge()->m_maxHp, 0) << "an offline member's card takes nothing";
    // An empty record changes nothing.
    PARTY_MEMBER empty;
    card->SendMsg(nullptr, 23, reinterpret_cast<intptr_t>(&empty));
    EXPECT_EQ(card->Member().name, "Brannoc");
}

// Hovering a card shows its whole line in a balloon only when the card had to cut it.
TEST_F(MiniPartyCardTest, HoverShowsTheWholeLineOnlyWhenTheCardCutsIt)
{
    Member(2000002, "Bo", 1, 7, 5);
    Member(2000003, "Ysolde-of-the-Longest-Lantern-Road", 1, 12, 40, 0, "prt_fild08");
    std::vector<std::string> balloons;
    ScopedRestore<decltype(g_shellHooks.windows.showBalloon)> show{
        g_shellHooks.windows.showBalloon, [&balloons](int, const std::string& text, uint32_t, uint8_t, int& w, int& h) {
            balloons.push_back(text);
            w = h = 8;
            return true;
        }};
    UIMiniPartyWnd* fits = Card(2000002);
    UIMiniPartyWnd* cut = Card(2000003);
    ASSERT_TRUE(fits && cut);
    fits->Info()->OnMouseHover(5, 5);
    EXPECT_TRUE(balloons.empty()) << balloons.front();
    cut->Info()->OnMouseHover(5, 5);
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_EQ(balloons[0].rfind("Lv.40 Ysolde-of-the-Longest-Lantern-Road(", 0), 0u) << balloons[0];
}
