#include "tests/foundation/crypto/CryptoTestHex.h"
#include "foundation/crypto/collection/Feal8.h"
#include "foundation/crypto/collection/Misty1Cipher.h"
#include "foundation/crypto/collection/Rc4.h"
#include "foundation/crypto/collection/RecursiveFeistel.h"
#include "foundation/crypto/collection/Ripemd128.h"
#include "foundation/crypto/collection/Safer.h"
#include "foundation/crypto/collection/SealCipher.h"
#include "foundation/crypto/collection/SnefruHash.h"
#include "foundation/crypto/collection/TigerHash.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <random>
#include <set>
#include <string>

namespace
{

using cryptotest::Hex;
using cryptotest::ToHex;

// The widely published RC4 examples.
TEST(Rc4, MatchesThePublishedKeyStreams)
{
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"Key", "Plaintext", "bbf316e8d940af0ad3"},
        {"Wiki", "pedia", "1021bf0420"},
        {"Secret", "Attack at dawn", "45a01f645fc35b383552544b9bf5"},
    };
    for (const auto& [key, plain, cipher] : cases)
    {
        Rc4State state;
        Rc4SetKey(state, reinterpret_cast<const uint8_t*>(key.data()), key.size());
        std::vector<uint8_t> out(plain.size());
        Rc4Crypt(state, reinterpret_cast<const uint8_t*>(plain.data()), out.data(), out.size());
        EXPECT_EQ(ToHex(out), cipher) << key;
        Rc4SetKey(state, reinterpret_cast<const uint8_t*>(key.data()), key.size());
        Rc4Crypt(state, out.data(), out.data(), out.size());
        EXPECT_EQ(std::string(out.begin(), out.end()), plain);
    }
}

std::string Ripemd(const std::string& text, const uint32_t* iv)
{
    Ripemd128State state;
    Ripemd128Init(state, iv);
    Ripemd128Update(state, text.data(), text.size());
    uint8_t digest[16];
    Ripemd128Final(state, digest);
    return ToHex(digest, 16);
}

// Dobbertin, Bosselaers and Preneel's RIPEMD-128 examples, with the published start values.
TEST(Ripemd128, MatchesThePublishedDigestsWithThePublishedStart)
{
    const std::pair<std::string, const char*> cases[] = {
        {"", "cdf26213a150dc3ecb610f18f6b38b46"},
        {"a", "86be7afa339d0fc7cfc785e72f578d33"},
        {"abc", "c14a12199c66e4ba84636b0f69144c77"},
        {"message digest", "9e327b3d6e523062afc1132d7df9d1b8"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "3f45ef194732c2dbb2c4a2c769795fa3"},
    };
    for (const auto& [text, digest] : cases)
        EXPECT_EQ(Ripemd(text, kRipemd128PublishedIv), digest) << text;
}

TEST(Ripemd128, OwnStartValuesGiveOtherDigestsAndFeedInPiecesAlike)
{
    EXPECT_NE(Ripemd("abc", kRipemd128OwnIv), Ripemd("abc", kRipemd128PublishedIv));
    std::string data(300, 'x');
    Ripemd128State state;
    Ripemd128Init(state);
    for (size_t at = 0; at < data.size(); at += 7)
        Ripemd128Update(state, data.data() + at, std::min<size_t>(7, data.size() - at));
    uint8_t digest[16];
    Ripemd128Final(state, digest);
    EXPECT_EQ(ToHex(digest, 16), Ripemd(data, kRipemd128OwnIv));
}

// Miyaguchi's FEAL-8 example.
TEST(Feal8, MatchesThePublishedExampleAndRoundTrips)
{
    auto key = Hex("0123456789abcdef");
    Feal8State state;
    Feal8SetKey(state, key.data());
    uint8_t plain[8] = {}, cipher[8], back[8];
    Feal8Encrypt(state, plain, cipher);
    EXPECT_EQ(ToHex(cipher, 8), "ceef2c86f2490752");
    Feal8Decrypt(state, cipher, back);
    EXPECT_EQ(ToHex(back, 8), "0000000000000000");
    uint8_t text[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    Feal8Encrypt(state, text, cipher);
    Feal8Decrypt(state, cipher, back);
    EXPECT_EQ(std::memcmp(back, text, 8), 0);
}

} // namespace

