#include "platform/text/CodePage.h"
#include "tests/support/CodePageAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using platform::CodePage;

namespace
{

std::string CodePageBytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

} // namespace

TEST(CodePageTest, EveryHangulSyllableRoundTripsThrough949AsOneDoubleByteCharacter)
{
    std::u16string all;
    for (char16_t c = 0xAC00; c <= 0xD7A3; ++c)
        all += c;
    ASSERT_EQ(all.size(), 11172u);

    bool usedDefault = true;
    std::string bytes = CodePage::FromUtf16(all, 949, &usedDefault);
    EXPECT_FALSE(usedDefault);
    ASSERT_EQ(bytes.size(), 2 * all.size());

    const char* p = bytes.c_str();
    const char* end = p + bytes.size();
    const char* boundary = p; // a known character start before p, to keep Prev linear
    size_t count = 0;
    while (p < end)
    {
        ASSERT_TRUE(CodePage::IsLeadByte(static_cast<uint8_t>(*p), 949)) << "at syllable " << count;
        const char* next = CodePage::Next(p, 949);
        ASSERT_EQ(next, p + 2);
        ASSERT_EQ(CodePage::Prev(boundary, next, 949), p);
        boundary = p;
        p = next;
        ++count;
    }
    EXPECT_EQ(count, all.size());
    EXPECT_EQ(CodePage::ToUtf16(bytes, 949), all);
}

