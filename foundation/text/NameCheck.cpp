#include "foundation/text/NameCheck.h"

#include <cstring>

bool IsAsciiDigitChar(unsigned char c)
{
    return c >= '0' && c <= '9';
}

bool IsAsciiLetterChar(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsCyrillicChar(unsigned char c)
{
    return c == 168 || c == 184 || c >= 192;
}

bool IsBlankChar(unsigned char c)
{
    return c == ' ' || c == '\t';
}

namespace
{

template <typename Test>
bool All(const char* text, Test test)
{
    if (!text)
        return false;
    for (const char* p = text; *p; ++p)
    {
        if (!test(static_cast<unsigned char>(*p)))
            return false;
    }
    return true;
}

} // namespace

bool IsAsciiAlnumText(const char* text)
{
    return All(text, [](unsigned char c) { return IsAsciiDigitChar(c) || IsAsciiLetterChar(c); });
}

bool IsDigitOrCyrillicText(const char* text)
{
    return All(text, [](unsigned char c) { return IsAsciiDigitChar(c) || IsCyrillicChar(c); });
}

bool HasBlank(const char* text)
{
    return text && !All(text, [](unsigned char c) { return !IsBlankChar(c); });
}

int CheckName(const char* name, size_t limit)
{
    if (!name || !*name)
        return kNameEmpty;
    if (std::strlen(name) >= limit)
        return kNameTooLong;
    if (HasBlank(name))
        return kNameHasBlank;
    if (IsAsciiAlnumText(name))
        return kNameAsciiAlnum;
    if (IsDigitOrCyrillicText(name))
        return kNameDigitCyrillic;
    return kNameMixed;
}
