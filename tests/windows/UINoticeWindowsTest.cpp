// The agreement notice (20) and the waiting notice (6) of the login sequence.
#include "controls/buttons/UIBitmapButton.h"
#include "controls/lists/UIListBox.h"
#include "controls/text/UITextViewer.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "platform/ui/MessageBox.h"
#include "tests/windows/LoginWindowsFixture.h"
#include "windows/login/UINoticeConfirmWnd.h"
#include "windows/system/UIWaitWnd.h"

#include <gtest/gtest.h>

#include <string>

using UINoticeWindowsTest = LoginWindowsFixture;

TEST_F(UINoticeWindowsTest, TheAgreementSendsItsMessageOnOkAndQuitsOnCancel)
{
    UILoginWindows windows;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(windows.MakeWindow(WID_NOTICE_CONFIRM));
    // Reported on standard error as every box is: its prompt under the boxes' title word.
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_FALSE(std::string(MsgStr(0)).empty());
    EXPECT_NE(said.find(platform::MessageBox::ReportLine(
                  platform::CodePage::ToUtf8(MsgStr(0)), platform::CodePage::ToUtf8(MsgStr(UINoticeConfirmWnd::kTitleMsg))) +
                        "\n"),
              std::string::npos)
        << said;
    auto* notice = dynamic_cast<UINoticeConfirmWnd*>(g_windowMgr.GetWindow(WID_NOTICE_CONFIRM));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->m_width, 280);
    EXPECT_EQ(notice->m_x, 265);
    notice->SendMsg(nullptr, 0); // Enter
    windows.SendWindowMsg(WID_NOTICE_CONFIRM, 80, 10018);
    notice->SendMsg(nullptr, 6, UINoticeConfirmWnd::kOk);
    notice->SendMsg(nullptr, 6, UINoticeConfirmWnd::kCancel);
    EXPECT_EQ(mode.Messages(), (std::vector<int>{28, 10018, 2}));
    EXPECT_TRUE(windows.IsWindowOpen(WID_NOTICE_CONFIRM)) << "the mode removes it";
}

TEST_F(UINoticeWindowsTest, TheWaitingNoticeShowsTheModesTextAndGivesUpOnCancel)
{
    UILoginWindows windows;
    windows.ShowWaitMessage(122);
    auto* wait = dynamic_cast<UIWaitWnd*>(g_windowMgr.GetWindow(WID_WAIT));
    ASSERT_NE(wait, nullptr);
    ASSERT_GE(wait->Viewer()->LineCount(), 1);
    std::string shown;
    for (const std::string& line : wait->Viewer()->m_lines)
        shown += line;
    std::string expected = MsgStr(122);
    std::erase(expected, ' ');
    std::erase(shown, ' ');
    EXPECT_EQ(shown, expected);
    UIBitmapButton* cancel = wait->CancelButton();
    EXPECT_EQ(cancel->m_x, (280 - cancel->m_width) / 2);
    EXPECT_EQ(cancel->m_y, 50);
    windows.SendWindowMsg(WID_WAIT, 88);
    EXPECT_EQ(cancel->m_y, 120 - cancel->m_height - 5);
    wait->SendMsg(nullptr, 0);
    EXPECT_TRUE(mode.sent.empty()) << "no default button";
    wait->SendMsg(cancel, 6, UIWaitWnd::kCancel);
    EXPECT_EQ(mode.Messages(), (std::vector<int>{10021}));
}
