// The chat filter window (132): its rows, the toggles written through to the target's
// record, " all on", the target modes and scrolling.
#include "windows/chat/UIBattleMsgOptionWnd.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/lists/UITabControl.h"
#include "tests/windows/ChatWindowsFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

class UIBattleMsgOptionWndTest : public ChatWindowsFixture
{
protected:
    UIBattleMsgOptionWnd* Filters() const
    {
        return dynamic_cast<UIBattleMsgOptionWnd*>(g_windowMgr.GetWindow(WID_BATTLE_MSG_OPTION));
    }
    // The kinds of the rows shown, top to bottom.
    static std::vector<int> Rows(const UIBattleMsgOptionWnd& w)
    {
        std::vector<int> kinds;
        for (int r = 0; r < w.VisibleRows(); ++r)
            kinds.push_back(w.RowAt(30, 17 + r * 20 + 5));
        return kinds;
    }
};

TEST_F(UIBattleMsgOptionWndTest, TheFilterButtonOpensTheWindowForTheCurrentTabAndClosesIt)
{
    UINewChatWnd* chat = OpenChat({{"General", {0, 1}}, {"Trade", {2}}});
    chat->SendMsg(nullptr, 6, UINewChatWnd::kFilters);
    UIBattleMsgOptionWnd* w = Filters();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 280);
    EXPECT_EQ(w->m_height, 200);
    EXPECT_EQ(w->TargetIndex(), 0);
    EXPECT_TRUE(w->TargetIsTab());
    EXPECT_EQ(w->Title(), "General" + std::string(MsgStr(1777)));
    EXPECT_EQ(w->Filters()[1], 1);
    EXPECT_EQ(w->Filters()[2], 0);
    // Choosing another tab follows it; the same button again closes the window.
    chat->SendMsg(chat->TabStrip(), 22, 1);
    EXPECT_EQ(w->TargetIndex(), 1);
    EXPECT_EQ(w->Filters()[2], 1);
    chat->SendMsg(nullptr, 6, UINewChatWnd::kFilters);
    EXPECT_TRUE(Closed(WID_BATTLE_MSG_OPTION));
}

TEST_F(UIBattleMsgOptionWndTest, RowsSkipTheHiddenKindAndStopAtTheEnd)
{
    ChatLayoutStore::Append(true, Record({"General", {}}));
    auto* w = dynamic_cast<UIBattleMsgOptionWnd*>(g_windowMgr.MakeWindow(WID_BATTLE_MSG_OPTION));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->VisibleRows(), 8);
    EXPECT_EQ(Rows(*w), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(w->RowAt(-1, 30), -1);
    EXPECT_EQ(w->RowAt(30, 16), -1);
    EXPECT_EQ(w->RowAt(30, 17 + 8 * 20), -1);
    w->SendMsg(nullptr, 7, 9);
    EXPECT_EQ(Rows(*w), (std::vector<int>{9, 10, 11, 12, 13, 15, 16, 17}));
    // Scrolling stops at 22 - visible rows.
    EXPECT_EQ(w->SendMsg(nullptr, 10), 22 - 8 - 9);
    EXPECT_EQ(w->FirstRow(), 14);
    EXPECT_EQ(Rows(*w), (std::vector<int>{15, 16, 17, 18, 19, 20, 21, -1}));
    EXPECT_EQ(w->SendMsg(nullptr, 7, 1), 0);
    w->SendMsg(nullptr, 9);
    EXPECT_EQ(w->FirstRow(), 7);
}

