// The macro detector window (285): its tries, timer, answers and the hooks the packets use.
#include "windows/events/UIMacroDetectorWnd.h"

#include "controls/text/UIEditCtrl.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/WindowPacketHooks.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/time/Clock.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MapClientConnection.h"
#include "tests/support/ScopedRestore.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "windows/events/EventWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class UIMacroDetectorWndTest : public UIManagerFixture
{
protected:
    UIMacroDetectorWndTest() : UIManagerFixture(800, 600), clock(100000)
    {
        g_language = &language;
        EventWindows::RegisterWindowClasses();
        EventWindows::InstallHooks();
    }
    ~UIMacroDetectorWndTest() override
    {
        g_windowMgr.Reset();
        EventWindows::UnregisterWindowClasses();
    }
    UIMacroDetectorWnd* Open() { return dynamic_cast<UIMacroDetectorWnd*>(g_windowMgr.MakeWindow(WID_MACRO_DETECTOR)); }

    platform::ManualClock clock;
    CLanguage language;
    ScopedRestore<CLanguage*> savedLanguage{g_language, nullptr};
    ScopedRestore<WindowPacketHooks> hooks{g_windowPacketHooks, WindowPacketHooks()};
};

} // namespace

TEST(MacroDetectorParts, TheAnswerTheClockAndTheTimerBar)
{
    std::vector<uint8_t> expected(18, 0);
    expected[0] = 0x5C;
    expected[1] = 0x0A;
    expected[2] = 'q';
    expected[3] = '7';
    EXPECT_EQ(UIMacroDetectorWnd::AnswerPacket("q7"), expected);
    // Sixteen bytes fill the field without a terminator; more are cut.
    const std::vector<uint8_t> full = UIMacroDetectorWnd::AnswerPacket(std::string(20, 'z'));
    ASSERT_EQ(full.size(), 18u);
    EXPECT_EQ(full[17], 'z');

    EXPECT_EQ(UIMacroDetectorWnd::ClockText(75000), " 1 : 15");
    EXPECT_EQ(UIMacroDetectorWnd::ClockText(-20), " 0 :  0");

    const struct
    {
        int64_t remaining;
        uint32_t first;
        int width;
    } bars[] = {{30000, 60000, 110}, {60000, 60000, 220}, {90000, 60000, 220}, {0, 60000, 0}, {500, 0, 0}};
    for (const auto& b : bars)
        EXPECT_EQ(UIMacroDetectorWnd::TimerBarWidth(b.remaining, b.first), b.width) << b.remaining;
}

TEST_F(UIMacroDetectorWndTest, TriesComeThroughTheHookAndALaterTryShowsTheNoticeForThreeSeconds)
{
    UIMacroDetectorWnd* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(g_windowPacketHooks.setMacroTryState);
    g_windowPacketHooks.setMacroTryState(w, 3, 60000);
    EXPECT_EQ(w->ChancesLeft(), 3);
    EXPECT_EQ(w->Notice(), "");

    clock.Advance(10000);
    g_windowPacketHooks.setMacroTryState(w, 2, 30000);
    EXPECT_EQ(w->ChancesLeft(), 2);
    EXPECT_EQ(w->Notice(), FormatMsgText(MsgStr(2875), {"2"}));
    clock.Advance(3000);
    w->OnProcess();
    EXPECT_EQ(w->Notice(), FormatMsgText(MsgStr(2875), {"2"}));
    clock.Advance(1);
    w->OnProcess();
    EXPECT_EQ(w->Notice(), "");

    // Another window is left alone by the hook.
    ProbeWindow other(0, 0, 10, 10);
    g_windowPacketHooks.setMacroTryState(&other, 1, 1000);
    EXPECT_EQ(w->ChancesLeft(), 2);
}

TEST_F(UIMacroDetectorWndTest, AnAnswerGoesOnceAndNeverEmpty)
{
    LoopbackServer server;
    server.SetIdMode(LoopbackServer::IdMode::Raw);
    server.Start();
    ASSERT_TRUE(mapclient::Connect(server));
    UIMacroDetectorWnd* w = Open();
    ASSERT_NE(w, nullptr);
    const auto answers = [&server] {
        std::vector<std::string> out;
        for (const LoopbackServer::Packet& p : server.Received())
            if (p.id == 0x0A5C && p.bytes.size() == 18)
                out.emplace_back(reinterpret_cast<const char*>(p.bytes.data() + 2));
        return out;
    };
    w->SendMsg(nullptr, 6, UIMacroDetectorWnd::kSendId); // empty: nothing
    w->AnswerField()->SetText("k3vx");
    w->SendMsg(nullptr, 6, UIMacroDetectorWnd::kSendId);
    w->SendMsg(nullptr, 6, UIMacroDetectorWnd::kSendId); // the same again: nothing
    w->AnswerField()->SetText("k3vy");
    w->SendMsg(nullptr, 6, UIMacroDetectorWnd::kSendId);
    ASSERT_TRUE(mapclient::PumpUntil([&] { return answers().size() >= 2; }));
    mapclient::PumpUntil([] { return false; }, 50);
    EXPECT_EQ(answers(), (std::vector<std::string>{"k3vx", "k3vy"}));
    mapclient::Close();
}

TEST_F(UIMacroDetectorWndTest, TheDetectorCannotBeDraggedAndItsFieldRefusesPastedText)
{
    UIMacroDetectorWnd* w = Open();
    ASSERT_NE(w, nullptr);
    const int x = w->m_x, y = w->m_y;
    w->OnLBtnDown(5, 5);
    w->OnMouseMove(60, 60);
    w->OnLBtnUp(60, 60);
    EXPECT_EQ(w->m_x, x);
    EXPECT_EQ(w->m_y, y);
    EXPECT_EQ(w->m_x, (800 - 340) / 2);

    ASSERT_TRUE(platform::Clipboard::SetText("copied"));
    g_windowMgr.SetFocusEdit(w->AnswerField());
    language.Paste();
    EXPECT_EQ(language.GetInputText(), "");
    // Another field takes it, and so does everything once the window is gone.
    g_windowMgr.SetFocusEdit(nullptr);
    language.Paste();
    EXPECT_EQ(language.GetInputText(), "copied");
    g_windowMgr.Reset();
    const std::string before = language.GetInputText();
    language.Paste();
    EXPECT_EQ(language.GetInputText(), before + "copied");
}
