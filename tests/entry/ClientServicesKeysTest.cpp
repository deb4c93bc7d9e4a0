// Keys as the main window hands them on after the start-up wiring: the focused control
// hears each key-down first, and the language object applies it only when the control
// leaves it. The multi-line body of the mail composer steps over its CR LF line breaks;
// a one-line box leaves every key to the language object.
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/MainWindow.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIEditCtrl_Custom.h"
#include "controls/text/UIRodexEditCtrl3.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowMessages.h"
#include "tests/entry/WiredChild.h"
#include "tests/ui/FakeText.h"
#include "ui/IUIChatWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/mail/UIRodexComposeWnd.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{

// A key pressed as the display brings it: its key-down (and the character of Backspace)
// through the main window procedure.
void Press(uint32_t vk)
{
    for (const platform::WindowMsg& msg : platform::MessageQueue::KeyMessages(vk, 0, true, false, false, false))
        MainWndProc(msg);
}

struct KeyCase
{
    const char* what;
    int caret;
    uint32_t vk;
    int caretAfter;
    const char* textAfter;
};

// Runs the cases on the focused box; each starts from text with the caret at its place.
void RunCases(std::ostringstream& out, const std::string& text, std::initializer_list<KeyCase> cases)
{
    for (const KeyCase& c : cases)
    {
        g_language->ClearInput();
        g_language->InsertText(text.c_str());
        g_language->SetSelection(c.caret, c.caret);
        Press(c.vk);
        if (g_language->GetCaret() != c.caretAfter || g_language->GetInputText() != c.textAfter)
            out << c.what << ": caret " << g_language->GetCaret() << " text \"" << g_language->GetInputText()
                << "\"\n";
    }
}

// The mail composer on a screen of its own, typed through the language object given in
// the client's code page; null when it cannot be made.
UIRodexComposeWnd* OpenComposer(CLanguage& language)
{
    g_language = &language;
    g_codePage = 949;
    g_windowMgr.SetScreenSize(1024, 768);
    return dynamic_cast<UIRodexComposeWnd*>(g_windowMgr.MakeWindow(WID_RODEX_COMPOSE));
}

} // namespace

TEST(ClientServicesKeys, TheMailBodyStepsOverLineBreaksAndAOneLineBoxLeavesKeysToTheInput)
{
    const std::string problems = InWiredChild(
        []
        {
            std::ostringstream out;
            FakeText text;
            CLanguage language;
            auto* composer = OpenComposer(language);
            if (!composer || g_windowMgr.GetFocusEdit() != composer->BodyEdit())
                return std::string("the composer opens with the focus in its body");

            const std::string body = "abc\r\ndef";
            RunCases(out, body,
                     {
                         {"Left at a line start steps over CR LF", 5, platform::VK_LEFT, 3, "abc\r\ndef"},
                         {"Right before CR LF steps over both", 3, platform::VK_RIGHT, 5, "abc\r\ndef"},
                         {"Left inside a line", 2, platform::VK_LEFT, 1, "abc\r\ndef"},
                         {"End stops before the break", 1, platform::VK_END, 3, "abc\r\ndef"},
                         {"Home goes to the line's start", 7, platform::VK_HOME, 5, "abc\r\ndef"},
                         {"Backspace at a line start takes the whole break", 5, platform::VK_BACK, 3, "abcdef"},
                         {"Backspace inside a line takes one byte", 7, platform::VK_BACK, 6, "abc\r\ndf"},
                         {"Delete goes on to the input", 1, platform::VK_DELETE, 1, "ac\r\ndef"},
                     });

            // Up and Down come as the body's messages 18 and 19; their key-downs leave the
            // step, so Down right after Up comes back exactly.
            const std::string lines = "abcdefgh\r\nab\r\nabcdefgh";
            language.ClearInput();
            language.InsertText(lines.c_str());
            language.SetSelection(20, 20);
            Press(platform::VK_UP);
            const int up = language.GetCaret();
            Press(platform::VK_DOWN);
            if (up != 12 || language.GetCaret() != 20)
                out << "Up then Down: " << up << " then " << language.GetCaret() << "\n";

            // A one-line box (the title) takes no key: the input object moves over the text.
            g_windowMgr.SetFocusEdit(composer->TitleEdit());
            RunCases(out, body,
                     {
                         {"Left in one line", 5, platform::VK_LEFT, 4, "abc\r\ndef"},
                         {"End in one line", 1, platform::VK_END, 8, "abc\r\ndef"},
                         {"Home in one line", 7, platform::VK_HOME, 0, "abc\r\ndef"},
                         {"Backspace in one line", 5, platform::VK_BACK, 4, "abc\rdef"},
                     });
            g_windowMgr.DeleteWindow(WID_RODEX_COMPOSE);
            g_language = nullptr;
            return out.str();
        });
    EXPECT_EQ(problems, "");
}

