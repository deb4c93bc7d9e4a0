// The sample servers' answers about characters: a character made with a free name in a
// free slot joins the list and comes back whole, a taken name or slot is refused with its
// code; the game menu's quit and return to the character selection are answered.
#include "tools/localserver/SampleCharacters.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{

std::vector<uint8_t> MakeRequest(const std::string& name, int slot, int job = 0, int sex = 1)
{
    // 0x0A39: name, slot, hair colour 3, hair style 7, job, sex.
    return PacketWriter(0x0A39)
        .Text(name, 24)
        .U8(static_cast<uint32_t>(slot))
        .U16(3)
        .U16(7)
        .U32(static_cast<uint32_t>(job))
        .U8(static_cast<uint32_t>(sex))
        .Done();
}

std::vector<CHARACTER_INFO2> TwoCharacters()
{
    std::vector<CHARACTER_INFO2> list(2);
    std::strcpy(list[0].name, "Aster");
    list[0].charId = 150001;
    list[0].slot = 0;
    std::strcpy(list[1].name, "Brindle");
    list[1].charId = 150002;
    list[1].slot = 1;
    return list;
}

// The map server's values a made character takes.
CHARACTER_INFO2 Values()
{
    CHARACTER_INFO2 v;
    v.hp = 700;
    v.maxHp = 900;
    v.sp = 60;
    v.maxSp = 80;
    std::fill(std::begin(v.stats), std::end(v.stats), uint8_t{9});
    v.money = 1234;
    return v;
}

TEST(SampleCharacters, AFreeNameInAFreeSlotIsMadeAndListed)
{
    std::vector<CHARACTER_INFO2> list = TwoCharacters();
    const std::vector<uint8_t> answer = SampleCharacters::Make(MakeRequest("Quillon", 2, 0, 1), list, "meadow.gat", Values());
    ASSERT_EQ(answer.size(), 2u + CHARACTER_INFO2::kSize);
    EXPECT_EQ(PacketReader(answer).U16(0), 0x0B6F);
    CHARACTER_INFO2 made;
    made.Read(answer.data() + 2);
    EXPECT_STREQ(made.name, "Quillon");
    EXPECT_EQ(made.slot, 2);
    EXPECT_EQ(made.hairColor, 3);
    EXPECT_EQ(made.hairStyle, 7);
    EXPECT_EQ(made.sex, 1);
    EXPECT_EQ(made.baseLevel, 1);
    EXPECT_STREQ(made.mapName, "meadow.gat");
    // The values the map gives whoever enters, so the selection shows what the map will.
    EXPECT_EQ(made.hp, 700);
    EXPECT_EQ(made.maxHp, 900);
    EXPECT_EQ(made.sp, 60);
    EXPECT_EQ(made.maxSp, 80);
    EXPECT_EQ(made.stats[3], 9);
    EXPECT_EQ(made.money, 1234);
    // A number no other character has.
    EXPECT_EQ(made.charId, 150101u);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_STREQ(list[2].name, "Quillon");
}

TEST(SampleCharacters, TakenNamesAndSlotsAreRefusedWithTheirCode)
{
    struct Case
    {
        const char* name;
        int slot;
        int code; // -1: nothing answered
    };
    const Case cases[] = {
        {"Aster", 4, SampleCharacters::kNameTaken},   {"bRINDLE", 4, SampleCharacters::kNameTaken},
        {"Quillon", 1, SampleCharacters::kSlotRefused}, {"Quillon", SampleCharacters::kSlots, SampleCharacters::kSlotRefused},
        {"", 4, SampleCharacters::kNameTaken},
    };
    for (const Case& c : cases)
    {
        std::vector<CHARACTER_INFO2> list = TwoCharacters();
        const std::vector<uint8_t> answer = SampleCharacters::Make(MakeRequest(c.name, c.slot), list, "meadow.gat", Values());
        ASSERT_EQ(answer.size(), 3u) << c.name << " in " << c.slot;
        EXPECT_EQ(PacketReader(answer).U16(0), 0x006E) << c.name;
        EXPECT_EQ(static_cast<int>(answer[2]), c.code) << c.name << " in " << c.slot;
        EXPECT_EQ(list.size(), 2u) << c.name;
    }
    // A request cut short makes nothing.
    std::vector<CHARACTER_INFO2> list = TwoCharacters();
    std::vector<uint8_t> cut = MakeRequest("Quillon", 3);
    cut.pop_back();
    EXPECT_TRUE(SampleCharacters::Make(cut, list, "meadow.gat", Values()).empty());
    EXPECT_EQ(list.size(), 2u);
}

TEST(SampleCharacters, TheGameMenuLeavesAsAsked)
{
    EXPECT_EQ(SampleCharacters::Leave(PacketWriter(0x018A).U16(0).Done()), PacketWriter(0x018B).U16(0).Done());
    EXPECT_EQ(SampleCharacters::Leave(PacketWriter(0x00B2).U8(1).Done()), PacketWriter(0x00B3).U8(1).Done());
    // The return to the save point (type 0) is not the character selection.
    EXPECT_TRUE(SampleCharacters::Leave(PacketWriter(0x00B2).U8(0).Done()).empty());
    EXPECT_TRUE(SampleCharacters::Leave({0x8A, 0x01}).empty());
}

} // namespace
