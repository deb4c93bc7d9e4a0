#include "platform/system/SystemMemory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace
{

// The kernel's own count of usable memory, in bytes; 0 when it cannot be read.
uint64_t MemTotalFromProc()
{
    std::ifstream in("/proc/meminfo");
    std::string key;
    uint64_t kib = 0;
    std::string unit;
    while (in >> key >> kib >> unit)
        if (key == "MemTotal:")
            return kib * 1024u;
    return 0;
}

TEST(SystemMemory, PhysicalBytesMatchTheKernelsMemTotal)
{
    const uint64_t expected = MemTotalFromProc();
    if (expected == 0)
        GTEST_SKIP() << "/proc/meminfo has no MemTotal";
    const uint64_t bytes = platform::SystemMemory::PhysicalBytes();
    // The page count and MemTotal are the same figure in different units.
    EXPECT_GE(bytes + 4096u, expected);
    EXPECT_LE(bytes, expected + 4096u);
}

} // namespace
