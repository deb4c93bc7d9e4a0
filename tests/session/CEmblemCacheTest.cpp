// Emblem cache names: what the cache writes, and the names from outside it takes.
#include "session/CEmblemCache.h"
#include "session/CSessionMgr.h"

#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <string>

TEST(EmblemCache, NamesCarryTheServerTheGuildAndTheVersion)
{
    ScopedRestore<std::string> server{g_sessionMgr.m_serverName, "Ash Hollow"};
    const std::string name = CEmblemCache::FileName(g_sessionMgr, 12, 7);
    EXPECT_EQ(name, "Ash~20Hollow_12_2147483654.ebm");
    EXPECT_TRUE(CEmblemCache::IsFileName(name));
    // The version part is version + 2147483647 in 32-bit unsigned arithmetic.
    const struct
    {
        int32_t version;
        const char* part;
    } versions[] = {{1, "_2147483648.ebm"}, {2147483647, "_4294967294.ebm"}, {-1, "_2147483646.ebm"},
                    {-2147483647 - 1, "_4294967295.ebm"}};
    for (const auto& v : versions)
    {
        const std::string n = CEmblemCache::FileName(g_sessionMgr, 4000000000u, v.version);
        EXPECT_EQ(n, std::string("Ash~20Hollow_4000000000") + v.part) << v.version;
        EXPECT_TRUE(CEmblemCache::IsFileName(n));
    }
}

TEST(EmblemCache, OnlyBareCacheNamesAreTaken)
{
    std::string longName(250, 'a');
    longName += "_5_1.ebm";
    const struct
    {
        std::string name;
        bool taken;
    } cases[] = {
        {"Thornvale_5_1.ebm", true},
        {"~2E~2E-x_5_2147483647.ebm", true},
        {"_5_1.ebm", false},
        {"Thornvale_05_1.ebm", false},
        {"Thornvale_5_.ebm", false},
        {"Thornvale_5_1.EBM", false},
        {"Thornvale_5_1.ebm.lua", false},
        {"Thorn vale_5_1.ebm", false},
        {"..\\Thornvale_5_1.ebm", false},
        {"a/Thornvale_5_1.ebm", false},
        {"..", false},
        {std::string("Thornvale_5_1.ebm\0", 18), false},
        {"Thornvale_5_12345678901.ebm", false},
        {longName, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CEmblemCache::IsFileName(c.name), c.taken) << c.name;
}
