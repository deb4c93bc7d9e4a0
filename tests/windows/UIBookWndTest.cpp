// The book: pages of 19 lines with previous and next buttons that stop at the ends, the
// colour code of the first line, requested pages outside the book, bookmarks kept in the
// settings store across a restart under a key the names cannot break out of, and
// automatic reading that prints a line every 4 seconds and closes at the end.
#include "windows/items/UIBookWnd.h"
#include "app/CClientConfig.h"
#include "controls/balloons/UITransBalloonText.h"
#include "controls/text/UITextViewer.h"
#include "data/item/ItemTables.h"
#include "platform/registry/Registry.h"
#include "platform/time/Clock.h"
#include "tests/game/RecordingChatWnd.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RegistryAccess.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/EquipSideWindowFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

class Book : public EquipSideWindowFixture
{
protected:
    Book()
        : savedKey(g_clientConfig.registryKey), savedServer(g_sessionMgr.m_selectedServerName),
          savedChar(g_sessionMgr.GetCharName())
    {
        g_clientConfig.registryKey = "Software\\VelkarisTest";
        TestAccess<platform::Registry>::Reset(platform::Registry::Instance());
        g_sessionMgr.m_selectedServerName = "Dawn";
        g_sessionMgr.SetCharName("Hero");
        ClearItemTables();
        ItemDescEntry(512).identifiedDisplayName = "Old Diary";
        ItemDescEntry(513).identifiedDisplayName = "Sea Tales";
        RecordingChatWnd::s_lines.clear();
        UIWindowFactory::Register(WID_NEW_CHAT, [](const UIWindowIdRow&) -> UIWindow* { return new RecordingChatWnd; });
    }
    ~Book() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        TestAccess<UIWindowFactory>::Remove(WID_NEW_CHAT);
        RecordingChatWnd::s_lines.clear();
        ClearItemTables();
        TestAccess<platform::Registry>::Reset(platform::Registry::Instance());
        g_clientConfig.registryKey = savedKey;
        g_sessionMgr.m_selectedServerName = savedServer;
        g_sessionMgr.SetCharName(savedChar.c_str());
    }

    static std::string Numbered(int count, const std::string& first = "")
    {
        std::string text = first;
        for (int i = 1; i <= count; ++i)
            text += "line " + std::to_string(i) + "\r\n";
        return text;
    }
    UIBookWnd* OpenBook(const std::string& id, int mode, int page)
    {
        auto* w = dynamic_cast<UIBookWnd*>(g_windowMgr.MakeWindow(WID_BOOK));
        if (w)
            w->SendMsg(nullptr, UIBookWnd::kMsgOpen, reinterpret_cast<intptr_t>(id.c_str()), mode, page);
        return w;
    }
    static std::vector<std::string> Shown(const UIBookWnd* w)
    {
        return w->Viewer()->m_lines;
    }
    std::vector<std::string> ChatLines() const
    {
        std::vector<std::string> out;
        for (const auto& line : RecordingChatWnd::s_lines)
        {
            EXPECT_EQ(line.second, UIBookWnd::kReadColour);
            out.push_back(line.first);
        }
        return out;
    }

    ScopedDataFolder data;
    testsupport::ManualClock clock{100000};
    std::string savedKey;
    std::string savedServer;
    std::string savedChar;
};

