#include "controls/text/UITextViewer.h"
#include "controls/buttons/UITextButton.h"
#include "controls/lists/UITagListBox.h"
#include "controls/pictures/UIAchTV.h"
#include "controls/pictures/UIRPImageWnd.h"
#include "controls/text/UIString.h"
#include "controls/text/UITextViewEX.h"
#include "platform/system/Shell.h"
#include "tests/controls/ControlFixture.h"
#include "tests/support/ShellAccess.h"
#include "tests/ui/ModalAnswerMode.h"
#include "ui/UITagTextHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class UITextViewerTest : public ControlFixture
{
protected:
    void SetUp() override { parent = Open(50, 0, 0, 400, 300); }
    void TearDown() override
    {
        TestAccess<platform::Shell>::SetOpener({});
        g_uiTagTextHooks = UITagTextHooks{};
    }

    template <class T> T* Make(int width = 300, int height = 18 * 3)
    {
        auto* viewer = new T;
        viewer->Create(0, 0, width, height, 0);
        parent->AddChild(viewer);
        return viewer;
    }
    // Message 29 with a writable copy of the text; answers the buffer afterwards.
    static std::string Add(UITextViewer* viewer, const std::string& text, int b = 0, int c = 0, int d = 0)
    {
        std::vector<char> buffer(text.begin(), text.end());
        buffer.push_back('\0');
        viewer->SendMsg(nullptr, UITextViewer::kAddTextMsg, reinterpret_cast<intptr_t>(buffer.data()), b, c, d);
        return buffer.data();
    }

    ProbeWindow* parent = nullptr;
};

std::string Repeat(const std::string& piece, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += piece;
    return out;
}

} // namespace

TEST_F(UITextViewerTest, WrapsAtThirtyFiveBytesOrThirtyEightInTheSplitMode)
{
    struct Case
    {
        int b;
        size_t limit;
    } cases[] = {{0, 35}, {20, 20}, {UITextViewer::kSplitMode, 38}};
    const std::string text = Repeat("word ", 30);
    for (const Case& c : cases)
    {
        auto* viewer = Make<UITextViewer>();
        Add(viewer, text, c.b);
        std::string joined;
        for (const std::string& line : viewer->m_lines)
        {
            EXPECT_LE(line.size(), c.limit) << c.b;
            joined += line;
        }
        EXPECT_GT(viewer->m_lines.size(), 1u);
        EXPECT_EQ(joined.find("wordword"), std::string::npos) << "lines break after blanks";
        EXPECT_EQ(viewer->m_outlineMode, c.b == UITextViewer::kSplitMode ? 1 : 0);
    }
}

// Wrapped by pixels (d set), a line takes the viewer's width less 4, and less the vertical
// bar and 2 more pixels when c asks to keep clear of the bar.
TEST_F(UITextViewerTest, PixelWrappingKeepsClearOfTheScrollBarWhenAsked)
{
    // 300 pixels: 296 are 49 letters of 6 pixels; 296 - 13 - 2 = 281 are 46.
    const std::string text(47, 'a');
    auto* open = Make<UITextViewer>(300);
    Add(open, text, 0, 0, 1);
    EXPECT_EQ(open->m_lines, (std::vector<std::string>{text}));
    auto* clear = Make<UITextViewer>(300);
    Add(clear, text, 0, 1, 1);
    EXPECT_EQ(clear->m_lines, (std::vector<std::string>{std::string(46, 'a'), "a"}));
}

TEST_F(UITextViewerTest, TheSplitModeDrawsBlackOutlinedTextWithItsCodesShown)
{
    auto* viewer = Make<UITextViewer>();
    Add(viewer, "^FF0000red", UITextViewer::kSplitMode);
    text.draws.clear();
    viewer->OnDraw();
    ASSERT_FALSE(text.draws.empty());
    EXPECT_EQ(text.draws.back().text, "^FF0000red");
    EXPECT_EQ(text.draws.back().colour, 0u);
    EXPECT_EQ(text.draws.back().x, 3);
    EXPECT_EQ(text.draws.back().y, 4);

    Add(viewer, "more");
    EXPECT_EQ(viewer->m_outlineMode, 0) << "an ordinary text ends the split mode";
}

