#include "app/login/CLoginRequest.h"
#include "app/net/CVelConnection.h"
#include "app/net/PacketReader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{

void RequestXor32(const uint8_t* in, uint8_t* out)
{
    for (int i = 0; i < 32; ++i)
        out[i] = static_cast<uint8_t>(in[i] ^ 0x5A);
}

std::string Hex(const uint8_t* p, size_t n)
{
    std::string s;
    char b[3];
    for (size_t i = 0; i < n; ++i)
    {
        std::snprintf(b, sizeof b, "%02x", p[i]);
        s += b;
    }
    return s;
}

} // namespace

TEST(LoginRequest, SignInCutsThePasswordToOneEncipheredBlock)
{
    const std::string longPassword(40, 'p');
    auto bytes =
        CLoginRequest::SignIn("averyveryverylongaccountname", longPassword.c_str(), "G00077", RequestXor32);
    ASSERT_EQ(bytes.size(), static_cast<size_t>(CVelConnection::GetPacketSize(0x0ACF)));
    PacketReader r(bytes);
    EXPECT_EQ(r.U16(0), 0x0ACFu);
    EXPECT_EQ(r.Text(2, 4), "0036");
    EXPECT_EQ(r.Text(6, 25), "averyveryverylongaccount");
    EXPECT_EQ(r.U8(30), 0u);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(r.U8(31 + static_cast<size_t>(i)), static_cast<uint32_t>('p' ^ 0x5A));
    EXPECT_EQ(r.Text(63, 5), "G000");
    EXPECT_EQ(r.U8(67), 0u);

    auto shortOne = CLoginRequest::SignIn("a", "pw", "", RequestXor32);
    PacketReader s(shortOne);
    EXPECT_EQ(s.U8(31), static_cast<uint32_t>('p' ^ 0x5A));
    EXPECT_EQ(s.U8(33), 0x5Au); // zero padding, enciphered
}

TEST(LoginRequest, AccountAndKeyLoginsLayTheirFieldsOut)
{
    uint8_t field[24];
    for (int i = 0; i < 24; ++i)
        field[i] = static_cast<uint8_t>('a' + i);
    auto login = CLoginRequest::AccountLogin(0x01020304, "abcdefghijklmnopqrstuvwxyz", field, 22);
    ASSERT_EQ(login.size(), 55u);
    PacketReader r(login);
    EXPECT_EQ(r.U32(2), 0x01020304u);
    EXPECT_EQ(r.Text(6, 24), "abcdefghijklmnopqrstuvwx");
    EXPECT_EQ(r.U8(30), static_cast<uint32_t>('a'));
    EXPECT_EQ(r.U8(54), 22u);

    uint8_t digest[16] = {1, 2, 3};
    EXPECT_EQ(CLoginRequest::KeyLogin(0x01DD, 1, "n", digest, 5, 0).size(), 47u);
    auto typeFive = CLoginRequest::KeyLogin(0x01FA, 1, "n", digest, 5, 12);
    ASSERT_EQ(typeFive.size(), 48u);
    EXPECT_EQ(typeFive[47], 12);
    EXPECT_EQ(CLoginRequest::KeyLogin(0x027C, 1, "n", digest, 5, 0).size(), 60u);
}

