// The patch notice window (93): its pages, scrolling and the read mark kept across starts.
#include "windows/login/UINoticeWnd.h"
#include "controls/gauges/UIScrollBar.h"
#include "foundation/language/LanguageGlobals.h"
#include "platform/text/CodePage.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/ScopedWorkingFolder.h"
#include "tests/support/UINoticeWndAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/LoginWindowsFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{

// "line 0\nline 1\n..." with '^' break lines after the given line numbers.
std::string NoticeText(int lines, const std::vector<int>& breaksAfter = {})
{
    std::string text;
    for (int i = 0; i < lines; ++i)
    {
        text += "line " + std::to_string(i) + "\r\n";
        for (int b : breaksAfter)
            if (b == i)
                text += "^\n";
    }
    return text;
}

} // namespace

class UINoticeWndTest : public LoginWindowsFixture
{
protected:
    UINoticeWndTest() : working(folder.Path()) {}

    // Opens the window as a new start of the program does; null when it removed itself.
    UINoticeWnd* Open()
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        auto* w = dynamic_cast<UINoticeWnd*>(g_windowMgr.MakeWindow(WID_NOTICE));
        return w && !Closed(WID_NOTICE) ? w : nullptr;
    }
    std::vector<uint8_t> Mark() const { return folder.Read("notice_read.txt"); }
    static std::string Shown(UINoticeWnd* w, int k) { return TestAccess<UINoticeWnd>::ShownLine(w, k); }

    ScopedTempFolder folder;
    ScopedWorkingFolder working;
};

TEST_F(UINoticeWndTest, AHalfReadNoticeResumesAtTheNextScreenAndIsHiddenOnceReadToTheEnd)
{
    struct Case
    {
        int lines;
        int firstResume; // the line the second start shows first
    };
    for (const Case& c : {Case{30, 11}, Case{60, 19}})
    {
        SCOPED_TRACE(c.lines);
        ScopedTempFolder own;
        ScopedWorkingFolder in(own.Path());
        ASSERT_TRUE(own.Write("notice_patch.txt", NoticeText(c.lines)));
        UINoticeWnd* w = Open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->m_width, 600);
        EXPECT_EQ(w->m_x, 33 + (800 - 640) / 2);
        EXPECT_EQ(Shown(w, 0), "line 0");
        EXPECT_EQ(Shown(w, 18), "line 18");
        EXPECT_EQ(w->ScrollBar()->m_maxPos, c.lines - 19);
        w->SendMsg(nullptr, 0); // Enter is OK
        EXPECT_TRUE(Closed(WID_NOTICE));

        w = Open();
        ASSERT_NE(w, nullptr) << "the same notice, not read to the end";
        EXPECT_EQ(w->TopLine(), c.firstResume);
        EXPECT_EQ(Shown(w, 0), "line " + std::to_string(c.firstResume));
        // Scrolled to the end and confirmed: the next start shows nothing.
        EXPECT_EQ(w->SendMsg(w->ScrollBar(), 7, 100), c.lines - 19 - c.firstResume);
        EXPECT_EQ(Shown(w, 18), "line " + std::to_string(c.lines - 1));
        w->SendMsg(nullptr, 6, UINoticeWnd::kOk);
        EXPECT_EQ(Open(), nullptr);
    }
}

TEST_F(UINoticeWndTest, AnyChangeToTheNoticeShowsItFromTheTopAgain)
{
    // Changes late in a long notice and a notice only lengthened count too; line ends and
    // break marks alone do not.
    std::string notice = NoticeText(120);
    ASSERT_GT(notice.size(), 1000u);
    const std::vector<std::pair<std::string, bool>> edits = {
        {std::string(notice).replace(notice.size() - 3, 1, "X"), true},
        {notice + "one more line\n", true},
        {std::string(notice).replace(5, 1, "Y"), true},
        {[&] {
             std::string s = notice;
             std::erase(s, '\r');
             return s;
         }(),
         false},
    };
    for (const auto& [changedText, changed] : edits)
    {
        ASSERT_TRUE(folder.Write("notice_patch.txt", notice));
        ASSERT_TRUE(folder.Write("notice_check.txt", notice));
        ASSERT_TRUE(folder.Write("notice_read.txt", std::vector<uint8_t>{255}));
        EXPECT_EQ(Open(), nullptr) << "read to the end";
        ASSERT_TRUE(folder.Write("notice_patch.txt", changedText));
        UINoticeWnd* w = Open();
        EXPECT_EQ(w != nullptr, changed);
        if (w)
        {
            EXPECT_EQ(w->TopLine(), 0);
            EXPECT_EQ(Mark(), (std::vector<uint8_t>{0, 0, 0, 0}));
        }
    }
}

