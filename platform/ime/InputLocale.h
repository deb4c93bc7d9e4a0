#pragma once

#include "platform/system/TestAccess.h"

#include <cstdint>

namespace platform
{

// The Windows language ids (primary language in the low 10 bits, sub-language above)
// of the user's locale and of the active keyboard layout. Taken from the environment's
// locale (LC_ALL, LC_MESSAGES, LANG) at first use; tests may set them.
class InputLocale
{
public:
    static uint16_t UserDefaultLanguageId();
    static uint16_t KeyboardLanguageId();

    // The language id of a locale name such as "de_DE.UTF-8"; US English when unknown.
    static uint16_t LanguageIdFromLocale(const char* locale);

private:
    template <class> friend struct ::TestAccess;

    static bool s_userSet;
    static bool s_keyboardSet;
    static uint16_t s_user;
    static uint16_t s_keyboard;
};

} // namespace platform
