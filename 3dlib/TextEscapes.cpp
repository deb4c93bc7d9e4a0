#include "3dlib/TextEscapes.h"

#include "foundation/language/LanguageGlobals.h"

#include <cstring>

bool IsHexDigit(char ch)
{
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F') || (ch >= 'a' && ch <= 'f');
}

namespace
{

int32_t HexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return ch - 'a' + 10;
}

} // namespace

int32_t FindCharsetEscape(const char* text, int32_t length)
{
    if (!g_multiLanguage || !text || length <= 0)
        return length;
    const int32_t n = static_cast<int32_t>(strnlen(text, static_cast<size_t>(length)));
    for (int32_t i = 0; i < n - 2; ++i)
        if (text[i] == '|' && IsHexDigit(text[i + 1]) && IsHexDigit(text[i + 2]))
            return i;
    return length;
}

bool HasLeadingCharsetTag(const char* text)
{
    return !g_multiLanguage && text && text[0] == '|' && IsHexDigit(text[1]) && IsHexDigit(text[2]);
}

bool IsColorCode(const char* text, const char* end)
{
    if (!text || !end || end - text < 7 || text[0] != '^')
        return false;
    for (int i = 1; i <= 6; ++i)
        if (!IsHexDigit(text[i]))
            return false;
    return true;
}

int32_t CharsetOfEscape(const char* text)
{
    return HexValue(text[1]) * 16 + HexValue(text[2]);
}
