#include "ui/UIMessageBox.h"
#include "app/CMouse.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UITextButton.h"
#include "controls/text/UITextViewer.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/system/Shell.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "platform/ui/WindowMessages.h"
#include "tests/controls/BitmapFolder.h"
#include "tests/controls/SurfacePixel.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ShellAccess.h"
#include "tests/ui/UIManagerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

class UIMessageBoxTest : public UIManagerFixture
{
protected:
    UIMessageBoxTest()
    {
        g_mouse.ClearButtons();
        Mouse(platform::WM_MOUSEMOVE, 0, 0);
    }
    // A mouse event at a screen point, delivered by the window manager as a player's.
    void Mouse(uint32_t msg, int x, int y)
    {
        g_mouse.OnMessage(msg, 0, x, y);
        g_mouse.Update();
        g_windowMgr.ProcessInput();
    }
    // The screen point a few pixels inside a control of the box.
    static void InsideControl(const UIMessageBox& box, int id, int& x, int& y)
    {
        int cx = 0, cy = 0, w = 0, h = 0;
        ASSERT_TRUE(box.ButtonRect(id, cx, cy, w, h)) << id;
        x = box.m_x + cx + 3;
        y = box.m_y + cy + 3;
    }
    void Click(const UIMessageBox& box, int id)
    {
        int x = 0, y = 0;
        InsideControl(box, id, x, y);
        Mouse(platform::WM_MOUSEMOVE, x, y);
        Mouse(platform::WM_LBUTTONDOWN, x, y);
        Mouse(platform::WM_LBUTTONUP, x, y);
    }
};

} // namespace

TEST_F(UIMessageBoxTest, TheKindChoosesTheButtonsTheKeysAndTheBoxStandsAtItsDesignPlace)
{
    // Enter sends message 0 and a control sending message 1 presses the cancel id; both
    // reach the modal result as the pressed control (578: no button).
    struct Case
    {
        int kind;
        int flag;
        std::vector<int> buttons;
        int enter;
        int cancel;
    } cases[] = {
        {0, 0, {179}, 179, 578}, {1, 0, {}, 180, 578},         {2, 1, {182, 183}, 182, 183},
        {2, 0, {182, 183}, 183, 183}, {3, 0, {}, 180, 578}, {4, 0, {180}, 180, 578},
        {5, 0, {179}, 179, 578},
    };
    for (const Case& c : cases)
    {
        UIMessageBox box;
        box.Setup("text", c.kind, c.flag, 0, "title", 280, 120, 1, nullptr);
        EXPECT_EQ(box.Buttons(), c.buttons) << c.kind;
        EXPECT_EQ(box.m_width, 280);
        EXPECT_EQ(box.m_x, (1024 - 640) / 2 + 185);
        EXPECT_EQ(box.m_y, (768 - 480) / 2 + 180);
        g_windowMgr.m_modalResult = 0;
        box.SendMsg(nullptr, 0);
        EXPECT_EQ(g_windowMgr.m_modalResult, c.enter) << "kind " << c.kind << " flag " << c.flag;
        g_windowMgr.m_modalResult = 0;
        box.SendMsg(nullptr, 1);
        EXPECT_EQ(g_windowMgr.m_modalResult, c.cancel) << "kind " << c.kind << " flag " << c.flag;
    }
    // The buttons stand on the bottom row, the last one at width - 46.
    UIMessageBox box;
    box.Setup("text", 2, 0, 0, "title", 300, 130, 1, nullptr);
    int x, y, w, h;
    ASSERT_TRUE(box.ButtonRect(182, x, y, w, h));
    EXPECT_EQ(x, 300 - 91);
    EXPECT_EQ(y, 130 - 24);
    ASSERT_TRUE(box.ButtonRect(183, x, y, w, h));
    EXPECT_EQ(x, 300 - 46);
}

TEST_F(UIMessageBoxTest, AModalBoxAnswersThroughTheModalResultAndAnOtherClosesItself)
{
    auto* modal = new UIMessageBox;
    modal->Setup("sure?", 2, 0, 0, "", 280, 120, 1, nullptr);
    g_windowMgr.AddWindow(modal);
    Click(*modal, 182);
    EXPECT_EQ(g_windowMgr.m_modalResult, 182);
    EXPECT_TRUE(g_windowMgr.m_deleteQueue.empty());

    g_windowMgr.m_modalResult = 0;
    auto* plain = new UIMessageBox;
    plain->Setup("note", 0, 0, 0, "", 280, 120, 0, nullptr);
    g_windowMgr.AddWindow(plain);
    plain->SendMsg(nullptr, 0);
    EXPECT_EQ(g_windowMgr.m_modalResult, 0);
    EXPECT_EQ(g_windowMgr.m_deleteQueue.back(), plain);
}

