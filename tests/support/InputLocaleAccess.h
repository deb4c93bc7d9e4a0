#pragma once

#include "platform/ime/InputLocale.h"

#include <cstdint>

template <>
struct TestAccess<platform::InputLocale>
{
    // The user's locale and the active keyboard layout as the environment would give them.
    static void SetUserDefaultLanguageId(uint16_t id)
    {
        platform::InputLocale::s_user = id;
        platform::InputLocale::s_userSet = true;
    }
    static void SetKeyboardLanguageId(uint16_t id)
    {
        platform::InputLocale::s_keyboard = id;
        platform::InputLocale::s_keyboardSet = true;
    }
};
