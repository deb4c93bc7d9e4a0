#include "foundation/language/CThaiWordBreak.h"

#include "foundation/file/LittleEndian.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// A dictionary file: the header with the given counts and check value, then the body.
std::string DictionaryFile(uint32_t words, uint32_t nodes, uint32_t check, const std::string& body,
                           uint32_t bodyLength, uint16_t tag = CThaiWordBreak::kFormatTag)
{
    std::string file(CThaiWordBreak::kHeaderSize, '\0');
    uint8_t* h = reinterpret_cast<uint8_t*>(file.data());
    h[256] = static_cast<uint8_t>(tag);
    h[257] = static_cast<uint8_t>(tag >> 8);
    h[258] = CThaiWordBreak::kVersion;
    le::Write32(h + 260, words);
    le::Write32(h + 264, nodes);
    le::Write32(h + 268, check);
    le::Write32(h + 272, bodyLength);
    h[276] = 1;
    return file + body;
}

// The file sits beside the data folder: "..\ftwrk.lex" from "data\".
class ThaiDictionary : public ::testing::Test
{
protected:
    void Install(const std::string& bytes)
    {
        ASSERT_TRUE(data.Write("data\\placeholder.txt", "x"));
        ASSERT_TRUE(data.Write("ftwrk.lex", bytes));
    }

    ScopedDataFolder data;
    CThaiWordBreak wordBreak;
};

TEST_F(ThaiDictionary, LoadsAHeaderWhoseCheckValueHolds)
{
    Install(DictionaryFile(3, 10, 16, "BODYBYTES", 9, 0x1234));
    ASSERT_TRUE(wordBreak.LoadDictionary());
    const CThaiWordBreak::Dictionary* dictionary = wordBreak.GetDictionary();
    ASSERT_NE(dictionary, nullptr);
    EXPECT_TRUE(dictionary->IsLoaded());
    EXPECT_EQ(dictionary->wordCount, 3u);
    EXPECT_EQ(dictionary->nodeCount, 10u);
    EXPECT_EQ(std::string(dictionary->body.begin(), dictionary->body.end()), "BODYBYTES");
}

TEST_F(ThaiDictionary, DamagedFilesLeaveAnEmptyDictionaryButStillSucceed)
{
    struct Case
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"wrong check", DictionaryFile(3, 10, 17, "BODYBYTES", 9)},
        {"short body", DictionaryFile(3, 10, 16, "BODY", 9)},
        {"huge body length", DictionaryFile(3, 10, 16, "BODY", 0xFFFFFFF0u)},
        {"short header", std::string(100, '\0')},
    };
    for (const Case& c : cases)
    {
        Install(c.bytes);
        EXPECT_TRUE(wordBreak.LoadDictionary()) << c.what;
        EXPECT_FALSE(wordBreak.GetDictionary()->IsLoaded()) << c.what;
        EXPECT_TRUE(wordBreak.GetDictionary()->body.empty()) << c.what;
    }
    ScopedDataFolder empty;
    EXPECT_TRUE(wordBreak.LoadDictionary());
    EXPECT_FALSE(wordBreak.GetDictionary()->IsLoaded());
    EXPECT_EQ(wordBreak.GetClass(0xA1), CThaiWordBreak::kThai | CThaiWordBreak::kConsonant);
}

TEST_F(ThaiDictionary, LoadingAgainReplacesTheFirstDictionary)
{
    Install(DictionaryFile(1, 1, 3, "A", 1));
    ASSERT_TRUE(wordBreak.LoadDictionary());
    Install(DictionaryFile(2, 2, 6, "BB", 2));
    ASSERT_TRUE(wordBreak.LoadDictionary());
    EXPECT_EQ(wordBreak.GetDictionary()->wordCount, 2u);
    EXPECT_EQ(wordBreak.GetDictionary()->body.size(), 2u);
}

TEST_F(ThaiDictionary, WrittenDictionaryReadsBackAndReplacesAnOldFile)
{
    CThaiWordBreak::Dictionary built;
    const uint8_t word1[] = {0xA1, 0xD2};
    const uint8_t word2[] = {0xA1, 0xD4};
    EXPECT_TRUE(CThaiWordBreak::AddTrieWord(&built, word1, 2));
    EXPECT_TRUE(CThaiWordBreak::AddTrieWord(&built, word2, 2));
    EXPECT_FALSE(CThaiWordBreak::AddTrieWord(&built, word1, 2));
    EXPECT_FALSE(CThaiWordBreak::AddTrieWord(&built, word1, 0));
    EXPECT_EQ(built.wordCount, 2u);
    EXPECT_EQ(built.nodeCount, 3u);
    built.body = {1, 2, 3};

    const std::string path = "out.lex";
    ASSERT_TRUE(CThaiWordBreak::WriteDictionary(&built, path.c_str()));
    ASSERT_TRUE(CThaiWordBreak::WriteDictionary(&built, path.c_str()));
    EXPECT_EQ(data.Folder().Read("out.lex").size(), CThaiWordBreak::kHeaderSize + 3);

    CThaiWordBreak::Dictionary read;
    ASSERT_TRUE(CThaiWordBreak::ReadDictionary(&read, "..\\out.lex"));
    EXPECT_EQ(read.wordCount, 2u);
    EXPECT_EQ(read.nodeCount, 3u);
    EXPECT_EQ(read.body, built.body);
}