TEST_F(UIMessageBoxTest, TextCanBeReplacedUnlessKept)
{
    UIMessageBox box;
    box.Setup("first", 0, 0, 0, "", 280, 120, 1, nullptr);
    EXPECT_EQ(box.SendMsg(nullptr, 158), 0);
    box.SendMsg(nullptr, 57, reinterpret_cast<intptr_t>("second"));
    EXPECT_EQ(box.ShownText(), "second");
    box.SendMsg(nullptr, 157, 1);
    EXPECT_EQ(box.SendMsg(nullptr, 158), 1);
    // Message 67 replaces the text the countdown fills from the next step on.
    testsupport::ManualClock clock(0);
    box.Setup("in %d", 0, 0, 3000, "", 280, 120, 1, nullptr);
    box.SendMsg(nullptr, 67, reinterpret_cast<intptr_t>("left %d"));
    EXPECT_EQ(box.ShownText(), "in 3");
    clock.Advance(1000);
    box.OnProcess();
    EXPECT_EQ(box.ShownText(), "left 2");
}

TEST_F(UIMessageBoxTest, TheCountdownFillsItsPlaceholderAndEndsTheBox)
{
    testsupport::ManualClock clock(1000);
    auto* box = new UIMessageBox;
    box->Setup("closing in %d s (%s)", 0, 0, 5000, "", 280, 120, 1, nullptr);
    g_windowMgr.AddWindow(box);
    EXPECT_EQ(box->ShownText(), "closing in 5 s (%s)") << "one placeholder, never a format";
    // What the box's text viewer draws: the line the player reads.
    auto drawnText = [&] {
        text.draws.clear();
        box->TextViewer()->Invalidate();
        box->TextViewer()->DoDraw(0);
        std::string drawn;
        for (const std::string& piece : text.Texts())
            drawn += piece;
        return drawn;
    };
    ASSERT_NE(box->TextViewer(), nullptr);
    EXPECT_EQ(drawnText(), "closing in 5 s (%s)");
    // The whole seconds left, rounded up, at each step.
    for (const char* shown : {"closing in 5 s (%s)", "closing in 4 s (%s)", "closing in 3 s (%s)",
                              "closing in 2 s (%s)", "closing in 1 s (%s)"})
    {
        clock.Advance(999);
        box->OnProcess();
        EXPECT_EQ(box->ShownText(), shown);
        EXPECT_EQ(drawnText(), shown);
        clock.Advance(1);
    }
    EXPECT_EQ(g_windowMgr.m_modalResult, 0);
    box->OnProcess();
    EXPECT_EQ(g_windowMgr.m_modalResult, 0) << "the end time itself is not past it";
    clock.Advance(1);
    box->OnProcess();
    EXPECT_EQ(g_windowMgr.m_modalResult, 182);
    EXPECT_FALSE(box->CountsDown());

    g_windowMgr.m_modalResult = 0;
    auto* plain = new UIMessageBox;
    plain->Setup("bye in %d", 0, 0, 1000, "", 280, 120, 0, nullptr);
    g_windowMgr.AddWindow(plain);
    clock.Advance(1001);
    plain->OnProcess();
    EXPECT_EQ(g_windowMgr.m_modalResult, 0) << "a box that is not modal never writes the result";
    EXPECT_EQ(g_windowMgr.m_deleteQueue.back(), plain);
}