// Typed characters through the main window after the start-up wiring: one the code page
// holds is typed; one it cannot hold (the page's '?', marked so) is not, and a box says
// so. While that box, or any box, stands over the video window, Enter goes to the box
// and no longer to the video.
TEST(ClientServicesKeys, AnUnheldLetterIsRefusedWithABoxAndEnterAnswersABoxOverTheVideo)
{
    const std::string problems = InWiredChild(
        []
        {
            std::ostringstream out;
            FakeText text;
            CLanguage language;
            auto* composer = OpenComposer(language);
            if (!composer)
                return std::string("no composer");
            g_windowMgr.SetFocusEdit(composer->TitleEdit());
            g_windowMgr.m_passCharToEdit = 1;
            MainWndProc(platform::WindowMsg{platform::WM_CHAR, 'Z', 1, 0, 0});
            MainWndProc(platform::WindowMsg{platform::WM_CHAR, '?', 1 | platform::kCharNotInCodePage, 0, 0});
            MainWndProc(platform::WindowMsg{platform::WM_CHAR, 'o', 1, 0, 0});
            // The box takes the focus for a moment: the letter after it may land in another
            // field, but no '?' stands anywhere.
            const std::string title = composer->TitleEdit()->GetText(), body = composer->BodyEdit()->GetText();
            if (title.rfind("Z", 0) != 0 || (title + body).find('?') != std::string::npos)
                out << "typed \"" << title << "\" and \"" << body << "\"\n";
            UIWindow* box = g_windowMgr.m_msgBoxWnd;
            if (!box)
                return out.str() + "no box for the refused letter";

            // The box stands over the video: Enter answers it.
            if (!g_windowMgr.MakeWindow(WID_VIDEO))
                return out.str() + "no video window";
            g_windowMgr.m_modalWnd = box;
            g_windowMgr.m_modalResult = 0;
            Press(platform::VK_RETURN);
            if (g_windowMgr.m_modalResult == 0)
                out << "Enter did not reach the box over the video\n";
            g_windowMgr.m_modalWnd = nullptr;
            g_windowMgr.DeleteWindow(WID_VIDEO);
            g_windowMgr.DeleteWindow(WID_RODEX_COMPOSE);
            g_language = nullptr;
            return out.str();
        });
    EXPECT_EQ(problems, "");
}

// On a map, with the chat line closed (the keys are hotkeys), the caret keys do not edit
// the chat line that still holds the focus: the line is emptied instead. With the chat
// line open they edit it, and a box of another window takes them either way.
TEST(ClientServicesKeys, OnAMapTheCaretKeysEditTheChatLineOnlyWhileItIsOpen)
{
    const std::string problems = InWiredChild(
        []
        {
            std::ostringstream out;
            FakeText text;
            CLanguage language;
            auto* composer = OpenComposer(language);
            if (!composer)
                return std::string("no composer");
            CMode mode;
            g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
            auto* chat = dynamic_cast<IUIChatWindow*>(g_windowMgr.MakeWindow(WID_NEW_CHAT));
            if (!chat || !chat->InputLine())
                return std::string("no chat line");

            g_windowMgr.SetFocusEdit(chat->InputLine());
            g_windowMgr.m_chatMode = 1;
            RunCases(out, "hello",
                     {
                         {"Left in the open chat line", 5, platform::VK_LEFT, 4, "hello"},
                         {"Backspace in the open chat line", 5, platform::VK_BACK, 4, "hell"},
                     });
            g_windowMgr.m_chatMode = 0;
            RunCases(out, "hello",
                     {
                         {"Left in the closed chat line", 5, platform::VK_LEFT, 0, ""},
                         {"Home in the closed chat line", 3, platform::VK_HOME, 0, ""},
                         {"Backspace in the closed chat line", 5, platform::VK_BACK, 0, ""},
                     });

            g_windowMgr.SetFocusEdit(composer->TitleEdit());
            RunCases(out, "hello",
                     {
                         {"Left in another window's box", 5, platform::VK_LEFT, 4, "hello"},
                         {"Backspace in another window's box", 5, platform::VK_BACK, 4, "hell"},
                     });
            g_windowMgr.DeleteWindow(WID_RODEX_COMPOSE);
            g_windowMgr.DeleteWindow(WID_NEW_CHAT);
            g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
            g_language = nullptr;
            return out.str();
        });
    EXPECT_EQ(problems, "");
}
