#include "ui/UIMessageBox.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/system/Shell.h"
#include "platform/time/Clock.h"
#include "tests/ui/UIManagerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using UIMessageBoxTest = UIManagerFixture;

TEST_F(UIMessageBoxTest, TheKindChoosesTheButtonsAndTheBoxStandsAtItsDesignPlace)
{
    struct Case
    {
        int kind;
        std::vector<int> buttons;
    } cases[] = {{0, {179}}, {2, {179, 182, 183}}, {4, {180}}, {5, {179, 421}}, {1, {179}}};
    for (const Case& c : cases)
    {
        UIMessageBox box;
        box.Init("text", c.kind, 0, 0, "title", 280, 120, 1, nullptr);
        EXPECT_EQ(box.Buttons(), c.buttons) << c.kind;
        EXPECT_EQ(box.m_width, 280);
        EXPECT_EQ(box.m_x, (1024 - 640) / 2 + 185);
        EXPECT_EQ(box.m_y, (768 - 480) / 2 + 180);
    }
}

TEST_F(UIMessageBoxTest, AModalBoxAnswersThroughTheModalResultAndAnOtherClosesItself)
{
    auto* modal = new UIMessageBox;
    modal->Init("sure?", 2, 0, 0, "", 280, 120, 1, nullptr);
    g_windowMgr.AddWindow(modal);
    modal->SendMsg(nullptr, 1); // Escape presses the last button
    EXPECT_EQ(g_windowMgr.m_modalResult, 183);
    int x, y, w, h;
    ASSERT_TRUE(modal->ButtonRect(182, x, y, w, h));
    modal->OnLBtnUp(x + 1, y + 1);
    EXPECT_EQ(g_windowMgr.m_modalResult, 182);
    EXPECT_TRUE(g_windowMgr.m_deleteQueue.empty());

    g_windowMgr.m_modalResult = 0;
    auto* plain = new UIMessageBox;
    plain->Init("note", 0, 0, 0, "", 280, 120, 0, nullptr);
    g_windowMgr.AddWindow(plain);
    plain->SendMsg(nullptr, 0);
    EXPECT_EQ(g_windowMgr.m_modalResult, 0);
    EXPECT_EQ(g_windowMgr.m_deleteQueue.back(), plain);
}

TEST_F(UIMessageBoxTest, TextCanBeReplacedUnlessKept)
{
    UIMessageBox box;
    box.Init("first", 0, 0, 0, "", 280, 120, 1, nullptr);
    EXPECT_EQ(box.SendMsg(nullptr, 158), 0);
    box.SendMsg(nullptr, 57, reinterpret_cast<intptr_t>("second"));
    EXPECT_EQ(box.Text(), "second");
    box.SendMsg(nullptr, 157, 1);
    EXPECT_EQ(box.SendMsg(nullptr, 158), 1);
}

TEST_F(UIMessageBoxTest, TheCountdownFillsItsPlaceholderAndEndsTheBox)
{
    platform::ManualClock clock(1000);
    auto* box = new UIMessageBox;
    box->Init("closing in %d s (%s)", 0, 0, 5000, "", 280, 120, 1, nullptr);
    g_windowMgr.AddWindow(box);
    EXPECT_EQ(box->ShownText(), "closing in 5 s (%s)") << "one placeholder, never a format";
    clock.Advance(2500);
    EXPECT_EQ(box->ShownText(), "closing in 2 s (%s)");
    box->OnProcess();
    EXPECT_EQ(g_windowMgr.m_modalResult, 0);
    clock.Advance(2500);
    box->OnProcess();
    EXPECT_EQ(g_windowMgr.m_modalResult, 182);

    g_windowMgr.m_modalResult = 0;
    auto* plain = new UIMessageBox;
    plain->Init("bye in %d", 0, 0, 1000, "", 280, 120, 0, nullptr);
    g_windowMgr.AddWindow(plain);
    clock.Advance(1000);
    plain->OnProcess();
    EXPECT_EQ(g_windowMgr.m_modalResult, 0) << "a box that is not modal never writes the result";
    EXPECT_EQ(g_windowMgr.m_deleteQueue.back(), plain);
}

TEST_F(UIMessageBoxTest, TheLinkOpensOnlyThroughTheShell)
{
    std::vector<std::string> opened;
    platform::Shell::SetOpenerForTest(
        [&](const std::string& url)
        {
            opened.push_back(url);
            return true;
        });
    UIMessageBox box;
    box.Init("see the page", 5, 0, 0, "", 280, 120, 1, nullptr);
    box.SendMsg(nullptr, 6, 421);
    platform::Shell::SetOpenerForTest({});
    EXPECT_EQ(g_windowMgr.m_modalResult, 0) << "the link is no answer";
    // What opens is the message text of the link, and only when it is a web address.
    ASSERT_LE(opened.size(), 1u);
    if (!opened.empty())
    {
        EXPECT_EQ(opened[0], MsgStr(457));
    }
    EXPECT_EQ(opened.size(), platform::Shell::IsOpenableUrl(MsgStr(457)) ? 1u : 0u);
}

TEST_F(UIMessageBoxTest, TheBoxDrawsItsTitleTextAndButtons)
{
    UIMessageBox box;
    box.Init("hello", 2, 0, 0, "Question", 280, 120, 1, nullptr);
    box.DoDraw(0);
    const std::vector<std::string> drawn = text.Texts();
    for (const char* expected : {"Question", "hello", "OK", "Yes", "No"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), expected), drawn.end()) << expected;
}