TEST_F(Book, PagesOfNineteenLinesAndButtonsThatStopAtTheEnds)
{
    data.Write("data\\book\\512.txt", Numbered(20));
    data.Write("data\\book\\513.txt", Numbered(19));
    UIBookWnd* w = OpenBook("512", UIBookWnd::kOpenMode, 1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 600);
    EXPECT_EQ(w->m_height, 420);
    EXPECT_EQ(w->PageCount(), 2);
    EXPECT_EQ(w->Page(), 1);
    ASSERT_EQ(Shown(w).size(), 19u);
    EXPECT_EQ(Shown(w).front(), "line 1");
    text.draws.clear();
    w->OnDraw();
    const auto title = std::find_if(text.draws.begin(), text.draws.end(),
                                    [](const TextDraw& d) { return d.text == "Old Diary ( 1 / 2 )"; });
    ASSERT_NE(title, text.draws.end());
    EXPECT_EQ(title->x, 600 / 2 - 72);
    EXPECT_EQ(title->y, 2);

    struct Step
    {
        int msg, control, page;
    } steps[] = {
        {UIBookWnd::kMsgControl, UIBookWnd::kNextId, 2}, {UIBookWnd::kMsgNext, 0, 2},
        {UIBookWnd::kMsgPrevious, 0, 1},                 {UIBookWnd::kMsgControl, UIBookWnd::kPreviousId, 1},
    };
    for (const Step& s : steps)
    {
        w->SendMsg(nullptr, s.msg, s.control);
        EXPECT_EQ(w->Page(), s.page) << s.msg << " " << s.control;
    }
    w->SendMsg(nullptr, UIBookWnd::kMsgNext);
    EXPECT_EQ(Shown(w), std::vector<std::string>{"line 20"});

    // The same book again changes nothing; another book replaces the text at its page.
    OpenBook("512", UIBookWnd::kOpenMode, 1);
    EXPECT_EQ(w->Page(), 2);
    OpenBook("513", UIBookWnd::kOpenMode, 1);
    EXPECT_EQ(w->Title(), "Sea Tales");
    EXPECT_EQ(w->PageCount(), 1);
    EXPECT_EQ(Shown(w).size(), 19u);
}

TEST_F(Book, PagesOutsideTheBookShowTheNearestPage)
{
    data.Write("data\\book\\512.txt", Numbered(45));
    UIBookWnd* w = OpenBook("512", UIBookWnd::kOpenMode, 9);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Page(), 3);
    EXPECT_EQ(Shown(w), (std::vector<std::string>{"line 39", "line 40", "line 41", "line 42", "line 43", "line 44",
                                                  "line 45"}));
    w->SendMsg(nullptr, UIBookWnd::kMsgShowPage, -4);
    EXPECT_EQ(w->Page(), 1);
    EXPECT_EQ(Shown(w).front(), "line 1");
}

TEST_F(Book, ALeadingColourCodeColoursThePageAndIsNotShown)
{
    uint32_t colour = 0;
    struct Case
    {
        const char* text;
        bool whole;
        uint32_t colour;
    } cases[] = {
        {"%FF8000 rest", true, 0x0080FF}, {"%0a0B0c", true, 0x0C0B0A}, {"%FF80", false, 0},
        {"%GG0000", false, 0},            {"FF8000", false, 0},        {"", false, 0},
    };
    for (const Case& c : cases)
    {
        colour = 0;
        EXPECT_EQ(UIBookWnd::ParseBookColour(c.text, &colour), c.whole) << c.text;
        if (c.whole)
        {
            EXPECT_EQ(colour, c.colour) << c.text;
        }
    }

    data.Write("data\\book\\512.txt", Numbered(19, "%FF8000\r\n"));
    UIBookWnd* w = OpenBook("512", UIBookWnd::kOpenMode, 1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->BookColour(), 0x0080FFu);
    w->OnDraw();
    EXPECT_EQ(w->Viewer()->m_bgColor, 0xFF0080FFu) << "the text area takes the page colour";
    EXPECT_EQ(w->LineCount(), 19);
    EXPECT_EQ(w->PageCount(), 1);
    EXPECT_EQ(Shown(w).front(), "line 1");

    // A cut code is ordinary text.
    data.Write("data\\book\\513.txt", "%FF\r\nline 1\r\n");
    OpenBook("513", UIBookWnd::kOpenMode, 1);
    EXPECT_EQ(w->LineCount(), 2);
    EXPECT_EQ(Shown(w).front(), "%FF");
}

