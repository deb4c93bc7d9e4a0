#pragma once

#include <cstdint>

namespace platform
{

// Input-method message, flag and key numbers the language object compares against.
enum ImeMessage : uint32_t
{
    WM_INPUTLANGCHANGE = 0x0051,
    WM_IME_STARTCOMPOSITION = 0x010D,
    WM_IME_ENDCOMPOSITION = 0x010E,
    WM_IME_COMPOSITION = 0x010F,
    WM_IME_NOTIFY = 0x0282,
};

// Flags of WM_IME_COMPOSITION (in lParam).
enum ImeCompositionFlag : uint32_t
{
    GCS_COMPSTR = 0x0008,
    GCS_CURSORPOS = 0x0080,
    GCS_RESULTSTR = 0x0800,
};

// Notifications of WM_IME_NOTIFY (in wParam).
enum ImeNotify : uint32_t
{
    IMN_CHANGECANDIDATE = 0x0003,
    IMN_CLOSECANDIDATE = 0x0004,
    IMN_OPENCANDIDATE = 0x0005,
};

// Punctuation keys of the phonetic keyboard.
enum OemKey : uint32_t
{
    VK_OEM_1 = 0xBA,
    VK_OEM_COMMA = 0xBC,
    VK_OEM_MINUS = 0xBD,
    VK_OEM_PERIOD = 0xBE,
    VK_OEM_2 = 0xBF,
};

} // namespace platform
