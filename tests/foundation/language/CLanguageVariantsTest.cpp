#include "foundation/language/CLanguageARB.h"
#include "foundation/language/CLanguageTC.h"

#include "platform/ime/ImeMessages.h"
#include "platform/ime/InputContext.h"
#include "platform/ui/WindowMessages.h"
#include "tests/foundation/language/InputContextAccess.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

std::string Slots(CLanguageTC& lang)
{
    return std::string(lang.GetKeyStrokeText(), 8);
}

TEST(LanguageTC, PhoneticKeysFillTheirClassSlots)
{
    CLanguageTC lang;
    for (int key : {'1', 'U', '8', '3'})
        lang.OnProcessKey(key);
    EXPECT_EQ(lang.GetKeyStrokeLength(), 4);
    EXPECT_EQ(Slots(lang), "\xA3\x74\xA3\xB8\xA3\xAB\xA3\xBE");
}

TEST(LanguageTC, KeystrokeSequences)
{
    struct Case
    {
        const char* keys;
        int length;
        std::string slots;
    } cases[] = {
        {"1Q", 1, std::string("\xA3\x75", 2) + std::string(6, '\0')},
        {"U", 1, std::string(2, '\0') + "\xA3\xB8" + std::string(4, '\0')},
        {" ", 0, std::string(8, '\0')},
        {"1 ", 2, std::string("\xA3\x74", 2) + std::string(6, '\0')},
        {"1\b", 0, std::string(8, '\0')},
        {"\b", 0, std::string(8, '\0')},
        {"  ", 0, std::string(8, '\0')}, // one class-4 keystroke replaces the other
    };
    for (const Case& c : cases)
    {
        CLanguageTC lang;
        for (const char* p = c.keys; *p; ++p)
            lang.OnProcessKey(*p);
        EXPECT_EQ(lang.GetKeyStrokeLength(), c.length) << c.keys;
        EXPECT_EQ(Slots(lang), c.slots) << c.keys;
    }
}

TEST(LanguageTC, CompositionChangeKeepsTheNewestPhoneticKeyAndEndClearsAll)
{
    TestAccess<platform::InputContext>::SetAvailable(true);
    CLanguageTC lang;
    for (int key : {int('1'), int('U'), int(platform::VK_OEM_COMMA)})
        lang.OnProcessKey(key);
    bool handled = false;
    lang.OnImeMessage(platform::WM_IME_COMPOSITION, 0, platform::GCS_COMPSTR, &handled);
    EXPECT_EQ(lang.GetKeyStrokeCount(), 1u);
    EXPECT_EQ(Slots(lang).substr(4, 2), "\xA3\xAE");

    lang.OnProcessKey(' ');
    lang.OnImeMessage(platform::WM_IME_COMPOSITION, 0, platform::GCS_COMPSTR, &handled);
    EXPECT_EQ(lang.GetKeyStrokeCount(), 0u);

    lang.OnProcessKey('6');
    lang.OnImeMessage(platform::WM_IME_ENDCOMPOSITION, 0, 0, &handled);
    EXPECT_EQ(lang.GetKeyStrokeCount(), 0u);
}

TEST(LanguageARB, RightToLeftFlagFollowsTheTypedByteAndSwapsHomeAndEnd)
{
    CLanguageARB lang;
    EXPECT_FALSE(lang.IsRightToLeft());
    lang.OnCharRightToLeft('a');
    EXPECT_FALSE(lang.IsRightToLeft());
    lang.OnCharRightToLeft(0xC7);
    EXPECT_TRUE(lang.IsRightToLeft());
    lang.OnCharRightToLeft(2); // a control code is inserted too
    lang.OnCharRightToLeft(13);
    EXPECT_EQ(lang.GetInputText(), "a\xC7\x02");
    lang.OnKeyDownRightToLeft(platform::VK_HOME, 0);
    EXPECT_EQ(lang.GetCaret(), 3);
    lang.OnCharRightToLeft('b');
    lang.OnKeyDownRightToLeft(platform::VK_HOME, 0);
    EXPECT_EQ(lang.GetCaret(), 0);
}

} // namespace
