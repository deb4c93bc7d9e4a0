#pragma once

#include <string_view>

namespace platform
{

// File-name patterns with the Windows rules: '*' is any run of characters, '?' one
// character, letters compare without ASCII case, "*.*" is every name, "name.*" also
// takes "name" with no extension, and a pattern ending in '.' ("*.") takes only names
// without a dot. Names and patterns are UTF-16, so a double-byte character is one '?'.
class Wildcard
{
public:
    static bool Match(std::u16string_view pattern, std::u16string_view name);
    static bool HasWildcards(std::u16string_view pattern);
};

} // namespace platform