TEST_F(UITextViewerTest, EscapedLineBreaksTurnIntoBreaksOnlyInLinkedTexts)
{
    auto* plain = Make<UITextViewer>();
    EXPECT_EQ(Add(plain, "one\\ntwo"), "one\\ntwo");
    ASSERT_EQ(plain->m_lines.size(), 1u);
    EXPECT_EQ(plain->m_lines[0], "one\\ntwo");

    auto* linked = Make<UITextViewer>();
    const std::string back = Add(linked, "one\\n<ITEM>two<INFO>501</INFO></ITEM>");
    EXPECT_EQ(back, "one\n<ITEM>two<INFO>501</INFO></ITEM>") << "the caller's buffer holds the unescaped text";
    ASSERT_EQ(linked->m_lines.size(), 2u);
    EXPECT_EQ(linked->m_lines[1], "two");
}

TEST_F(UITextViewerTest, LinkButtonsStandOverTheirSpans)
{
    auto* viewer = Make<UITextViewer>();
    Add(viewer, "^00FF00Go <NAVI>Town<INFO>town,120,80</INFO></NAVI> now <ITEM>Blade<INFO>501</INFO></ITEM>");
    ASSERT_EQ(viewer->m_linkButtons.size(), 2u);
    // The item pass runs first.
    UITextButton* item = viewer->m_linkButtons[0];
    UITextButton* navi = viewer->m_linkButtons[1];
    EXPECT_EQ(item->m_id, UITextViewer::kLinkItem);
    EXPECT_EQ(navi->m_id, UITextViewer::kLinkNavigation);
    EXPECT_EQ(navi->m_x, 3 * 6 + 2) << "after \"Go \"";
    EXPECT_EQ(item->m_x, 12 * 6 + 2) << "after \"Go Town now \"";
    EXPECT_EQ(navi->m_y, 3);
    EXPECT_EQ(navi->m_params, (std::vector<std::string>{"town", "120", "80"}));
    EXPECT_EQ(item->m_params, (std::vector<std::string>{"501"}));
    EXPECT_EQ(navi->m_normalColor, 74u | 147u << 8 | 244u << 16);
    EXPECT_EQ(navi->m_hoverColor, 100u | 120u << 8 | 255u << 16);
    EXPECT_EQ(navi->m_width, 4 * 6 + 1);
    EXPECT_EQ(navi->m_parent, viewer);

    viewer->ClearItems();
    EXPECT_TRUE(viewer->m_linkButtons.empty());
    EXPECT_TRUE(viewer->m_children.size() <= 2u) << "only the scroll bars are left";
}

TEST_F(UITextViewerTest, ScrollingHidesButtonsThatLeaveTheViewAndMovesTheRestUp)
{
    auto* viewer = Make<UITextViewer>(300, 18 * 3);
    Add(viewer, "<TIPBOX>first<INFO>1</INFO></TIPBOX>\\n<TIPBOX>second<INFO>2</INFO></TIPBOX>\\nc\\n"
                "<TIPBOX>fourth<INFO>4</INFO></TIPBOX>\\ne\\nf");
    ASSERT_EQ(viewer->m_linkButtons.size(), 3u);
    UITextButton* first = viewer->m_linkButtons[0];
    UITextButton* second = viewer->m_linkButtons[1];
    UITextButton* fourth = viewer->m_linkButtons[2];
    EXPECT_EQ(second->m_y, 18 + 3);
    EXPECT_EQ(second->m_x, 2) << "the dropped line break does not shift the link";
    EXPECT_EQ(first->m_show, 1);
    EXPECT_EQ(fourth->m_show, 0) << "the line just below the three shown";

    viewer->SendMsg(nullptr, 7, 1);
    EXPECT_EQ(first->m_show, 0);
    EXPECT_TRUE(first->m_disabled);
    EXPECT_EQ(second->m_show, 1);
    EXPECT_EQ(second->m_y, 3);
    EXPECT_EQ(fourth->m_show, 1);
    EXPECT_EQ(fourth->m_y, 2 * 18 + 3);

    // Sideways the buttons go with the text.
    viewer->SendMsg(nullptr, 8, 40);
    ASSERT_NE(viewer->m_scrollX, 0);
    EXPECT_EQ(second->m_x, 2 - viewer->m_scrollX);
}

