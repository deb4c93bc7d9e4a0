#include "foundation/crypto/SecureWipe.h"

#include <cstring>

void SecureWipe(void* p, size_t n)
{
    if (!p || n == 0)
        return;
    std::memset(p, 0, n);
    // The empty statement claims to read the memory, so the clearing above must happen.
    __asm__ __volatile__("" : : "r"(p) : "memory");
}
