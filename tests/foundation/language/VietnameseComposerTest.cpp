// Vietnamese typing: the keys typed into an edit line, with the composer replacing the
// letter before a modifier key by backspaces and the changed letter.
#include "foundation/language/CInputMode.h"
#include "foundation/language/CVietnameseComposer.h"
#include "foundation/language/TELEXInputMode.h"
#include "foundation/language/VNIInputMode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The edit line as the composer's messages leave it (code page 1258 bytes).
std::string TypeInto(CInputMode& mode, const std::string& keys, std::vector<int>* messages = nullptr)
{
    std::string line;
    CVietnameseComposer composer([&](int message, int ch) {
        EXPECT_EQ(message, CVietnameseComposer::kTypeMessage);
        if (messages)
            messages->push_back(ch);
        if (ch == 8)
        {
            if (!line.empty())
                line.pop_back();
            return;
        }
        line.push_back(static_cast<char>(ch & 0xFF));
        if (ch > 0xFF)
            line.push_back(static_cast<char>(ch >> 8));
    });
    composer.SetMode(&mode);
    for (char key : keys)
        if (!composer.OnChar(static_cast<unsigned char>(key)))
            line.push_back(key);
    return line;
}

struct Case
{
    const char* keys;
    const char* line;
};

} // namespace

TEST(VietnameseComposer, TelexKeysMarkTheLetterBeforeThem)
{
    TELEXInputMode telex;
    const Case cases[] = {
        {"as", "a\xEC"},           {"af", "a\xCC"},        {"ar", "a\xD2"},       {"ax", "a\xDE"},
        {"aj", "a\xF2"},           {"aa", "\xE2"},         {"aas", "\xE2\xEC"},   {"asa", "\xE2\xEC"},
        {"aw", "\xE3"},            {"ow", "\xF5"},         {"oo", "\xF4"},        {"ee", "\xEA"},
        {"dd", "\xF0"},            {"Dd", "\xD0"},         {"Aw", "\xC3"},        {"As", "A\xEC"},
        {"tiee", "ti\xEA"},        {"tieesng", "ti\xEA\xECng"},
        {"asf", "a\xCC"},          // another tone replaces the first
        {"ass", "as"},             // the same tone again takes it off, the key stays
        {"aaa", "aa"},             {"ddd", "dd"},         {"aww", "aw"},
        {"uw", "uw"},              // no horn on u in this scheme
        {"es", "e\xEC"},           {"ea", "ea"},          {"bs", "bs"},          {"s", "s"},
        {"ys", "y\xEC"},           {"a s", "a s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypeInto(telex, c.keys), c.line) << c.keys;
}

TEST(VietnameseComposer, VniDigitsMarkTheLetterBeforeThem)
{
    VNIInputMode vni;
    const Case cases[] = {
        {"a1", "a\xEC"},       {"a2", "a\xCC"},   {"a3", "a\xD2"},   {"a4", "a\xDE"}, {"a5", "a\xF2"},
        {"a6", "\xE2"},        {"a61", "\xE2\xEC"}, {"a16", "\xE2\xEC"}, {"o6", "\xF4"}, {"e6", "\xEA"},
        {"o7", "\xF5"},        {"u7", "\xFD"},    {"U7", "\xDD"},    {"a8", "\xE3"},  {"d9", "\xF0"},
        {"D9", "\xD0"},        {"a11", "a1"},     {"a66", "a6"},     {"d99", "d9"},   {"e8", "e8"},
        {"i6", "i6"},          {"a7", "a7"},      {"9", "9"},        {"o76", "\xF4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypeInto(vni, c.keys), c.line) << c.keys;
}

TEST(VietnameseComposer, TheOldLetterGoesByteByByte)
{
    TELEXInputMode telex;
    std::vector<int> messages;
    EXPECT_EQ(TypeInto(telex, "asf", &messages), "a\xCC");
    // a bare (one byte) then toned (two bytes).
    EXPECT_EQ(messages, (std::vector<int>{8, 0xEC61, 8, 8, 0xCC61}));
}

TEST(VietnameseComposer, WithoutASchemeNothingIsTaken)
{
    CVietnameseComposer composer([](int, int) { ADD_FAILURE() << "nothing is typed"; });
    EXPECT_FALSE(composer.OnChar('a'));
    EXPECT_FALSE(composer.OnChar('s'));
    EXPECT_EQ(CVietnameseComposer::Character(-1, false), 0);
    EXPECT_EQ(CVietnameseComposer::Character(CInputMode::kLetterCount, true), 0);
    VNIInputMode vni;
    composer.SetMode(&vni);
    composer.OnChar('x');
    composer.SetMode(nullptr);
    EXPECT_FALSE(composer.OnChar('1'));
}
