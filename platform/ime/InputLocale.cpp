#include "platform/ime/InputLocale.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace platform
{
namespace
{

constexpr uint16_t kEnglishUs = 0x0409;

uint16_t FromEnvironment()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(name);
        if (value && *value)
            return InputLocale::LanguageIdFromLocale(value);
    }
    return kEnglishUs;
}

} // namespace

bool InputLocale::s_userSet = false;
bool InputLocale::s_keyboardSet = false;
uint16_t InputLocale::s_user = kEnglishUs;
uint16_t InputLocale::s_keyboard = kEnglishUs;

uint16_t InputLocale::LanguageIdFromLocale(const char* locale)
{
    struct Row
    {
        const char* prefix;
        uint16_t id;
    };
    static const Row kRows[] = {
        {"ar", 0x0401}, {"bg", 0x0402}, {"zh_TW", 0x0404}, {"zh_HK", 0x0C04}, {"zh", 0x0804},
        {"cs", 0x0405}, {"de", 0x0407}, {"el", 0x0408},    {"en", 0x0409},    {"es", 0x0C0A},
        {"fr", 0x040C}, {"he", 0x040D}, {"hu", 0x040E},    {"it", 0x0410},    {"ja", 0x0411},
        {"ko", 0x0412}, {"pl", 0x0415}, {"pt", 0x0816},    {"ru", 0x0419},    {"th", 0x041E},
        {"tr", 0x041F}, {"uk", 0x0422}, {"vi", 0x042A},
    };
    if (!locale)
        return kEnglishUs;
    for (const Row& row : kRows)
    {
        if (std::strncmp(locale, row.prefix, std::strlen(row.prefix)) == 0)
            return row.id;
    }
    return kEnglishUs;
}

uint16_t InputLocale::UserDefaultLanguageId()
{
    if (!s_userSet)
    {
        s_user = FromEnvironment();
        s_userSet = true;
    }
    return s_user;
}

uint16_t InputLocale::KeyboardLanguageId()
{
    if (!s_keyboardSet)
    {
        s_keyboard = UserDefaultLanguageId();
        s_keyboardSet = true;
    }
    return s_keyboard;
}

} // namespace platform
