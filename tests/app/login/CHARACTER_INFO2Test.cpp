// The character record of the character list: what the servers write, Read takes back field
// by field, and a text that fills its whole field still ends inside it.
#include "app/login/CHARACTER_INFO2.h"
#include "tests/support/RecordWriters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(CharacterRecord, ReadsBackEveryFieldItWrites)
{
    CHARACTER_INFO2 out;
    out.charId = 0x01020304;
    out.baseExp = -5;
    out.money = 123456;
    out.hp = int64_t{1} << 40;
    out.maxSp = 77;
    out.job = 4001;
    out.clothesColor = -3;
    const uint8_t stats[6] = {1, 2, 3, 4, 5, 99};
    std::memcpy(out.stats, stats, sizeof stats);
    out.slot = 7;
    out.byte139 = 9;
    out.unused140 = 0xBEEF;
    std::strcpy(out.name, "Ardent");
    std::strcpy(out.mapName, "field01.gat");
    out.robe = 0xA0B0C0D0;
    out.renameCount = 3;
    out.sex = 1;

    uint8_t bytes[CHARACTER_INFO2::kSize];
    fixtures::WriteCharacterRecord(out, bytes);
    CHARACTER_INFO2 in;
    in.Read(bytes);
    EXPECT_EQ(in.charId, out.charId);
    EXPECT_EQ(in.baseExp, out.baseExp);
    EXPECT_EQ(in.money, out.money);
    EXPECT_EQ(in.hp, out.hp);
    EXPECT_EQ(in.maxSp, out.maxSp);
    EXPECT_EQ(in.job, out.job);
    EXPECT_EQ(in.clothesColor, out.clothesColor);
    EXPECT_EQ(0, std::memcmp(in.stats, stats, sizeof stats));
    EXPECT_EQ(in.slot, 7);
    EXPECT_EQ(in.byte139, 9);
    EXPECT_EQ(in.unused140, 0xBEEF);
    EXPECT_STREQ(in.name, "Ardent");
    EXPECT_STREQ(in.mapName, "field01.gat");
    EXPECT_EQ(in.robe, out.robe);
    EXPECT_EQ(in.renameCount, 3u);
    EXPECT_EQ(in.sex, 1);
}

TEST(CharacterRecord, TextsThatFillTheirFieldsEndInsideThem)
{
    uint8_t bytes[CHARACTER_INFO2::kSize];
    std::memset(bytes, 'x', sizeof bytes);
    CHARACTER_INFO2 in;
    in.Read(bytes);
    EXPECT_EQ(std::string(in.name), std::string(sizeof in.name - 1, 'x'));
    EXPECT_EQ(std::string(in.mapName), std::string(sizeof in.mapName - 1, 'x'));
    EXPECT_EQ(in.sex, 'x');
}
