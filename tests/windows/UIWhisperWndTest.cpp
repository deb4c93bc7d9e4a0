// The whisper window (67): opening by the window manager, the send path, the size steps,
// the saved talk and report, the commands typed into it and the display code copy.
#include "windows/chat/UIWhisperWnd.h"
#include "controls/text/UIChatEditCtrl.h"
#include "controls/text/UIChatHisBox2.h"
#include "game/mode/CGameMode.h"
#include "tests/support/ScopeExit.h"
#include "platform/clipboard/Clipboard.h"
#include "tests/windows/ChatWindowsFixture.h"
#include "tests/windows/NaviLinkTyping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class UIWhisperWndTest : public ChatWindowsFixture
{
protected:
    UIWhisperWndTest() : commands{g_sessionMgr.m_chatCommands}
    {
        g_sessionMgr.m_chatCommands.BuildCommandTables(0, 0);
    }
    ScopedRestore<CChatCommandTable> commands;

    static UIWhisperWnd* Open(const char* name, const char* relation = nullptr, const char* code = nullptr)
    {
        g_windowMgr.SendMsg(14, reinterpret_cast<intptr_t>(name), reinterpret_cast<intptr_t>(relation),
                            reinterpret_cast<intptr_t>(code));
        return dynamic_cast<UIWhisperWnd*>(g_windowMgr.GetWhisperWindow(name));
    }
    static void Type(UIWhisperWnd* w, const char* text)
    {
        w->InputLine()->SetText(text);
        w->SendMsg(nullptr, 0); // Enter presses the default button
    }
};

TEST_F(UIWhisperWndTest, OpensAtTheDefaultPlaceTitledWithThePartner)
{
    UIWhisperWnd* w = Open("Bob");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_id, 67);
    EXPECT_EQ(w->m_width, 280);
    EXPECT_EQ(w->m_height, 120);
    EXPECT_EQ(w->m_x, 0);
    EXPECT_EQ(w->m_y, 347);
    EXPECT_EQ(w->TitleText(), "With  Bob");
    EXPECT_EQ(w->Partner(), "Bob");
    // A second message for the same name opens nothing new.
    Open("Bob");
    int count = 0;
    for (const UIWindow* each : g_windowMgr.m_windowList)
        count += each->m_id == 67;
    EXPECT_EQ(count, 1);

    UIWhisperWnd* friendly = Open("Ann", "pal", "C123");
    ASSERT_NE(friendly, nullptr);
    EXPECT_EQ(friendly->TitleText(), "With  Ann  (pal)  *^_^* [C123]");
}

TEST_F(UIWhisperWndTest, TypedTextIsWhisperedToThePartner)
{
    UIWhisperWnd* w = Open("Bob");
    ASSERT_NE(w, nullptr);
    Type(w, "hi");
    ASSERT_EQ(mode.sent.size(), 1u);
    EXPECT_EQ(mode.sent[0].msg, 11);
    EXPECT_EQ(mode.sent[0].name, "Bob");
    EXPECT_EQ(mode.sent[0].pending, "hi");
    EXPECT_EQ(w->InputLine()->GetText(), "");

    // An empty line and a line with a typed link tag send nothing.
    Type(w, "");
    Type(w, "look <ITEML>x</ITEML>");
    EXPECT_EQ(mode.sent.size(), 1u);
    EXPECT_EQ(w->InputLine()->GetText(), "");

    // A slash line is a command, never a whisper.
    Type(w, "/sit");
    ASSERT_EQ(mode.sent.size(), 2u);
    EXPECT_NE(mode.sent[1].msg, 11);
}

// A navigation link goes out as its code; once the link is edited away, what the line
// holds goes out as typed, never the text the link last left behind.
TEST_F(UIWhisperWndTest, ALinkGoesOutAsItsCodeAndAnEditedAwayLinkLeavesNothingBehind)
{
    NaviLinkTyping typing;
    UIWhisperWnd* w = Open("Bob");
    ASSERT_NE(w, nullptr);
    NaviLinkTyping::TypeLink(w->InputLine());
    ASSERT_EQ(w->InputLine()->GetText().find("<NAVIL>"), std::string::npos) << "the line shows the place";
    w->SendMsg(nullptr, 0);
    ASSERT_EQ(mode.sent.size(), 1u);
    EXPECT_EQ(mode.sent[0].pending, std::string("go ") + NaviLinkTyping::kLink);

    NaviLinkTyping::EditLinkAway(w->InputLine(), "fresh words");
    w->SendMsg(nullptr, 0);
    ASSERT_EQ(mode.sent.size(), 2u);
    EXPECT_EQ(mode.sent[1].pending, "fresh words");
}

TEST_F(UIWhisperWndTest, TheGripSizesIn32PixelStepsAndTheRecordKeepsIt)
{
    UIWhisperWnd* w = Open("Bob");
    ASSERT_NE(w, nullptr);
    struct Case
    {
        int w, h, ew, eh;
    } cases[] = {{600, 500, 504, 376}, {300, 130, 280, 120}, {100, 50, 280, 120}, {345, 200, 344, 184}};
    for (const Case& c : cases)
    {
        w->SendMsg(nullptr, 14, 7, c.w, c.h);
        EXPECT_EQ(w->m_width, c.ew) << c.w;
        EXPECT_EQ(w->m_height, c.eh) << c.h;
    }
    w->SendMsg(nullptr, 14, 7, 600, 500);
    EXPECT_EQ(w->History()->m_width, 502);
    EXPECT_EQ(w->History()->m_height, 338);
    EXPECT_EQ(w->InputLine()->m_y, 358);
    // Closing hands place and size to the next whisper window.
    w->Move(100, 40);
    Type(w, "/q");
    g_windowMgr.ProcessInput(); // the input pass destroys closed windows
    EXPECT_EQ(g_windowMgr.GetWhisperWindow("Bob"), nullptr);
    UIWhisperWnd* next = Open("Cy");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->m_x, 100);
    EXPECT_EQ(next->m_y, 40);
    EXPECT_EQ(next->m_width, 504);
    EXPECT_EQ(next->m_height, 376);
}

