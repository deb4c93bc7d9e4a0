// The local web service's pages for the client's browser windows: it listens on the real
// service's port on a loopback address of its own, its sign-in page sends a browser with
// the account's web token on to its success page (any other to its failure page) and
// writes no token down, and its sample page offers a link to a new window.
#include "tools/localserver/SampleWebService.h"

#include "platform/net/TcpListener.h"
#include "tests/support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The status line and the Location header of a reply.
std::pair<std::string, std::string> Head(const std::string& reply)
{
    const std::string status = reply.substr(0, reply.find("\r\n"));
    const size_t at = reply.find("\r\nLocation: ");
    const std::string location =
        at == std::string::npos ? std::string() : reply.substr(at + 12, reply.find("\r\n", at + 12) - at - 12);
    return {status, location};
}

} // namespace

TEST(SampleWebServicePages, TheSignInSendsTheRightTokenOnToSuccessAndWritesNoTokenDown)
{
    ScopedTempFolder folder;
    SampleWebService service("web-token", folder / "webservice.json");
    ASSERT_TRUE(service.Listening());
    const std::string base = service.BaseAddress();
    EXPECT_EQ(base.rfind("http://127.", 0), 0u) << base;
    EXPECT_EQ(base.substr(base.size() - 5), ":3000") << "the real service's port, which arms the sign-in check";

    const struct
    {
        const char* query;
        const char* to;
    } cases[] = {
        {"?AID=2000001&AuthToken=web-token", "/success"},
        {"?AID=2000001&AuthToken=web%2Dtoken", "/success"},
        {"?AID=2000001&AuthToken=other", "/fail"},
        {"?AID=2000001", "/fail"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Head(service.Page(std::string("/twitter/user-auth") + c.query)),
                  std::make_pair(std::string("HTTP/1.1 302 Found"), base + c.to))
            << c.query;
    const std::vector<std::string> lines = service.TakeRequests();
    ASSERT_EQ(lines.size(), std::size(cases));
    EXPECT_EQ(lines[0], "web: GET /twitter/user-auth AID 2000001");
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("token"), std::string::npos) << line;

    EXPECT_EQ(Head(service.Page("/success")).first, "HTTP/1.1 200 OK");
    const std::string sample = service.Page("/sample/");
    EXPECT_EQ(Head(sample).first, "HTTP/1.1 200 OK");
    EXPECT_NE(sample.find("target=\"_blank\" href=\"" + base + "/sample/second\""), std::string::npos) << sample;
    EXPECT_EQ(Head(service.Page("/nowhere")).first, "HTTP/1.1 404 Not Found");
}

TEST(SampleWebServicePages, TwoServicesSideBySideTakeAddressesOfTheirOwn)
{
    ScopedTempFolder folder;
    SampleWebService first("web-token", folder / "first.json");
    SampleWebService second("web-token", folder / "second.json");
    ASSERT_TRUE(first.Listening() && second.Listening());
    EXPECT_NE(first.BaseAddress(), second.BaseAddress());

    // A listener on an address that is no address, or on a port taken there, fails.
    platform::TcpListener listener;
    EXPECT_FALSE(listener.Listen(0, "127.0.0"));
    const std::string taken = first.BaseAddress().substr(7, first.BaseAddress().rfind(':') - 7);
    EXPECT_FALSE(listener.Listen(first.Port(), taken));
    EXPECT_TRUE(listener.Listen(0, taken));
    EXPECT_EQ(listener.Address(), taken);
}
