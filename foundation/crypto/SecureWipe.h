#pragma once

#include <cstddef>

// Clears n bytes in a way the compiler may not drop, even when the memory is freed or
// never read again right after: for passwords, codes, tokens and the bytes that carried
// them.
void SecureWipe(void* p, size_t n);
