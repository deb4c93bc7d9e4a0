#pragma once

#include <string>
#include <vector>

// ASCII capitals to lower case; a byte with the high bit set (a double-byte lead) or a
// zero byte is skipped together with the byte after it, so a trail byte is never taken
// for a letter.
void ToLowerAscii(std::string& s);
void ToLowerAsciiAll(std::vector<std::string>& strings);
void ToUpperAsciiAll(std::vector<std::string>& strings);

// The last occurrence of c before the terminator, or null.
char* FindLastChar(char* s, char c);
