#include "resource/CUIResourceMgr.h"
#include "resource/ISpriteNameTables.h"

#include "foundation/lua/CLuaBridge.h"
#include "platform/text/CodePage.h"
#include "tests/resource/ResourceFolderTest.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

std::string Cp(const char* utf8)
{
    return platform::AcpLiteral(utf8);
}

// A few rows of the session tables; every other index reads empty.
class FakeTables : public ISpriteNameTables
{
public:
    std::string GetSexName(int sex) const override { return Cp(sex == 0 ? "여" : "남"); }
    std::string GetJobSpriteName(int jobIndex) const override { return Find(jobWords, jobIndex); }
    std::string GetBodyPaletteJobName(int jobIndex) const override { return Find(jobWords, jobIndex); }
    std::string GetImfJobName(int jobIndex) const override { return Find(imfWords, jobIndex); }
    std::string GetShieldJobName(int jobIndex) const override { return Find(jobWords, jobIndex); }
    std::string GetWeaponJobName(int job) const override { return Find(weaponJobWords, job); }
    std::string GetHeadStyleName(bool doram, int sex, int style) const override
    {
        return (doram ? "d" : "h") + std::to_string(sex) + "_" + std::to_string(style);
    }
    std::string GetAccessoryBaseName(int id) const override
    {
        if (id == 0)
            return {};
        return id == 5 ? Cp("_고글") : Cp("_병아리모자");
    }
    std::string GetWeaponTypeName(int type) const override { return type == 1 ? Cp("_단검") : std::string(); }
    std::string GetShieldTypeName(int type) const override { return type == 2 ? Cp("_가드") : std::string(); }
    std::string GetWeaponNameByItem(int itemId) const override { return "_item" + std::to_string(itemId); }
    int GetItemClassNum(int itemId) const override { return itemId == 2101 ? 2 : 0; }
    bool CanEquipShield(int, int shield) const override { return shield == 2 || shield == 2101 || shield == 3; }
    int GetAllJobMountId(int job) const override { return job == 7 ? 13 : job; }

    std::map<int, std::string> jobWords{{0, Cp("초보자")}, {1, Cp("검사")}, {7, Cp("기사")},
                                        {13, Cp("페코기사")}, {3950, Cp("끝")}, {268, Cp("마도기어_남")},
                                        {267, Cp("소환사")}};
    std::map<int, std::string> imfWords{{0, Cp("초보자")}, {7, "knight"}};
    std::map<int, std::string> weaponJobWords{{0, Cp("초보자\\초보자")}};

private:
    static std::string Find(const std::map<int, std::string>& table, int index)
    {
        const auto it = table.find(index);
        return it == table.end() ? std::string() : it->second;
    }
};

class SpritePathTest : public ResourceFolderTest
{
protected:
    void SetUp() override
    {
        ResourceFolderTest::SetUp();
        mgr.SetTables(&tables);
        lua.Open();
        mgr.SetLua(&lua);
    }

    bool Run(const std::string& chunk) { return lua.RunBuffer(chunk.c_str(), static_cast<int>(chunk.size())); }

    FakeTables tables;
    CLuaBridge lua;
    CUIResourceMgr mgr;
};

TEST_F(SpritePathTest, BodyNamesByteForByte)
{
    struct Case
    {
        int kind, job, sex, costume, mode;
        const char* expected;
    };
    const Case cases[] = {
        {1, 0, 1, 0, 0, "인간족\\몸통\\남\\초보자_남.spr"},
        {0, 7, 0, 1, 0, "인간족\\몸통\\여\\costume_1\\기사_여_1.act"},
        {0, 7, 0, 2, 0, "인간족\\몸통\\여\\기사_여.act"},      // only exactly 1 is a costume
        {1, 3951, 1, 0, 0, "인간족\\몸통\\남\\검사_남.spr"}, // job index 1
        {1, 3950, 1, 0, 0, "인간족\\몸통\\남\\끝_남.spr"},
        {1, 4217, 0, 0, 0, "도람족\\몸통\\여\\소환사_여.spr"},
        {1, 4252, 1, 1, 0, "인간족\\몸통\\남\\용기사_남.spr"}, // dragon-knight tier: no costume
        {1, 4218, 1, 0, 2, "도람족\\몸통\\남\\마도아머_남_남.spr"},
    };
    tables.jobWords[4252 - 3950] = Cp("용기사");
    for (const Case& c : cases)
        EXPECT_EQ(mgr.GetBodyName(c.kind, c.job, c.sex, c.costume, c.mode), Cp(c.expected)) << c.expected;
    EXPECT_EQ(mgr.GetBodyName(1, 0, 2, 0, 0), "");    // unknown sex
    EXPECT_EQ(mgr.GetBodyName(1, -5, 1, 0, 0), "");   // outside the job tables
    EXPECT_EQ(mgr.GetBodyName(1, 99999, 1, 0, 0), "");
    EXPECT_EQ(mgr.GetBodyName(2, 0, 1, 0, 0), "");    // no such extension
}

