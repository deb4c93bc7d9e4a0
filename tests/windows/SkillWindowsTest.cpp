// The skill description (46) and rename (55) windows: a skill without a description is
// one line of "Unknown Skill" and sizes the window to it, the same skill twice changes
// nothing, hover and click place the close button; the rename says it is not supported.
#include "controls/buttons/UIBitmapButton.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UITextViewer.h"
#include "foundation/lua/CLuaBridge.h"
#include "session/CSessionMgr.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/SocialDialogFixture.h"
#include "windows/skills/UISkillDescribeWnd.h"
#include "windows/skills/UISkillNameChangeWnd.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class SkillWindowsTest : public SocialDialogFixture
{
};

TEST_F(SkillWindowsTest, AnUnknownSkillIsOneLineAndTheSameSkillChangesNothing)
{
    auto* w = dynamic_cast<UISkillDescribeWnd*>(g_windowMgr.MakeWindow(WID_SKILL_DESCRIBE));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ShownSkill(), -1);
    EXPECT_EQ(w->SendMsg(nullptr, UISkillDescribeWnd::kShowMsg, 5, 0, 0, 1), 0);
    ASSERT_EQ(w->Viewer()->LineCount(), 1);
    EXPECT_EQ(w->Viewer()->m_lines[0], "Unknown Skill");
    EXPECT_EQ(w->Viewer()->m_height, 22);
    EXPECT_EQ(w->m_height, 28);
    // In hover mode the close button is out of sight; a click brings it back.
    EXPECT_EQ(w->CloseButton()->m_x, -100);
    EXPECT_EQ(w->SendMsg(nullptr, UISkillDescribeWnd::kShowMsg, 5, 0, 0, 0), -1);
    EXPECT_EQ(w->CloseButton()->m_x, w->m_width - 14);
    EXPECT_EQ(w->Viewer()->LineCount(), 1);
    w->SendMsg(nullptr, 6, UISkillDescribeWnd::kClose);
    EXPECT_TRUE(Gone(WID_SKILL_DESCRIBE));
}

TEST_F(SkillWindowsTest, TheDescriptionIsAskedByJobAndSkillAndTheWindowFitsItsLines)
{
    // The script answers with what it was asked, padded to wrap over several lines.
    CLuaBridge lua;
    lua.Open();
    const char script[] = "function GetSkillDescript(job, skill, unlearned)\n"
                          "  return 'job ' .. job .. ' skill ' .. skill .. ' unlearned ' .. unlearned ..\n"
                          "         string.rep(' word', 40)\n"
                          "end\n";
    ASSERT_TRUE(lua.RunBuffer(script, static_cast<int>(sizeof script - 1)));
    ScopedRestore<CLuaBridge*> bridge{g_sessionMgr.m_sessionLua, &lua};
    ScopedRestore<int> job{g_sessionMgr.m_jobId, 4};
    auto* w = dynamic_cast<UISkillDescribeWnd*>(g_windowMgr.MakeWindow(WID_SKILL_DESCRIBE));
    ASSERT_NE(w, nullptr);
    const struct
    {
        int skill, upgradable, level, hover;
        const char* asked;
    } cases[] = {
        {10, 0, 0, 1, "job 4 skill 10 unlearned 1"}, // a hover over a skill not learned
        {11, 1, 0, 1, "job 4 skill 11 unlearned 0"},
        {12, 0, 3, 1, "job 4 skill 12 unlearned 0"},
        {13, 0, 0, 0, "job 4 skill 13 unlearned 0"}, // a click
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(w->SendMsg(nullptr, UISkillDescribeWnd::kShowMsg, c.skill, c.upgradable, c.level, c.hover), 0);
        const UITextViewer* viewer = w->Viewer();
        const int lines = viewer->LineCount();
        ASSERT_GE(lines, 2) << c.asked;
        EXPECT_EQ(viewer->m_lines[0].rfind(c.asked, 0), 0u) << viewer->m_lines[0];
        EXPECT_EQ(viewer->m_height, 18 * lines + 4);
        EXPECT_EQ(w->m_height, 18 * lines + 10);
    }
}

TEST_F(SkillWindowsTest, TheRenameSaysItIsNotSupportedAndCloses)
{
    auto* w = dynamic_cast<UISkillNameChangeWnd*>(g_windowMgr.MakeWindow(WID_SKILL_NAME_CHANGE));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 280);
    EXPECT_EQ(w->m_height, 48);
    // An empty name closes without a word.
    w->SendMsg(nullptr, UISkillNameChangeWnd::kLoadMsg, 5);
    w->NameEdit()->SetText("");
    w->SendMsg(nullptr, 0);
    EXPECT_TRUE(Gone(WID_SKILL_NAME_CHANGE));
    EXPECT_TRUE(social.requests.empty());

    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    w = dynamic_cast<UISkillNameChangeWnd*>(g_windowMgr.MakeWindow(WID_SKILL_NAME_CHANGE));
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, UISkillNameChangeWnd::kLoadMsg, 5);
    w->NameEdit()->SetText("Quick Step");
    w->SendMsg(nullptr, 0);
    EXPECT_TRUE(Gone(WID_SKILL_NAME_CHANGE));
    EXPECT_TRUE(social.requests.empty()); // nothing goes to the game mode
}

} // namespace
