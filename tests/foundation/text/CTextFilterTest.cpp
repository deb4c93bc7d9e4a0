#include "foundation/text/CTextFilter.h"

#include "foundation/language/LanguageGlobals.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class TextFilter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedCodePage = g_codePage;
        g_codePage = 949;
    }
    void TearDown() override { g_codePage = savedCodePage; }

    std::string Filtered(const std::string& text)
    {
        std::string viaString = text;
        filter.FilterText(nullptr, &viaString);
        std::vector<char> buffer(text.begin(), text.end());
        buffer.push_back('\0');
        filter.FilterText(buffer.data(), nullptr);
        EXPECT_EQ(viaString, std::string(buffer.data())) << text;
        return viaString;
    }

    int savedCodePage = 0;
    CTextFilter filter;
};

TEST_F(TextFilter, WordsAreFoundAndMaskedIgnoringAsciiCase)
{
    filter.AddWord("abc");
    struct Case
    {
        const char* text;
        bool clean;
        const char* filtered;
    } cases[] = {
        {"xxABCxx", false, "xx***xx"},
        {"Hello abc", false, "hello ***"},
        {"Clean Text", true, "Clean Text"},
        {"<ITEML>000abc01</ITEML>", true, "<ITEML>000abc01</ITEML>"},
        {"<ITEML>000abc01</ITEML>abc", false, "<iteml>000abc01</iteml>***"},
        {"<ITEML>000abc01</ITEML> and ABC", false, "<iteml>000abc01</iteml> and ***"},
        {"<ITEML>abc unclosed", false, "<iteml>*** unclosed"},
        {"", true, ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(filter.IsCleanText(c.text), c.clean) << c.text;
        EXPECT_EQ(filter.HasForbiddenWord(c.text), !c.clean) << c.text;
        EXPECT_EQ(Filtered(c.text), c.filtered) << c.text;
    }
}

TEST_F(TextFilter, FirstWordInListOrderWinsAndDoubleByteWordsShrink)
{
    filter.AddWord("ab");
    filter.AddWord("abc");
    filter.AddWord("\xBD\xC3\xB9\xDF"); // a two-character word, four bytes
    EXPECT_EQ(Filtered("abc"), "**c");
    EXPECT_EQ(Filtered("x\xBD\xC3\xB9\xDFy"), "x**y");
    // A trail byte that looks like a word's first byte is never a match start.
    CTextFilter trail;
    trail.AddWord("a");
    EXPECT_TRUE(trail.IsCleanText("\xB0\x61"));
    EXPECT_EQ(std::string(LowerCaseText(std::string("\xB0\x41Z").data())), "\xB0\x41z");
}

TEST_F(TextFilter, LongTextsAndWordsAreHandledWhole)
{
    filter.AddWord(std::string(300, 'w').c_str());
    const std::string text = std::string(3000, 'x') + std::string(300, 'W') + "end";
    EXPECT_FALSE(filter.IsCleanText(text.c_str()));
    EXPECT_EQ(Filtered(text), std::string(3000, 'x') + std::string(300, '*') + "end");
}

TEST_F(TextFilter, EmptyListKeepsEveryText)
{
    EXPECT_TRUE(filter.IsCleanText("anything ABC"));
    EXPECT_EQ(Filtered("anything ABC"), "anything ABC");
}

TEST_F(TextFilter, WordFileFieldsAreTrimmedAtTheFrontOnly)
{
    ScopedDataFolder data;
    ASSERT_TRUE(data.Write("data\\manner.txt", "  Bad#\t#ugly \r\n//hidden#\r\n   #last\r\n"));
    filter.LoadWords("manner.txt");
    EXPECT_EQ(filter.GetWords(), (std::vector<std::string>{"bad", "ugly ", "last"}));
    filter.LoadWords("missing.txt");
    EXPECT_EQ(filter.GetWords().size(), 3u);
}

} // namespace
