#pragma once

#include <cstddef>

// Character and name checks of player-chosen names.
bool IsAsciiDigitChar(unsigned char c);
bool IsAsciiLetterChar(unsigned char c);
// A Cyrillic letter of code page 1251: 168, 184 and 192 to 255.
bool IsCyrillicChar(unsigned char c);
bool IsBlankChar(unsigned char c);

bool IsAsciiAlnumText(const char* text);
bool IsDigitOrCyrillicText(const char* text);
bool HasBlank(const char* text);

// Result codes of CheckName.
enum NameCheckResult : int
{
    kNameAsciiAlnum = 2,
    kNameDigitCyrillic = 4,
    kNameHasBlank = 192,
    kNameMixed = 224,
    kNameTooLong = 248,
    kNameEmpty = 254,
};

// Empty, not shorter than limit, with a blank, ASCII letters and digits only, digits
// and Cyrillic letters only, or anything else.
int CheckName(const char* name, size_t limit);