TEST(LoginRequest, DigestCoversPasswordAndKeyInTheConfiguredOrder)
{
    uint8_t d[16];
    const uint8_t key[] = {'b', 'c'};
    CLoginRequest::KeyDigest("a", key, sizeof key, true, d);
    EXPECT_EQ(Hex(d, 16), "900150983cd24fb0d6963f7d28e17f72"); // MD5("abc")
    const uint8_t keyFirst[] = {'a', 'b'};
    CLoginRequest::KeyDigest("c", keyFirst, sizeof keyFirst, false, d);
    EXPECT_EQ(Hex(d, 16), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(LoginRequest, TokenLoginSendsAtMost499TokenBytes)
{
    char token[500];
    std::memset(token, 'T', sizeof token);
    auto bytes = CLoginRequest::TokenLogin(7, 0, "user", "AA-BB-CC-DD-EE-FF", "10.0.0.1", token, sizeof token);
    PacketReader r(bytes);
    EXPECT_EQ(bytes.size(), 92u + 499u);
    EXPECT_EQ(r.U16(2), 92u + 499u);
    EXPECT_EQ(r.U8(8), 0u);
    EXPECT_EQ(r.Text(9, 51), "user");
    EXPECT_EQ(r.Text(60, 17), "AA-BB-CC-DD-EE-FF");
    EXPECT_EQ(r.Text(77, 15), "10.0.0.1");

    auto shorter = CLoginRequest::TokenLogin(7, 0, "user", "", "", "abc", 500);
    EXPECT_EQ(shorter.size(), 95u);
}

TEST(LoginRequest, DeletionConfirmationFollowsTheServiceType)
{
    struct Case
    {
        const char* confirmation;
        int serviceType;
        uint16_t id;
        size_t size;
        std::string sent;
    };
    for (const Case& c : {Case{"12345", 0, 0x0829, 12, ""}, Case{"1234567", 0, 0x0829, 12, "123456"},
                          Case{"12345", 3, 0x0829, 12, "12345"}, Case{"mail@example.org", 1, 0x01FB, 56,
                                                                       "mail@example.org"}})
    {
        auto bytes = CLoginRequest::DeleteCharacter(777, c.confirmation, c.serviceType);
        PacketReader r(bytes);
        EXPECT_EQ(r.U16(0), c.id);
        EXPECT_EQ(bytes.size(), c.size);
        EXPECT_EQ(r.U32(2), 777u);
        EXPECT_EQ(r.Text(6, c.size - 6), c.sent) << c.confirmation << " " << c.serviceType;
    }
    const std::string longText(80, 'x');
    auto wide = CLoginRequest::DeleteCharacter(1, longText.c_str(), 12);
    EXPECT_EQ(wide[55], 0); // the last byte stays 0
}

TEST(LoginRequest, CharacterAndMapRequestsHaveTheirTableSizes)
{
    CHARACTER_INFO2 info;
    std::strcpy(info.name, "Novice");
    info.slot = 4;
    info.hairColor = 3;
    info.hairStyle = 9;
    info.job = -2;
    info.sex = 1;
    auto make = CLoginRequest::MakeCharacter(info);
    ASSERT_EQ(make.size(), static_cast<size_t>(CVelConnection::GetPacketSize(0x0A39)));
    PacketReader r(make);
    EXPECT_EQ(r.Text(2, 24), "Novice");
    EXPECT_EQ(r.U8(26), 4u);
    EXPECT_EQ(r.U16(27), 3u);
    EXPECT_EQ(r.U16(29), 9u);
    EXPECT_EQ(r.U32(31), 0xFFFFFFFEu);
    EXPECT_EQ(r.U8(35), 1u);

    auto enter = CLoginRequest::MapEnter(1, 2, 3, 4, 1);
    ASSERT_EQ(enter.size(), 23u);
    PacketReader e(enter);
    EXPECT_EQ(e.U32(14), 0u);
    EXPECT_EQ(e.U32(18), 4u);
    EXPECT_EQ(e.U8(22), 1u);

    struct Sized
    {
        std::vector<uint8_t> bytes;
        uint16_t id;
    };
    for (const Sized& s : {Sized{CLoginRequest::CharServerEnter(1, 2, 3, 1), 0x0065},
                           Sized{CLoginRequest::KeepAlive(1), 0x0187}, Sized{CLoginRequest::SelectCharacter(1), 0x0066},
                           Sized{CLoginRequest::PageRequest(), 0x09A1}, Sized{CLoginRequest::RenameConfirm(1), 0x028F},
                           Sized{CLoginRequest::ZoneChoice(1, 2), 0x0841}, Sized{CLoginRequest::OtpCode("12"), 0x0AD0},
                           Sized{CLoginRequest::PasswordKeyRequest(), 0x01DB}})
        EXPECT_EQ(s.bytes.size(), static_cast<size_t>(CVelConnection::GetPacketSize(s.id))) << std::hex << s.id;
    auto otp = CLoginRequest::OtpCodeWithValue(0xCAFEBABE, "123456789");
    PacketReader o(otp);
    EXPECT_EQ(otp.size(), 14u);
    EXPECT_EQ(o.U16(2), 14u);
    EXPECT_EQ(o.Text(8, 6), "123456");
}
