#pragma once

#include <cstdint>

// Charset escapes ("|" and two hexadecimal digits, recognised in multi-language mode
// only) and colour codes ("^" and six hexadecimal digits) inside texts.
bool IsHexDigit(char ch);
// Position of the first escape within the first length bytes (and before the text's
// terminator), or length when there is none or multi-language mode is off.
int32_t FindCharsetEscape(const char* text, int32_t length);
// A leading charset tag of a text outside multi-language mode.
bool HasLeadingCharsetTag(const char* text);
bool IsColorCode(const char* text, const char* end);
// The charset an escape at text names; text must hold one.
int32_t CharsetOfEscape(const char* text);
