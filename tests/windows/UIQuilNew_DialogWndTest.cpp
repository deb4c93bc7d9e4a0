#include "windows/npc/UIQuilNew_DialogWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/lists/UINewSayDialog_ChooseList.h"
#include "foundation/data/TaggedBlock.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"
#include "tests/windows/MapAndQuestFixture.h"
#include "ui/UITagTextHooks.h"
#include "ui/UITagTextViewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The text view's bar, recording the pictures it draws by name.
class PictureBar : public UIScrollBar
{
public:
    std::vector<std::string> names;

protected:
    void DrawPiece(const std::string& name, const CBitmapRes* /*bitmap*/, int /*x*/, int /*y*/, int /*key*/) override
    {
        names.push_back(name);
    }
};

class UIQuilNew_DialogWndTest : public MapAndQuestFixture
{
protected:
    UIQuilNew_DialogWndTest() { g_sessionMgr.m_npcAnswerClicked = false; }
    ~UIQuilNew_DialogWndTest() override { g_sessionMgr.m_npcAnswerClicked = false; }

    UIQuilNew_DialogWnd* Dialog(int mode)
    {
        g_windowMgr.MakeWindow(WID_QUIL_NEW_DIALOG);
        auto* w = dynamic_cast<UIQuilNew_DialogWnd*>(g_windowMgr.GetWindow(WID_QUIL_NEW_DIALOG));
        if (w)
            w->SendMsg(nullptr, 170, mode);
        return w;
    }
    static void Say(UIWindow* w, const char* text) { w->SendMsg(nullptr, 26, reinterpret_cast<intptr_t>(text), 77); }
    static std::vector<int> Shown(const UIQuilNew_DialogWnd* w)
    {
        return {w->m_ok->m_show, w->m_next->m_show, w->m_close->m_show};
    }
    std::vector<int> ModeMessages() const
    {
        std::vector<int> out;
        for (const auto& m : mode.messages)
            out.push_back(m.msg);
        return out;
    }

    testsupport::ManualClock clock{100000};
};

TEST_F(UIQuilNew_DialogWndTest, BarAndBoxLayouts)
{
    UIQuilNew_DialogWnd* w = Dialog(0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ((std::vector<int>{w->m_x, w->m_y, w->m_width, w->m_height}), (std::vector<int>{0, 526, 1024, 242}));
    const int x0 = static_cast<int>((1024 - 300) * 0.5f - 318); // 44
    EXPECT_EQ(w->m_text->m_x, x0);
    EXPECT_EQ(w->m_next->m_x, x0 + 565);
    EXPECT_EQ(w->m_close->m_x, x0 + 487);
    w->SendMsg(nullptr, 170, 1);
    EXPECT_EQ((std::vector<int>{w->m_x, w->m_y, w->m_width, w->m_height}), (std::vector<int>{164, 200, 696, 250}));
    EXPECT_EQ(w->m_text->m_x, 30);
    EXPECT_EQ(w->m_text->m_y, 47);
    EXPECT_EQ(w->m_next->m_x, 312);
    EXPECT_EQ(w->m_close->m_y, 206);
    w->SendMsg(nullptr, 170, 0);
    EXPECT_EQ(w->m_y, 526) << "back to the bar";
}

TEST_F(UIQuilNew_DialogWndTest, APageOfTextThenNextThenAMenuThenClose)
{
    UIQuilNew_DialogWnd* w = Dialog(0);
    ASSERT_NE(w, nullptr);
    Say(w, "one");
    Say(w, "two");
    EXPECT_EQ(w->m_texts, (std::vector<std::string>{"one", "two"})) << "one page until the server finishes it";
    EXPECT_EQ(w->m_npcId, 77);
    w->SendMsg(nullptr, 25);
    EXPECT_EQ(Shown(w), (std::vector<int>{0, 1, 0}));
    w->SendMsg(nullptr, 0); // Enter presses next
    ASSERT_EQ(mode.messages.size(), 1u);
    EXPECT_EQ(mode.messages[0].msg, 22);
    EXPECT_EQ(mode.messages[0].a, 77);
    EXPECT_EQ(Shown(w), (std::vector<int>{0, 0, 0}));
    Say(w, "three");
    EXPECT_EQ(w->m_texts, (std::vector<std::string>{"three"})) << "the finished page was cleared";

    // The menu: OK on the second item, then a click inside 300 ms is dropped.
    w->SendMsg(nullptr, 170, 2);
    w->SendMsg(nullptr, 75);
    for (const char* item : {"a", "b"})
        w->SendMsg(nullptr, 27, reinterpret_cast<intptr_t>(item));
    w->SendMsg(nullptr, 114);
    EXPECT_EQ(Shown(w), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(w->m_list->m_show, 1);
    EXPECT_EQ(w->m_text->m_show, 0);
    w->SendMsg(nullptr, 19);
    w->SendMsg(nullptr, 6, UIQuilNew_DialogWnd::kOkId);
    EXPECT_TRUE(sent.empty()) << "within 300 ms of next";
    clock.Advance(300);
    w->SendMsg(nullptr, 6, UIQuilNew_DialogWnd::kOkId);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::vector<uint8_t>{0xA8, 0x0B, 77, 0, 0, 0, 2}));

    // The end of the script: close tells the server, ends the talk and goes.
    Say(w, "bye"); // the text hides the list again
    w->SendMsg(nullptr, 63);
    EXPECT_EQ(Shown(w), (std::vector<int>{0, 0, 1}));
    clock.Advance(300);
    mode.messages.clear();
    w->SendMsg(nullptr, 6, UIQuilNew_DialogWnd::kCloseId);
    EXPECT_EQ(ModeMessages(), (std::vector<int>{89, 40}));
    EXPECT_EQ(mode.messages[0].a, 77);
    EXPECT_FALSE(WindowOpen(WID_QUIL_NEW_DIALOG));
}

