#pragma once

#include <cstdint>

namespace platform
{

// The Windows language ids (primary language in the low 10 bits, sub-language above)
// of the user's locale and of the active keyboard layout. Taken from the environment's
// locale (LC_ALL, LC_MESSAGES, LANG) at first use; the window layer and tests may set
// them.
class InputLocale
{
public:
    static uint16_t UserDefaultLanguageId();
    static uint16_t KeyboardLanguageId();
    static void SetUserDefaultLanguageId(uint16_t id);
    static void SetKeyboardLanguageId(uint16_t id);

    // The language id of a locale name such as "de_DE.UTF-8"; US English when unknown.
    static uint16_t LanguageIdFromLocale(const char* locale);
};

} // namespace platform