TEST_F(Book, BookmarksSurviveARestartUnderAKeyTheNamesCannotLeave)
{
    ScopedTempFolder folder;
    const std::string file = folder / "registry.json";
    ASSERT_TRUE(TestAccess<platform::Registry>::Load(platform::Registry::Instance(), file));
    data.Write("data\\book\\512.txt", Numbered(45));
    UIBookWnd* w = OpenBook("512", UIBookWnd::kOpenMode, 1);
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, UIBookWnd::kMsgNext);
    w->SendMsg(nullptr, UIBookWnd::kMsgNext);
    w->SendMsg(nullptr, UIBookWnd::kMsgControl, UIBookWnd::kBookmarkId);
    ASSERT_TRUE(TestAccess<platform::Registry>::Save(platform::Registry::Instance()));
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    g_windowMgr.SetScreenSize(800, 600);

    TestAccess<platform::Registry>::Reset(platform::Registry::Instance());
    ASSERT_TRUE(TestAccess<platform::Registry>::Load(platform::Registry::Instance(), file));
    EXPECT_EQ(UIBookWnd::GetBookmark("Old Diary"), 3);
    EXPECT_EQ(UIBookWnd::GetBookmark("Sea Tales"), 1) << "a book without a bookmark starts at page 1";
    UIBookWnd* again = OpenBook("512", UIBookWnd::kOpenMode, 0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Page(), 3);
    // Closing keeps the page as well.
    again->SendMsg(nullptr, UIBookWnd::kMsgPrevious);
    again->SendMsg(nullptr, UIBookWnd::kMsgControl, UIFrameWnd::kCloseButtonId);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_BOOK), nullptr);
    EXPECT_EQ(UIBookWnd::GetBookmark("Old Diary"), 2);

    // Names with separators, dots or control bytes stay inside their own key.
    g_sessionMgr.m_selectedServerName = "..\\..\\Run";
    g_sessionMgr.SetCharName("a/b\x01:");
    EXPECT_EQ(UIBookWnd::BookmarkKey(), "Software\\VelkarisTest\\BookMark\\%2E%2E%5C%2E%2E%5CRun\\a%2Fb%01%3A");
    g_sessionMgr.m_selectedServerName = "";
    EXPECT_EQ(UIBookWnd::BookmarkKey(), "Software\\VelkarisTest\\BookMark\\%\\a%2Fb%01%3A");
    EXPECT_NE(UIBookWnd::EscapeKeyPart("100%"), UIBookWnd::EscapeKeyPart("100%25")) << "escapes stay one to one";
}

TEST_F(Book, AutomaticReadingPrintsALineEveryFourSecondsAndClosesAtTheEnd)
{
    data.Write("data\\book\\512.txt", "first\r\n\r\nsecond\r\n\r\n\r\nthird\r\n");
    UIBookWnd* w = OpenBook("512", 283, 1);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsAutoReading());
    EXPECT_FALSE(w->m_show);
    // Next and previous do nothing while reading.
    w->SendMsg(nullptr, UIBookWnd::kMsgNext);
    EXPECT_EQ(w->Page(), 1);

    clock.Advance(1);
    w->OnProcess();
    EXPECT_EQ(ChatLines(), std::vector<std::string>{"first"}) << "the first line at the next frame";
    ASSERT_NE(w->Balloon(), nullptr);
    EXPECT_EQ(w->Balloon()->m_y, 81);
    clock.Advance(UIBookWnd::kStepMs);
    w->OnProcess();
    EXPECT_EQ(ChatLines().size(), 1u) << "exactly 4 seconds is not yet more";
    const std::vector<std::string> expected[] = {
        {"first", "second"},               // the blank line between is skipped
        {"first", "second", " "},          // of two blank lines one is shown
        {"first", "second", " ", "third"},
    };
    for (const auto& lines : expected)
    {
        clock.Advance(1);
        w->OnProcess();
        EXPECT_EQ(ChatLines(), lines);
        clock.Advance(UIBookWnd::kStepMs);
    }
    clock.Advance(1);
    w->OnProcess();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_BOOK), nullptr) << "the end of the book closes it";
}

} // namespace
