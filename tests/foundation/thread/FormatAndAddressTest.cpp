#include "foundation/thread/NFormatString.h"
#include "foundation/thread/NIPAddr.h"
#include "platform/net/HostInfo.h"
#include "tests/foundation/thread/HostInfoAccess.h"
#include "tests/support/ScopeExit.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace
{

TEST(NFormatString, ReusesTheCallingThreadsBuffer)
{
    const char* first = NFormatString("+%d", 5);
    EXPECT_STREQ(first, "+5");
    const char* second = NFormatString("error : %s", "bad");
    EXPECT_EQ(first, second);
    EXPECT_STREQ(second, "error : bad");
}

TEST(NFormatStringThreads, GivesEachThreadItsOwnBuffer)
{
    const char* mine = NFormatString("%s", "main");
    const char* theirs = nullptr;
    std::string theirText;
    std::thread other(
        [&]
        {
            theirs = NFormatString("%s", "other");
            theirText = theirs;
        });
    other.join();
    EXPECT_NE(mine, theirs);
    EXPECT_STREQ(mine, "main");
    EXPECT_EQ(theirText, "other");
}

TEST(NFormatString, CutsLongOutputTo2047Characters)
{
    std::string longText(5000, 'x');
    const char* text = NFormatString("%s", longText.c_str());
    EXPECT_EQ(std::string(text).size(), 2047u);
}

TEST(NIPAddr, PrivateBlocksIncludeTheirBounds)
{
    struct Case
    {
        const char* text;
        bool isPrivate;
    };
    const Case cases[] = {
        {"10.0.0.1", true},        {"10.0.0.0", true},     {"10.255.255.255", true}, {"172.16.0.1", true},
        {"172.31.255.255", true},  {"192.168.1.1", true},  {"11.0.0.0", false},      {"172.32.0.0", false},
        {"172.15.255.255", false}, {"192.169.0.1", false}, {"8.8.8.8", false},       {"9.255.255.255", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NIPAddr::IsPrivate(NIPAddr(c.text).Get()), c.isPrivate) << c.text;
}

TEST(NIPAddr, ParsesOnlyDottedQuads)
{
    struct Case
    {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"127.0.0.1", true},  {"0.0.0.0", true},     {"256.0.0.1", false}, {"1.2.3", false},
        {"1.2.3.4.5", false}, {"1.2.3.4 ", false},   {"", false},          {"a.b.c.d", false},
        {"1..2.3", false},    {"0001.2.3.4", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NIPAddr(c.text).Get() != NIPAddr::kInvalid, c.valid) << c.text;
    NIPAddr address("192.168.10.200");
    EXPECT_EQ(address.Get(), NIPAddr::FromOctets(192, 168, 10, 200));
    EXPECT_STREQ(address.GetText(), "192.168.10.200");
    EXPECT_STREQ(NIPAddr::ToString(NIPAddr(NIPAddr::FromOctets(255, 255, 255, 255))), "255.255.255.255");
}

TEST(NIPAddr, PicksTheFirstAddressOfTheWantedKind)
{
    const uint32_t privateA = NIPAddr::FromOctets(10, 0, 0, 5);
    const uint32_t privateB = NIPAddr::FromOctets(192, 168, 0, 9);
    const uint32_t publicA = NIPAddr::FromOctets(203, 0, 113, 7);
    EXPECT_EQ(NIPAddr::PickAddress({privateA, privateB}, true), 0u);
    EXPECT_EQ(NIPAddr::PickAddress({privateA, publicA, privateB}, true), publicA);
    EXPECT_EQ(NIPAddr::PickAddress({publicA, privateB, privateA}, false), privateB);
    EXPECT_EQ(NIPAddr::PickAddress({}, false), 0u);
}

TEST(NIPAddr, LocalAddressLooksAtEveryAddressOfTheHost)
{
    std::vector<std::string> addresses;
    bool resolves = true;
    std::string askedFor;
    TestAccess<platform::HostInfo>::SetResolver(
        [&](const char* hostName, std::vector<std::string>& dotted)
        {
            askedFor = hostName;
            dotted = addresses;
            return resolves;
        });
    ScopeExit restoreResolver([] { TestAccess<platform::HostInfo>::SetResolver(nullptr); });

    struct Case
    {
        std::vector<std::string> addresses;
        bool wantPublic;
        uint32_t expected;
    };
    const Case cases[] = {
        // A private first address no longer hides the public one behind it, and the reverse.
        {{"10.0.0.5", "203.0.113.7", "192.168.0.9"}, true, NIPAddr::FromOctets(203, 0, 113, 7)},
        {{"203.0.113.7", "172.20.1.1", "10.0.0.5"}, false, NIPAddr::FromOctets(172, 20, 1, 1)},
        {{"10.0.0.5", "192.168.0.9"}, true, 0u},
        {{"203.0.113.7", "198.51.100.2"}, false, 0u},
        // Text that is no dotted address is passed over.
        {{"not-an-address", "198.51.100.2"}, true, NIPAddr::FromOctets(198, 51, 100, 2)},
    };
    for (const Case& c : cases)
    {
        addresses = c.addresses;
        EXPECT_EQ(NIPAddr::GetLocalAddress(c.wantPublic), c.expected) << c.addresses.front();
    }
    EXPECT_FALSE(askedFor.empty()); // the machine's own name is what gets resolved

    resolves = false;
    addresses = {"203.0.113.7"};
    EXPECT_EQ(NIPAddr::GetLocalAddress(true), 0u);
}

} // namespace
