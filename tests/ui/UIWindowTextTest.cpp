#include "tests/ui/FakeText.h"
#include "tests/ui/UITestWindows.h"

#include <gtest/gtest.h>

#include <list>
#include <utility>

namespace
{

// Text tests run with the 949 code page and fixed metrics: 6 pixels a single-byte
// character and 12 a double-byte one at height 12.
class UIWindowTextTest : public ::testing::Test
{
protected:
    UIWindowTextTest() : m_saved(g_codePage) { g_codePage = 949; }
    ~UIWindowTextTest() override { g_codePage = m_saved; }

    std::vector<std::string> Wrap(const char* text, int width)
    {
        std::list<std::string> lines;
        window.WrapText(text, &lines, width);
        return {lines.begin(), lines.end()};
    }

    FakeText text;
    ProbeWindow window{0, 0, 200, 100};

private:
    int m_saved;
};

const char kHangul[] = "\xB0\xA1\xB0\xA2\xB0\xA3"; // three double-byte characters

} // namespace

TEST_F(UIWindowTextTest, MeasuringUsesTheFontOfTheCall)
{
    EXPECT_EQ(window.GetTextWidth("abcd", 0, 0, 12, false, false), 24);
    EXPECT_EQ(window.GetTextWidth("abcd", 2, 0, 12, true, false), 14);
    EXPECT_EQ(window.GetTextHeight("a", 0, 0, 16, false, false), 16);
    EXPECT_EQ(window.GetTextWidth(nullptr, 0, 0, 12, false, false), 0);
    EXPECT_EQ(window.GetTextWidth("", 0, 0, 12, false, false), 0);
    EXPECT_EQ(window.GetStyledTextWidth("ab^bcd^/b^FF0000e", 0, 12, false), 6 + 6 + 7 + 7 + 6);
    EXPECT_EQ(window.GetVerticalTextHeight(kHangul, 0, 0, 12, false), 36);
}

TEST_F(UIWindowTextTest, EllipsisCutsWholeCharactersAndSharesItsResult)
{
    const char* fits = "abc";
    EXPECT_EQ(window.GetEllipsisText(fits, 18, 0, 12, false), fits);
    const char* cut = window.GetEllipsisText("abcdefgh", 36, 0, 12, false);
    EXPECT_STREQ(cut, "abc...");
    // "..." takes 18 of 30; one double-byte character (12) fits, the second does not.
    EXPECT_STREQ(window.GetEllipsisText(kHangul, 30, 0, 12, false), "\xB0\xA1...");
    EXPECT_STREQ(cut, "\xB0\xA1...") << "the next cut overwrites the shared result";
    const char* nothingFits = "abcdef";
    EXPECT_EQ(window.GetEllipsisText(nothingFits, 20, 0, 12, false), nothingFits);
    EXPECT_EQ(window.GetEllipsisText(nullptr, 20, 0, 12, false), nullptr);
}

TEST_F(UIWindowTextTest, UnicodeEllipsisMeasuresEachCandidateWithItsDots)
{
    UIWindow bare;
    std::string out;
    bare.GetEllipsisTextW(out, "abcdefghij", 42);
    EXPECT_EQ(bare.m_width, 42) << "a window without a canvas gets one of the asked width";
    EXPECT_EQ(bare.m_height, 15);
    EXPECT_EQ(out, "abcd...");
    bare.GetEllipsisTextW(out, "abc", 42);
    EXPECT_EQ(out, "abc");
    bare.GetEllipsisTextW(out, "x", 1);
    EXPECT_EQ(out, "x...") << "a single unit keeps its dots";

    window.GetEllipsisTextEx(out, 200, "see <NAVI>Harbour<INFO>1,2</INFO></NAVI>", 0, 12, false);
    EXPECT_EQ(out, "see Harbour");
}

