#include "CryptoTestHex.h"
#include "foundation/crypto/Feal8.h"
#include "foundation/crypto/Misty1Cipher.h"
#include "foundation/crypto/Rc4.h"
#include "foundation/crypto/RecursiveFeistel.h"
#include "foundation/crypto/Ripemd128.h"
#include "foundation/crypto/Safer.h"
#include "foundation/crypto/SealCipher.h"
#include "foundation/crypto/SnefruHash.h"
#include "foundation/crypto/TigerHash.h"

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

#include "foundation/crypto/CastCipher.h"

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

#include "foundation/crypto/MacGuffin.h"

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

// A known answer of this build (no published vector is at hand); it pins the S-boxes, the
// bit tables, the round count and the key schedule.
TEST(MacGuffin, KnownAnswer)
{
    const auto macKey = Hex("0123456789abcdeffedcba9876543210");
    const auto macPlain = Hex("0123456789abcdef");
    EXPECT_EQ(MacGuffinSeal(macKey.data(), macPlain.data()), "e86d1cc8bb99d966");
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