namespace
{

// De Moliner's SAFER K-64 example (six rounds).
TEST(Safer, MatchesThePublishedK64Example)
{
    const uint8_t key[8] = {8, 7, 6, 5, 4, 3, 2, 1};
    const uint8_t plain[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    SaferKey expanded;
    SaferExpandKey(expanded, key, key, 6, false);
    uint8_t out[8], back[8];
    SaferEncrypt(expanded, plain, out);
    EXPECT_EQ(ToHex(out, 8), "c8f29cdd87783ed9");
    SaferDecrypt(expanded, out, back);
    EXPECT_EQ(std::memcmp(back, plain, 8), 0);
}

// The strengthened key schedule's known answer: SAFER SK-64, six rounds, key and text both
// 01 02 ... 08. A slip in the schedule's key-byte rotation or bias changes it.
TEST(Safer, MatchesTheSk64KnownAnswer)
{
    const uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    SaferKey expanded;
    SaferExpandKey(expanded, bytes, bytes, 6, true);
    uint8_t out[8], back[8];
    SaferEncrypt(expanded, bytes, out);
    EXPECT_EQ(ToHex(out, 8), "5fce9ba2058438c7");
    SaferDecrypt(expanded, out, back);
    EXPECT_EQ(std::memcmp(back, bytes, 8), 0);
}

TEST(Safer, EveryFormRoundTripsAndRoundsAreCapped)
{
    const uint8_t keyA[8] = {0x10, 0x32, 0x54, 0x76, 0x98, 0xba, 0xdc, 0xfe};
    const uint8_t keyB[8] = {0xff, 0, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
    const uint8_t plain[8] = {9, 8, 7, 6, 5, 4, 3, 2};
    for (bool strengthened : {false, true})
    {
        for (int rounds : {1, 8, 10, 13, 20})
        {
            SaferKey expanded;
            SaferExpandKey(expanded, keyA, keyB, rounds, strengthened);
            EXPECT_LE(expanded.bytes[0], SaferKey::kMaxRounds);
            uint8_t out[8], back[8];
            SaferEncrypt(expanded, plain, out);
            SaferDecrypt(expanded, out, back);
            EXPECT_EQ(std::memcmp(back, plain, 8), 0) << rounds << strengthened;
        }
    }
    SaferKey k64, sk64;
    SaferExpandKey(k64, keyA, keyA, 8, false);
    SaferExpandKey(sk64, keyA, keyA, 8, true);
    uint8_t a[8], b[8];
    SaferEncrypt(k64, plain, a);
    SaferEncrypt(sk64, plain, b);
    EXPECT_NE(ToHex(a, 8), ToHex(b, 8));
}

std::string Tiger(const std::string& text)
{
    TigerHashState state;
    TigerHashInit(state);
    TigerHashUpdate(state, text.data(), text.size());
    uint8_t digest[24];
    TigerHashFinal(state, digest);
    return ToHex(digest, 24);
}

TEST(TigerHash, IsStableAndSensitiveToEveryByte)
{
    EXPECT_EQ(Tiger("abc"), Tiger("abc"));
    std::set<std::string> digests;
    for (const char* text : {"", "a", "abc", "abd", "bbc"})
        digests.insert(Tiger(text));
    EXPECT_EQ(digests.size(), 5u);
    // Lengths around the padding boundary give different digests and feed alike.
    std::string data(200, 'z');
    for (size_t length : {55u, 56u, 63u, 64u, 65u, 119u, 120u})
    {
        std::string part = data.substr(0, length);
        EXPECT_TRUE(digests.insert(Tiger(part)).second) << length;
        TigerHashState state;
        TigerHashInit(state);
        for (char c : part)
            TigerHashUpdate(state, &c, 1);
        uint8_t digest[24];
        TigerHashFinal(state, digest);
        EXPECT_EQ(ToHex(digest, 24), Tiger(part)) << length;
    }
}

TEST(SnefruHash, CompressesSixtyFourBytesIntoSixteen)
{
    uint8_t in[64] = {}, a[16], b[16];
    SnefruCompress(in, a);
    SnefruCompress(in, b);
    EXPECT_EQ(ToHex(a, 16), ToHex(b, 16));
    for (int bit : {0, 100, 511})
    {
        uint8_t changed[64] = {};
        changed[bit / 8] = static_cast<uint8_t>(1 << (bit % 8));
        SnefruCompress(changed, b);
        int differing = 0;
        for (int i = 0; i < 16; ++i)
            differing += std::popcount(static_cast<unsigned>(a[i] ^ b[i]));
        // One flipped input bit changes about half of the 128 output bits.
        EXPECT_GT(differing, 32) << bit;
        EXPECT_LT(differing, 96) << bit;
    }
}

TEST(RecursiveFeistel, RoundTripsEveryBlockLengthAndRefusesOthers)
{
    RecursiveFeistelState state;
    const uint8_t key[] = {'k', 'e', 'y', 1, 2, 3};
    ASSERT_EQ(RecursiveFeistelSetKey(&state, key, sizeof(key)), 0);
    for (size_t length = 4; length <= 8; ++length)
    {
        uint8_t block[8] = {1, 2, 3, 4, 5, 6, 7, 8}, original[8];
        std::memcpy(original, block, 8);
        ASSERT_EQ(RecursiveFeistelEncrypt(&state, block, length), 0);
        EXPECT_NE(std::memcmp(block, original, length), 0) << length;
        ASSERT_EQ(RecursiveFeistelDecrypt(&state, block, length), 0);
        EXPECT_EQ(std::memcmp(block, original, length), 0) << length;
    }
    uint8_t block[9] = {};
    EXPECT_EQ(RecursiveFeistelEncrypt(&state, block, 3), -1);
    EXPECT_EQ(RecursiveFeistelEncrypt(&state, block, 9), -1);
    EXPECT_EQ(RecursiveFeistelDecrypt(nullptr, block, 8), -1);
    EXPECT_EQ(RecursiveFeistelEncrypt(&state, nullptr, 8), -1);
    EXPECT_EQ(RecursiveFeistelSetKey(nullptr, key, 3), -1);
}

TEST(RecursiveFeistel, TheKeyShufflesThePermutations)
{
    RecursiveFeistelState a, b;
    const uint8_t keyA[] = {1}, keyB[] = {2};
    RecursiveFeistelSetKey(&a, keyA, 1);
    RecursiveFeistelSetKey(&b, keyB, 1);
    uint8_t blockA[8] = {}, blockB[8] = {};
    RecursiveFeistelEncrypt(&a, blockA, 8);
    RecursiveFeistelEncrypt(&b, blockB, 8);
    EXPECT_NE(ToHex(blockA, 8), ToHex(blockB, 8));
    std::set<uint8_t> seen(a.permutation[2], a.permutation[2] + 256);
    EXPECT_EQ(seen.size(), 256u);
}

TEST(SealCipher, DecryptsAfterTheCounterIsSetAgain)
{
    SealState state;
    uint8_t key[20];
    for (int i = 0; i < 20; ++i)
        key[i] = static_cast<uint8_t>(i * 13);
    SealSetKey(state, key);
    std::vector<uint8_t> plain(5000);
    for (size_t i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<uint8_t>(i);
    std::vector<uint8_t> sealed(plain.size()), opened(plain.size());
    SealSetCounter(state, 77);
    SealCrypt(state, plain.data(), sealed.data(), sealed.size());
    EXPECT_NE(sealed, plain);
    SealSetCounter(state, 77);
    SealCrypt(state, sealed.data(), opened.data(), opened.size());
    EXPECT_EQ(opened, plain);
}

TEST(SealCipher, Word1025ComesFromTheNextCounterValue)
{
    SealState state;
    uint8_t key[20] = {1};
    SealSetKey(state, key);
    std::vector<uint8_t> zeros(1025 * 4, 0), stream(1025 * 4);
    SealSetCounter(state, 9);
    SealCrypt(state, zeros.data(), stream.data(), stream.size());
    EXPECT_EQ(state.counter, 10u);
    uint8_t next[4];
    SealSetCounter(state, 10);
    SealCrypt(state, zeros.data(), next, 4);
    EXPECT_EQ(ToHex(stream.data() + 4096, 4), ToHex(next, 4));
    uint8_t first[4];
    SealSetCounter(state, 9);
    SealCrypt(state, zeros.data(), first, 4);
    EXPECT_EQ(ToHex(stream.data(), 4), ToHex(first, 4));
    EXPECT_NE(ToHex(first, 4), ToHex(next, 4));
}

TEST(Misty1Cipher, RoundTripsAndDependsOnEveryKeyByte)
{
    uint8_t key[16];
    for (int i = 0; i < 16; ++i)
        key[i] = static_cast<uint8_t>(0x11 * i);
    Misty1Key expanded;
    Misty1SetKey(expanded, key);
    std::mt19937 random(3);
    for (int n = 0; n < 20; ++n)
    {
        uint8_t plain[8], sealed[8], opened[8];
        for (auto& b : plain)
            b = static_cast<uint8_t>(random());
        Misty1Encrypt(expanded, plain, sealed);
        Misty1Decrypt(expanded, sealed, opened);
        ASSERT_EQ(std::memcmp(plain, opened, 8), 0);
    }
    const uint8_t plain[8] = {};
    uint8_t base[8];
    Misty1Encrypt(expanded, plain, base);
    for (int i = 0; i < 16; ++i)
    {
        uint8_t changed[16];
        std::memcpy(changed, key, 16);
        changed[i] ^= 1;
        Misty1Key other;
        Misty1SetKey(other, changed);
        uint8_t out[8];
        Misty1Encrypt(other, plain, out);
        EXPECT_NE(ToHex(out, 8), ToHex(base, 8)) << i;
    }
}

} // namespace

#include "foundation/crypto/collection/CastCipher.h"

namespace
{

TEST(CastCipher, RoundTripsWithTwelveOrSixteenRounds)
{
    struct Case
    {
        size_t keyLength;
        int rounds;
    };
    const Case cases[] = {{5, 12}, {10, 12}, {11, 16}, {16, 16}, {20, 16}};
    const uint8_t userKey[20] = {0x01, 0x23, 0x45, 0x67, 0x12, 0x34, 0x56, 0x78, 0x23, 0x45,
                                 0x67, 0x89, 0x34, 0x56, 0x78, 0x9a, 0xaa, 0xbb, 0xcc, 0xdd};
    const uint8_t plain[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};
    for (const Case& c : cases)
    {
        CastKey key;
        CastSetKey(key, userKey, c.keyLength);
        EXPECT_EQ(key.rounds, c.rounds) << c.keyLength;
        uint8_t sealed[8], opened[8];
        CastEncrypt(key, plain, sealed);
        EXPECT_NE(std::memcmp(sealed, plain, 8), 0);
        CastDecrypt(key, sealed, opened);
        EXPECT_EQ(std::memcmp(opened, plain, 8), 0) << c.keyLength;
    }
    // Keys past 16 bytes are cut, and short keys are padded with zero bytes.
    CastKey cut, whole, shortKey, zeroPadded;
    CastSetKey(cut, userKey, 20);
    CastSetKey(whole, userKey, 16);
    EXPECT_EQ(std::memcmp(cut.km, whole.km, sizeof(cut.km)), 0);
    const uint8_t padded[16] = {0x01, 0x23, 0x45, 0x67, 0x12};
    CastSetKey(shortKey, userKey, 5);
    CastSetKey(zeroPadded, padded, 10);
    EXPECT_EQ(std::memcmp(shortKey.km, zeroPadded.km, sizeof(shortKey.km)), 0);
}

} // namespace

#include "foundation/crypto/collection/MacGuffin.h"

namespace
{

std::string MacGuffinSeal(const uint8_t userKey[16], const uint8_t plain[8])
{
    MacGuffinKey key;
    MacGuffinSetKey(key, userKey);
    uint8_t sealed[8];
    MacGuffinEncrypt(key, plain, sealed);
    return ToHex(sealed, 8);
}

// Known answers of MacGuffin for keys that the text rule leaves as they are (in each half
// no byte after a zero byte is itself non-zero): keys without a zero byte, the zero key and
// keys with one bit set in the first byte of a half. Each is checked both ways.
TEST(MacGuffin, MatchesTheKnownAnswersOfKeysTheTextRuleKeeps)
{
    const std::string oneBitPlain = "08192a3b4c5d6e7f";
    const std::string rising = "0011223344556677";
    const struct
    {
        const char* key;
        std::string plain;
        const char* cipher;
    } cases[] = {
        {"00000000000000000000000000000000", "0000000000000000", "a560ae037fdc2db4"},
        {"0123456789abcdeffedcba9876543210", "ffffffffffffffff", "3bdfbd66105c3664"},
        {"0123456789abcdeffedcba9876543210", "0123456789abcdef", "e86d1cc8bb99d966"},
        {"00000000000000000000000000000000", "91d3c484e44e69e9", "0000000000000000"},
        {"0102030405060708090a0b0c0d0e0f10", "68ed39824c45e8f7", "1011121314151617"},
        {"112233445566778899aabbccddeeff00", rising, "9e6f7b277281c948"},
        {"99aabbccddeeff001122334455667788", rising, "0da516cf18f500be"},
        {"80000000000000000000000000000000", oneBitPlain, "8dab786dec414028"},
        {"40000000000000000000000000000000", oneBitPlain, "548c1ea1d43b441c"},
        {"20000000000000000000000000000000", oneBitPlain, "f72e9cc762f9957a"},
        {"10000000000000000000000000000000", oneBitPlain, "4a4fe968eb5c2602"},
        {"08000000000000000000000000000000", oneBitPlain, "2e8a769250b7e891"},
        {"04000000000000000000000000000000", oneBitPlain, "cdb7d7268fef3450"},
        {"02000000000000000000000000000000", oneBitPlain, "0ccc4d641613273c"},
        {"01000000000000000000000000000000", oneBitPlain, "f6224cce90532d3b"},
        {"00000000000000008000000000000000", oneBitPlain, "3b4007afc9f189e5"},
        {"00000000000000004000000000000000", oneBitPlain, "431a91fa08a19f5d"},
        {"00000000000000002000000000000000", oneBitPlain, "63f7253799de1de7"},
        {"00000000000000001000000000000000", oneBitPlain, "e3bf3cc043e40acd"},
        {"00000000000000000800000000000000", oneBitPlain, "6b3c3d8ce3567f3b"},
        {"00000000000000000400000000000000", oneBitPlain, "469317e65afdf931"},
        {"00000000000000000200000000000000", oneBitPlain, "658c26427629862c"},
        {"00000000000000000100000000000000", oneBitPlain, "d6ec400f45489a60"},
    };
    for (const auto& c : cases)
    {
        const auto userKey = Hex(c.key);
        const auto plain = Hex(c.plain);
        EXPECT_EQ(MacGuffinSeal(userKey.data(), plain.data()), c.cipher) << c.key << " " << c.plain;
        MacGuffinKey key;
        MacGuffinSetKey(key, userKey.data());
        const auto cipher = Hex(c.cipher);
        uint8_t opened[8];
        MacGuffinDecrypt(key, cipher.data(), opened);
        EXPECT_EQ(ToHex(opened, 8), c.plain) << c.key;
    }
}

TEST(MacGuffin, RoundTripsAndDependsOnEveryKeyByte)
{
    uint8_t userKey[16];
    for (int i = 0; i < 16; ++i)
        userKey[i] = static_cast<uint8_t>(0x31 + 7 * i);
    MacGuffinKey key;
    MacGuffinSetKey(key, userKey);
    std::mt19937 random(5);
    for (int n = 0; n < 20; ++n)
    {
        uint8_t plain[8], sealed[8], opened[8];
        for (auto& b : plain)
            b = static_cast<uint8_t>(random());
        MacGuffinEncrypt(key, plain, sealed);
        MacGuffinDecrypt(key, sealed, opened);
        ASSERT_EQ(std::memcmp(plain, opened, 8), 0);
    }
    const uint8_t plain[8] = {};
    const std::string base = MacGuffinSeal(userKey, plain);
    for (int i = 0; i < 16; ++i)
    {
        uint8_t changed[16];
        std::memcpy(changed, userKey, 16);
        changed[i] ^= 0x40;
        EXPECT_NE(MacGuffinSeal(changed, plain), base) << i;
    }
}

// Each key half is text: after a zero byte the rest of that half does not count, and the
// other half still does.
TEST(MacGuffin, KeyHalvesEndAtTheirFirstZeroByte)
{
    const uint8_t plain[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    uint8_t cut[16] = {'k', 'e', 'y', 0, 0, 0, 0, 0, 'h', 'a', 'l', 'f', 0, 0, 0, 0};
    uint8_t trailing[16];
    std::memcpy(trailing, cut, 16);
    trailing[5] = 'x';
    trailing[7] = 'y';
    trailing[13] = 'z';
    EXPECT_EQ(MacGuffinSeal(trailing, plain), MacGuffinSeal(cut, plain));
    trailing[11] = 'g';
    EXPECT_NE(MacGuffinSeal(trailing, plain), MacGuffinSeal(cut, plain));
    uint8_t empty[16] = {};
    uint8_t emptyFirst[16] = {0, 'a', 'b', 'c', 'd', 'e', 'f', 'g'};
    EXPECT_EQ(MacGuffinSeal(emptyFirst, plain), MacGuffinSeal(empty, plain));
}

} // namespace

#include "foundation/crypto/collection/Crypton.h"

namespace
{

std::string CryptonSeal(const std::string& keyHex, const std::string& plainHex)
{
    const auto key = Hex(keyHex);
    const auto plain = Hex(plainHex);
    if (!CryptonSetKey(key.data(), 8 * key.size()) || plain.size() != 16)
        return "refused";
    uint8_t sealed[16];
    if (!CryptonEncrypt(plain.data(), sealed))
        return "refused";
    return ToHex(sealed, 16);
}

// CRYPTON 1.0 known answers for the three key sizes; a 128 or 192-bit key is the 256-bit
// key padded with zero bytes.
TEST(Crypton, MatchesTheKnownAnswers)
{
    const std::string zeros32(64, '0');
    const std::string zeros16(32, '0');
    const std::string counting256 = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
    const std::string counting192 = counting256.substr(0, 48);
    const std::string counting128 = counting256.substr(0, 32);
    const std::string rising = "00112233445566778899aabbccddeeff";
    const struct
    {
        std::string key, plain, cipher;
    } cases[] = {
        {zeros32, zeros16, "eb195fb347aef6beb7542c635e7421fc"},
        {zeros32.substr(0, 48), zeros16, "eb195fb347aef6beb7542c635e7421fc"},
        {zeros16, zeros16, "eb195fb347aef6beb7542c635e7421fc"},
        {counting256, counting128, "11c5088c50f36307386e6b76bd127c67"},
        {"0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20", "101112131415161718191a1b1c1d1e1f",
         "6cb522538e44fd52fd3d22970e774091"},
        {counting128, rising, "973ed7133c4ac64e3ed9f9ee8e2487c2"},
        {counting128, zeros16, "acf88f6be1548928ba875ef0820699da"},
        {"80000000000000000000000000000000", zeros16, "c4daa9a4f775fec8877464f14815804e"},
        {zeros16, "80000000000000000000000000000000", "01932f4c2e400970f8abfd745974d333"},
        {zeros16, rising, "038014ae348b546c04867add11130911"},
        {counting192, rising, "1a4dd8e16763bdf12258e212cb6fe902"},
        {counting192, zeros16, "c33e253cbc35c60b8ba5a306766f834c"},
        {counting256, rising, "ddfa648f2c1de671a4d974486c5edb32"},
        {counting256, zeros16, "c02fe4a361840af78b7ef014936fa9f6"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CryptonSeal(c.key, c.plain), c.cipher) << c.key << " " << c.plain;
        // Decryption gives the plaintext back.
        const auto cipher = Hex(c.cipher);
        uint8_t opened[16];
        ASSERT_TRUE(CryptonDecrypt(cipher.data(), opened));
        EXPECT_EQ(ToHex(opened, 16), c.plain) << c.key;
    }
}

TEST(Crypton, DecryptionInvertsEncryptionForEveryKeySize)
{
    std::mt19937 random(11);
    for (size_t keyBytes : {16u, 24u, 32u})
    {
        for (int n = 0; n < 8; ++n)
        {
            uint8_t key[32];
            for (auto& b : key)
                b = static_cast<uint8_t>(random());
            ASSERT_TRUE(CryptonSetKey(key, 8 * keyBytes));
            for (int block = 0; block < 4; ++block)
            {
                uint8_t plain[16], sealed[16], opened[16];
                for (auto& b : plain)
                    b = static_cast<uint8_t>(random());
                ASSERT_TRUE(CryptonEncrypt(plain, sealed));
                EXPECT_NE(std::memcmp(sealed, plain, 16), 0);
                ASSERT_TRUE(CryptonDecrypt(sealed, opened));
                ASSERT_EQ(ToHex(opened, 16), ToHex(plain, 16)) << keyBytes;
                // In place, as a caller may hand the same block in and out.
                ASSERT_TRUE(CryptonEncrypt(plain, plain));
                EXPECT_EQ(ToHex(plain, 16), ToHex(sealed, 16));
            }
            // Every key byte counts.
            uint8_t plain[16] = {}, base[16], other[16];
            ASSERT_TRUE(CryptonEncrypt(plain, base));
            for (size_t i = 0; i < keyBytes; ++i)
            {
                key[i] ^= 0x10;
                ASSERT_TRUE(CryptonSetKey(key, 8 * keyBytes));
                ASSERT_TRUE(CryptonEncrypt(plain, other));
                EXPECT_NE(ToHex(other, 16), ToHex(base, 16)) << keyBytes << " " << i;
                key[i] ^= 0x10;
            }
        }
    }
}

// Keys of 64 bits or less are refused rather than padded, as are keys past 256 bits and
// keys that are no whole number of bytes; a refused key leaves no key behind. Lengths
// between the three sizes are padded with zero bytes like 128 and 192-bit keys.
TEST(Crypton, RefusesShortKeysAndLeavesNoKeyBehind)
{
    const auto key = Hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f2021");
    const uint8_t plain[16] = {};
    uint8_t out[16];
    struct Case
    {
        size_t bits;
        bool taken;
    };
    const Case cases[] = {{0, false},   {8, false},   {56, false}, {64, false}, {65, false}, {72, true},
                          {100, false}, {128, true},  {136, true}, {192, true}, {256, true}, {264, false}};
    for (const Case& c : cases)
    {
        ASSERT_TRUE(CryptonSetKey(key.data(), 128));
        EXPECT_EQ(CryptonSetKey(key.data(), c.bits), c.taken) << c.bits;
        std::memset(out, 0xAA, sizeof(out));
        EXPECT_EQ(CryptonEncrypt(plain, out), c.taken) << c.bits;
        EXPECT_EQ(CryptonDecrypt(plain, out), c.taken) << c.bits;
        if (!c.taken)
        {
            EXPECT_EQ(ToHex(out, 16), std::string(32, 'a')) << "nothing written after a refused key";
        }
    }
    EXPECT_FALSE(CryptonSetKey(nullptr, 128));
    EXPECT_FALSE(CryptonEncrypt(plain, out));

    // A 9-byte key is the 16-byte key with seven zero bytes after it.
    std::vector<uint8_t> padded(key.begin(), key.begin() + 9);
    padded.resize(16, 0);
    EXPECT_EQ(CryptonSeal(ToHex(key.data(), 9), std::string(32, '0')),
              CryptonSeal(ToHex(padded), std::string(32, '0')));
}

} // namespace