TEST_F(SpritePathTest, BodyPaletteNames)
{
    tables.jobWords[4005 - 3950] = Cp("검사");
    tables.jobWords[4217 - 3950] = Cp("소환사");
    // The first and last of the jobs whose plain palette is 1, and their neighbours.
    tables.jobWords[4000 - 3950] = Cp("앞");
    tables.jobWords[4001 - 3950] = Cp("첫");
    tables.jobWords[4007 - 3950] = Cp("끝");
    tables.jobWords[4008 - 3950] = Cp("뒤");
    struct Case
    {
        int job, sex, palette, costume;
        const char* expected;
    };
    const Case cases[] = {
        {7, 1, 1, 0, "몸\\기사_남_0.pal"},
        {4005, 1, 1, 0, "몸\\검사_남_1.pal"},
        {4000, 1, 0, 0, "몸\\앞_남_0.pal"},
        {4001, 1, 0, 0, "몸\\첫_남_1.pal"},
        {4007, 1, 0, 0, "몸\\끝_남_1.pal"},
        {4008, 1, 1, 0, "몸\\뒤_남_0.pal"},
        {7, 1, 2, 0, "몸\\기사_남_2.pal"},
        {7, 0, 3, 1, "몸\\costume_1\\기사_여_3_1.pal"},
        {4217, 0, 4, 0, "도람족\\body\\소환사_여_4.pal"},
        {4217, 0, 4, 1, "도람족\\body\\costume_1\\소환사_여_4_1.pal"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mgr.GetBodyPaletteName(c.job, c.sex, c.palette, c.costume, 0), Cp(c.expected)) << c.expected;
}

TEST_F(SpritePathTest, HeadNamesCorrectStylesAndWriteThemBack)
{
    int style = 0;
    EXPECT_EQ(mgr.GetHeadName(1, 4217, 0, style), Cp("도람족\\머리통\\여\\d0_10_여.spr"));
    EXPECT_EQ(style, 10);
    style = 50;
    EXPECT_EQ(mgr.GetHeadName(0, 7, 1, style), Cp("인간족\\머리통\\남\\h1_13_남.act"));
    EXPECT_EQ(style, 13);
    style = 4;
    EXPECT_EQ(mgr.GetHeadName(1, 500, 7, style), Cp("인간족\\머리통\\남\\h1_4_남.spr")); // job 0, sex 1
    EXPECT_EQ(style, 4);

    EXPECT_EQ(mgr.GetHeadPaletteName(0, 3, 1, 2), Cp("머리\\머리h1_4_남_2.pal")); // default style of job 3
    EXPECT_EQ(mgr.GetHeadPaletteName(99, 3, 0, 2), Cp("머리\\머리h0_13_여_2.pal"));
    EXPECT_EQ(mgr.GetHeadPaletteName(0, 4217, 1, 5), Cp("도람족\\머리\\머리d1_10_남_5.pal"));
}

TEST_F(SpritePathTest, HeadgearNames)
{
    EXPECT_EQ(mgr.GetAccessoryName(1, 0, 1, 9999), Cp("악세사리\\남\\남_병아리모자.spr"));
    EXPECT_EQ(mgr.GetAccessoryName(1, 0, 1, 0), "");
    // A Doram headgear is taken when its file exists, else the human one.
    EXPECT_EQ(mgr.GetAccessoryName(0, 4217, 0, 5), Cp("악세사리\\여\\여_고글.act"));
    ASSERT_TRUE(dir.Write("data/sprite/" + platform::CodePage::ToUtf8(Cp("악세사리/여_doram/여_고글.act")), std::string("x")));
    EXPECT_EQ(mgr.GetAccessoryName(0, 4217, 0, 5), Cp("악세사리\\여_doram\\여_고글.act"));
    EXPECT_EQ(mgr.GetAccessoryNameByStem(1, 1, Cp("_고글")), Cp("sprite\\악세사리\\남\\남_고글.spr"));
}

TEST_F(SpritePathTest, GarmentNamesComeFromLua)
{
    ASSERT_TRUE(Run("function ReqRobSprName(id) if id == 3 then return 'wings' end return '' end"));
    EXPECT_EQ(mgr.GetRobeName(1, 7, 1, 0, false), "");
    EXPECT_EQ(mgr.GetRobeName(1, 7, 1, 4, false), "");
    EXPECT_EQ(mgr.GetRobeName(0, 7, 1, 3, false), Cp("sprite\\로브\\wings\\남\\기사_남.act"));
    EXPECT_EQ(mgr.GetRobeName(1, 7, 1, 3, true), Cp("sprite\\로브\\wings\\남\\페코기사_남.spr"));
    ASSERT_TRUE(dir.Write("data/sprite/" + platform::CodePage::ToUtf8(Cp("로브/wings/wings.spr")), std::string("x")));
    EXPECT_EQ(mgr.GetRobeName(1, 7, 1, 3, false), Cp("sprite\\로브\\wings\\wings.spr"));
    EXPECT_EQ(mgr.GetRobeName(0, 7, 1, 3, false), Cp("sprite\\로브\\wings\\남\\기사_남.act"));
}

TEST_F(SpritePathTest, ShieldWeaponAndLayerOffsetNames)
{
    EXPECT_EQ(mgr.GetShieldName(1, 7, 1, 2101), "");
    ASSERT_TRUE(dir.Write("data/sprite/" + platform::CodePage::ToUtf8(Cp("방패/기사_남_가드.spr")), std::string("x")));
    EXPECT_EQ(mgr.GetShieldName(1, 7, 1, 2101), Cp("방패\\기사_남_가드.spr"));
    ASSERT_TRUE(dir.Write("data/sprite/" + platform::CodePage::ToUtf8(Cp("방패/기사_남_2101_방패.spr")), std::string("x")));
    EXPECT_EQ(mgr.GetShieldName(1, 7, 1, 2101), Cp("방패\\기사_남_2101_방패.spr"));
    // Item id 3 skips the item-specific candidate.
    EXPECT_EQ(mgr.GetShieldName(1, 7, 1, 3), "");

    EXPECT_EQ(mgr.GetWeaponName(1, 0, 1, 1, -1), Cp("인간족\\초보자\\초보자_남_단검.spr"));
    EXPECT_EQ(mgr.GetWeaponName(0, 0, 0, 1, 1201), Cp("인간족\\초보자\\초보자_여_item1201.act"));
    EXPECT_EQ(mgr.GetWeaponGlowName(1, 0, 1, 1, -1, 0), Cp("인간족\\초보자\\초보자_남_단검_검광.spr"));
    EXPECT_EQ(mgr.GetWeaponGlowName(1, 0, 1, 1, -1, 1), Cp("인간족\\초보자\\초보자_남_단검_발광.spr"));
    EXPECT_EQ(mgr.GetWeaponName(1, 30000, 1, 1, -1), "");

    EXPECT_EQ(mgr.GetImfName(7, 1), Cp("knight_남.imf"));
    EXPECT_EQ(mgr.GetImfName(7, 5), "");
    EXPECT_EQ(mgr.GetRaceName(4308), "Doram");
    EXPECT_EQ(mgr.GetRaceName(4252), "Human");
}

TEST(UIResourceMgrInstance, CreatedOnce)
{
    EXPECT_TRUE(CUIResourceMgr::CreateInstance());
    EXPECT_FALSE(CUIResourceMgr::CreateInstance());
    EXPECT_NE(CUIResourceMgr::GetInstance(), nullptr);
    CUIResourceMgr::DestroyInstance();
    EXPECT_EQ(CUIResourceMgr::GetInstance(), nullptr);
    CUIResourceMgr::DestroyInstance();
}

} // namespace