TEST_F(UIQuilNew_DialogWndTest, CloseOnAMenuCancelsItAndAStrayCloseDoesNothing)
{
    UIQuilNew_DialogWnd* w = Dialog(2);
    ASSERT_NE(w, nullptr);
    w->m_npcId = 5;
    // Shown by a restored state only: no menu and no end of script.
    w->m_close->SetActive(true);
    w->SendMsg(nullptr, 6, UIQuilNew_DialogWnd::kCloseId);
    EXPECT_TRUE(mode.messages.empty());
    EXPECT_TRUE(WindowOpen(WID_QUIL_NEW_DIALOG));

    w->SendMsg(nullptr, 27, reinterpret_cast<intptr_t>("a"));
    w->SendMsg(nullptr, 114);
    clock.Advance(300);
    w->SendMsg(nullptr, 6, UIQuilNew_DialogWnd::kCloseId);
    EXPECT_EQ(ModeMessages(), (std::vector<int>{23, 40}));
    EXPECT_EQ(mode.messages[0].a, -1);
    EXPECT_EQ(mode.messages[0].b, 5);
    EXPECT_FALSE(WindowOpen(WID_QUIL_NEW_DIALOG));
}

TEST_F(UIQuilNew_DialogWndTest, TheReplayStateComesBackAndABrokenOneIsRefused)
{
    UIQuilNew_DialogWnd* w = Dialog(1);
    ASSERT_NE(w, nullptr);
    Say(w, "hello");
    w->SendMsg(nullptr, 25);
    const std::vector<uint8_t> state = w->GetReplayState();
    ASSERT_GE(state.size(), 6u);
    EXPECT_EQ(state[0] | state[1] << 8, UIQuilNew_DialogWnd::kStateBegin);

    g_windowMgr.DeleteWindow(WID_QUIL_NEW_DIALOG);
    g_windowMgr.ProcessInput();
    UIQuilNew_DialogWnd* again = Dialog(0);
    ASSERT_NE(again, nullptr);
    // Cut inside its last record: nothing is taken.
    again->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(state.data()), static_cast<intptr_t>(state.size() - 3));
    EXPECT_TRUE(again->m_texts.empty());
    EXPECT_EQ(again->m_mode, 0);
    again->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(state.data()), static_cast<intptr_t>(state.size()));
    EXPECT_EQ(again->m_texts, (std::vector<std::string>{"hello"}));
    EXPECT_EQ(again->m_mode, 1);
    EXPECT_EQ(again->m_npcId, 77);
    EXPECT_EQ(again->m_pageComplete, 1);
    EXPECT_EQ(Shown(again), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(again->GetReplayState(), state);
}

TEST_F(UIQuilNew_DialogWndTest, TheTextViewScrollsUnderTheQuestDialogBar)
{
    ScopedRestore keepHooks(g_uiTagTextHooks);
    g_uiTagTextHooks.makeScrollBar = [](int x, int y, int length) -> UIWindow* {
        auto* bar = new PictureBar;
        bar->Create(x, y, UIScrollBar::VERTICAL, length);
        return bar;
    };
    g_uiTagTextHooks.setScrollSkin = [](UIWindow* w, const std::string& up, const std::string& down,
                                        const std::string& thumb, const std::string& track) {
        static_cast<UIScrollBar*>(w)->SetSkin(up, down, thumb, track);
    };
    UIQuilNew_DialogWnd* w = Dialog(0);
    ASSERT_NE(w, nullptr);
    auto* bar = dynamic_cast<PictureBar*>(w->m_text->m_scrollBar);
    ASSERT_NE(bar, nullptr);
    bar->SetRange(5, 5, 10);
    bar->OnDraw();
    const std::string folder = UIPath("UIRenewal\\QuestDialog\\");
    ASSERT_GE(bar->names.size(), 4u);
    EXPECT_EQ(bar->names[0], "") << "no track picture";
    EXPECT_EQ(bar->names[1], folder + "Scrollup_0.tga");
    EXPECT_EQ(bar->names[2], folder + "Scrolldown_0.tga");
    EXPECT_EQ(bar->names[3], folder + "scrollbtn_down.tga");
    EXPECT_EQ(bar->names.back(), folder + "scrollbtn_up.tga");
}

} // namespace