TEST_F(UIMessageBoxTest, TheLinkOpensOnlyThroughTheShell)
{
    std::vector<std::string> opened;
    TestAccess<platform::Shell>::SetOpener(
        [&](const std::string& url)
        {
            opened.push_back(url);
            return true;
        });
    auto* box = new UIMessageBox;
    box->Setup("see the page", 5, 0, 0, "", 280, 120, 1, nullptr);
    g_windowMgr.AddWindow(box);
    int x, y, w, h;
    ASSERT_TRUE(box->ButtonRect(UIMessageBox::kLink, x, y, w, h));
    EXPECT_EQ(x, 14);
    EXPECT_EQ(y, 70);
    Click(*box, UIMessageBox::kLink);
    TestAccess<platform::Shell>::SetOpener({});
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
    box.Setup("hello", 2, 0, 0, "Question", 280, 120, 1, nullptr);
    box.DoDraw(0);
    ASSERT_NE(box.TextViewer(), nullptr);
    box.TextViewer()->DoDraw(0);
    const std::vector<std::string> drawn = text.Texts();
    for (const char* expected : {"Question", "hello", "OK", "Cancel"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), expected), drawn.end()) << expected;
    // The viewer stands under the title, as wide as the box less 10 pixels each side, and
    // wraps the first text at width / 7.5 characters, a replaced one at 38.
    const UITextViewer* viewer = box.TextViewer();
    EXPECT_EQ((std::vector<int>{viewer->m_x, viewer->m_y, viewer->m_width, viewer->m_height}),
              (std::vector<int>{10, 22, 260, 65}));
    const std::string longText(60, 'w');
    box.Setup(longText.c_str(), 0, 0, 0, "", 300, 120, 1, nullptr);
    EXPECT_EQ(box.TextViewer()->GetTextLength(), 60);
    EXPECT_EQ(box.TextViewer()->m_lines.size(), 2u) << "40 characters a line";
    box.SendMsg(nullptr, 57, reinterpret_cast<intptr_t>(longText.c_str()));
    EXPECT_EQ(box.TextViewer()->m_lines.size(), 2u);
    EXPECT_EQ(box.TextViewer()->m_lines.front().size(), 38u);
}

// The box wears the title bar of the basic interface: its left end, middle tiles and right
// end across the width, the system icon at (3, 3) and the title black over a white copy
// one pixel lower right; under the bar the plain body in the skin's colour.
TEST_F(UIMessageBoxTest, TheBoxWearsTheTitleBarWithItsIconAndTheBodyUnderIt)
{
    BitmapFolder folder;
    const std::string basic = "유저인터페이스/basic_interface/";
    ASSERT_TRUE(folder.Add(basic + "titlebar_left.bmp", 8, 17, 0xFF102030u));
    ASSERT_TRUE(folder.Add(basic + "titlebar_mid.bmp", 12, 17, 0xFF405060u));
    ASSERT_TRUE(folder.Add(basic + "titlebar_right.bmp", 8, 17, 0xFF708090u));
    ASSERT_TRUE(folder.Add(basic + "sys_base_off.bmp", 12, 12, 0xFF0A0B0Cu));
    UIMessageBox box;
    box.Setup("hello", 0, 0, 0, "Question", 280, 120, 1, nullptr);
    box.DoDraw(0);
    EXPECT_EQ(SurfacePixel(box, 1, 1), 0x102030u) << "left end";
    EXPECT_EQ(SurfacePixel(box, 8, 8), 0x0A0B0Cu) << "system icon";
    EXPECT_EQ(SurfacePixel(box, 140, 16), 0x405060u) << "middle";
    EXPECT_EQ(SurfacePixel(box, 276, 10), 0x708090u) << "right end";
    const uint32_t chip = UIFrameWnd::SkinColorChip(2, 2);
    const uint32_t body = (chip & 0xFF) << 16 | (chip & 0xFF00) | (chip >> 16 & 0xFF);
    EXPECT_EQ(SurfacePixel(box, 140, 60), body) << "body";
    std::vector<std::string> titles;
    for (const TextDraw& d : text.draws)
        if (d.text == "Question")
            titles.push_back(std::to_string(d.x) + "," + std::to_string(d.y) + " " + std::to_string(d.colour));
    EXPECT_EQ(titles, (std::vector<std::string>{"19,4 16777215", "18,3 0"}));
}

