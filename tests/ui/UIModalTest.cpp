// The modal loop and the dialog keys: a mode stub's frames keep running inside DoModal
// and bring the answer (a click, a time-out, the quit flag, every window removed).
#include "app/CModalLoop.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/login/ILoginWindows.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/shell/AppGlobals.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "app/login/ILoginWindows.h"
#include "platform/time/Clock.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/UIMessageBox.h"
#include "windows/login/UIEmailAddressWnd.h"
#include "windows/login/UILoginWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace
{

// A mode whose frame runs the test's step; the manager's per-frame update runs too, so
// boxes count down.
class StubMode : public CMode
{
public:
    void OnUpdate() override
    {
        ++frames;
        g_windowMgr.OnProcess();
        if (step)
            step(frames);
    }
    int frames = 0;
    std::function<void(int frame)> step;
};

class UIModalTest : public UIManagerFixture
{
protected:
    UIModalTest() : clock(10000) { g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_LOGIN); }
    ~UIModalTest() override
    {
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        g_quitFlag = 0;
        g_clientCounters.clear();
    }

    UIMessageBox* Box() const { return dynamic_cast<UIMessageBox*>(g_windowMgr.m_modalWnd); }

    testsupport::ManualClock clock;
    StubMode mode;
};

} // namespace

TEST_F(UIModalTest, ABoxWaitsWhileTheModesFramesRunAndAnswersWithThePressedButton)
{
    mode.step = [this](int frame)
    {
        ASSERT_TRUE(g_windowMgr.IsModalLoopRunning());
        EXPECT_TRUE(CModalLoop::IsRunning());
        if (frame == 3)
            Box()->SendMsg(nullptr, 6, UIMessageBox::kYes);
    };
    EXPECT_EQ(g_windowMgr.ErrorMsg("sure?", 2), 182);
    EXPECT_EQ(mode.frames, 3);
    EXPECT_FALSE(g_windowMgr.IsModalLoopRunning());
    ASSERT_EQ(g_windowMgr.m_deleteQueue.size(), 1u) << "the box goes at the next input pass";
    g_windowMgr.ProcessInput();
    EXPECT_TRUE(g_windowMgr.m_windowList.empty());
}

TEST_F(UIModalTest, TheResultCodesOfTheLoop)
{
    struct Case
    {
        const char* what;
        std::function<void(int)> step;
        int timeoutMs;
        int result;
        bool boxListed; // the box is still listed and not queued for removal right after
    } cases[] = {
        {"a time-out", [this](int) { clock.Advance(1000); }, 5000, 182, false},
        {"the quit flag", [](int frame) { if (frame == 2) g_quitFlag = 1; }, 0, 179, true},
        {"counter 20", [](int frame) { if (frame == 2) g_clientCounters[20] = 1; }, 0, 179, true},
        {"every window removed", [](int frame) { if (frame == 2) g_windowMgr.RemoveAllWindows(); }, 0, 183,
         false},
    };
    for (const Case& c : cases)
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_quitFlag = 0;
        g_clientCounters.clear();
        mode.frames = 0;
        mode.step = c.step;
        EXPECT_EQ(g_windowMgr.ErrorMsg("text", 0, 0, 0, c.timeoutMs), c.result) << c.what;
        const bool listed = !g_windowMgr.m_windowList.empty() && g_windowMgr.m_deleteQueue.empty();
        EXPECT_EQ(listed, c.boxListed) << c.what;
    }
    EXPECT_EQ(mode.frames, 2) << "the removal ends the loop at once";
    // A time-out of five seconds: the box sees the time past its end on the seventh frame
    // (each frame's step moves the clock after the box has looked at it).
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    mode.frames = 0;
    mode.step = [this](int) { clock.Advance(1000); };
    g_windowMgr.ErrorMsg("text", 0, 0, 0, 5000);
    EXPECT_EQ(mode.frames, 7);
}

TEST_F(UIModalTest, QuittingBeforeTheLoopAnswersAtOnceAndNoModeBreaksIt)
{
    g_quitFlag = 1;
    EXPECT_EQ(g_windowMgr.ErrorMsg("text"), 179);
    EXPECT_EQ(mode.frames, 0);
    g_quitFlag = 0;
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
    EXPECT_EQ(g_windowMgr.ErrorMsg("text"), 179) << "no frames could ever answer";
}