TEST(ThaiClasses, ByteClassesOfCodePage874)
{
    using W = CThaiWordBreak;
    struct Case
    {
        uint8_t byte;
        uint32_t bits;
    } cases[] = {
        {0xA1, W::kThai | W::kConsonant},          {0xE0, W::kThai | W::kLeadingVowel},
        {0xD2, W::kThai | W::kFollowingVowel},     {0xD4, W::kThai | W::kAboveBelow},
        {0xD1, W::kThai | W::kAboveBelow | W::kOtherMark},
        {0xE8, W::kThai | W::kAboveBelow | W::kToneMark},
        {0xF0, W::kThai | W::kDigit},              {0xE6, W::kThai},
        {0xCF, W::kThai | W::kAbbreviation},       {'5', W::kLatin | W::kDigit},
        {'Q', W::kLatin | W::kUpper},              {'q', W::kLatin | W::kLower},
        {' ', W::kBlank},                          {0xDB, W::kThaiSymbolDB},
        {'(', W::kOpening},                        {']', W::kClosing},
        {'?', W::kQuestion},                       {'.', W::kStop | W::kPunctuation},
        {0x93, W::kStop | W::kOpening | W::kPunctuation},
        {0x94, W::kStop | W::kClosing | W::kPunctuation},
        {'!', W::kPunctuation},                    {0x7F, 0},
        {0xFE, 0},                                 {0x0A, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(W::ClassTable()[c.byte], c.bits) << std::hex << int(c.byte);
}

} // namespace

namespace
{

using Bytes = std::vector<uint8_t>;

void AddWords(CThaiWordBreak::Dictionary& d, const std::vector<Bytes>& words)
{
    for (const Bytes& w : words)
        ASSERT_TRUE(CThaiWordBreak::AddTrieWord(&d, w.data(), static_cast<int>(w.size())));
}

std::string Text(const Bytes& b)
{
    return std::string(b.begin(), b.end());
}

} // namespace

// Words that share beginnings, a word longer than one packed run, a branch of many
// first bytes: each is found after compiling, and after writing and reading the file;
// their beginnings, longer texts and other words are not.
TEST_F(ThaiDictionary, CompiledWordsAreFoundAndNothingElse)
{
    CThaiWordBreak::Dictionary d;
    const Bytes longWord(40, 0xA5);
    std::vector<Bytes> words = {{0xA1, 0xD2}, {0xA1, 0xD2, 0xA1}, {0xA1, 0xD2, 0xA7}, {0xA1, 0xA1}, longWord, {'x'}};
    for (uint8_t b = 0xB0; b < 0xC8; ++b)
        words.push_back({b, 0xD2});
    AddWords(d, words);
    ASSERT_TRUE(CThaiWordBreak::CompileDictionary(&d));
    ASSERT_FALSE(d.body.empty());
    const Bytes notWords[] = {{0xA1}, {0xA1, 0xD2, 0xA1, 0xA1}, Bytes(39, 0xA5), Bytes(41, 0xA5), {0xB0}, {0xC8, 0xD2},
                              {'y'}, {}};
    const auto check = [&](const CThaiWordBreak::Dictionary& dictionary) {
        for (const Bytes& w : words)
            EXPECT_TRUE(CThaiWordBreak::FindWord(&dictionary, Text(w).c_str())) << Text(w);
        for (const Bytes& w : notWords)
            EXPECT_FALSE(CThaiWordBreak::FindWord(&dictionary, Text(w).c_str())) << w.size();
    };
    check(d);
    const Bytes text = {0xA1, 0xD2, 0xA1, 0xD2};
    EXPECT_EQ(CThaiWordBreak::WordsAt(&d, text.data(), 4), (std::vector<int>{2, 3}));

    ASSERT_TRUE(data.Write("data\\placeholder.txt", "x"));
    ASSERT_TRUE(CThaiWordBreak::WriteDictionary(&d, "ftwrk.lex"));
    ASSERT_TRUE(wordBreak.LoadDictionary());
    ASSERT_TRUE(wordBreak.GetDictionary()->IsLoaded());
    check(*wordBreak.GetDictionary());
    EXPECT_EQ(wordBreak.GetDictionary()->wordCount, words.size());

    // A second compile keeps the body; an empty dictionary finds nothing.
    const Bytes body = d.body;
    ASSERT_TRUE(CThaiWordBreak::CompileDictionary(&d));
    EXPECT_EQ(d.body, body);
    CThaiWordBreak::Dictionary empty;
    ASSERT_TRUE(CThaiWordBreak::CompileDictionary(&empty));
    EXPECT_FALSE(CThaiWordBreak::FindWord(&empty, "x"));
}

TEST_F(ThaiDictionary, ADamagedBodyAnswersNoWordWithoutReadingPastItsEnd)
{
    CThaiWordBreak::Dictionary d;
    AddWords(d, {{0xA1, 0xD2, 0xA1}, {0xA2, 0xD2}});
    ASSERT_TRUE(CThaiWordBreak::CompileDictionary(&d));
    const Bytes whole = d.body;
    // The followers of the last first byte come last in the body: every cut loses them.
    for (size_t cut = 0; cut < whole.size(); ++cut)
    {
        d.body.assign(whole.begin(), whole.begin() + static_cast<long>(cut));
        EXPECT_FALSE(CThaiWordBreak::FindWord(&d, "\xA2\xD2")) << cut;
    }
    // The root's first record sends its followers far outside the body.
    d.body = whole;
    ASSERT_EQ(d.body[0], 0x80);
    d.body[6] = 0xBF;
    EXPECT_FALSE(CThaiWordBreak::FindWord(&d, "\xA1\xD2\xA1"));
    EXPECT_TRUE(CThaiWordBreak::FindWord(&d, "\xA2\xD2"));
}

TEST_F(ThaiDictionary, TextIsCutAtTheWordsThatCoverTheMost)
{
    CThaiWordBreak::Dictionary words;
    // ก า, ก า ก, ก ข า: after "กาก" nothing follows, after "กา" comes "กขา".
    AddWords(words, {{0xA1, 0xD2}, {0xA1, 0xD2, 0xA1}, {0xA1, 0xA2, 0xD2}});
    ASSERT_TRUE(CThaiWordBreak::CompileDictionary(&words));
    ASSERT_TRUE(data.Write("data\\placeholder.txt", "x"));
    ASSERT_TRUE(CThaiWordBreak::WriteDictionary(&words, "ftwrk.lex"));
    ASSERT_TRUE(wordBreak.LoadDictionary());

    const struct
    {
        Bytes text;
        int flags;
        std::vector<int> pieces;
    } cases[] = {
        {{0xA1, 0xD2, 0xA1, 0xA2, 0xD2}, 0, {2, 3}},
        {{0xA1, 0xD2, 0xA1, 0x20, 0xE6, 'a', 'b'}, 0, {5, 2}},            // blank and repetition mark join
        {{'a', 'b', '1', ',', 'c', ' ', ' ', 0xA1, 0xD2}, 0, {7, 2}},      // letters, digits, punctuation, blanks
        {{'a', 'b', ',', 'c'}, CThaiWordBreak::kPunctuationApart, {2, 1, 1}},
        {{'(', '[', 'a', ')', '?', '?'}, 0, {2, 1, 1, 2}},
        {{'a', '\r', '\n', '\r', 'b'}, 0, {1, 2, 1, 1}},
        {{0xC0, 0xD4, 0xE8, 0xA1, 0xD2}, 0, {3, 2}},                     // no word: the letter with its marks
        {{0xE0, 0xA3, 0xF0, 0xF1}, 0, {2, 2}},                           // a leading vowel with its consonant; Thai digits
    };
    for (const auto& c : cases)
    {
        int lengths[16];
        const int n = wordBreak.BreakWords(c.text.data(), static_cast<int>(c.text.size()), lengths, 16, c.flags);
        EXPECT_EQ(std::vector<int>(lengths, lengths + n), c.pieces) << Text(c.text);
        EXPECT_EQ(lengths[n], 0);
    }
    // The list's room bounds the pieces.
    int lengths[3] = {9, 9, 9};
    const Bytes text = {'a', ' ', '(', ')', '?'};
    EXPECT_EQ(wordBreak.BreakWords(text.data(), 5, lengths, 3, 0), 2);
    EXPECT_EQ(std::vector<int>(lengths, lengths + 3), (std::vector<int>{2, 1, 0}));
}
