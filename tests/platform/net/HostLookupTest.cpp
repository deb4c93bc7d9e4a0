#include "platform/net/HostLookup.h"

#include "tests/support/HandResolver.h"
#include "tests/support/HostLookupAccess.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::HostLookup;

// A resolver that hangs keeps its thread after the lookup gave up; past a few such
// threads a new lookup fails at once instead of starting one more.
TEST(HostLookupThreads, AbandonedLookupsAreCapped)
{
    HandResolver resolver;
    std::vector<std::unique_ptr<HostLookup>> lookups;
    for (int i = 0; i < HostLookup::kMaxRunningLookups; ++i)
    {
        const std::string host = "hangs" + std::to_string(i) + ".example";
        lookups.push_back(std::make_unique<HostLookup>());
        lookups.back()->Start(host, 1);
        ASSERT_TRUE(resolver.WaitForQuestion(host));
        ASSERT_TRUE(::WaitUntil([&] { return lookups.back()->Poll() == HostLookup::State::kFailed; }));
    }
    EXPECT_EQ(TestAccess<HostLookup>::RunningLookups(), HostLookup::kMaxRunningLookups);

    HostLookup extra;
    extra.Start("one-more.example", 60000);
    EXPECT_EQ(extra.Poll(), HostLookup::State::kFailed);
    EXPECT_EQ(TestAccess<HostLookup>::RunningLookups(), HostLookup::kMaxRunningLookups);

    // Once the hung lookups end, lookups start again.
    resolver.Answer("10.0.0.7");
    ASSERT_TRUE(::WaitUntil([] { return TestAccess<HostLookup>::RunningLookups() == 0; }));
    extra.Start("later.example", 60000);
    ASSERT_TRUE(::WaitUntil([&] { return extra.Poll() != HostLookup::State::kPending; }));
    EXPECT_EQ(extra.Poll(), HostLookup::State::kResolved);
    EXPECT_EQ(extra.Address(), "10.0.0.7");
}
