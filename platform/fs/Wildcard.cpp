#include "platform/fs/Wildcard.h"

#include <string>

namespace platform
{
namespace
{

char16_t Fold(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Plain '*' and '?' matching, iterative with one backtrack point.
bool Glob(std::u16string_view pattern, std::u16string_view name)
{
    size_t p = 0;
    size_t n = 0;
    size_t starP = std::u16string_view::npos;
    size_t starN = 0;
    while (n < name.size())
    {
        if (p < pattern.size() && pattern[p] == u'*')
        {
            starP = p++;
            starN = n;
        }
        else if (p < pattern.size() && (pattern[p] == u'?' || Fold(pattern[p]) == Fold(name[n])))
        {
            ++p;
            ++n;
        }
        else if (starP != std::u16string_view::npos)
        {
            p = starP + 1;
            n = ++starN;
        }
        else
        {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool Wildcard::HasWildcards(std::u16string_view pattern)
{
    return pattern.find_first_of(u"*?") != std::u16string_view::npos;
}

bool Wildcard::Match(std::u16string_view pattern, std::u16string_view name)
{
    if (name.empty())
        return false;
    bool nameHasDot = name.find(u'.') != std::u16string_view::npos;
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == u".*")
    {
        if (Glob(pattern, name))
            return true;
        return !nameHasDot && Glob(pattern.substr(0, pattern.size() - 2), name);
    }
    if (!pattern.empty() && pattern.back() == u'.')
    {
        std::u16string_view stem = pattern;
        while (!stem.empty() && stem.back() == u'.')
            stem.remove_suffix(1);
        if (!HasWildcards(stem))
            return Glob(stem, name);
        return !nameHasDot && Glob(stem, name);
    }
    return Glob(pattern, name);
}

} // namespace platform
