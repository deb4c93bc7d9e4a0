#include "controls/text/TextSplit.h"

#include "3dlib/TextEscapes.h"
#include "foundation/language/LanguageGlobals.h"
#include "tests/controls/ControlFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using SplitLines = std::vector<std::string>;

// A double-byte character of code page 949.
const std::string kSplitWide = "\xB0\xA1";

class TextSplitTest : public ControlFixture
{
protected:
    TextSplitTest()
    {
        g_uiControlHooks.itemName = [](int id) { return id == 512 ? std::string("Flask") : std::string(); };
    }
};

struct SplitCase
{
    std::string text;
    int max;
    SplitLines lines;
};

TEST_F(TextSplitTest, PlainLinesBreakAfterBlanksAndNeverInsideACharacter)
{
    const SplitCase cases[] = {
        {"", 10, {}},
        {"abcd efgh ijkl", 10, {"abcd efgh ", "ijkl"}},
        {std::string(25, 'w'), 10, {std::string(10, 'w'), std::string(10, 'w'), std::string(5, 'w')}},
        // the character straddling the width stays whole on the first line
        {std::string(9, 'a') + kSplitWide + "b", 10, {std::string(9, 'a') + kSplitWide, "b"}},
        // blanks stay at the end of their line even past the width
        {"ab      cd", 4, {"ab      ", "cd"}},
        // a line feed starts the next line
        {"one\ntwo", 72, {"one", "\ntwo"}},
        {"\n\n", 72, {"\n", "\n"}},
        // a lone lead byte before the end is not stepped past
        {"ab\xB0", 2, {"ab", "\xB0"}},
    };
    for (const SplitCase& c : cases)
    {
        SplitLines lines;
        EXPECT_EQ(SplitTextByLength(c.text.c_str(), &lines, c.max), static_cast<int>(c.lines.size()));
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

TEST_F(TextSplitTest, TaggedLinesCountNoRoomForColoursAndPutItemNamesApart)
{
    const SplitCase cases[] = {
        {"", 10, {}},
        {"^FF0000abcdefghi", 10, {"^FF0000abcdefghi"}},
        {"^FF0000abcdefghij", 10, {"^FF0000", "abcdefghij"}},
        {"word ^nItemID^512 more", 72, {"word ", "Flask", " more"}},
        {"^nItemID^77x", 72, {"", " ", "x"}}, // an unknown item shows as a blank
        {"^nItemID^0", 72, {""}},
        // ten code characters: no tag, plain text
        {"^nItemID^1234567890", 72, {"^nItemID^1234567890"}},
        // the line feed stays at the end of its line
        {"ab\ncd", 72, {"ab\n", "cd"}},
        // a bracketed block that would cross the width starts the next line whole
        {"abc [defgh] ij", 8, {"abc ", "[defgh]", " ij"}},
        // stepping back before a block goes back a whole character
        {"ab" + kSplitWide + "[cdef]", 8, {"ab", kSplitWide + "[cdef]"}},
        // a block right after the line's first character cannot move: cut as plain text
        {"a[bcdefgh]", 10, {"a[bcdefgh]"}},
        {"[[[[[[[[[[[[x]", 4, {"[[[[", "[[[[", "[[", "[[x]"}},
    };
    for (const SplitCase& c : cases)
    {
        SplitLines lines;
        SplitTaggedTextByLength(c.text.c_str(), &lines, c.max, false);
        EXPECT_EQ(lines, c.lines) << c.text;
    }
    SplitLines lines;
    SplitTaggedTextByLength("ab\r\n\ncd", &lines, 72, true);
    EXPECT_EQ(lines, (SplitLines{"ab", "cd"}));
}

TEST_F(TextSplitTest, EveryLineAfterTheFirstRepeatsTheCharsetEscape)
{
    const bool saved = g_multiLanguage;
    g_multiLanguage = true;
    SplitLines plain;
    SplitTextByLength("|41abcd efgh", &plain, 8);
    EXPECT_EQ(plain, (SplitLines{"|41abcd ", "|41efgh"}));
    SplitLines tagged;
    SplitTaggedTextByLength("|41abcd ^FF0000efgh", &tagged, 8, false);
    EXPECT_EQ(tagged, (SplitLines{"|41abcd ", "^FF0000|41efgh"}));
    g_multiLanguage = saved;
}

TEST_F(TextSplitTest, TagRecognisers)
{
    const std::string code = "^FF00aa";
    EXPECT_TRUE(IsColorCode(code.data(), code.data() + code.size()));
    EXPECT_FALSE(IsColorCode(code.data(), code.data() + 6)) << "six bytes only";
    const std::string bad = "^FF00ag";
    EXPECT_FALSE(IsColorCode(bad.data(), bad.data() + bad.size()));

    struct Tag
    {
        std::string text;
        bool ok;
        int length, id;
    };
    const Tag tags[] = {
        {"^nItemID^12ab", true, 13, 12},
        {"^nItemID^512x", true, 12, 512},
        {"^nItemID^ab", true, 11, 0},
        {"^nItemID^123456789", true, 18, 123456789},
        {"^nItemID^1234567890", false, 0, 0},
        {"^nItemID^", false, 0, 0},
        {"^nItemID", false, 0, 0},
        {"^nItem^12", false, 0, 0},
    };
    for (const Tag& t : tags)
    {
        int length = 0, id = 0;
        EXPECT_EQ(ParseItemIdTag(t.text.data(), t.text.data() + t.text.size(), &length, &id), t.ok) << t.text;
        EXPECT_EQ(length, t.length) << t.text;
        EXPECT_EQ(id, t.id) << t.text;
    }
    // The end bounds the run even inside a longer buffer.
    const std::string longer = "^nItemID^1234";
    int length = 0, id = 0;
    EXPECT_TRUE(ParseItemIdTag(longer.data(), longer.data() + 11, &length, &id));
    EXPECT_EQ(id, 12);
}

} // namespace
