#pragma once

#include <cstdint>

namespace platform
{

// What the machine says about its memory.
class SystemMemory
{
public:
    // The physical memory in bytes; 0 when the system cannot say.
    static uint64_t PhysicalBytes();
};

} // namespace platform
