// The plain account login (0x0064) of the services that encipher its 24-byte password
// field, as the account server receives it.
#include "app/login/CLoginMode.h"
#include "app/login/LoginConfig.h"
#include "foundation/crypto/CRijndael.h"
#include "foundation/shell/AppGlobals.h"
#include "platform/time/Clock.h"

#include "tests/foundation/crypto/CryptoTestHex.h"
#include "tests/support/LoginTestEnvironment.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{

using cryptotest::Hex;

// Rijndael with a 24-byte key and block, from the key written out in full.
std::vector<uint8_t> Enciphered24(const std::string& keyHex, const char* password)
{
    uint8_t block[24] = {};
    std::memcpy(block, password, std::strlen(password));
    const std::vector<uint8_t> key = Hex(keyHex);
    CRijndael cipher;
    cipher.SetKey(cryptotest::Chars(key), nullptr, 24, 24);
    std::vector<uint8_t> out(24);
    cipher.EncryptBlock(reinterpret_cast<const char*>(block), reinterpret_cast<char*>(out.data()));
    return out;
}

class LoginPasswordField : public testing::Test
{
protected:
    void SetUp() override
    {
        server.Start();
        g_loginConfig.accountIp = "127.0.0.1";
        g_loginConfig.accountPort = std::to_string(server.Port());
        g_loginConfig.accountDomain.clear();
        g_loginConfig.passwordEncrypt = false;
        mode.OnInit("login.rsw");
    }

    // The password field of the account login sent for the service type.
    std::vector<uint8_t> SentField(int serviceType)
    {
        ScopedRestore<int> service(g_serviceType, serviceType);
        mode.SendMsg(CLoginMode::LOGIN_MSG_SET_ACCOUNT_NAME, reinterpret_cast<intptr_t>("tester"));
        mode.SendMsg(CLoginMode::LOGIN_MSG_SET_PASSWORD, reinterpret_cast<intptr_t>("secret"));
        mode.SendMsg(CLoginMode::LOGIN_MSG_SET_STATE, 4);
        mode.RunPass();
        LoopbackServer::Packet login;
        if (!server.WaitForPacket(0x0064, 5000, &login) || login.bytes.size() < 54)
            return {};
        // id (2), version (4), account name (24), then the password field (24).
        return std::vector<uint8_t>(login.bytes.begin() + 30, login.bytes.begin() + 54);
    }

    testsupport::ManualClock clock{100000};
    LoginTestEnvironment env;
    LoopbackServer server;
    CLoginMode mode;
};

} // namespace

TEST_F(LoginPasswordField, ThePhilippineServiceEnciphersItUnderTheBuiltInKeyMaterial)
{
    // The default key followed by the first 8 bytes of the default chain block.
    EXPECT_EQ(SentField(7), Enciphered24("5e7b1c94d20f836a4c19e7b05d38f2a691c4e87a2b5f06d3", "secret"));
}

TEST_F(LoginPasswordField, TheTaiwanServiceEnciphersItUnderTheLoginDataKey)
{
    // The default key followed by its own first 8 bytes.
    EXPECT_EQ(SentField(4), Enciphered24("5e7b1c94d20f836a4c19e7b05d38f2a65e7b1c94d20f836a", "secret"));
}
