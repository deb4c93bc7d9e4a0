#pragma once

// The number at the start of a text as the C library's atoi reads it: leading white
// space, a sign, the digits up to the first other character (a text without digits gives
// 0), kept within int.
int LeadingNumber(const char* begin, const char* end);
// The same over a text ended by its terminator; null gives 0.
int LeadingNumber(const char* text);
