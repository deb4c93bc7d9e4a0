#include "foundation/text/ClientText.h"

#include "foundation/language/LanguageGlobals.h"
#include "platform/text/CodePage.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace
{

// The conversions of a format text in order ("%d", "%04d", "%s"), "%%" left out.
std::vector<std::string> Conversions(const std::string& text)
{
    static const std::regex conversion("%[-+ #0]*[0-9]*(?:\\.[0-9]+)?(?:l|ll|h|I64)?[dsuxXcfi%]");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), conversion); it != std::sregex_iterator();
         ++it)
        if (it->str() != "%%")
            found.push_back(it->str());
    return found;
}

bool HasHangul(const std::string& utf8)
{
    // Hangul syllables are U+AC00..U+D7A3: lead bytes 0xEA (from 0xB0) to 0xED (up to 0x9E).
    for (size_t i = 0; i + 1 < utf8.size(); ++i)
    {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        const unsigned char next = static_cast<unsigned char>(utf8[i + 1]);
        if ((lead == 0xEA && next >= 0xB0) || lead == 0xEB || lead == 0xEC || (lead == 0xED && next <= 0x9E))
            return true;
    }
    return false;
}

// Every text has both wordings: the Korean one in Hangul, the English one in plain ASCII
// with the same conversions in the same order, so that the caller's values fill either.
TEST(ClientText, EveryTextHasBothWordingsWithTheSameConversions)
{
    for (int i = 0; i < ClientText::Count; ++i)
    {
        const ClientText::Wording& w = ClientText::WordingOf(static_cast<ClientText::Id>(i));
        const std::string korean = w.korean, english = w.english;
        EXPECT_TRUE(HasHangul(korean)) << i << ": " << korean;
        EXPECT_FALSE(english.empty()) << i;
        EXPECT_TRUE(std::all_of(english.begin(), english.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
            << i << ": " << english;
        EXPECT_EQ(Conversions(english), Conversions(korean)) << i << ": " << english;
    }
}

// The Korean service shows the Korean wording in the client's code page, every other
// service the English one; the answer follows the service as it changes.
TEST(ClientText, TheServiceChoosesTheWording)
{
    ScopedRestore<int> service{g_serviceType, 0};
    const struct
    {
        ClientText::Id id;
        const char* english;
    } cases[] = {{ClientText::NoBook, "There is no such book."},
                 {ClientText::OpenAddress, "Open this address in the web browser?"},
                 {ClientText::PlanFailed, "The plan could not be asked for."}};
    for (const auto& c : cases)
    {
        g_serviceType = 0;
        EXPECT_EQ(std::string(ClientText::Get(c.id)),
                  platform::CodePage::FromUtf8(ClientText::WordingOf(c.id).korean, 949));
        EXPECT_STREQ(ClientText::GetUtf8(c.id), ClientText::WordingOf(c.id).korean);
        for (const int other : {1, 3, 19})
        {
            g_serviceType = other;
            EXPECT_STREQ(ClientText::Get(c.id), c.english) << other;
            EXPECT_STREQ(ClientText::GetUtf8(c.id), c.english) << other;
        }
    }
}

// An id outside the table answers the first text instead of reading past it.
TEST(ClientText, AnIdOutsideTheTableAnswersATextOfIt)
{
    ScopedRestore<int> service{g_serviceType, 1};
    EXPECT_STREQ(ClientText::Get(ClientText::Count), ClientText::WordingOf(ClientText::NoBook).english);
    EXPECT_STREQ(ClientText::Get(static_cast<ClientText::Id>(-1)),
                 ClientText::WordingOf(ClientText::NoBook).english);
}

} // namespace