TEST_F(UIModalTest, ASecondBoxWhileOneWaitsAnswers180AndMayReplaceTheText)
{
    int nested = -1, nestedKept = -1;
    mode.step = [&](int frame)
    {
        if (frame == 1)
            nested = g_windowMgr.ErrorMsg("second", 0, 0, 1);
        if (frame == 2)
        {
            EXPECT_EQ(Box()->ShownText(), "second");
            Box()->SendMsg(nullptr, 157, 1);
            nestedKept = g_windowMgr.ErrorMsg("third", 0, 0, 1);
            EXPECT_EQ(Box()->ShownText(), "second") << "the open box keeps its text";
            g_windowMgr.ErrorMsg("fourth", 0, 0, 0);
            Box()->SendMsg(nullptr, 6, UIMessageBox::kOk);
        }
    };
    EXPECT_EQ(g_windowMgr.ErrorMsg("first"), 179);
    EXPECT_EQ(nested, 180);
    EXPECT_EQ(nestedKept, 180);
    EXPECT_EQ(g_windowMgr.m_windowList.size(), 1u) << "no second box was shown";
}

TEST_F(UIModalTest, TheWindowThatOpenedTheLoopOutlivesARemovalUntilItsCallerIsBack)
{
    ProbeWindow* opener = Open(WID_ITEM, 0, 0, 50, 50);
    g_windowMgr.SetCapture(opener);
    bool openerAliveAfter = false;
    UIWindowMgr::WindowWatch watch(g_windowMgr, opener);
    mode.step = [](int) { g_windowMgr.RemoveAllWindows(); };
    EXPECT_EQ(g_windowMgr.ErrorMsg("text"), 183);
    openerAliveAfter = static_cast<bool>(watch);
    EXPECT_TRUE(openerAliveAfter);
    EXPECT_EQ(g_windowMgr.GetCapture(), nullptr) << "the loop released the capture";
    g_windowMgr.ProcessInput();
    EXPECT_FALSE(watch) << "gone at the next input pass";
}

TEST_F(UIModalTest, TheOpenerOfTheAddressEntryOutlivesARemovalToo)
{
    ProbeWindow* opener = Open(WID_NEW_SELECT_CHAR, 0, 0, 50, 50);
    g_windowMgr.SetCapture(opener);
    UIWindowMgr::WindowWatch watch(g_windowMgr, opener);
    mode.step = [](int)
    {
        ASSERT_NE(dynamic_cast<UIEmailAddressWnd*>(g_windowMgr.m_modalWnd), nullptr);
        g_windowMgr.RemoveAllWindows();
    };
    EXPECT_EQ(UIEmailAddressWnd::Run(), 183);
    EXPECT_TRUE(watch) << "the opener's handler is still below on the stack";
    EXPECT_EQ(g_windowMgr.GetCapture(), nullptr);
    g_windowMgr.ProcessInput();
    EXPECT_FALSE(watch) << "gone at the next input pass";
}

TEST_F(UIModalTest, AtMostSixBoxesThatDoNotWaitUntilTheWindowsAreReset)
{
    testsupport::MessageBoxRecorder native;
    auto* focus = new FakeEdit("typed", false);
    ProbeWindow* owner = Open(WID_ITEM);
    owner->AddChild(focus);
    g_windowMgr.SetFocusEdit(focus);
    for (int i = 0; i < 6; ++i)
        g_windowMgr.ShowMessageBox("note", 0, 1, 0, 0, "message", 280, 120, nullptr);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), nullptr) << "a new box takes the keyboard";
    EXPECT_TRUE(native.Boxes().empty());
    EXPECT_EQ(mode.frames, 0) << "nothing waits";
    g_windowMgr.ShowMessageBox("note", 0, 1, 0, 0, "message", 280, 120, nullptr);
    ASSERT_EQ(native.Boxes().size(), 1u);
    EXPECT_EQ(native.Boxes()[0].text, "Max MessageBox Count");
    EXPECT_EQ(native.Boxes()[0].title, "ERROR");
    EXPECT_EQ(g_windowMgr.m_msgBoxList.size(), 6u);
    g_windowMgr.RemoveAllWindows();
    g_windowMgr.ShowMessageBox("note", 0, 1, 0, 0, "message", 280, 120, nullptr);
    EXPECT_EQ(native.Boxes().size(), 1u);
    EXPECT_EQ(g_windowMgr.m_msgBoxList.size(), 1u);
}