TEST(CodePageTest, KnownCharactersOfEachPage)
{
    struct Case
    {
        uint32_t codePage;
        const char* utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {949, "가", CodePageBytes({0xB0, 0xA1})},
        {949, "똠", CodePageBytes({0x8C, 0x63})}, // extended area with an
                                                  // ASCII-range trail byte
        {932, "あ", CodePageBytes({0x82, 0xA0})},
        {936, "中", CodePageBytes({0xD6, 0xD0})},
        {950, "中", CodePageBytes({0xA4, 0xA4})},
        {1252, "é", CodePageBytes({0xE9})},
        {1251, "Ж", CodePageBytes({0xC6})},
        {874, "ก", CodePageBytes({0xA1})},
        {1250, "ł", CodePageBytes({0xB3})},
        {949, "abc 123\\", "abc 123\\"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(CodePage::FromUtf8(c.utf8, c.codePage), c.bytes);
        EXPECT_EQ(CodePage::ToUtf8(c.bytes, c.codePage), c.utf8);
    }
}

TEST(CodePageTest, StepsBackwardByScanningFromTheStart)
{
    // 0xB0 0xB0 is one character; looking back from the end only, the second 0xB0
    // would pass for a lead byte and the step would land inside the character.
    std::string text = CodePageBytes({0xB0, 0xB0}) + "A";
    const char* s = text.c_str();
    EXPECT_EQ(CodePage::Prev(s, s + 3, 949), s + 2);
    EXPECT_EQ(CodePage::Prev(s, s + 2, 949), s);
    EXPECT_EQ(CodePage::Prev(s, s, 949), s);

    // A lead byte before the terminating zero is stepped alone; the zero is not passed.
    std::string lone = "a" + CodePageBytes({0xB0});
    EXPECT_EQ(CodePage::Next(lone.c_str() + 1, 949), lone.c_str() + 2);
    EXPECT_EQ(CodePage::Next(lone.c_str() + 2, 949), lone.c_str() + 2);
    EXPECT_FALSE(CodePage::IsLeadByte('A', 949));
    EXPECT_FALSE(CodePage::IsLeadByte(0xB0, 1252));
}

TEST(CodePageTest, BadBytesAreReplacedAndConversionGoesOn)
{
    // 0xC9 starts a user-defined row and 0xB0 a row of syllables whose trail bytes start
    // at 0xA1; 0xFF is no character in 949.
    EXPECT_TRUE(CodePage::IsLeadByte(0xC9, 949));
    EXPECT_TRUE(CodePage::IsLeadByte(0xB0, 949));
    const struct
    {
        const char* what;
        std::string bytes;
        std::u16string text;
    } cases[] = {
        // A lead byte with no valid trail is replaced on its own and the next byte kept;
        // a lead byte cut off at the end is replaced too.
        {"a lead byte before a space and at the end", CodePageBytes({'x', 0xB0, ' ', 'y', 0xB0}),
         u"x\uFFFD y\uFFFD"},
        // A pair of the user-defined row is stepped and replaced as one character.
        {"a pair of a user-defined row", CodePageBytes({0xC9, 0xA1, 'k'}), u"\uFFFDk"},
        // From 0x40 up a byte after a lead byte is its trail, even where the pair has no
        // character: the two are one replaced character. Below 0x40 (digits,
        // punctuation, controls) the byte stands on its own.
        {"a lead byte before 0x40", CodePageBytes({0xB0, 0x40, 'k'}), u"\uFFFDk"},
        {"a lead byte before 0x3F", CodePageBytes({0xB0, 0x3F, 'k'}), u"\uFFFD?k"},
        {"a lead byte before a digit", CodePageBytes({0xB0, '7'}), u"\uFFFD7"},
        {"0xFF", CodePageBytes({0xFF, 'z'}), u"\uFFFDz"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodePage::ToUtf16(c.bytes, 949), c.text) << c.what;
}

TEST(CodePageTest, CharactersThePageCannotHoldBecomeQuestionMarks)
{
    bool usedDefault = false;
    // Thai in 949, and a character outside the 16-bit plane (one '?' for the pair).
    std::u16string text = u"a\u0E01b\U0001F600c";
    EXPECT_EQ(CodePage::FromUtf16(text, 949, &usedDefault), "a?b?c");
    EXPECT_TRUE(usedDefault);
    EXPECT_EQ(CodePage::FromUtf16(u"plain", 949, &usedDefault), "plain");
    EXPECT_FALSE(usedDefault);
}

TEST(CodePageTest, VietnamesePageConvertsByteByByteWithoutComposition)
{
    EXPECT_EQ(CodePage::ToUtf16(CodePageBytes({'a', 0xEC}), 1258), (std::u16string{u'a', 0x0301}));
}

TEST(CodePageTest, SystemAnsiIsASettingThatDefaultsTo949)
{
    EXPECT_EQ(TestAccess<platform::CodePage>::SystemAnsi(), 949u);
    EXPECT_EQ(CodePage::ToUtf8(CodePageBytes({0xB0, 0xA1})), "가");
    ASSERT_TRUE(TestAccess<platform::CodePage>::SetSystemAnsi(932));
    EXPECT_EQ(CodePage::ToUtf8(CodePageBytes({0x82, 0xA0}), CodePage::kAnsi), "あ");
    EXPECT_EQ(CodePage::ToUtf8(CodePageBytes({0x82, 0xA0}), CodePage::kThreadAnsi), "あ");
    EXPECT_FALSE(TestAccess<platform::CodePage>::SetSystemAnsi(12345));
    EXPECT_FALSE(TestAccess<platform::CodePage>::SetSystemAnsi(CodePage::kUtf8));
    EXPECT_EQ(TestAccess<platform::CodePage>::SystemAnsi(), 932u);
    ASSERT_TRUE(TestAccess<platform::CodePage>::SetSystemAnsi(949));
    EXPECT_FALSE(TestAccess<platform::CodePage>::IsSupported(12345));
    EXPECT_TRUE(TestAccess<platform::CodePage>::IsSupported(1145));
}

TEST(CodePageTest, Utf8PageAndBrokenUtf8)
{
    EXPECT_EQ(CodePage::ToUtf16("가", CodePage::kUtf8), u"가");
    EXPECT_EQ(CodePage::Utf8ToUtf16(CodePageBytes({'a', 0xE0, 0x80, 'b'})),
              (std::u16string{u'a', 0xFFFD, 0xFFFD, u'b'}));
    EXPECT_EQ(CodePage::Utf16ToUtf8(u"\U0001F600"), "\U0001F600");
}

TEST(CodePageTest, AcpLiteralGivesTheSame949BytesEveryTime)
{
    const std::string& first = platform::AcpLiteral("유저인터페이스\\");
    EXPECT_EQ(first.size(), 15u);
    EXPECT_EQ(first, CodePage::FromUtf8("유저인터페이스\\", 949));
    EXPECT_EQ(&platform::AcpLiteral("유저인터페이스\\"), &first);
}

TEST(CodePageThreads, TablesBuiltFromManyThreadsAtOnceAgree)
{
    std::vector<std::thread> threads;
    std::vector<std::string> results(4);
    for (size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&results, i] { results[i] = CodePage::FromUtf8("中文字", 950); });
    for (auto& t : threads)
        t.join();
    for (const auto& r : results)
        EXPECT_EQ(r, results[0]);
    EXPECT_EQ(CodePage::ToUtf8(results[0], 950), "中文字");
}

// The straight conversion to UTF-8 gives what the conversion through UTF-16 gives: for
// every single byte and every lead and trail pair of each double-byte page, for a lead
// byte cut off at the end or before a zero, and for the cases of bad bytes above.
TEST(CodePageTest, ToUtf8AgreesWithTheConversionThroughUtf16)
{
    auto throughUtf16 = [](const std::string& bytes, uint32_t page) {
        return CodePage::Utf16ToUtf8(CodePage::ToUtf16(bytes, page));
    };
    for (uint32_t page : {949u, 932u, 936u, 950u, 1252u, 1258u})
    {
        int differ = 0;
        for (int first = 0; first < 256; ++first)
        {
            const std::string alone = CodePageBytes({first});
            differ += CodePage::ToUtf8(alone, page) != throughUtf16(alone, page);
            const std::string beforeZero = CodePageBytes({'a', first, 0, 'b'});
            differ += CodePage::ToUtf8(beforeZero, page) != throughUtf16(beforeZero, page);
            for (int second = 1; second < 256; ++second)
            {
                const std::string pair = CodePageBytes({first, second, 'k'});
                differ += CodePage::ToUtf8(pair, page) != throughUtf16(pair, page);
            }
        }
        EXPECT_EQ(differ, 0) << "page " << page;
    }
    // A text longer than the converter's stack buffer.
    std::string longText;
    for (int i = 0; i < 600; ++i)
        longText += CodePageBytes({0xB0, 0xA1 + i % 90, i % 3 == 0 ? 0xFF : 'x'});
    longText += CodePageBytes({0xB0});
    EXPECT_EQ(CodePage::ToUtf8(longText, 949), throughUtf16(longText, 949));
}

TEST(CodePageTest, BadAndCutOffLeadBytesBecomeOneReplacementInUtf8)
{
    const struct
    {
        const char* what;
        std::string bytes;
        std::string utf8;
    } cases[] = {
        {"a syllable and ASCII", CodePageBytes({'A', 0xB0, 0xA1, '!'}), "A가!"},
        {"a lead byte before a space and at the end", CodePageBytes({'x', 0xB0, ' ', 'y', 0xB0}), "x\uFFFD y\uFFFD"},
        {"a pair of a user-defined row", CodePageBytes({0xC9, 0xA1, 'k'}), "\uFFFDk"},
        {"a lead byte before 0x40", CodePageBytes({0xB0, 0x40, 'k'}), "\uFFFDk"},
        {"a lead byte before 0x3F", CodePageBytes({0xB0, 0x3F, 'k'}), "\uFFFD?k"},
        {"a lead byte before a zero", CodePageBytes({0xB0, 0, 'k'}), std::string("\uFFFD\0k", 5)},
        {"0xFF and 0x80", CodePageBytes({0xFF, 'z', 0x80}), "\uFFFDz\uFFFD"},
        {"nothing", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodePage::ToUtf8(c.bytes, 949), c.utf8) << c.what;
}
