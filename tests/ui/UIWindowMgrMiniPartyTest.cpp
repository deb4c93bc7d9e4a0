// The window manager's mini-party windows: the slot a new window takes, the sort, the
// rebuild from the session's list and the removal at the next input pass.
#include "session/CSessionMgr.h"
#include "session/PARTY_MEMBER.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/IUIMiniPartyWindow.h"
#include "ui/IUIPopupMenu.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <vector>

namespace
{

// A member's small window: its member and slot, and what reaches it.
class MemberCard : public ProbeWindow, public IUIMiniPartyWindow
{
public:
    int MemberAccountId() const override { return aid; }
    int Slot() const override { return slot; }
    void SetSlot(int s) override { slot = s; }
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override
    {
        if (msg == 23 && a)
            aid = reinterpret_cast<const PARTY_MEMBER*>(a)->accountId;
        if (msg == 49 && onMenu)
            onMenu(this);
        return ProbeWindow::SendMsg(sender, msg, a, b, c, d);
    }
    int aid = 0;
    int slot = -1;
    std::function<void(MemberCard*)> onMenu;
    static inline std::function<void(MemberCard*)> menuAction;
};

// The pop-up menu opened over a card.
class CardMenu : public ProbeWindow, public IUIPopupMenu
{
public:
    CardMenu(int key, int x, int y) : ProbeWindow(x, y, 40, 40), key(key) {}
    int MenuOwnerId() const override { return WID_MINI_PARTY; }
    int MenuOwnerKey() const override { return key; }
    bool TakeKeepOnce() override { return false; }
    int key;
};

class UIWindowMgrMiniPartyTest : public UIManagerFixture
{
protected:
    UIWindowMgrMiniPartyTest()
    {
        UIWindowFactory::Register(WID_MINI_PARTY, [](const UIWindowIdRow&) -> UIWindow* {
            auto* card = new MemberCard;
            card->onMenu = MemberCard::menuAction;
            return card;
        });
    }
    ~UIWindowMgrMiniPartyTest() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        TestAccess<UIWindowFactory>::Remove(WID_MINI_PARTY);
        MemberCard::menuAction = nullptr;
    }

    static void Member(int aid)
    {
        PARTY_MEMBER m;
        m.accountId = aid;
        m.name = "member" + std::to_string(aid);
        g_sessionMgr.AddPartyMember(m);
    }

    static std::vector<std::pair<int, int>> Cards()
    {
        std::vector<std::pair<int, int>> out;
        for (UIWindow* w : g_windowMgr.m_miniPartyWnds)
            out.emplace_back(dynamic_cast<MemberCard*>(w)->aid, dynamic_cast<MemberCard*>(w)->slot);
        return out;
    }

    static int SessionSlot(int aid)
    {
        CSessionMgr::MiniPartyEntry e;
        g_sessionMgr.GetMiniPartyInfo(&e, aid);
        return e.flag ? e.value : -1;
    }

    ScopedRestore<std::list<PARTY_MEMBER>> party{g_sessionMgr.m_partyMembers, {}};
    ScopedRestore<std::list<CSessionMgr::MiniPartyEntry>> entries{g_sessionMgr.m_miniPartyInfo, {}};
};

} // namespace

TEST_F(UIWindowMgrMiniPartyTest, ANewWindowTakesTheFirstFreeCellOfTheGridInsideTheArea)
{
    // Without the menu icon window the area starts at 30 % of the height (230). The grid's
    // rows start at 164, 43 apart: rows 0 and 1 begin above the area and rows 11 on end
    // below it, so 2 comes first, and after 10 the next is 14 at the top of column 1.
    EXPECT_EQ(g_windowMgr.FindFreeMiniPartySlot(), 2);
    // One window at a time: each takes the next free cell.
    std::vector<int> taken;
    for (int aid = 1; aid <= 9; ++aid)
    {
        auto* card = new MemberCard;
        card->Create(153, 40);
        card->aid = aid;
        card->slot = g_windowMgr.FindFreeMiniPartySlot();
        g_windowMgr.AddMiniPartyWnd(card);
        taken.push_back(card->slot);
    }
    EXPECT_EQ(taken, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The windows stand at the grid's positions of their cells.
    const UIWindow* first = g_windowMgr.m_miniPartyWnds.front();
    EXPECT_EQ(first->m_x, 4);
    EXPECT_EQ(first->m_y, 164 + 2 * 43);
    EXPECT_EQ(first->m_width, 153);
    EXPECT_EQ(first->m_height, 40);

    // A taller menu icon window moves the area's top and so the first cell.
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    Open(WID_MENU_ICON, 0, 0, 300, 100);
    EXPECT_EQ(g_windowMgr.FindFreeMiniPartySlot(), 0);
}

TEST_F(UIWindowMgrMiniPartyTest, AScreenTooSmallForOneCellHasNoFreeSlot)
{
    g_windowMgr.SetScreenSize(150, 100);
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    EXPECT_EQ(g_windowMgr.FindFreeMiniPartySlot(), -1);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_MINI_PARTY), nullptr);
}