TEST_F(UIWindowTextTest, WrapBreaksAtLineEndsBracketsAndWidth)
{
    EXPECT_EQ(Wrap("one\r\ntwo", 200), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(Wrap("one\n\ntwo", 200), (std::vector<std::string>{"one", " ", "two"}));
    EXPECT_EQ(Wrap("aaaa bbbb", 30), (std::vector<std::string>{"aaaa ", "bbbb"}));
    // The bracketed run would cross the edge but fits a line of its own: it moves whole.
    EXPECT_EQ(Wrap("ab [cd ef]", 42), (std::vector<std::string>{"ab ", "[cd ef]"}));
    // Colour codes add about nothing to the width.
    EXPECT_EQ(Wrap("^FF0000abc", 24), (std::vector<std::string>{"^FF0000abc"}));
    EXPECT_TRUE(Wrap("", 10).empty());
}

TEST_F(UIWindowTextTest, WrapPutsACharacterWiderThanTheLineOnALineOfItsOwn)
{
    // Each double-byte character is 12 wide against a width of 8: one a line, to the end.
    EXPECT_EQ(Wrap(kHangul, 8), (std::vector<std::string>{"\xB0\xA1", "\xB0\xA2", "\xB0\xA3"}));
}

TEST_F(UIWindowTextTest, StyledBreakCarriesTheColourButNotALastEmptyLine)
{
    std::list<std::string> lines;
    std::list<int> widths = window.BreakStyledText("^FF0000aaaabbbb", &lines, 24, 0, 12, false);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()),
              (std::vector<std::string>{"^FF0000aaaa", "^FF0000bbbb"}));
    EXPECT_EQ(std::vector<int>(widths.begin(), widths.end()), std::vector<int>{24});

    lines.clear();
    window.BreakStyledText("ab\n", &lines, 100, 0, 12, false);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), std::vector<std::string>{"ab"});

    lines.clear();
    window.BreakStyledText("a long line", &lines, 0, 0, 12, false);
    EXPECT_EQ(lines.size(), 1u);

    lines.clear();
    window.BreakText("ab\\ncd", &lines, 100, 0, 12, false);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), (std::vector<std::string>{"ab", "cd"}));
}

TEST_F(UIWindowTextTest, EditLinesAlwaysTakeACharacterAndKeepTheirCarriageReturns)
{
    std::vector<std::string> lines;
    std::vector<bool> hard;
    window.SplitTextLines("ab\r\ncd", &lines, &hard, 100);
    EXPECT_EQ(lines, (std::vector<std::string>{"ab\r\n", "cd"}));
    EXPECT_EQ(hard, (std::vector<bool>{true, false}));

    lines.clear();
    hard.clear();
    window.SplitTextLines(kHangul, &lines, &hard, 4);
    EXPECT_EQ(lines.size(), 3u) << "a width narrower than one character still advances";
}

TEST_F(UIWindowTextTest, ByteCutsStopBeforeASplitCharacter)
{
    const std::string mixed = std::string("a") + kHangul;
    EXPECT_STREQ(UIWindow::CutTextBytes(mixed.c_str(), 2), "a");
    EXPECT_STREQ(UIWindow::CutTextBytes(mixed.c_str(), 3), "a\xB0\xA1");
    EXPECT_EQ(UIWindow::CutTextBytes(mixed.c_str(), 10), mixed.c_str());
    EXPECT_EQ(UIWindow::CutTextBytes(kHangul, 1), kHangul) << "not one whole character fits";
}

TEST_F(UIWindowTextTest, WrappedTextReturnsItsHeight)
{
    EXPECT_EQ(window.DrawWrappedText(0, 0, "", 100, 4, 0, 0, 12, 0, false), 0);
    EXPECT_EQ(window.DrawWrappedText(0, 0, "aaaa\nbbbb\ncccc", 100, 4, 0, 0, 12, 0, false), 44);
}

