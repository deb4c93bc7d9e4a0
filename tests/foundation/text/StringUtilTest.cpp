#include "foundation/text/AsciiCase.h"
#include "foundation/text/ClipboardText.h"
#include "foundation/text/CodePageText.h"
#include "foundation/text/GuidText.h"
#include "foundation/text/NameCheck.h"
#include "foundation/text/StringFormat.h"
#include "foundation/text/WordSplit.h"

#include "platform/clipboard/Clipboard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

TEST(StringFormat, FormatStringHasNoLengthLimit)
{
    std::string out;
    EXPECT_EQ(*FormatString(&out, "%s-%d", "abc", 42), "abc-42");
    const std::string big(10000, 'x');
    EXPECT_EQ(FormatString(&out, "[%s]", big.c_str())->size(), 10002u);
}

TEST(StringFormat, ThousandsGrouping)
{
    const struct
    {
        int64_t value;
        const char* text;
    } cases[] = {
        {999, "999"},          {1000, "1,000"},         {-1234, "-1,234"},
        {-123456, "-123,456"}, {1234567, "1,234,567"},  {-999, "-999"},
        {0, "0"},              {-2147483648LL, "-2,147,483,648"},
        {9223372036854775807LL, "9,223,372,036,854,775,807"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(FormatThousands(c.value), c.text);
        char buf[32];
        EXPECT_STREQ(FormatThousands64(c.value, buf, sizeof(buf)), c.text);
    }
    char small[6];
    EXPECT_STREQ(FormatThousands(12345, small, sizeof(small)), "") << "does not fit: nothing";
    EXPECT_STREQ(FormatThousands(1234, small, sizeof(small)), "1,234");
}

TEST(StringFormat, ParseGroupedNumber)
{
    EXPECT_EQ(ParseGroupedNumber("12"), 12);
    EXPECT_EQ(ParseGroupedNumber("-12"), -12);
    EXPECT_EQ(ParseGroupedNumber("1,234,567"), 1234567);
    EXPECT_EQ(ParseGroupedNumber("-1,234"), 1234);
    EXPECT_EQ(ParseGroupedNumber("12,345,678,901"), 123456789);
}

TEST(StringFormat, UnescapeAndHexList)
{
    std::string s = "a\\nb\\r";
    UnescapeString(s);
    EXPECT_EQ(s, "a\nb\r");
    s = "say \\\"hi\\\"\\";
    UnescapeString(s);
    EXPECT_EQ(s, "say \"hi\"\\");
    std::string hex;
    EXPECT_EQ(*BytesToHexList(&hex, "AB\xff"), "0x41, 0x42, 0xff");
    EXPECT_EQ(*BytesToHexList(&hex, nullptr), "");
}

TEST(WordSplit, SplitsAtBlanksAndStopsAtComments)
{
    const struct
    {
        const char* line;
        std::vector<std::string> words;
    } cases[] = {
        {"  alpha beta  //comment", {"alpha", "beta"}},
        {"alpha//comment", {}},
        {"", {}},
        {"\tone\ttwo\r\n", {"one", "two"}},
        {"a b//c d", {"a"}},
        {"path/to x", {"path/to", "x"}},
    };
    for (const auto& c : cases)
    {
        std::vector<std::string> out = {"stale"};
        SplitWords(out, c.line);
        EXPECT_EQ(out, c.words) << c.line;
    }
    std::vector<std::string> out;
    const std::string longWord(5000, 'w');
    SplitWords(out, longWord + " x");
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].size(), 5000u);

    std::istringstream in("first line\nsecond\n");
    ReadWordsLine(out, in);
    EXPECT_EQ(out, (std::vector<std::string>{"first", "line"}));
}

TEST(WordSplit, AnIndexOutsideTheListReadsEmpty)
{
    const std::vector<std::string> list = {"a", "b"};
    EXPECT_EQ(StringAtOrEmpty(list, 1), "b");
    EXPECT_EQ(StringAtOrEmpty(list, 2), "");
    EXPECT_EQ(StringAtOrEmpty(list, -1), "");
}

