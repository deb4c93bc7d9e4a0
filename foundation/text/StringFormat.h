#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// printf into a string; the text may be of any length.
std::string* FormatString(std::string* out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The decimal value with its digits grouped by three (1,234,567; -1,234). Texts of
// three characters or fewer stay as they are. The result goes to buf when it fits in
// size bytes with its zero; otherwise buf gets an empty string.
char* FormatThousands(int value, char* buf, size_t size);
char* FormatThousands64(int64_t value, char* buf, size_t size);
std::string FormatThousands(int64_t value);

// Texts of fewer than 4 characters go to atoi as they are; otherwise ',' and '-' are
// dropped and the first 9 characters of the rest are read.
int ParseGroupedNumber(const char* text);

// "\r", "\n" and "\"" (backslash sequences) become a carriage return, a line feed and a
// double quote, each in a pass of its own over the whole string.
void UnescapeString(std::string& s);

// "0x41, 0x42" for "AB"; empty for null.
std::string* BytesToHexList(std::string* out, const char* bytes);
