// The plain account login (0x0064) of the services that encipher its 24-byte password
// field, as the account server receives it.
#include "app/CClientConfig.h"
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

namespace
{

// The configuration's password switch as the client-info file gives it: on, turned off,
// or left unsaid.
enum class Encryption
{
    On,
    Off,
    Unsaid,
};

// The one request the account login sends first, for the service type and the switch as
// the login mode takes it from the client configuration.
LoopbackServer::Packet FirstAccountRequest(int serviceType, Encryption encryption)
{
    LoginTestEnvironment env;
    LoopbackServer server;
    server.Start();
    ScopedRestore<std::string> address{g_clientConfig.address, "127.0.0.1"};
    ScopedRestore<std::string> port{g_clientConfig.port, std::to_string(server.Port())};
    ScopedRestore<std::string> domain{g_clientConfig.domain, ""};
    ScopedRestore<bool> on{g_clientConfig.passwordEncrypt, encryption == Encryption::On};
    ScopedRestore<bool> on2{g_clientConfig.passwordEncrypt2, false};
    ScopedRestore<bool> off{g_clientConfig.passwordEncryptOff, encryption == Encryption::Off};
    ScopedRestore<int> service(g_serviceType, serviceType);
    g_loginConfig.LoadFromClientConfig();
    CLoginMode mode;
    mode.OnInit("login.rsw");
    mode.SendMsg(CLoginMode::LOGIN_MSG_SET_ACCOUNT_NAME, reinterpret_cast<intptr_t>("tester"));
    mode.SendMsg(CLoginMode::LOGIN_MSG_SET_PASSWORD, reinterpret_cast<intptr_t>("secret"));
    mode.SendMsg(CLoginMode::LOGIN_MSG_SET_STATE, 4);
    mode.RunPass();
    LoopbackServer::Packet sent;
    for (uint16_t id : {uint16_t{0x01DB}, uint16_t{0x0825}, uint16_t{0x0064}})
        if (server.WaitForPacket(id, id == 0x01DB ? 5000 : 0, &sent))
            return sent;
    return {};
}

} // namespace

// On, every service asks for the password key first (0x01DB). Turned off, the service
// sends what it would: the token login (0x0825) for service types 0, 12 and 18, the
// account login (0x0064) for the others, with the password as it is. Left unsaid, only
// the logins that would carry the password as it is turn to the key.
TEST(LoginPasswordSwitch, TheConfigurationsSwitchChoosesTheAccountRequest)
{
    testsupport::ManualClock clock{100000};
    const struct
    {
        int service;
        Encryption encryption;
        uint16_t request;
    } cases[] = {
        {1, Encryption::On, 0x01DB},     {0, Encryption::On, 0x01DB},     {4, Encryption::On, 0x01DB},
        {1, Encryption::Off, 0x0064},    {3, Encryption::Off, 0x0064},    {0, Encryption::Off, 0x0825},
        {12, Encryption::Off, 0x0825},   {4, Encryption::Off, 0x0064},    {1, Encryption::Unsaid, 0x01DB},
        {0, Encryption::Unsaid, 0x0825}, {7, Encryption::Unsaid, 0x0064}, {18, Encryption::Unsaid, 0x0825},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "service " << c.service << ", switch " << static_cast<int>(c.encryption));
        const LoopbackServer::Packet sent = FirstAccountRequest(c.service, c.encryption);
        EXPECT_EQ(sent.id, c.request);
        // Service type 1 turned off: the password itself, as the server expects it.
        if (c.service == 1 && c.request == 0x0064)
        {
            ASSERT_EQ(sent.bytes.size(), 55u);
            std::vector<uint8_t> field(24, 0);
            std::memcpy(field.data(), "secret", 6);
            EXPECT_EQ(std::vector<uint8_t>(sent.bytes.begin() + 30, sent.bytes.begin() + 54), field);
        }
    }
}
