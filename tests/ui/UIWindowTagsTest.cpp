#include "foundation/language/LanguageGlobals.h"
#include "ui/UIWindow.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

struct CodePage949
{
    CodePage949() : m_saved(g_codePage) { g_codePage = 949; }
    ~CodePage949() { g_codePage = m_saved; }
    int m_saved;
};

} // namespace

TEST(UIWindowTagsTest, ColourCodesReadInEitherCaseAndNeedSixDigits)
{
    uint32_t colour = 0x123456;
    const char upper[] = "^FF8000x";
    const char lower[] = "^ff8000x";
    EXPECT_EQ(UIWindow::ParseColorCode(upper, &colour), upper + 7);
    EXPECT_EQ(colour, 0x0080FFu);
    colour = 0;
    UIWindow::ParseColorCode(lower, &colour);
    EXPECT_EQ(colour, 0x0080FFu);

    const char shortCode[] = "ab^FF80";
    EXPECT_EQ(UIWindow::ParseColorCode(shortCode + 2, &colour), shortCode + 2);
    EXPECT_EQ(UIWindow::FindNextColorCode(shortCode, shortCode + std::strlen(shortCode)), shortCode + 7);
    EXPECT_EQ(UIWindow::ParseColorCode(nullptr, &colour), nullptr);
}

TEST(UIWindowTagsTest, FindingACodeStopsAtTheEndAndSkipsSecondBytes)
{
    CodePage949 page;
    const char text[] = "ab^00FF00cd";
    // An end that cuts the code after its sixth character hides it.
    EXPECT_EQ(UIWindow::FindNextColorCode(text, text + 8), text + 8);
    EXPECT_EQ(UIWindow::FindNextColorCode(text, text + 9), text + 2);
    // 0xB0 0x5E is one character whose second byte equals the caret.
    const char dbcs[] = "\xB0^112233";
    EXPECT_EQ(UIWindow::FindNextColorCode(dbcs, dbcs + std::strlen(dbcs)), dbcs + std::strlen(dbcs));
}

TEST(UIWindowTagsTest, StripAndTagPairsGiveTheDisplayText)
{
    std::string out;
    UIWindow::StripColorCodes(out, "^FF0000^00FF00");
    EXPECT_EQ(out, "");
    UIWindow::StripColorCodes(out, "plain ^ text");
    EXPECT_EQ(out, "plain ^ text");
    UIWindow::StripColorCodes(out, "a^FF0000b^0000FFc");
    EXPECT_EQ(out, "abc");

    UIWindow::ConvertTagPair(out, "<NAVI>Place<INFO>1,2</INFO></NAVI> and <NAVI>Other</NAVI>", "<NAVI>",
                             "</NAVI>");
    EXPECT_EQ(out, "Place<INFO>1,2</INFO> and Other");
    std::string display;
    UIWindow::ConvertInfoTags(display, out.c_str());
    EXPECT_EQ(display, "Place and Other");
    UIWindow::ConvertTagPair(out, "only a close </NAVI> here", "<NAVI>", "</NAVI>");
    EXPECT_EQ(out, "only a close </NAVI> here");
    UIWindow::ConvertTagPair(out, "open <NAVI>without end", "<NAVI>", "</NAVI>");
    EXPECT_EQ(out, "open <NAVI>without end");
    UIWindow::ConvertInfoTags(out, "<INFO>data</INFO>");
    EXPECT_EQ(out, "");
}

TEST(UIWindowTagsTest, DisplayTagsAreTheSixLinkOpenings)
{
    EXPECT_TRUE(UIWindow::HasDisplayTags("x <ITEML>y</ITEML>"));
    EXPECT_TRUE(UIWindow::HasDisplayTags("<URL>a</URL>"));
    EXPECT_FALSE(UIWindow::HasDisplayTags("<MSG>12</MSG>"));
    EXPECT_FALSE(UIWindow::HasDisplayTags("<NAVIL>x</NAVIL>"));
}

TEST(UIWindowTagsTest, LinkTagsSplitIntoDisplayTextInfoAndPosition)
{
    std::vector<UILinkRecord> links;
    UIWindow::SplitNaviLinks(
        "Go <INFO>x</INFO>to <NAVI>Harbour<INFO>12,34</INFO></NAVI> or <NAVI>Hill</NAVI>.", &links);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].position, 6); // "Go to " once its info part is gone
    EXPECT_EQ(links[0].text, "Harbour");
    EXPECT_EQ(links[0].info, "12,34");
    EXPECT_EQ(links[1].position, 6 + 7 + 4);
    EXPECT_EQ(links[1].text, "Hill");
    EXPECT_EQ(links[1].info, "");
    links.clear();
    UIWindow::SplitUrlLinks("<URL>open without end", &links);
    EXPECT_TRUE(links.empty());
}