TEST_F(UIWindowTextTest, StyledLineDrawsTheCharacterThatCrossesTheLimitAndStops)
{
    window.DrawStyledTextLine(10, 0, "a^bb^/bcde", 13, 0, 0, 12, 0x123456, false);
    EXPECT_EQ(text.Texts(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(text.draws[1].x, 16);
    EXPECT_TRUE(text.draws[1].bold);
    EXPECT_EQ(text.draws[2].x, 23) << "the bold code does not move the pen";
}

TEST_F(UIWindowTextTest, AlignedAndOutlinedDrawing)
{
    window.TextOutCentered(50, 0, "abcd", 0, 0, 12, 0, false);
    window.TextOutCentered(50, 0, "abcd", 40, 0, 12, 0, false);
    window.TextOutWithOutlineCentered(50, 0, "abcd", 0, 0, 0, 0xFFFFFF, 0, 12, false);
    ASSERT_EQ(text.draws.size(), 7u);
    EXPECT_EQ(text.draws[0].x, 50);
    EXPECT_EQ(text.draws[1].x, 58);
    EXPECT_EQ(text.draws[6].x, 38) << "the outlined one centres on x even with width 0";
    EXPECT_EQ(text.draws[2].colour, 0xFFFFFFu);

    text.draws.clear();
    window.TextOutPerCharOutlined(50, 0, "abcd", 0, 6, 0, 0, 0, 12, false, false);
    ASSERT_EQ(text.draws.size(), 1u) << "width 0 draws only the first character";
    EXPECT_EQ(text.draws[0].x, 38);
}

// The doubled and shadowed looks: the second colour one pixel to the left (doubled, not
// bold), the shadow one pixel right and down and under the text.
TEST_F(UIWindowTextTest, DoubledAndShadowedTextDrawTheirSecondColourBesideTheText)
{
    window.TextOutBold(20, 5, "ab", 0x0000FF, 0x00FF00, 0, 0, 12);
    ASSERT_EQ(text.draws.size(), 2u);
    EXPECT_EQ(text.draws[0].x, 20);
    EXPECT_EQ(text.draws[0].colour, 0x0000FFu);
    EXPECT_EQ(text.draws[1].x, 19);
    EXPECT_EQ(text.draws[1].y, 5);
    EXPECT_EQ(text.draws[1].colour, 0x00FF00u);
    EXPECT_FALSE(text.draws[0].bold || text.draws[1].bold);

    text.draws.clear();
    window.TextOutWithShadow(20, 5, "ab", 0, 0x0000FF, 0x000000, 0, 12, false);
    ASSERT_EQ(text.draws.size(), 2u);
    EXPECT_EQ(std::pair(text.draws[0].x, text.draws[0].y), std::pair(21, 6));
    EXPECT_EQ(text.draws[0].colour, 0x000000u);
    EXPECT_EQ(std::pair(text.draws[1].x, text.draws[1].y), std::pair(20, 5));
    EXPECT_EQ(text.draws[1].colour, 0x0000FFu);
}

TEST_F(UIWindowTextTest, ColourCodesSplitRunsAndLeaveTheLastColour)
{
    uint32_t colour = 0;
    window.TextOutWithColorCodes(5, 1, "^FF0000red ^00FF00green", 0, &colour, 0, 12, true);
    ASSERT_EQ(text.draws.size(), 4u);
    EXPECT_EQ(text.draws[0].colour, 0u) << "the shadow first";
    EXPECT_EQ(text.draws[1].text, "red ");
    EXPECT_EQ(text.draws[1].colour, 0x0000FFu);
    EXPECT_EQ(text.draws[3].text, "green");
    EXPECT_EQ(text.draws[3].x, 5 + 24);
    EXPECT_EQ(colour, 0x00FF00u);

    text.draws.clear();
    window.TextOutWithColorCodes(0, 0, "^12ab", 0, &colour, 0, 12, false);
    ASSERT_EQ(text.draws.size(), 1u);
    EXPECT_EQ(text.draws[0].text, "^12ab");
}

TEST_F(UIWindowTextTest, VerticalTextCentresEachCharacterOnTheWidest)
{
    const std::string mixed = std::string("a") + "\xB0\xA1";
    window.TextOutVertical(10, 0, mixed.c_str(), 0, 0, 12, 0);
    ASSERT_EQ(text.draws.size(), 2u);
    EXPECT_EQ(text.draws[0].x, 13);
    EXPECT_EQ(text.draws[1].x, 10);
    EXPECT_EQ(text.draws[1].y, 12);
}

TEST_F(UIWindowTextTest, OpaqueTextPaintsItsBackgroundOnlyWhileDrawing)
{
    window.m_opaqueText = 1;
    window.TextOutWithOutline(0, 0, "a", 0, 0, 0xFFFFFF, 0, 12, false, false);
    ASSERT_EQ(text.draws.size(), 5u);
    EXPECT_EQ(text.draws[4].bkMode, 2);
    window.m_opaqueText = 0;
    window.TextOutWithOutline(0, 0, "a", 0, 0, 0xFFFFFF, 0, 12, false, false);
    EXPECT_EQ(text.draws.back().bkMode, 1);
}