TEST_F(UINoticeWndTest, ReadMarksOfEitherWidthAndAFirstRun)
{
    EXPECT_EQ(UINoticeWnd::ReadMark(std::string_view("\x0b", 1)), 11u);
    EXPECT_EQ(UINoticeWnd::ReadMark(std::string_view("\xff", 1)), UINoticeWnd::kReadToEnd);
    EXPECT_EQ(UINoticeWnd::ReadMark(std::string_view("\x2c\x01\x00\x00", 4)), 300u);
    EXPECT_EQ(UINoticeWnd::ReadMark(std::string_view("\x01\x02", 2)), 0u);
    EXPECT_EQ(UINoticeWnd::ReadMark({}), 0u);

    // A first run creates the check copy and the mark; a line beyond one byte is kept.
    ASSERT_TRUE(folder.Write("notice_patch.txt", NoticeText(400)));
    UINoticeWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(folder.Exists("notice_check.txt"));
    w->SendMsg(w->ScrollBar(), 7, 290);
    w->SendMsg(nullptr, 6, UINoticeWnd::kOk);
    EXPECT_EQ(Mark(), (std::vector<uint8_t>{0x35, 0x01, 0, 0})) << "line 290 + 19";
}

// The Korean service writes its own 16-byte placeholder; another service writes it in
// English, as the window draws it before it goes.
TEST_F(UINoticeWndTest, WithoutANoticeAPlaceholderIsWrittenAndNothingShown)
{
    const struct
    {
        int service;
        std::string placeholder;
    } cases[] = {{0, platform::AcpLiteral("공지사항파일없음")}, {1, "No notice file."}};
    for (const auto& c : cases)
    {
        ScopedRestore<int> service{g_serviceType, c.service};
        std::remove((folder.Path() + "/notice_patch.txt").c_str());
        EXPECT_EQ(Open(), nullptr) << c.service;
        const std::vector<uint8_t> bytes = folder.Read("notice_patch.txt");
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.placeholder) << c.service;
    }
    EXPECT_EQ(platform::AcpLiteral("공지사항파일없음").size(), 16u);
}

TEST_F(UINoticeWndTest, BreakLinesMakePagesTurnedByNextAndBack)
{
    ASSERT_TRUE(folder.Write("notice_patch.txt", NoticeText(30, {4})));
    UINoticeWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->PageCount(), 1);
    EXPECT_EQ(Shown(w, 0), "line 0");
    EXPECT_EQ(Shown(w, 4), "line 4") << "the page's last line before the break";
    EXPECT_EQ(Shown(w, 5), "");
    EXPECT_EQ(w->ScrollBar()->m_maxPos, 0);
    EXPECT_EQ(w->SendMsg(nullptr, 10), 0) << "a short page does not scroll";

    w->SendMsg(nullptr, 6, UINoticeWnd::kBack);
    EXPECT_EQ(w->CurrentPage(), 0) << "Back on the first page";
    w->SendMsg(nullptr, 6, UINoticeWnd::kNext);
    EXPECT_EQ(w->CurrentPage(), 1);
    EXPECT_EQ(Shown(w, 0), "line 5");
    EXPECT_EQ(w->SendMsg(nullptr, 10), 1);
    w->SendMsg(nullptr, 6, UINoticeWnd::kNext);
    EXPECT_EQ(w->CurrentPage(), 1) << "Next on the last page";
    EXPECT_EQ(Shown(w, 0), "line 6");
    w->OnWheel(-120);
    EXPECT_EQ(Shown(w, 0), "line 11") << "the wheel scrolls six lines, up to the page's last screen";
    w->SendMsg(nullptr, 6, UINoticeWnd::kBack);
    EXPECT_EQ(Shown(w, 0), "line 0");

    // OK on the first page with its end in view resumes at the second page, not the end.
    w->SendMsg(nullptr, 6, UINoticeWnd::kOk);
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CurrentPage(), 1);
    EXPECT_EQ(Shown(w, 0), "line 5") << "the second page from its start";
}

TEST_F(UINoticeWndTest, PagesStopAtTen)
{
    std::vector<int> breaks;
    for (int i = 0; i < 15; ++i)
        breaks.push_back(2 * i + 1);
    ASSERT_TRUE(folder.Write("notice_patch.txt", NoticeText(40, breaks)));
    UINoticeWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->PageCount(), UINoticeWnd::kMaxPages - 1);
    for (int i = 0; i < 20; ++i)
        w->SendMsg(nullptr, 6, UINoticeWnd::kNext);
    EXPECT_EQ(w->CurrentPage(), 9);
    EXPECT_EQ(Shown(w, 0), "line 18");
    EXPECT_EQ(Shown(w, 1), "line 19");
    EXPECT_EQ(Shown(w, 2), "") << "the notice ends at the break that would start an eleventh page";
}
