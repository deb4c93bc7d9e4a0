#include "contents/CCURLPostHander.h"
#include "contents/CCURLMgr.h"
#include "foundation/language/LanguageGlobals.h"
#include "platform/net/HttpPost.h"
#include "platform/net/TcpListener.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "tests/contents/HttpPostAccess.h"
#include "tests/support/FakeWebService.h"

#include <gtest/gtest.h>

namespace
{

// The client's code page for one test: 949, as the Korean service runs.
class CodePage949
{
public:
    CodePage949() : m_saved(g_codePage) { g_codePage = 949; }
    ~CodePage949() { g_codePage = m_saved; }

private:
    int m_saved;
};

std::string Cp949(const char* utf8) { return platform::CodePage::FromUtf8(utf8, 949); }

TEST(CCURLMgr, IsOneInstanceAndAFailedLibrarySetUpLeavesNone)
{
    ASSERT_TRUE(CCURLMgr::CreateInstance());
    CCURLMgr* first = g_curlMgr;
    EXPECT_FALSE(CCURLMgr::CreateInstance());
    EXPECT_EQ(g_curlMgr, first);
    CCURLMgr::DestroyInstance();
    EXPECT_EQ(g_curlMgr, nullptr);
    CCURLMgr::DestroyInstance(); // nothing to destroy

    TestAccess<platform::HttpPost>::FailNextGlobalInit();
    EXPECT_FALSE(CCURLMgr::CreateInstance());
    EXPECT_EQ(g_curlMgr, nullptr);
    ASSERT_TRUE(CCURLMgr::CreateInstance()); // the failure was one set-up only
    CCURLMgr::DestroyInstance();
}

TEST(CCURLMgr, ConvertsBetweenTheCodePageAndUtf8UpToTheFirstZero)
{
    CodePage949 page;
    const struct
    {
        std::string client;
        std::string utf8;
    } cases[] = {
        {Cp949("별빛 세계"), "별빛 세계"},
        {"", ""},
        {std::string("Orv\0anne", 8), "Orv"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CCURLMgr::ToUtf8(c.client), c.utf8);
        EXPECT_EQ(CCURLMgr::FromUtf8(c.utf8), c.client.substr(0, c.client.find('\0')));
    }
    EXPECT_EQ(CCURLMgr::FromUtf8(std::string("ab\0cd", 5)), "ab");
    EXPECT_EQ(CCURLMgr::IdText(0xFFFFFFFFu), "4294967295");
    EXPECT_EQ(CCURLMgr::IdText(0), "0");
}

TEST(CCURLPostHander, ATokenTravelsOnlyOverHttpsOrToThisMachine)
{
    const struct
    {
        const char* url;
        bool safe;
    } cases[] = {
        {"https://assist.example/userconfig/save", true},
        {"HTTPS://assist.example/x", true},
        {"http://127.0.0.1:8080/userconfig/save", true},
        {"http://127.3.0.9/x", true},
        {"http://localhost:9/x", true},
        {"http://[::1]:9/x", true},
        {"http://assist.example/userconfig/save", false},
        {"http://127.0.0.1.assist.example/x", false},
        {"http://10.0.0.1/x", false},
        {"ftp://127.0.0.1/x", false},
        {"/userconfig/save", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::HttpPost::IsSecretSafeUrl(c.url), c.safe) << c.url;

    // Refused before any connection: the answer comes at once, with no reply.
    CCURLPostHander post("http://192.0.2.7/userconfig/save");
    post.AddFormField("AID", "1");
    post.AddFormField("AuthToken", "0123456789abcdef");
    const uint32_t started = platform::Clock::Milliseconds();
    EXPECT_EQ(post.Perform(), platform::HttpPost::kUnsupportedProtocol);
    EXPECT_LT(platform::Clock::Milliseconds() - started, 1000u);
    EXPECT_EQ(post.GetResponse(), "");
}

class CCURLPostHanderService : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(CCURLMgr::CreateInstance()); }
    void TearDown() override { CCURLMgr::DestroyInstance(); }
};

TEST_F(CCURLPostHanderService, SendsTheFieldsInOrderAsAMultipartFormAndKeepsTheReplyWhateverItsStatus)
{
    FakeWebService service(nlohmann::json::array({
        FakeWebService::Reply("/userconfig/load", {{"Type", 1}, {"data", nlohmann::json::object()}}),
        FakeWebService::Reply("/log/display", "server trouble", 0, 500),
    }));
    ASSERT_TRUE(service.IsRunning());

    const struct
    {
        const char* path;
        std::vector<std::pair<std::string, std::string>> fields;
        long status;
        std::string reply;
    } cases[] = {
        {"/userconfig/load", {{"AID", "4294967295"}, {"WorldName", "별빛"}}, 200, R"({"Type": 1, "data": {}})"},
        {"/log/display", {{"AID", "7"}, {"AuthToken", "0123456789abcdef"}, {"Full", "0"}}, 500, "server trouble"},
        {"/nobody/scripted", {{"Z", "last"}, {"A", "first"}}, 404, R"({"Type": 0})"},
    };
    for (const auto& c : cases)
    {
        CCURLPostHander post(service.BaseAddress() + c.path);
        for (const auto& [name, value] : c.fields)
            post.AddFormField(name, value);
        EXPECT_EQ(post.Perform(), 0) << c.path; // only the transfer decides
        EXPECT_EQ(post.GetResponseCode(), c.status);
        if (c.status == 500)
            EXPECT_EQ(post.GetResponse(), c.reply); // a plain body, kept as it came
        else
            EXPECT_EQ(nlohmann::json::parse(post.GetResponse()), nlohmann::json::parse(c.reply)) << post.GetResponse();
    }
    ASSERT_TRUE(service.WaitForRequests(3));
    const std::vector<FakeWebService::Request> seen = service.Requests();
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(seen[i].path, cases[i].path);
        EXPECT_EQ(seen[i].fields, cases[i].fields);
        EXPECT_FALSE(seen[i].boundary.empty()) << "the form's boundary must reach the service";
    }
}

