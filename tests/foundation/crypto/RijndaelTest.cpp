#include "CryptoTestHex.h"
#include "foundation/crypto/CAES.h"
#include "foundation/crypto/CLoginCipherKey.h"
#include "foundation/crypto/CRijndael.h"
#include "tests/support/CLoginCipherKeyAccess.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace
{

using cryptotest::Chars;
using cryptotest::Hex;
using cryptotest::ToHex;

std::string EncryptHex(const std::string& key, const std::string& plain, int blockLength)
{
    auto k = Hex(key);
    auto p = Hex(plain);
    CRijndael cipher;
    cipher.SetKey(Chars(k), nullptr, static_cast<int>(k.size()), blockLength);
    std::vector<uint8_t> out(p.size());
    cipher.EncryptBlock(Chars(p), reinterpret_cast<char*>(out.data()));
    std::vector<uint8_t> back(p.size());
    cipher.DecryptBlock(Chars(out), reinterpret_cast<char*>(back.data()));
    EXPECT_EQ(back, p);
    return ToHex(out);
}

// FIPS-197, appendices B and C.
TEST(CRijndael, MatchesTheAesKnownAnswers)
{
    struct Case
    {
        const char* key;
        const char* plain;
        const char* cipher;
    };
    const Case cases[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734",
         "3925841d02dc09fbdc118597196a0b32"},
        {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
         "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {"000102030405060708090a0b0c0d0e0f1011121314151617", "00112233445566778899aabbccddeeff",
         "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
         "00112233445566778899aabbccddeeff", "8ea2b7ca516745bfeafc49904b496089"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EncryptHex(c.key, c.plain, 16), c.cipher) << c.key;
}

// NIST SP 800-38A, F.1.1, F.2.1 and F.3.13: AES-128 in ECB, CBC and CFB over two blocks.
TEST(CRijndael, ChainsLikeThePublishedModes)
{
    const auto key = Hex("2b7e151628aed2a6abf7158809cf4f3c");
    const auto iv = Hex("000102030405060708090a0b0c0d0e0f");
    const auto plain = Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    struct Case
    {
        int mode;
        const char* cipher;
    };
    const Case cases[] = {
        {ECB, "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"},
        {CBC, "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"},
        {CFB, "3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"},
        {7, "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"},
    };
    for (const Case& c : cases)
    {
        CRijndael cipher;
        cipher.SetKey(Chars(key), Chars(iv), 16, 16);
        std::vector<uint8_t> out(plain.size());
        cipher.EncryptData(Chars(plain), reinterpret_cast<char*>(out.data()), out.size(), c.mode);
        EXPECT_EQ(ToHex(out), c.cipher) << c.mode;

        cipher.SetKey(Chars(key), Chars(iv), 16, 16);
        std::vector<uint8_t> back(out.size());
        cipher.DecryptData(Chars(out), reinterpret_cast<char*>(back.data()), back.size(), c.mode);
        EXPECT_EQ(back, plain) << c.mode;

        // In place, too.
        cipher.SetKey(Chars(key), Chars(iv), 16, 16);
        cipher.DecryptData(Chars(out), reinterpret_cast<char*>(out.data()), out.size(), c.mode);
        EXPECT_EQ(out, plain) << c.mode;
    }
}

TEST(CRijndael, ChainCarriesOverUntilTheNextKeying)
{
    const auto key = Hex("2b7e151628aed2a6abf7158809cf4f3c");
    const auto iv = Hex("000102030405060708090a0b0c0d0e0f");
    const auto plain = Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    CRijndael cipher;
    cipher.SetKey(Chars(key), Chars(iv), 16, 16);
    std::vector<uint8_t> out(32);
    cipher.EncryptData(Chars(plain), reinterpret_cast<char*>(out.data()), 16, CBC);
    cipher.EncryptData(Chars(plain) + 16, reinterpret_cast<char*>(out.data()) + 16, 16, CBC);
    EXPECT_EQ(ToHex(out), "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2");
    cipher.SetKey(Chars(key), Chars(iv), 16, 16);
    cipher.EncryptData(Chars(plain), reinterpret_cast<char*>(out.data()), 16, CBC);
    EXPECT_EQ(ToHex(out.data(), 16), "7649abac8119b246cee98e9b12e9197d");
}

// B. Gladman's Rijndael vectors: key and data are prefixes of the same two sequences.
TEST(CRijndael, MatchesTheRijndaelWideBlockVectors)
{
    const std::string key = "2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe";
    const std::string data = "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8";
    struct Case
    {
        int keyLength;
        int blockLength;
        const char* cipher;
    };
    const Case cases[] = {
        {16, 16, "3925841d02dc09fbdc118597196a0b32"},
        {24, 16, "f9fb29aefc384a250340d833b87ebc00"},
        {32, 16, "1a6e6c2c662e7da6501ffb62bc9e93f3"},
        {16, 24, "b24d275489e82bb8f7375e0d5fcdb1f481757c538b65148a"},
        {24, 24, "725ae43b5f3161de806a7c93e0bca93c967ec1ae1b71e1cf"},
        {32, 24, "0ebacf199e3315c2e34b24fcc7c46ef4388aa475d66c194c"},
        {16, 32, "7d15479076b69a46ffb3b3beae97ad8313f622f67fedb487de9f06b9ed9c8f19"},
        {24, 32, "5d7101727bb25781bf6715b0e6955282b9610e23a43c2eb062699f0ebf5887b2"},
        {32, 32, "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            EncryptHex(key.substr(0, 2 * c.keyLength), data.substr(0, 2 * c.blockLength), c.blockLength),
            c.cipher)
            << c.keyLength << "/" << c.blockLength;
}

TEST(CRijndael, ReportsItsFailuresWithTheirMessages)
{
    auto message = [](auto&& call)
    {
        try
        {
            call();
        }
        catch (const std::exception& e)
        {
            return std::string(e.what());
        }
        return std::string("no exception");
    };
    char block[32] = {};
    const char key[32] = {1};
    CRijndael fresh;
    EXPECT_EQ(message([&] { fresh.EncryptBlock(block, block); }), "Object not Initialized");
    EXPECT_EQ(message([&] { fresh.EncryptData(block, block, 16, ECB); }), "Object not Initialized");
    EXPECT_EQ(message([&] { fresh.SetKey(nullptr, nullptr, 16, 16); }), "Empty key");
    EXPECT_EQ(message([&] { fresh.SetKey(key, nullptr, 20, 40); }), "Incorrect key length");
    EXPECT_EQ(message([&] { fresh.SetKey(key, nullptr, 16, 20); }), "Incorrect block length");
    EXPECT_FALSE(fresh.IsKeyed());

    CRijndael keyed;
    keyed.SetKey(key, nullptr, 16, 24);
    EXPECT_EQ(message([&] { keyed.EncryptData(block, block, 0, ECB); }), "Data not multiple of Block Size");
    EXPECT_EQ(message([&] { keyed.DecryptData(block, block, 16, CBC); }), "Data not multiple of Block Size");
    EXPECT_EQ(message([&] { keyed.EncryptBlock16(block, block); }), "Incorrect block length");
    // A failed re-keying keeps the old key.
    EXPECT_EQ(message([&] { keyed.SetKey(key, nullptr, 17, 16); }), "Incorrect key length");
    EXPECT_TRUE(keyed.IsKeyed());
    EXPECT_EQ(keyed.GetBlockLength(), 24);
    EXPECT_EQ(keyed.GetRounds(), 12);
}

TEST(CAES, DefaultKeyFunctionsUseTheBuiltInMaterial)
{
    ASSERT_TRUE(TestAccess<CLoginCipherKey>::IsDefault());
    const std::string material = "5e7b1c94d20f836a4c19e7b05d38f2a691c4e87a2b5f06d3e8a71c4b92f5d06e";
    std::mt19937 random(7);
    for (unsigned length : {16u, 24u, 32u})
    {
        std::vector<uint8_t> block(length);
        for (auto& b : block)
            b = static_cast<uint8_t>(random());
        std::vector<uint8_t> out(length);
        EncryptBlockWithDefaultKey(block.data(), out.data(), length);
        EXPECT_EQ(ToHex(out),
                  EncryptHex(material.substr(0, 2 * length), ToHex(block), static_cast<int>(length)))
            << length;
        DecryptBlockWithDefaultKey(out.data(), out.data(), length);
        EXPECT_EQ(out, block) << length;
    }
    unsigned char block[64] = {};
    for (unsigned bad : {0u, 8u, 20u, 48u})
        EXPECT_THROW(EncryptBlockWithDefaultKey(block, block, bad), std::runtime_error) << bad;
}

TEST(CAES, CfbDecryptionUsesOnlyTheForwardCipher)
{
    CAES cipher(16, 16);
    char plain[48], encrypted[48], decrypted[48];
    for (int i = 0; i < 48; ++i)
        plain[i] = static_cast<char>(i * 7);
    cipher.EncryptData(plain, encrypted, 48, CFB);
    CAES other(16, 16);
    other.DecryptData(encrypted, decrypted, 48, CFB);
    EXPECT_EQ(std::string(plain, 48), std::string(decrypted, 48));
}

TEST(LoginBlocks, RoundTripAndEqualRijndaelUnderTheDoubledKey)
{
    const std::string key24 = "5e7b1c94d20f836a4c19e7b05d38f2a65e7b1c94d20f836a";
    const std::string key32 = "5e7b1c94d20f836a4c19e7b05d38f2a65e7b1c94d20f836a4c19e7b05d38f2a6";
    unsigned char password[32] = "secret-password";
    unsigned char sealed[32], opened[32];

    EncryptLoginBlock24(password, sealed);
    EXPECT_EQ(ToHex(sealed, 24), EncryptHex(key24, ToHex(password, 24), 24));
    DecryptLoginBlock24(sealed, opened);
    EXPECT_EQ(ToHex(opened, 24), ToHex(password, 24));

    EncryptLoginBlock32(password, sealed);
    EXPECT_EQ(ToHex(sealed, 32), EncryptHex(key32, ToHex(password, 32), 32));
    DecryptLoginBlock32(sealed, opened);
    EXPECT_EQ(ToHex(opened, 32), ToHex(password, 32));
}

TEST(LoginBlocks, FollowTheConfiguredKey)
{
    unsigned char password[24] = "pw";
    unsigned char withDefault[24], withOther[24];
    EncryptLoginBlock24(password, withDefault);
    EXPECT_FALSE(CLoginCipherKey::SetFromHex("00", "11"));
    EXPECT_FALSE(CLoginCipherKey::SetFromHex(std::string(32, 'g'), std::string(32, '0')));
    ASSERT_TRUE(TestAccess<CLoginCipherKey>::IsDefault());
    ASSERT_TRUE(
        CLoginCipherKey::SetFromHex("000102030405060708090a0b0c0d0e0f", "ffeeddccbbaa99887766554433221100"));
    EXPECT_FALSE(TestAccess<CLoginCipherKey>::IsDefault());
    EncryptLoginBlock24(password, withOther);
    EXPECT_NE(ToHex(withDefault, 24), ToHex(withOther, 24));
    CLoginCipherKey::ResetToDefault();
    EncryptLoginBlock24(password, withOther);
    EXPECT_EQ(ToHex(withDefault, 24), ToHex(withOther, 24));
}

} // namespace
