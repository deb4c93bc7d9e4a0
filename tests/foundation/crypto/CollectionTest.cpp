#include "foundation/crypto/Feal8.h"
#include "foundation/crypto/Rc4.h"
#include "foundation/crypto/Ripemd128.h"
#include "CryptoTestHex.h"

#include <gtest/gtest.h>

#include <cstring>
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
