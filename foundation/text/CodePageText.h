#pragma once

#include <string>

// Conversions between code-page text, UTF-16 and UTF-8, always through UTF-16.
// Characters that cannot be converted become replacement characters; the results are
// empty only for empty input.
std::u16string* MultiByteToWide(std::u16string* out, const std::string& text, int codePage);
// Converts up to the first zero.
std::string* WideToMultiByte(std::string* out, int codePage, const std::u16string& text);
std::string* Utf8ToMultiByte(std::string* out, const char* utf8, int codePage);
std::string* MultiByteToUtf8(std::string* out, const std::string& text, int codePage);
