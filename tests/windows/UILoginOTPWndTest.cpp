#include "windows/login/UILoginOTPWnd.h"

#include "controls/text/UIEditCtrl.h"
#include "foundation/text/MsgStringTable.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/LoginWindowsFixture.h"
#include "tests/windows/UILoginOTPWndAccess.h"

#include <gtest/gtest.h>

using UILoginOTPWndTest = LoginWindowsFixture;

TEST_F(UILoginOTPWndTest, TheCountdownStartsAtOneMinuteAndStopsAtZero)
{
    auto* otp = dynamic_cast<UILoginOTPWnd*>(g_windowMgr.MakeWindow(WID_LOGIN_OTP));
    ASSERT_NE(otp, nullptr);
    EXPECT_EQ(otp->m_width, 280);
    EXPECT_EQ(otp->m_height, 142);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), otp->CodeEdit());
    EXPECT_EQ(otp->CodeEdit()->m_maskChar, '*');
    struct Step
    {
        uint32_t advance;
        const char* shown;
    } steps[] = {{0, "01 : 00"}, {1000, "00 : 59"}, {58500, "00 : 00"}, {500, "00 : 00"}, {100000, "00 : 00"}};
    for (const Step& s : steps)
    {
        clock.Advance(s.advance);
        otp->OnProcess();
        EXPECT_EQ(TestAccess<UILoginOTPWnd>::CountdownText(otp), s.shown);
    }
}

TEST_F(UILoginOTPWndTest, OnlyAnEightByteCodeGoesToTheModeAndIsWipedAfter)
{
    struct Case
    {
        const char* code;
        bool sent;
    } cases[] = {{"1234567", false}, {"12345678", true}};
    for (const Case& c : cases)
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        mode.sent.clear();
        auto* otp = dynamic_cast<UILoginOTPWnd*>(g_windowMgr.MakeWindow(WID_LOGIN_OTP));
        ASSERT_NE(otp, nullptr);
        otp->CodeEdit()->SetText(c.code);
        bool boxShown = false;
        mode.step = [&](int)
        {
            boxShown = true;
            EXPECT_EQ(Box()->ShownText(), MsgStr(3249));
            Box()->SendMsg(nullptr, 6, 179);
        };
        UIWindow* edit = otp->CodeEdit();
        otp->SendMsg(nullptr, 0);
        EXPECT_EQ(boxShown, !c.sent) << c.code;
        if (c.sent)
        {
            ASSERT_EQ(mode.Messages(), (std::vector<int>{10024, 39}));
            EXPECT_EQ(mode.sent[0].text, c.code);
            EXPECT_EQ(g_windowMgr.GetWindow(WID_LOGIN_OTP), nullptr);
            EXPECT_TRUE(static_cast<UIEditCtrl*>(edit)->m_text.empty());
            EXPECT_TRUE(language.GetInputText().empty());
        }
        else
            EXPECT_TRUE(mode.sent.empty());
    }
    // A ninth byte does not fit; message 60 empties the edit for another try.
    auto* otp = dynamic_cast<UILoginOTPWnd*>(g_windowMgr.MakeWindow(WID_LOGIN_OTP));
    ASSERT_NE(otp, nullptr);
    otp->CodeEdit()->SetText("123456789");
    EXPECT_EQ(otp->CodeEdit()->GetText(), "12345678");
    otp->SendMsg(nullptr, 60);
    EXPECT_EQ(otp->CodeEdit()->GetText(), "");
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), otp->CodeEdit());
}