TEST_F(UIModalTest, TheLoginBoxesAreTheManagersModalBoxes)
{
    UILoginWindows windows;
    mode.step = [&](int)
    {
        EXPECT_TRUE(windows.IsMessageBoxOpen());
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(Box()->Text(), "no connection");
        EXPECT_EQ(Box()->Buttons(), (std::vector<int>{182, 183}));
        Box()->SendMsg(nullptr, 6, UIMessageBox::kNo);
    };
    LoginBox box;
    box.text = "no connection";
    box.type = 2;
    EXPECT_EQ(windows.ErrorMsg(box), ILoginWindows::ANSWER_NO);
    EXPECT_FALSE(windows.IsMessageBoxOpen());
}

namespace
{

// The one window of each dialog Enter may reach, and the message it got.
struct EnterCase
{
    const char* what;
    std::vector<int> open;      // windows open, bottom first
    int focusParent;            // the focus control's window, -1 none
    int canSetChatMode;
    int chatMode;
    bool replay;
    bool consumed;
    int receiver;               // the window that gets message 0 (or 19 for 260), -1 none
};

} // namespace

TEST_F(UIModalTest, EnterGoesToOneDialogFirstMatchFirst)
{
    const EnterCase cases[] = {
        {"the quit dialog", {WID_ITEM, WID_QUIT}, -1, 1, 0, false, true, WID_QUIT},
        {"an NPC input before the talk dialog", {WID_SAY_DIALOG, WID_NPC_EDIT_DIALOG}, -1, 1, 0, false, true,
         WID_NPC_EDIT_DIALOG},
        {"the choice before the talk", {WID_SAY_DIALOG, WID_CHOOSE}, -1, 1, 0, false, true, WID_CHOOSE},
        {"the id list takes 19", {WID_COMBO_BOX_ID}, -1, 1, 0, false, true, WID_COMBO_BOX_ID},
        {"the chat line with a switchable chat mode", {WID_NEW_CHAT}, WID_NEW_CHAT, 1, 1, false, false, -1},
        {"the chat line without", {WID_NEW_CHAT}, WID_NEW_CHAT, 0, 1, false, true, -2},
        {"a focused edit elsewhere", {WID_NEW_CHAT, WID_ITEM}, WID_ITEM, 1, 0, false, true, -2},
        {"the chat window in chat mode", {WID_NEW_CHAT}, -1, 1, 1, false, false, WID_NEW_CHAT},
        {"the character selection", {WID_NEW_SELECT_CHAR}, -1, 1, 0, false, true, WID_NEW_SELECT_CHAR},
        {"during playback never", {WID_QUIT}, -1, 1, 0, true, false, -1},
    };
    for (const EnterCase& c : cases)
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_uiReplayHooks.isPlaying = [&c] { return c.replay; };
        g_windowMgr.CanSetChatMode() = static_cast<uint8_t>(c.canSetChatMode);
        g_windowMgr.m_chatMode = static_cast<uint8_t>(c.chatMode);
        std::map<int, ProbeWindow*> windows;
        for (int id : c.open)
            windows[id] = Open(id);
        ProbeWindow* focus = nullptr;
        if (c.focusParent >= 0)
        {
            focus = new ProbeWindow;
            focus->focusable = true;
            windows[c.focusParent]->AddChild(focus);
            g_windowMgr.SetFocusEdit(focus);
        }
        EXPECT_EQ(g_windowMgr.OnEnterKey(), c.consumed) << c.what;
        for (const auto& [id, w] : windows)
        {
            const bool gets = id == c.receiver;
            const int expected = id == WID_COMBO_BOX_ID ? 19 : 0;
            const bool got = !w->messages.empty() && w->messages.front().msg == expected &&
                             w->messages.front().sender == nullptr;
            EXPECT_EQ(got, gets) << c.what << ": window " << id;
        }
        if (focus)
        {
            const bool focusGets = c.receiver == -2;
            EXPECT_EQ(!focus->messages.empty(), focusGets) << c.what << ": the focus control";
        }
    }
}

TEST_F(UIModalTest, EnterAndDownGoToTheModalBoxFirst)
{
    ProbeWindow* quit = Open(WID_QUIT);
    int pressed = 0;
    mode.step = [&](int)
    {
        g_windowMgr.OnDownKey();
        EXPECT_TRUE(quit->messages.empty());
        pressed = g_windowMgr.OnEnterKey();
    };
    EXPECT_EQ(g_windowMgr.ErrorMsg("text"), 179) << "Enter pressed the box's first button";
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(quit->messages.empty());
}