TEST_F(UIBattleMsgOptionWndTest, TogglesAndAllOnWriteThroughToTheRecord)
{
    ChatLayoutStore::Append(true, Record({"General", {}}));
    auto* w = dynamic_cast<UIBattleMsgOptionWnd*>(g_windowMgr.MakeWindow(WID_BATTLE_MSG_OPTION));
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 6, UIBattleMsgOptionWnd::kShowTarget, 0, 1, 0);
    SubChatWndRecord& record = ChatLayoutStore::Tabs().at(0);
    w->OnLBtnDown(30, 17 + 20 * 2 + 5); // the row of kind 2
    EXPECT_TRUE(record.options[2]);
    w->SendMsg(w->AllOnBox(), 6, UIBattleMsgOptionWnd::kAllOn, 1);
    for (int k = 0; k < UIBattleMsgOptionWnd::kLabelCount; ++k)
        EXPECT_TRUE(record.options[k]) << k;
    EXPECT_FALSE(record.options[22]); // beyond the window's kinds: untouched
    EXPECT_TRUE(w->AllOn());
    w->OnLBtnDown(30, 17 + 5); // kind 0 off again clears the box
    EXPECT_FALSE(record.options[0]);
    EXPECT_FALSE(w->AllOn());
    EXPECT_EQ(w->AllOnBox()->GetCheck(), 0);
    w->SendMsg(w->AllOnBox(), 6, UIBattleMsgOptionWnd::kAllOn, 0);
    for (int k = 0; k < UIBattleMsgOptionWnd::kLabelCount; ++k)
        EXPECT_FALSE(record.options[k]) << k;
}

TEST_F(UIBattleMsgOptionWndTest, TargetModesAndMissingTargets)
{
    ChatLayoutStore::Append(true, Record({"General", {3}}));
    ChatLayoutStore::Append(true, Record({"Trade", {4}}));
    auto* w = dynamic_cast<UIBattleMsgOptionWnd*>(g_windowMgr.MakeWindow(WID_BATTLE_MSG_OPTION));
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 6, 188, 1, 1, 0);
    EXPECT_EQ(w->Filters()[4], 1);
    // A removal notice for another target changes nothing.
    w->SendMsg(nullptr, 6, 188, 0, 1, 1);
    EXPECT_EQ(w->TargetIndex(), 1);
    // A target that has no record is never created and leaves the shown filters.
    w->SendMsg(nullptr, 6, 188, 5, 0, 2);
    EXPECT_EQ(w->TargetIndex(), 5);
    EXPECT_EQ(w->Filters()[4], 1);
    EXPECT_TRUE(ChatLayoutStore::Floats().empty());
    EXPECT_EQ(ChatLayoutStore::Total(), 2);
    w->OnLBtnDown(30, 17 + 5);
    EXPECT_EQ(ChatLayoutStore::Total(), 2);
    // A removal notice for the shown target closes the window.
    w->SendMsg(nullptr, 6, 188, 5, 0, 1);
    EXPECT_TRUE(Closed(WID_BATTLE_MSG_OPTION));
}

// The window wears the frame's chrome: a title bar with the system icon and the title,
// and the frame's close button at the right end, "ESC" as its tooltip, that closes it.
TEST_F(UIBattleMsgOptionWndTest, TheTitleBarShowsTheTitleAndItsCloseButtonClosesTheWindow)
{
    UINewChatWnd* chat = OpenChat({{"General", {0}}});
    chat->SendMsg(nullptr, 6, UINewChatWnd::kFilters);
    UIBattleMsgOptionWnd* w = Filters();
    ASSERT_NE(w, nullptr);
    std::vector<std::pair<int, int>> buttons; // (id, x) of the title bar's buttons
    UIBitmapButton* close = nullptr;
    for (UIWindow* child : w->m_children)
        if (auto* b = dynamic_cast<UIBitmapButton*>(child); b && b->m_y == 3)
        {
            buttons.emplace_back(b->m_id, b->m_x);
            if (b->m_id == UIBattleMsgOptionWnd::kClose)
                close = b;
        }
    EXPECT_EQ(buttons, (std::vector<std::pair<int, int>>{{WID_NONE, 3}, {UIBattleMsgOptionWnd::kClose, 280 - 14}}));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->m_toolTip, "ESC");

    text.draws.clear();
    w->OnDraw();
    const std::string title = "General" + std::string(MsgStr(1777));
    std::vector<int> titleXs;
    for (const TextDraw& d : text.draws)
        if (d.text == title)
            titleXs.push_back(d.x);
    EXPECT_EQ(titleXs, (std::vector<int>{19, 18})) << "the title over its white copy";

    w->SendMsg(close, 6, UIBattleMsgOptionWnd::kClose);
    EXPECT_TRUE(Closed(WID_BATTLE_MSG_OPTION));
}

} // namespace
