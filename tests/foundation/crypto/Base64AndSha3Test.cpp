#include "foundation/crypto/Base64.h"
#include "foundation/crypto/CSha3.h"

#include <gtest/gtest.h>

namespace
{

std::string Base64Text(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// RFC 4648, section 10.
TEST(Base64, EncodesAndDecodesThePublishedVectors)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases)
    {
        EXPECT_EQ(Base64Encode(plain), encoded);
        std::vector<uint8_t> out;
        ASSERT_TRUE(Base64Decode(encoded, out)) << encoded;
        EXPECT_EQ(Base64Text(out), plain);
    }
}

TEST(Base64, UrlSafeAlphabetAndLineBreaks)
{
    const std::string bytes("\xfb\xff\xfe", 3);
    EXPECT_EQ(Base64Encode(bytes), "+//+");
    EXPECT_EQ(Base64Encode(bytes, Base64Variant::UrlSafe), "-__-");
    EXPECT_EQ(Base64Encode("fo", Base64Variant::UrlSafe), "Zm8.");
    std::vector<uint8_t> out;
    ASSERT_TRUE(Base64Decode("-__-", out));
    EXPECT_EQ(Base64Text(out), bytes);
    ASSERT_TRUE(Base64Decode("Zm8.", out));
    EXPECT_EQ(Base64Text(out), "fo");

    const std::string longText(100, 'a');
    std::string lines = Base64Encode(longText, Base64Variant::Lines64);
    EXPECT_EQ(lines.find('\n'), 64u);
    EXPECT_EQ(Base64Encode(longText, Base64Variant::Lines76).find('\n'), 76u);
    EXPECT_FALSE(Base64Decode(lines, out));
    ASSERT_TRUE(Base64Decode(lines, out, true));
    EXPECT_EQ(Base64Text(out), longText);
}

TEST(Base64, RefusesMalformedText)
{
    std::vector<uint8_t> out;
    for (const char* bad : {"Z", "Zm9v!", "Zg=x", "Zg===", "=Zg=", "Zm9vY"})
        EXPECT_FALSE(Base64Decode(bad, out)) << bad;
}

// FIPS 202 example values.
TEST(CSha3, MatchesThePublishedDigests)
{
    struct Case
    {
        int bits;
        const char* input;
        const char* digest;
    };
    const Case cases[] = {
        {256, "", "a7ffc6f8bf1ed76651c14756a061d662f580ff4de43b49fa82d80a4b80f8434a"},
        {256, "abc", "3a985da74fe225b2045c172d6bd390bd855f086e3e9d525b46bfe24511431532"},
        {224, "abc", "e642824c3f8cf24ad09234ee7d3c766fc9a3a5168d0c94ad73b46fdf"},
        {384, "abc",
         "ec01498288516fc926459f58e2c6ad8df9b473cb0fc08c2596da7cf0e49be4b298d88cea927ac7f539f1edf228376d25"},
        {512, "abc",
         "b751850b1a57168a5693cd924b6b096e08f621827444f70d884f5d0240d2712e10e116e9192af3c91a7ec57647e39340573"
         "40b4cf408d"
         "5a56592f8274eec53f0"},
    };
    for (const Case& c : cases)
    {
        CSha3 sha(c.bits);
        sha.Add(c.input);
        EXPECT_EQ(sha.GetHashHex(), c.digest) << c.bits << " " << c.input;
    }
}

TEST(CSha3, IncrementalInputEqualsOneAdd)
{
    std::string data(1000, 'q');
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 31);
    CSha3 whole(256), pieces(256);
    whole.Add(data);
    for (size_t at = 0; at < data.size(); at += 137)
        pieces.Add(data.substr(at, 137));
    EXPECT_EQ(whole.GetHash(), pieces.GetHash());
    EXPECT_EQ(CSha3(100).GetBits(), 256);
}

} // namespace
