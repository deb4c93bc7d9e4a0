// The local sign-in server lets in the demo account only with its password, read from the
// enciphered block of the client's sign-in request.
#include "tools/localserver/LocalServers.h"

#include "app/login/CLoginRequest.h"
#include "foundation/crypto/CRijndael.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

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

} // namespace