TEST_F(UIModalTest, DownGoesToTheFirstDialogElseToEveryWindowThatActivates)
{
    ProbeWindow* talk = Open(WID_SAY_DIALOG);
    ProbeWindow* choice = Open(WID_CHOOSE);
    g_windowMgr.OnDownKey();
    ASSERT_EQ(choice->messages.size(), 1u);
    EXPECT_EQ(choice->messages[0].msg, 19);
    EXPECT_TRUE(talk->messages.empty());

    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    ProbeWindow* a = Open(WID_ITEM);
    ProbeWindow* b = Open(WID_EQUIP);
    ProbeWindow* c = Open(WID_STATUS);
    a->activates = c->activates = true;
    g_windowMgr.OnDownKey();
    EXPECT_EQ(a->messages.size(), 1u);
    EXPECT_TRUE(b->messages.empty());
    EXPECT_EQ(c->messages.size(), 1u);
}

TEST_F(UIModalTest, TheAnswerOfEachKindToEnterAndEscape)
{
    constexpr int kEscapeKey = 27;
    struct Case
    {
        int kind;
        int flag;
        bool escape;
        int result;
    } cases[] = {
        {0, 0, false, 179}, {0, 0, true, 183}, {1, 0, false, 180}, {1, 0, true, 183},
        {2, 1, false, 182}, {2, 0, false, 183}, {2, 1, true, 183}, {2, 0, true, 183},
        {3, 0, false, 180}, {4, 0, false, 180}, {4, 0, true, 183}, {5, 0, false, 179},
    };
    for (const Case& c : cases)
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        mode.step = [&c](int)
        {
            if (c.escape)
                g_windowMgr.OnVirtualKey(kEscapeKey, true);
            else
                g_windowMgr.OnEnterKey();
        };
        EXPECT_EQ(g_windowMgr.ErrorMsg("text", c.kind, c.flag), c.result)
            << "kind " << c.kind << " flag " << c.flag << (c.escape ? " Escape" : " Enter");
    }
}

TEST_F(UIModalTest, ABoxThatDoesNotWaitTimesOutWithoutAnsweringTheQuestionOpenMeanwhile)
{
    g_windowMgr.ShowMessageBox("note %d", 0, 0, 0, 1000, "message", 280, 120, nullptr);
    ASSERT_EQ(g_windowMgr.m_msgBoxList.size(), 1u);
    UIWindow* note = g_windowMgr.m_msgBoxList.front();
    mode.step = [&](int frame)
    {
        clock.Advance(600);
        if (frame == 5)
        {
            EXPECT_NE(std::find(g_windowMgr.m_deleteQueue.begin(), g_windowMgr.m_deleteQueue.end(), note),
                      g_windowMgr.m_deleteQueue.end())
                << "the timed-out box closed itself";
            Box()->SendMsg(nullptr, 6, UIMessageBox::kNo);
        }
    };
    EXPECT_EQ(g_windowMgr.ErrorMsg("delete it?", 2, 1), 183) << "only the player's answer counts";
    EXPECT_EQ(mode.frames, 5);
}

TEST_F(UIModalTest, TheSavedChatModeOptionDecidesWhetherEnterOnTheChatLineReachesIt)
{
    CLuaBridge lua;
    lua.Open();
    std::unique_ptr<CSessionOptions> saved = std::move(g_sessionMgr.m_options);
    g_sessionMgr.m_options = std::make_unique<CSessionOptions>(lua);
    ProbeWindow* chat = Open(WID_NEW_CHAT);
    auto* line = new ProbeWindow;
    line->focusable = true;
    chat->AddChild(line);
    for (const uint8_t option : {uint8_t{0}, uint8_t{1}})
    {
        // As the options file loads "ChangeChatMode".
        g_sessionMgr.m_options->canSetChatMode = option;
        g_windowMgr.SetFocusEdit(line);
        line->messages.clear();
        EXPECT_EQ(g_windowMgr.OnEnterKey(), option == 0) << int{option};
        EXPECT_EQ(line->messages.empty(), option == 1) << int{option};
    }
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    g_sessionMgr.m_options = std::move(saved);
}
