#include "foundation/file/CHashName.h"

#include <gtest/gtest.h>

#include <string>

TEST(CHashName, EmptyNameHashesTo5381)
{
    EXPECT_EQ(CHashName().GetHash(), 5381u);
    EXPECT_STREQ(CHashName().GetName(), "");
}

TEST(CHashName, AsciiCaseIsFoldedBeforeHashing)
{
    const CHashName upper("Data\\Sprite\\MONSTER.SPR");
    const CHashName lower("data\\sprite\\monster.spr");
    EXPECT_TRUE(upper == lower);
    EXPECT_STREQ(upper.GetName(), "data\\sprite\\monster.spr");
    EXPECT_EQ(upper.GetHash(), lower.GetHash());
}

TEST(CHashName, HighBytesEnterTheHashAsNegativeValues)
{
    // 0xB0 is -80 as a signed byte: 5381 * 33 - 80.
    EXPECT_EQ(CHashName("\xB0").GetHash(), 5381u * 33u - 80u);
    EXPECT_EQ(CHashName("a").GetHash(), 5381u * 33u + 'a');
    // High bytes are not letters: a double-byte name keeps its bytes.
    EXPECT_STREQ(CHashName("\xC0\xAFX").GetName(), "\xC0\xAFx");
}

TEST(CHashName, OrdersByHashThenUnsignedBytes)
{
    const CHashName a("ab");
    const CHashName b("ba");
    EXPECT_NE(a.GetHash(), b.GetHash());
    EXPECT_EQ(a < b, a.GetHash() < b.GetHash());
    EXPECT_FALSE(a < a);
}

TEST(CHashName, LongNamesKeepTheirFirst251Bytes)
{
    const std::string longName(400, 'q');
    const CHashName key(longName.c_str());
    EXPECT_EQ(std::string(key.GetName()), std::string(251, 'q'));
}

TEST(CHashName, RehashKeepsStoredBytes)
{
    CHashName key("ABC");
    key.Rehash();
    EXPECT_EQ(key.GetHash(), CHashName("abc").GetHash());
}