TEST_F(UITextViewerTest, ALinkOnTheLineBelowTheViewStaysHiddenUntilItsLineScrollsIn)
{
    auto* viewer = Make<UITextViewer>(300, 18 * 3);
    Add(viewer, "a\\nb\\nc\\n<TIPBOX>low<INFO>3</INFO></TIPBOX>\\ne");
    ASSERT_EQ(viewer->LineCount(), 5);
    ASSERT_EQ(viewer->m_linkButtons.size(), 1u);
    UITextButton* low = viewer->m_linkButtons[0];
    EXPECT_EQ(low->m_lineNumber, 3);
    EXPECT_EQ(low->m_show, 0) << "the fourth line lies below the three rows shown";
    EXPECT_TRUE(low->m_disabled) << "a hidden link takes no click";

    viewer->SendMsg(nullptr, 7, 1);
    EXPECT_EQ(low->m_show, 1);
    EXPECT_FALSE(low->m_disabled);
    EXPECT_EQ(low->m_y, 2 * 18 + 3) << "on the last row";
}

TEST_F(UITextViewerTest, WebLinksReachOnlyTheOpenerAndOnlyForWebAddresses)
{
    std::vector<std::string> opened;
    TestAccess<platform::Shell>::SetOpener(
        [&](const std::string& url)
        {
            opened.push_back(url);
            return true;
        });
    ModalAnswerMode yes(182); // the player agrees to each address asked about
    auto* viewer = Make<UITextViewer>();
    Add(viewer, "<URL>site<INFO>https://example.org/a</INFO></URL> <URL>x<INFO>file:///etc/passwd</INFO></URL> "
                "<URL>y<INFO>calc.exe</INFO></URL>");
    ASSERT_EQ(viewer->m_linkButtons.size(), 3u);
    for (UITextButton* button : viewer->m_linkButtons)
        viewer->SendMsg(button, UITextViewer::kLinkClickMsg, UITextViewer::kLinkWeb);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a"}));
    EXPECT_EQ(yes.asked.size(), 1u) << "only the web address is asked about";

    UITextButton stranger;
    stranger.m_params = {"https://example.org/b"};
    viewer->SendMsg(&stranger, UITextViewer::kLinkClickMsg, UITextViewer::kLinkWeb);
    EXPECT_EQ(opened.size(), 1u) << "only the viewer's own buttons are followed";
}

