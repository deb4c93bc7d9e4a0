#include "session/CTalkTables.h"

#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/shell/AppGlobals.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{

class TalkTables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedServiceType = g_serviceType;
        savedLanguage = g_language;
        g_serviceType = 1;
        language.SetLanguageFolder("english\\");
        g_language = &language;
    }
    void TearDown() override
    {
        g_serviceType = savedServiceType;
        g_language = savedLanguage;
    }
    static std::string TopName(XmlDocument& document)
    {
        return document.FirstChild() ? document.FirstChild()->Name() : std::string("<empty>");
    }
    bool Remove(const std::string& relative) { return std::remove((data.Folder() / relative).c_str()) == 0; }

    int savedServiceType = 0;
    CLanguage* savedLanguage = nullptr;
    CLanguage language;
    ScopedDataFolder data;
    CTalkTables tables;
};

} // namespace

TEST_F(TalkTables, LoadsTheThreeDocuments)
{
    ASSERT_TRUE(data.Write("data\\PetTalkTable.xml", "<?xml version=\"1.0\"?><monster_talk_table/>"));
    ASSERT_TRUE(data.Write("data\\MonsterSkillInfo.xml", "<Monster_Action_Table></Monster_Action_Table>"));
    ASSERT_TRUE(data.Write("data\\MonsterTalkTable.xml", "<enemy_monster_talk_table/>"));
    tables.Load();
    EXPECT_EQ(TopName(tables.PetTalk()), "monster_talk_table");
    EXPECT_EQ(TopName(tables.MonsterSkill()), "Monster_Action_Table");
    EXPECT_EQ(TopName(tables.MonsterTalk()), "enemy_monster_talk_table");
}

TEST_F(TalkTables, PetTalkPrefersTheLanguageFolderAndFallsBackToThePlainName)
{
    ASSERT_TRUE(data.Write("data\\PetTalkTable.xml", "<plain/>"));
    tables.Load();
    EXPECT_EQ(TopName(tables.PetTalk()), "plain");

    ASSERT_TRUE(data.Write("data\\english\\PetTalkTable.xml", "<english/>"));
    tables.Load();
    EXPECT_EQ(TopName(tables.PetTalk()), "english");
}

TEST_F(TalkTables, MissingPetFileEmptiesButMissingMonsterFilesKeepTheLastLoad)
{
    ASSERT_TRUE(data.Write("data\\PetTalkTable.xml", "<monster_talk_table/>"));
    ASSERT_TRUE(data.Write("data\\MonsterSkillInfo.xml", "<Monster_Action_Table/>"));
    ASSERT_TRUE(data.Write("data\\MonsterTalkTable.xml", "<enemy_monster_talk_table/>"));
    tables.Load();

    ASSERT_TRUE(Remove("data/PetTalkTable.xml"));
    ASSERT_TRUE(Remove("data/MonsterSkillInfo.xml"));
    ASSERT_TRUE(Remove("data/MonsterTalkTable.xml"));
    tables.Load();
    EXPECT_EQ(TopName(tables.PetTalk()), "<empty>");
    EXPECT_EQ(TopName(tables.MonsterSkill()), "Monster_Action_Table");
    EXPECT_EQ(TopName(tables.MonsterTalk()), "enemy_monster_talk_table");
}

TEST_F(TalkTables, FilesWithoutElementsGiveEmptyDocuments)
{
    ASSERT_TRUE(data.Write("data\\PetTalkTable.xml", "<?xml version=\"1.0\"?>"));
    ASSERT_TRUE(data.Write("data\\MonsterSkillInfo.xml", "not xml at all"));
    ASSERT_TRUE(data.Write("data\\MonsterTalkTable.xml", ""));
    tables.Load();
    EXPECT_EQ(TopName(tables.PetTalk()), "<empty>");
    EXPECT_EQ(TopName(tables.MonsterSkill()), "<empty>");
    EXPECT_EQ(TopName(tables.MonsterTalk()), "<empty>");
}

TEST_F(TalkTables, PetTalkLinesByTalkNameHungerAndAction)
{
    ASSERT_TRUE(data.Write("data\\PetTalkTable.xml", R"xml(<monster_talk_table>
  <FARMILIAR>
    <full><feeding>yum</feeding><hunting>go</hunting><feeding>more</feeding></full>
    <hungry><feeding>at last</feeding></hungry>
    <noting><feeding>ok</feeding></noting>
  </FARMILIAR>
</monster_talk_table>)xml"));
    tables.Load();
    using Lines = std::vector<std::string>;
    EXPECT_EQ(tables.GetPetTalkLines("FARMILIAR", 3, "feeding"), (Lines{"yum", "more"}));
    EXPECT_EQ(tables.GetPetTalkLines("FARMILIAR", 3, "hunting"), (Lines{"go"}));
    EXPECT_EQ(tables.GetPetTalkLines("FARMILIAR", 0, "feeding"), (Lines{"at last"}));
    EXPECT_EQ(tables.GetPetTalkLines("FARMILIAR", 9, "feeding"), (Lines{"at last"}));
    EXPECT_EQ(tables.GetPetTalkLines("FARMILIAR", 2, "feeding"), (Lines{"ok"}));
    EXPECT_EQ(tables.GetPetTalkLines("FARMILIAR", 4, "feeding"), Lines{});
    EXPECT_EQ(tables.GetPetTalkLines("familiar", 3, "feeding"), Lines{});
}

TEST(TalkTableKeys, HungerKeys)
{
    const char* const keys[] = {"hungry", "bit_hungry", "noting", "full", "so_full", "hungry"};
    for (int level = 0; level < 6; ++level)
        EXPECT_STREQ(CTalkTables::GetHungerKey(level), keys[level]) << level;
    EXPECT_STREQ(CTalkTables::GetHungerKey(-1), "hungry");
}