// The buttons are bitmap buttons of the normal, mouse-over and pressed pictures: under the
// mouse the button shows "_a", held down "_b", and the release answers.
TEST_F(UIMessageBoxTest, AButtonLightsUpUnderTheMouseAndShowsItsPressedPicture)
{
    BitmapFolder folder;
    struct Picture
    {
        const char* name;
        uint32_t colour;
    } pictures[] = {{"btn_ok", 0x102030}, {"btn_ok_a", 0x405060}, {"btn_ok_b", 0x708090},
                    {"btn_cancel", 0x112233}, {"btn_cancel_a", 0x445566}, {"btn_cancel_b", 0x778899}};
    for (const Picture& p : pictures)
        ASSERT_TRUE(folder.Add(std::string("유저인터페이스/") + p.name + ".bmp", 40, 18, 0xFF000000u | p.colour));
    auto* box = new UIMessageBox;
    box->Setup("sure?", 2, 0, 0, "", 280, 120, 1, nullptr);
    g_windowMgr.AddWindow(box);
    auto* ok = dynamic_cast<UIBitmapButton*>(box->Control(182));
    auto* cancel = dynamic_cast<UIBitmapButton*>(box->Control(183));
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ((std::vector<int>{ok->m_x, ok->m_y, ok->m_width, ok->m_height}),
              (std::vector<int>{280 - 91, 120 - 24, 40, 18}));
    const auto shows = [](UIBitmapButton* button)
    {
        button->OnDraw();
        return SurfacePixel(*button, 5, 5);
    };
    EXPECT_EQ(shows(ok), 0x102030u);
    int x = 0, y = 0;
    InsideControl(*box, 182, x, y);
    Mouse(platform::WM_MOUSEMOVE, x, y);
    EXPECT_EQ(ok->m_state, UIBitmapButton::OVER);
    EXPECT_EQ(shows(ok), 0x405060u);
    EXPECT_EQ(shows(cancel), 0x112233u);
    Mouse(platform::WM_LBUTTONDOWN, x, y);
    EXPECT_EQ(ok->m_state, UIBitmapButton::PRESSED);
    EXPECT_EQ(shows(ok), 0x708090u);
    EXPECT_EQ(g_windowMgr.m_modalResult, 0) << "a press alone does not answer";
    Mouse(platform::WM_LBUTTONUP, x, y);
    EXPECT_EQ(g_windowMgr.m_modalResult, 182);
    g_windowMgr.m_modalResult = 0;
    Mouse(platform::WM_MOUSEMOVE, box->m_x + 5, box->m_y + 40);
    EXPECT_EQ(ok->m_state, UIBitmapButton::NORMAL);
    InsideControl(*box, 183, x, y);
    Mouse(platform::WM_MOUSEMOVE, x, y);
    EXPECT_EQ(shows(cancel), 0x445566u);
    // Straight out of the box from the button, onto nothing: the button goes dark too.
    Mouse(platform::WM_MOUSEMOVE, 5, 5);
    EXPECT_EQ(cancel->m_state, UIBitmapButton::NORMAL);
    EXPECT_EQ(shows(cancel), 0x112233u);
}

// The link of kind 5 is a text button in its colour that turns to the hover colour under
// the mouse and back when the mouse leaves.
TEST_F(UIMessageBoxTest, TheLinkTakesItsHoverColourUnderTheMouse)
{
    auto* box = new UIMessageBox;
    box->Setup("see the page", 5, 0, 0, "", 280, 120, 1, nullptr);
    g_windowMgr.AddWindow(box);
    auto* link = dynamic_cast<UITextButton*>(box->Control(UIMessageBox::kLink));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->m_caption, MsgStr(457));
    EXPECT_EQ(link->m_curColor, 0xF4934Au);
    int x = 0, y = 0;
    InsideControl(*box, UIMessageBox::kLink, x, y);
    Mouse(platform::WM_MOUSEMOVE, x, y);
    EXPECT_EQ(link->m_curColor, 0xFF7864u);
    Mouse(platform::WM_MOUSEMOVE, box->m_x + 200, box->m_y + 40);
    EXPECT_EQ(link->m_curColor, 0xF4934Au);
    // And straight out of the box from the link, onto nothing.
    Mouse(platform::WM_MOUSEMOVE, x, y);
    EXPECT_EQ(link->m_curColor, 0xFF7864u);
    Mouse(platform::WM_MOUSEMOVE, 5, 5);
    EXPECT_EQ(link->m_curColor, 0xF4934Au);
}

// The usual title, the built-in word for a message, is drawn as the message table's text
// for it, so a service with its own table titles its boxes in its own language; other
// titles are drawn as given.
TEST_F(UIMessageBoxTest, TheUsualTitleIsTheMessageTablesWordForIt)
{
    // Both spellings of the word: the sign-in titles one of its boxes with the other.
    for (const char* word : {"메시지", "메세지"})
    {
        const std::string usual = platform::AcpLiteral(word);
        ASSERT_NE(usual, MsgStr(2639)) << "the fixture's table holds its own word for the title";
        text.draws.clear();
        UIMessageBox box;
        box.Setup("hello", 0, 0, 0, usual.c_str(), 280, 120, 1, nullptr);
        box.DoDraw(0);
        const std::vector<std::string> drawn = text.Texts();
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), MsgStr(2639)), drawn.end()) << word;
        EXPECT_EQ(std::find(drawn.begin(), drawn.end(), usual), drawn.end()) << word;
    }
}