TEST_F(UITextViewerTest, NavigationLinksTurnTheirFlagDigitsIntoBits)
{
    struct Call
    {
        std::string text;
        int kind, flags, x, y, target;
    };
    std::vector<Call> calls;
    std::vector<std::string> searches;
    g_uiTagTextHooks.startNavigation = [&](const std::string& t, int kind, int flags, bool, int x, int y, int target) {
        calls.push_back({t, kind, flags, x, y, target});
    };
    g_uiTagTextHooks.setSearchRequest = [&](const std::string& t, int, int) { searches.push_back(t); };

    struct Case
    {
        const char* params;
        int kind, flags;
    } cases[] = {
        {"town,120,80", 2, 5},
        {"town,120,80,3,101,0,7", 3, 5},
        {"town,120,80,3,10,0,7", 3, 2},
        {"town,120,80,3,111,0,7", 3, 7},
        {"town,120,80,3,0,0,7", 3, 0},
        // Four parameters already take the kind from the fourth; the missing flags are 0.
        {"town,120,80,4", 4, 0},
    };
    for (const Case& c : cases)
    {
        auto* viewer = Make<UITextViewer>();
        Add(viewer, std::string("<NAVI>go<INFO>") + c.params + "</INFO></NAVI>");
        ASSERT_EQ(viewer->m_linkButtons.size(), 1u);
        calls.clear();
        viewer->SendMsg(viewer->m_linkButtons[0], UITextViewer::kLinkClickMsg, UITextViewer::kLinkNavigation);
        ASSERT_EQ(calls.size(), 1u) << c.params;
        EXPECT_EQ(calls[0].text, "town");
        EXPECT_EQ(calls[0].kind, c.kind) << c.params;
        EXPECT_EQ(calls[0].flags, c.flags) << c.params;
        EXPECT_EQ(calls[0].x, 120);
        EXPECT_EQ(calls[0].y, 80);
    }
    auto* viewer = Make<UITextViewer>();
    Add(viewer, "<NAVI>go<INFO>town,1,2,4,-222</INFO></NAVI>");
    viewer->SendMsg(viewer->m_linkButtons[0], UITextViewer::kLinkClickMsg, UITextViewer::kLinkNavigation);
    EXPECT_EQ(searches, (std::vector<std::string>{"$$DB town"}));
}

TEST_F(UITextViewerTest, TheRunningColourComesFromTheLinesAboveTheView)
{
    auto* viewer = Make<UITextViewer>(300, 18 * 2);
    for (const char* line : {"^FF0000red", "plain", "more", "last"})
        viewer->AddItem(line);
    viewer->SendMsg(nullptr, 7, 1);
    text.draws.clear();
    viewer->OnDraw();
    ASSERT_EQ(text.draws.size(), 2u);
    EXPECT_EQ(text.draws[0].text, "plain");
    EXPECT_EQ(text.draws[0].colour, 0x0000FFu);
    EXPECT_EQ(text.draws[1].y, 18 + 4);
}

TEST_F(UITextViewerTest, ReservedLinesAboveThePitchDrawNothing)
{
    auto* viewer = Make<UITextViewer>();
    viewer->AddItem("line");
    viewer->m_reservedLines = 20;
    text.draws.clear();
    viewer->OnDraw();
    EXPECT_TRUE(text.draws.empty());
}

TEST_F(UITextViewerTest, GetTextCopiesNoMoreThanTheLinesHold)
{
    auto* viewer = Make<UITextViewer>();
    viewer->AddItem("abc");
    viewer->AddItem("de");
    EXPECT_EQ(viewer->GetTextLength(), 5);
    struct Case
    {
        int len;
        std::string expect;
    } cases[] = {{0, "abcdexxx"}, {4, "abcdxxxx"}, {100, "abcdexxx"}};
    for (const Case& c : cases)
    {
        std::string buffer(8, 'x');
        EXPECT_TRUE(viewer->GetText(buffer.data(), c.len));
        EXPECT_EQ(buffer, c.expect) << c.len;
    }
    EXPECT_FALSE(viewer->GetText(nullptr, 3));
}

