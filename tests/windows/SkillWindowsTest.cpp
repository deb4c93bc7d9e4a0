// The skill description (46) and rename (55) windows: a skill without a description is
// one line of "Unknown Skill" and sizes the window to it, the same skill twice changes
// nothing, hover and click place the close button; the rename says it is not supported.
#include "controls/buttons/UIBitmapButton.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UITextViewer.h"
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

    g_windowMgr.Reset();
    w = dynamic_cast<UISkillNameChangeWnd*>(g_windowMgr.MakeWindow(WID_SKILL_NAME_CHANGE));
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, UISkillNameChangeWnd::kLoadMsg, 5);
    w->NameEdit()->SetText("Quick Step");
    w->SendMsg(nullptr, 0);
    EXPECT_TRUE(Gone(WID_SKILL_NAME_CHANGE));
    EXPECT_TRUE(social.requests.empty()); // nothing goes to the game mode
}

} // namespace