TEST_F(UIWindowMgrMiniPartyTest, SortingLaysTheWindowsOutInListOrderAndTellsTheSession)
{
    for (auto [aid, slot] : {std::pair{7, 40}, std::pair{3, 12}, std::pair{5, 25}})
    {
        Member(aid);
        g_sessionMgr.AddMiniPartyEntry(aid, slot);
    }
    g_windowMgr.CreateMiniPartyWindows();
    ASSERT_EQ(Cards(), (std::vector<std::pair<int, int>>{{7, 40}, {3, 12}, {5, 25}}));
    g_windowMgr.SortMiniPartyWindows();
    EXPECT_EQ(Cards(), (std::vector<std::pair<int, int>>{{7, 2}, {3, 3}, {5, 4}}));
    for (auto [aid, slot] : {std::pair{7, 2}, std::pair{3, 3}, std::pair{5, 4}})
        EXPECT_EQ(SessionSlot(aid), slot) << "member " << aid;
    // The sort places them at the grid's positions of those cells, one row apart, and a
    // later placement keeps them there.
    EXPECT_EQ(g_windowMgr.m_miniPartyWnds[0]->m_x, 4);
    EXPECT_EQ(g_windowMgr.m_miniPartyWnds[0]->m_y, 164 + 2 * 43);
    EXPECT_EQ(g_windowMgr.m_miniPartyWnds[2]->m_y, 164 + 4 * 43);
    g_windowMgr.RelayoutMiniPartyWindows();
    EXPECT_EQ(g_windowMgr.m_miniPartyWnds[0]->m_x, 4);
    EXPECT_EQ(g_windowMgr.m_miniPartyWnds[2]->m_y, 164 + 4 * 43);
}

TEST_F(UIWindowMgrMiniPartyTest, ARebuildDropsWhoLeftKeepsTheOthersSlotsAndTheMenuFollowsItsOwner)
{
    for (auto [aid, slot] : {std::pair{11, 6}, std::pair{12, 7}, std::pair{13, 8}})
    {
        Member(aid);
        g_sessionMgr.AddMiniPartyEntry(aid, slot);
    }
    g_windowMgr.CreateMiniPartyWindows();
    // The menu stands open over member 12's window (slot 7); the card answers message 49
    // by closing it and opening a fresh one at the mouse.
    g_windowMgr.AddWindow(new CardMenu(7, 300, 200));
    g_windowMgr.m_windowById[WID_MENU] = g_windowMgr.m_windowList.back();
    g_windowMgr.m_windowList.back()->m_id = WID_MENU;
    UIWindow* reopened = nullptr;
    MemberCard::menuAction = [&reopened](MemberCard* card) {
        g_windowMgr.DeleteWindow(WID_MENU);
        reopened = new CardMenu(card->slot, 0, 0);
        reopened->m_id = WID_MENU;
        g_windowMgr.AddWindow(reopened);
        g_windowMgr.m_windowById[WID_MENU] = reopened;
    };
    // Member 11 left the party meanwhile.
    g_sessionMgr.m_partyMembers.pop_front();

    g_windowMgr.RebuildMiniPartyWindows();
    EXPECT_EQ(Cards(), (std::vector<std::pair<int, int>>{{12, 7}, {13, 8}}));
    EXPECT_EQ(SessionSlot(11), -1) << "the member who left has no entry";
    EXPECT_EQ(SessionSlot(12), 7);
    EXPECT_EQ(SessionSlot(13), 8);
    for (UIWindow* w : g_windowMgr.m_miniPartyWnds)
    {
        const auto* card = dynamic_cast<MemberCard*>(w);
        const auto asks = std::count_if(card->messages.begin(), card->messages.end(),
                                        [](const ProbeWindow::Message& m) { return m.msg == 49; });
        EXPECT_EQ(asks, card->aid == 12 ? 1 : 0) << "only the owner's new window opens the menu";
    }
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->m_x, 300) << "the menu stays where it stood";
    EXPECT_EQ(reopened->m_y, 200);
    EXPECT_EQ(g_windowMgr.m_windowList.back(), reopened) << "and lies on top";
}

TEST_F(UIWindowMgrMiniPartyTest, ANewScreenSizeLaysTheGridOutAgain)
{
    // 1024 x 768: twelve rows, so cell 12 heads the second column.
    auto* before = new MemberCard;
    before->Create(153, 40);
    before->aid = 1;
    before->slot = 12;
    g_windowMgr.AddMiniPartyWnd(before);
    EXPECT_EQ(before->m_x, 4 + 156);
    EXPECT_EQ(before->m_y, 164);
    // 1280 x 1024: eighteen rows, so cell 12 is the thirteenth of the first column.
    g_windowMgr.SetScreenSize(1280, 1024);
    auto* after = new MemberCard;
    after->Create(153, 40);
    after->aid = 2;
    after->slot = 12;
    g_windowMgr.AddMiniPartyWnd(after);
    EXPECT_EQ(after->m_x, 4);
    EXPECT_EQ(after->m_y, 164 + 12 * 43);
}

TEST_F(UIWindowMgrMiniPartyTest, ARemovalWaitsForTheNextInputPass)
{
    for (auto [aid, slot] : {std::pair{21, 6}, std::pair{22, 7}})
    {
        Member(aid);
        g_sessionMgr.AddMiniPartyEntry(aid, slot);
    }
    g_windowMgr.CreateMiniPartyWindows();
    UIWindow* leaving = g_windowMgr.FindMiniPartyWndByAid(21);
    ASSERT_NE(leaving, nullptr);
    g_windowMgr.QueueMiniPartyRemoval(21);
    EXPECT_EQ(SessionSlot(21), -1) << "the session forgets it at once";
    EXPECT_TRUE(g_windowMgr.IsListed(leaving)) << "the window stays until the next pass";
    EXPECT_EQ(g_windowMgr.m_miniPartyWnds.size(), 2u);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.FindMiniPartyWndByAid(21), nullptr);
    EXPECT_EQ(Cards(), (std::vector<std::pair<int, int>>{{22, 7}}));
    EXPECT_EQ(g_windowMgr.GetWindow(WID_MINI_PARTY), g_windowMgr.FindMiniPartyWndByAid(22));
}