TEST_F(UITextViewerTest, TheViewExCutsWordsAndTagElementsAndJoinsThem)
{
    auto* viewer = Make<UITextViewEX>(300, 21 * 4);
    Add(viewer, "a <x><\\end>c");
    ASSERT_EQ(viewer->m_segments.size(), 3u);
    auto* a = static_cast<UIString*>(viewer->m_segments[0]);
    auto* tag = static_cast<UIString*>(viewer->m_segments[1]);
    auto* c = static_cast<UIString*>(viewer->m_segments[2]);
    EXPECT_EQ(a->m_text, "a");
    EXPECT_EQ(tag->m_text, "");
    EXPECT_EQ(c->m_text, "c");
    EXPECT_EQ(viewer->RowCount(), 1);
    viewer->OnDraw();
    EXPECT_EQ(a->m_x, 0);
    EXPECT_EQ(tag->m_x, 6 + 5 - 5) << "tag elements are always joined";
    EXPECT_EQ(c->m_x, tag->m_x + 0 + 5 - 5) << "a stretch without a leading blank joins";
    EXPECT_EQ(c->m_y, 7);
    EXPECT_EQ(c->m_show, 1);
}

TEST_F(UITextViewerTest, TheViewExBreaksRowsAtLineFeedsAfterBlanksAndAtTheWidth)
{
    struct Case
    {
        const char* text;
        int rows;
    } cases[] = {
        {"a \nb", 2},
        {"a\nb", 1},
        {"\nb", 2},
        {"", 1},
    };
    for (const Case& c : cases)
    {
        auto* viewer = Make<UITextViewEX>();
        Add(viewer, c.text);
        EXPECT_EQ(viewer->RowCount(), c.rows) << c.text;
    }
    auto* narrow = Make<UITextViewEX>(60, 21 * 2);
    Add(narrow, "aaaa bbbb cccc dddd");
    EXPECT_EQ(narrow->RowCount(), 4) << "each 24-pixel word leaves too little room for the next";
    EXPECT_EQ(narrow->m_rows[0].size(), 1u);
    auto* tiny = Make<UITextViewEX>(20, 21 * 2);
    Add(tiny, "aaaa");
    ASSERT_EQ(tiny->RowCount(), 2);
    EXPECT_TRUE(tiny->m_rows[0].empty()) << "a first word wider than the viewer closes an empty row";
}

TEST_F(UITextViewerTest, TheViewExColoursRunsAndScrollsByRows)
{
    auto* viewer = Make<UITextViewEX>(300, 21 * 2);
    Add(viewer, "plain ^FF0000red words^000000 back\n \n \n \nend");
    ASSERT_GE(viewer->m_segments.size(), 4u);
    auto* red = static_cast<UIString*>(viewer->m_segments[1]);
    EXPECT_EQ(red->m_text, "red");
    EXPECT_EQ(red->Colour(), 0x0000FFu);
    EXPECT_EQ(static_cast<UIString*>(viewer->m_segments[3])->m_text, "back");
    EXPECT_EQ(static_cast<UIString*>(viewer->m_segments[3])->Colour(), 0u);

    const int rows = viewer->RowCount();
    ASSERT_GT(rows, 2);
    EXPECT_EQ(viewer->SendMsg(nullptr, 7, 100), rows - 2);
    viewer->OnDraw();
    EXPECT_EQ(viewer->m_segments[0]->m_show, 0) << "rows above the view are hidden";

    Add(viewer, "new");
    EXPECT_EQ(viewer->m_segments.size(), 1u) << "a new text replaces the old";
}

TEST_F(UITextViewerTest, TheAchievementViewerReportsClicksUnlessDisabled)
{
    auto* viewer = Make<UIAchTV>();
    viewer->SetId(77);
    viewer->AddItem("text");
    viewer->m_underlined = 1;
    text.draws.clear();
    viewer->OnDraw();
    ASSERT_EQ(text.draws.size(), 1u);
    viewer->OnLBtnDown(1, 1);
    viewer->m_clickDisabled = 1;
    viewer->OnLBtnDown(1, 1);
    ASSERT_EQ(parent->messages.size(), 1u);
    EXPECT_EQ(parent->messages[0].msg, UIAchTV::kClickMsg);
    EXPECT_EQ(parent->messages[0].a, 77);
    viewer->ClearItems();
    EXPECT_EQ(viewer->m_underlined, 0);
}

