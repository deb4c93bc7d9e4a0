// The local sign-in server lets in the demo account only with its password, read from the
// enciphered block of the client's sign-in request.
#include "tools/localserver/LocalServers.h"

#include "app/login/CLoginRequest.h"
#include "app/net/PacketReader.h"
#include "foundation/crypto/CRijndael.h"
#include "tools/sampledata/SampleTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The sample's message table: the field of each id.
std::vector<std::string> SampleMessages()
{
    const std::vector<SampleData::File> files = SampleTexts::Files();
    std::vector<std::string> fields;
    std::string field;
    for (const uint8_t byte : files.at(0).bytes)
        if (byte == '#')
            fields.push_back(std::exchange(field, {}));
        else if (byte != '\r' && byte != '\n')
            field += static_cast<char>(byte);
    return fields;
}

TEST(LocalSignIn, OnlyTheDemoAccountWithItsPasswordSignsIn)
{
    struct Case
    {
        const char* what;
        std::string account, password;
        bool accepted;
    };
    const std::string demo = LocalServers::kDemoAccount, password = LocalServers::kDemoPassword;
    const Case cases[] = {
        {"the demo login", demo, password, true},
        {"a wrong password", demo, "demo12345", false},
        {"the password cut short", demo, password.substr(0, 7), false},
        {"another account", "demo2", password, false},
        {"no password", demo, "", false},
    };
    for (const Case& c : cases)
    {
        const auto request = CLoginRequest::SignIn(c.account, c.password.c_str(), "", EncryptLoginBlock32);
        EXPECT_EQ(ScriptedAccountServer::SignInMatches(request, demo, password), c.accepted) << c.what;
    }
    // A request not long enough to hold the block is refused, not read past its end.
    auto request = CLoginRequest::SignIn(demo, password.c_str(), "", EncryptLoginBlock32);
    request.resize(40);
    EXPECT_FALSE(ScriptedAccountServer::SignInMatches(request, demo, password));
}

// A wrong password's box, as the client puts it together from the refusal (the message,
// the code in brackets, the refusal's text in square brackets), reads whole on the
// sample's texts: the account it refused, never empty brackets.
TEST(LocalSignIn, AWrongPasswordIsRefusedWithTheAccountNameInItsBox)
{
    const std::vector<std::string> messages = SampleMessages();
    ASSERT_GT(messages.size(), 122u);
    const struct
    {
        std::string account, box;
    } cases[] = {
        {LocalServers::kDemoAccount, "The password is wrong. Please try again. Error (600) [demo]"},
        {"a_name_of_twenty_four_ch", "The password is wrong. Please try again. Error (600) [a_name_of_twenty_fo]"},
    };
    for (const auto& c : cases)
    {
        const auto request = CLoginRequest::SignIn(c.account, "guess1", "", EncryptLoginBlock32);
        const std::vector<uint8_t> refusal = ScriptedAccountServer::SignInRefusal(request);
        ASSERT_EQ(refusal.size(), 28u);
        const PacketReader r(refusal);
        EXPECT_EQ(r.U16(0), 0x0AE3u);
        EXPECT_EQ(r.U16(2), refusal.size());
        const int code = r.I32(4);
        EXPECT_EQ(messages[7] + "(" + std::to_string(code) + ") [" + r.Text(8, 20) + "]", c.box);
    }
    // The box stands over the wait of the sign-in, which names no world yet.
    EXPECT_EQ(messages[122], "Connecting to the server...");
}

// The account server lets in the plain login of the demo account with its password only,
// and the token login only with the token the sign-in server handed out.
TEST(LocalSignIn, TheAccountServerLetsInOnlyTheDemoAccountAndTheIssuedToken)
{
    const std::string demo = LocalServers::kDemoAccount, password = LocalServers::kDemoPassword;
    auto plain = [](const std::string& account, const std::string& typed) {
        uint8_t field[24] = {};
        std::memcpy(field, typed.data(), std::min<size_t>(typed.size(), 24));
        return CLoginRequest::AccountLogin(20, account, field, 0);
    };
    EXPECT_TRUE(ScriptedAccountServer::AccountLoginMatches(plain(demo, password), demo, password));
    EXPECT_FALSE(ScriptedAccountServer::AccountLoginMatches(plain(demo, "guess"), demo, password));
    EXPECT_FALSE(ScriptedAccountServer::AccountLoginMatches(plain("demo2", password), demo, password));
    EXPECT_FALSE(ScriptedAccountServer::AccountLoginMatches(plain(demo, ""), demo, password));
    auto cut = plain(demo, password);
    cut.resize(40);
    EXPECT_FALSE(ScriptedAccountServer::AccountLoginMatches(cut, demo, password));

    const std::string issued = "token-issued-42";
    auto tokenLogin = [](const std::string& token) {
        return CLoginRequest::TokenLogin(20, 0, "demo", "11-22-33-44-55-66", "127.0.0.1", token.c_str(), token.size());
    };
    EXPECT_TRUE(ScriptedAccountServer::TokenLoginMatches(tokenLogin(issued), issued));
    EXPECT_FALSE(ScriptedAccountServer::TokenLoginMatches(tokenLogin("token-issued-43"), issued));
    EXPECT_FALSE(ScriptedAccountServer::TokenLoginMatches(tokenLogin(""), issued));
    auto shortened = tokenLogin(issued);
    shortened.resize(100);
    EXPECT_FALSE(ScriptedAccountServer::TokenLoginMatches(shortened, issued));
}

} // namespace