TEST_F(UIWhisperWndTest, NewWindowsCascadeFromTheSharedPlace)
{
    std::vector<UIWhisperWnd*> windows;
    for (const char* name : {"A1", "A2", "A3", "A4"})
        windows.push_back(Open(name));
    ASSERT_NE(windows[3], nullptr);
    // The first stands at the record's place (0, 347); three open put the fourth 51 pixels
    // right of and below it.
    EXPECT_EQ(windows[3]->m_x, 51);
    EXPECT_EQ(windows[3]->m_y, 347 + 51);
}

TEST_F(UIWhisperWndTest, SavedTalkGoesToNewFilesNamedAfterTheCleanedPartner)
{
    UIWhisperWnd* w = Open("Bob");
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 37, reinterpret_cast<intptr_t>("Bob : hello"), 0x222222);
    w->SendMsg(nullptr, 37, reinterpret_cast<intptr_t>("Tamsin : hey"), 30720);
    Type(w, "/savechat");
    Type(w, "/savechat");
    EXPECT_TRUE(folder.Exists("Whisper/Bob.txt"));
    EXPECT_TRUE(folder.Exists("Whisper/Bob001.txt"));
    const std::vector<uint8_t> bytes = folder.Read("Whisper/Bob.txt");
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("Bob : hello"), std::string::npos);
    EXPECT_NE(text.find("Tamsin : hey"), std::string::npos);

    // The report carries the stamp and the own name.
    Type(w, "/report");
    const std::vector<uint8_t> report = folder.Read("Report/Tamsin.txt");
    EXPECT_NE(std::string(report.begin(), report.end()).find("Key value:"), std::string::npos);

    // Names from players are cleaned the same way for both; a leading dot hides nothing.
    struct Case
    {
        const char* partner;
        const char* file;
    } cases[] = {{"a:b", "Whisper/a_b.txt"}, {"..x/y", "Whisper/__x_y.txt"}, {"t\tz", "Whisper/t_z.txt"}};
    for (const Case& c : cases)
    {
        UIWhisperWnd* other = Open(c.partner);
        ASSERT_NE(other, nullptr) << c.partner;
        other->SendMsg(nullptr, 37, reinterpret_cast<intptr_t>("x"), 0);
        EXPECT_FALSE(other->SaveTalk().empty()) << c.partner;
        EXPECT_TRUE(folder.Exists(c.file)) << c.file;
    }
}

TEST_F(UIWhisperWndTest, LinesTakeTheColourOfTheirSide)
{
    UIWhisperWnd* w = Open("Bob");
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 37, reinterpret_cast<intptr_t>("Tamsin : mine"), 30720);
    w->SendMsg(nullptr, 37, reinterpret_cast<intptr_t>("Bob : theirs"), 0x222222);
    ASSERT_EQ(w->History()->LineCount(), 2);
    EXPECT_EQ(w->History()->m_lineColors[0], 0x00FFFFu);
    EXPECT_EQ(w->History()->m_lineColors[1], 0xE8DDB6u);
}

TEST_F(UIWhisperWndTest, ATitleDoubleClickCopiesTheDisplayCode)
{
    UIWhisperWnd* w = Open("Bob", nullptr, "C777");
    ASSERT_NE(w, nullptr);
    platform::Clipboard::SetText("before");
    w->OnLBtnDblClk(40, 30); // below the title: nothing
    std::string text;
    ASSERT_TRUE(platform::Clipboard::GetText(&text));
    EXPECT_EQ(text, "before");
    w->OnLBtnDblClk(40, 8);
    ASSERT_TRUE(platform::Clipboard::GetText(&text));
    EXPECT_EQ(text, "C777");
}

TEST_F(UIWhisperWndTest, TheMenuOffersSavingAndFriendshipAndTellsTheMode)
{
    UIWhisperWnd* w = Open("Bob");
    ASSERT_NE(w, nullptr);
    w->OnRBtnUp(10, 40);
    ASSERT_EQ(w->MenuEntries().size(), 2u);
    EXPECT_EQ(w->MenuEntries()[0].second, 11);
    EXPECT_EQ(w->MenuEntries()[1].second, 21);
    ASSERT_FALSE(mode.sent.empty());
    EXPECT_EQ(mode.sent.back().msg, 101);
    EXPECT_NE(g_windowMgr.GetWindow(18), nullptr);
    w->SendMsg(nullptr, 48, 0);
    EXPECT_TRUE(folder.Exists("Whisper/Bob.txt"));
}

// Choosing the menu's save line goes through the game mode, as the menu reports to it, and
// saves the talk with that partner.
TEST_F(UIWhisperWndTest, TheMenusSaveLineSavesTheTalk)
{
    CGameMode game;
    g_modeMgr.SetCurMode(&game, CModeMgr::MODE_GAME);
    ScopeExit back([this] { g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME); });
    UIWhisperWnd* w = Open("Bob");
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 37, reinterpret_cast<intptr_t>("Bob : hello"), 0x222222);
    w->OnRBtnUp(10, 40);
    ASSERT_NE(g_windowMgr.GetWindow(18), nullptr);
    game.SendMsg(24, 0); // the menu reports its first line, the save line, to the game mode
    const std::vector<uint8_t> saved = folder.Read("Whisper/Bob.txt");
    EXPECT_NE(std::string(saved.begin(), saved.end()).find("Bob : hello"), std::string::npos);
}

} // namespace