TEST_F(UITextViewerTest, TheImageWindowStartsEachDrawWithItsRectangle)
{
    // Without a texture manager the quads of the picture are not queued; the rectangle is.
    UIRPImageWnd window("missing.tga", 5);
    window.Create(64, 32);
    EXPECT_TRUE(window.m_isRenderTarget);
    window.OnDraw();
    window.OnDraw();
    ASSERT_EQ(window.QueuedCount(), 1u) << "each draw starts again";
}

TEST_F(UITextViewerTest, SplitTipLinksBecomeOneButtonPerPiece)
{
    const std::string label = "aaaa bbbb cccc dddd eeee ffff gggg hhhh";
    EXPECT_EQ(UITextViewer::SplitTipLabel(label, 0),
              (std::vector<std::string>{"aaaa bbbb cccc dddd eeee ffff ", "gggg hhhh"}));
    EXPECT_EQ(UITextViewer::SplitTipLabel(label, 20),
              (std::vector<std::string>{"aaaa bbbb ", "cccc dddd eeee ffff gggg hhhh"}))
        << "the first piece is shorter by the offset";
    EXPECT_EQ(UITextViewer::SplitTipLabel("one\ntwo", 0), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(UITextViewer::SplitTipLabel(std::string(40, 'x'), 0),
              (std::vector<std::string>{std::string(32, 'x'), std::string(8, 'x')}));

    auto* whole = Make<UITextViewer>();
    Add(whole, "<TIPBOX>" + label + "<INFO>7</INFO></TIPBOX>");
    EXPECT_EQ(whole->m_linkButtons.size(), 1u) << "split only when asked";

    auto* viewer = Make<UITextViewer>();
    viewer->m_splitTipLinks = 1;
    Add(viewer, "<TIPBOX>" + label + "<INFO>7</INFO></TIPBOX>");
    ASSERT_EQ(viewer->m_lines.size(), 2u);
    ASSERT_EQ(viewer->m_linkButtons.size(), 2u);
    EXPECT_EQ(viewer->m_linkButtons[0]->m_lineNumber, 0);
    EXPECT_EQ(viewer->m_linkButtons[0]->m_x, 2);
    EXPECT_EQ(viewer->m_linkButtons[1]->m_lineNumber, 1);
    EXPECT_EQ(viewer->m_linkButtons[1]->m_x, 2);
    EXPECT_EQ(viewer->m_linkButtons[1]->m_caption, "gggg hhhh");
    EXPECT_EQ(viewer->m_linkButtons[1]->m_params, (std::vector<std::string>{"7"}));
}

TEST_F(UITextViewerTest, TheTagListFollowsItsLinksButNoClickOnItsTextPicksALine)
{
    std::vector<std::string> targets;
    g_uiTagTextHooks.startNavigation = [&](const std::string& t, int, int, bool, int, int, int) {
        targets.push_back(t);
    };
    auto* list = Make<UITagListBox>();
    list->SetId(41);
    EXPECT_EQ(list->m_lineHeight, 18);
    Add(list, "Meet at <NAVI>the well<INFO>town,120,80</INFO></NAVI>");
    Add(list, "^FF0000second line");
    ASSERT_EQ(list->LineCount(), 2);
    ASSERT_EQ(list->m_linkButtons.size(), 1u);

    // Single, double and right clicks on either line: no selection and no word to the owner.
    for (int y : {2, 20})
    {
        list->OnLBtnDown(10, y);
        list->OnLBtnDblClk(10, y);
        list->OnRBtnDown(10, y);
        EXPECT_EQ(list->m_selected, -1);
        EXPECT_EQ(list->GetItemIndexAt(10, y), -1);
    }
    EXPECT_TRUE(parent->messages.empty());

    list->SendMsg(list->m_linkButtons[0], UITextViewer::kLinkClickMsg, UITextViewer::kLinkNavigation);
    EXPECT_EQ(targets, (std::vector<std::string>{"town"}));
}
