#include "foundation/text/AsciiCase.h"

namespace
{

template <bool Upper>
void FoldCase(std::string& s)
{
    for (size_t i = 0; i < s.size(); ++i)
    {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == 0 || (c & 0x80))
        {
            ++i;
            continue;
        }
        if (!Upper && c >= 'A' && c <= 'Z')
            s[i] = static_cast<char>(c + 32);
        else if (Upper && c >= 'a' && c <= 'z')
            s[i] = static_cast<char>(c - 32);
    }
}

} // namespace

void ToLowerAscii(std::string& s)
{
    FoldCase<false>(s);
}

void ToLowerAsciiAll(std::vector<std::string>& strings)
{
    for (std::string& s : strings)
        FoldCase<false>(s);
}

void ToUpperAsciiAll(std::vector<std::string>& strings)
{
    for (std::string& s : strings)
        FoldCase<true>(s);
}

char* FindLastChar(char* s, char c)
{
    if (!s || c == 0)
        return nullptr;
    char* last = nullptr;
    for (char* p = s; *p; ++p)
    {
        if (*p == c)
            last = p;
    }
    return last;
}