TEST(AsciiCase, LowerCasingSkipsDoubleByteCharacters)
{
    // A lead byte followed by a trail byte that looks like 'A' stays untouched.
    std::string s = "\xB0\x41\xC7\xD1" "ABC";
    ToLowerAscii(s);
    EXPECT_EQ(s, "\xB0\x41\xC7\xD1" "abc");
    std::vector<std::string> v = {"MiXeD", "\x81\x5A" "z"};
    ToUpperAsciiAll(v);
    EXPECT_EQ(v[0], "MIXED");
    EXPECT_EQ(v[1], "\x81\x5A" "Z");
    ToLowerAsciiAll(v);
    EXPECT_EQ(v[0], "mixed");

    char text[] = "a\\b\\c";
    EXPECT_EQ(FindLastChar(text, '\\'), text + 3);
    EXPECT_EQ(FindLastChar(text, 'x'), nullptr);
    EXPECT_EQ(FindLastChar(text, 0), nullptr);
}

TEST(CodePageText, ConvertsThroughUtf16)
{
    const std::string cp949 = "\xC7\xD1\xB1\xDB"; // 한글
    std::u16string wide;
    EXPECT_EQ(*MultiByteToWide(&wide, cp949, 949), u"한글");
    std::string back;
    EXPECT_EQ(*WideToMultiByte(&back, 949, std::u16string(u"한글\0tail", 7)), cp949);
    std::string utf8;
    EXPECT_EQ(*MultiByteToUtf8(&utf8, cp949, 949), "한글");
    EXPECT_EQ(*Utf8ToMultiByte(&back, "한글", 949), cp949);
    EXPECT_EQ(*MultiByteToWide(&wide, "", 949), u"");
}

TEST(GuidText, FormatAndParse)
{
    GUID g;
    g.Data1 = 0x12AB34CD;
    g.Data2 = 0x0A0B;
    g.Data3 = 0xFFEE;
    const uint8_t d4[8] = {1, 2, 0xAB, 0xCD, 5, 6, 7, 0xF8};
    std::memcpy(g.Data4, d4, 8);
    char buf[40];
    EXPECT_EQ(FormatGuid(buf, sizeof(buf), &g, false), 36);
    EXPECT_STREQ(buf, "12AB34CD-0A0B-FFEE-0102-ABCD050607F8");
    EXPECT_EQ(FormatGuid(buf, 10, &g, true), -1);
    EXPECT_STREQ(buf, "{12AB34CD");
    std::string text;
    EXPECT_EQ(*FormatGuidString(&text, &g, true), "{12AB34CD-0A0B-FFEE-0102-ABCD050607F8}");

    GUID parsed;
    EXPECT_EQ(ParseGuid(text.c_str(), static_cast<int>(text.size()), &parsed, true), 1);
    EXPECT_EQ(std::memcmp(&parsed, &g, sizeof(GUID)), 0);
    const std::string tenFields = "12AB34CD-0A0B-FFEE-0102-ABCD050607";
    EXPECT_EQ(ParseGuid(tenFields.c_str(), static_cast<int>(tenFields.size()), &parsed, false), 0);
    EXPECT_EQ(ParseGuid("", 0, &parsed, false), -1);
    // The length bounds the scan even when the text goes on.
    EXPECT_EQ(ParseGuid(text.c_str() + 1, 30, &parsed, false), 0);

    GUID out;
    out.Data1 = 7;
    ParseGuidString(&out, "not a guid", false);
    EXPECT_EQ(out.Data1, 0u);
    ParseGuidString(&out, text, true);
    EXPECT_EQ(out.Data1, 0x12AB34CDu);
}

TEST(NameCheck, Codes)
{
    const struct
    {
        const char* name;
        int code;
    } cases[] = {
        {"", kNameEmpty},          {"abcdefghij", kNameTooLong}, {"ab c", kNameHasBlank},
        {"Abc123", kNameAsciiAlnum}, {"\xC0\xE1" "12", kNameDigitCyrillic},
        {"ab\xC0", kNameMixed},    {"a_b", kNameMixed},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckName(c.name, 10), c.code) << c.name;
    EXPECT_TRUE(IsCyrillicChar(168));
    EXPECT_TRUE(IsCyrillicChar(184));
    EXPECT_FALSE(IsCyrillicChar(191));
}

TEST(ClipboardText, CopiesCodePageTextAsUtf8)
{
    EXPECT_FALSE(CopyTextToClipboard(""));
    ASSERT_TRUE(CopyTextToClipboard("\xC7\xD1 ok"));
    std::string utf8;
    ASSERT_TRUE(platform::Clipboard::GetText(&utf8));
    EXPECT_EQ(utf8, "한 ok");
}