// A reply longer than the post allows ends the transfer, whether its length was announced
// or it kept coming; no more than the limit is ever held.
TEST_F(CCURLPostHanderService, AReplyLongerThanItsLimitEndsTheTransfer)
{
    nlohmann::json big = FakeWebService::Reply("/big", "0123456789");
    big["repeat"] = 6000; // 60,000 bytes
    nlohmann::json streamed = big;
    streamed["path"] = "/streamed";
    streamed["unannounced"] = true;
    FakeWebService service(nlohmann::json::array({big, streamed}));
    ASSERT_TRUE(service.IsRunning());
    const struct
    {
        const char* path;
        size_t limit;
        int result;
    } cases[] = {
        {"/big", 60000, 0},
        {"/streamed", 60000, 0},
        {"/big", 52224, platform::HttpPost::kReplyTooLarge},
        {"/streamed", 52224, platform::HttpPost::kWriteError},
        {"/streamed", 59999, platform::HttpPost::kWriteError},
    };
    for (const auto& c : cases)
    {
        CCURLPostHander post(service.BaseAddress() + c.path);
        post.AddFormField("AID", "1");
        post.SetReplyLimit(c.limit);
        EXPECT_EQ(post.Perform(), c.result) << c.path << " " << c.limit;
        EXPECT_LE(post.GetResponse().size(), c.limit);
        if (c.result == 0)
        {
            EXPECT_EQ(post.GetResponse().size(), 60000u);
        }
    }
    // Unless told otherwise a post keeps up to a mebibyte.
    nlohmann::json huge = FakeWebService::Reply("/huge", "0123456789abcdef");
    huge["repeat"] = (platform::HttpPost::kDefaultReplyLimit / 16) + 1;
    huge["unannounced"] = true;
    FakeWebService flood(nlohmann::json::array({huge}));
    ASSERT_TRUE(flood.IsRunning());
    CCURLPostHander post(flood.BaseAddress() + "/huge");
    post.AddFormField("AID", "1");
    EXPECT_EQ(post.Perform(), platform::HttpPost::kWriteError);
    EXPECT_LE(post.GetResponse().size(), platform::HttpPost::kDefaultReplyLimit);
}

// A reply that comes in many pieces, zero bytes among them (an emblem image has plenty),
// is kept whole, in order and byte for byte.
TEST_F(CCURLPostHanderService, AReplyInManyPiecesIsKeptWholeWithItsZeroBytes)
{
    const std::string piece("BM\0\0\x01z\0", 7);
    nlohmann::json streamed = FakeWebService::Reply("/emblem/download", piece);
    streamed["repeat"] = 3000; // 21,000 bytes, sent as six chunks
    streamed["unannounced"] = true;
    FakeWebService service(nlohmann::json::array({streamed}));
    ASSERT_TRUE(service.IsRunning());
    CCURLPostHander post(service.BaseAddress() + "/emblem/download");
    post.AddFormField("GDID", "42");
    ASSERT_EQ(post.Perform(), 0);
    std::string expected;
    for (int i = 0; i < 3000; ++i)
        expected += piece;
    EXPECT_EQ(post.GetResponse().size(), expected.size());
    EXPECT_TRUE(post.GetResponse() == expected);
}

TEST_F(CCURLPostHanderService, ASilentServerTimesOutAfterAboutThreeSecondsAndAClosedPortFails)
{
    FakeWebService service(nlohmann::json::array({FakeWebService::Reply("/slow", {{"Type", 1}}, 5.0)}));
    ASSERT_TRUE(service.IsRunning());
    CCURLPostHander slow(service.BaseAddress() + "/slow");
    slow.AddFormField("AID", "1");
    const uint32_t started = platform::Clock::Milliseconds();
    EXPECT_NE(slow.Perform(), 0);
    const uint32_t took = platform::Clock::Milliseconds() - started;
    EXPECT_GE(took, 2500u);
    EXPECT_LT(took, 4900u);
    EXPECT_EQ(slow.GetResponse(), "");

    platform::TcpListener listener; // a port known free once closed
    ASSERT_TRUE(listener.Listen(0));
    const uint16_t port = listener.Port();
    listener.Close();
    CCURLPostHander closed("http://127.0.0.1:" + std::to_string(port) + "/userconfig/load");
    closed.AddFormField("AID", "1");
    EXPECT_NE(closed.Perform(), 0);
}

} // namespace
