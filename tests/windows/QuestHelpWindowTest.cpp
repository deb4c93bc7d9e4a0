#include "windows/quests/UIRenewQuestHelpWnd.h"

#include "controls/text/UITextViewer.h"
#include "foundation/text/MsgStringTable.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/ui/UIManagerFixture.h"
#include "windows/quests/MapAndQuestWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{

class QuestHelpWindow : public UIManagerFixture
{
protected:
    QuestHelpWindow() : UIManagerFixture(800, 600)
    {
        LoadMsgStringTable();
        MapAndQuestWindows::RegisterWindowClasses();
    }
    ~QuestHelpWindow() override { UnregisterWindowClasses(MapAndQuestWindows::RegisterWindowClasses); }
    static bool Listed(const UIWindow* w)
    {
        return w && std::find(g_windowMgr.m_deleteQueue.begin(), g_windowMgr.m_deleteQueue.end(), w) ==
                        g_windowMgr.m_deleteQueue.end();
    }
};

} // namespace

// The help page stands at (100, 100) with its fixed texts, ignores Enter and Escape and
// closes by its button; opened again it stands at (100, 100) anew.
TEST_F(QuestHelpWindow, ShowsItsTextsAndClosesOnlyByItsButton)
{
    auto* help = dynamic_cast<UIRenewQuestHelpWnd*>(g_windowMgr.MakeWindow(WID_RENEW_QUEST_HELP));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->m_x, 100);
    EXPECT_EQ(help->m_y, 100);
    EXPECT_EQ(help->m_width, 310);
    EXPECT_EQ(help->m_height, 387);
    const std::vector<std::string>& lines = help->Viewer()->m_lines;
    ASSERT_GE(lines.size(), 19u) << "nineteen texts, the long ones wrapped";
    EXPECT_EQ(lines.front().substr(0, 2), std::string(MsgStr(3924)).substr(0, 2));
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(MsgStr(3928))), lines.end());
    EXPECT_EQ(lines.back(), MsgStr(3938));
    // Every text in its order, each starting a line, with the four blank lines between
    // the paragraphs.
    static constexpr int kOrder[] = {3924, 3925, 3926, 3927, 0,    3928, 3929, 3930, 3931, 3932,
                                     0,    3933, 0,    3934, 0,    3935, 3936, 3937, 3938};
    size_t from = 0;
    for (int id : kOrder)
    {
        const std::string text = id ? std::string(MsgStr(id)).substr(0, 6) : " ";
        const auto found = std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(),
                                        [&](const std::string& line)
                                        { return id ? line.rfind(text, 0) == 0 : line == text; });
        ASSERT_NE(found, lines.end()) << id;
        from = static_cast<size_t>(found - lines.begin()) + 1;
    }
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(" ")), 4);

    help->SendMsg(nullptr, 0);
    help->SendMsg(nullptr, 1);
    EXPECT_TRUE(Listed(g_windowMgr.GetWindow(WID_RENEW_QUEST_HELP))) << "Enter and Escape do nothing";
    help->Move(300, 250);
    help->SendMsg(nullptr, 6, UIFrameWnd::kCloseButtonId);
    g_windowMgr.OnProcess();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_RENEW_QUEST_HELP), nullptr);
    UIWindow* again = g_windowMgr.MakeWindow(WID_RENEW_QUEST_HELP);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->m_x, 100);
    EXPECT_EQ(again->m_y, 100);
}
