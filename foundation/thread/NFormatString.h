#pragma once

#include <string>

// printf into the calling thread's own 2,048-byte buffer, which is returned. The text stays
// valid until the same thread formats again; longer output is cut to 2,047 characters.
const char* NFormatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
