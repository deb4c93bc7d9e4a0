#pragma once

#include "app/login/CLoginMode.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

template <> struct TestAccess<CLoginMode>
{
    // The last record of the character list; null when the list is empty.
    static const CHARACTER_INFO2* LastCharacter(const CLoginMode& mode)
    {
        return mode.m_charCount > 0 ? &mode.m_chars[static_cast<size_t>(mode.m_charCount - 1)] : nullptr;
    }
    // Whether the mode holds no byte of the typed password any more.
    static bool IsPasswordWiped(const CLoginMode& mode)
    {
        return std::all_of(std::begin(mode.m_password), std::end(mode.m_password),
                           [](char c) { return c == 0; });
    }
};
