#include "session/CMapTextTables.h"

#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(CMapTextTables, InstancePrefixKeepsItsLastDigit)
{
    struct Case
    {
        const char* name;
        const char* normalised;
    } cases[] = {
        {"0012@tower.rsw", "2@tower.rsw"}, {"1@tower.rsw", "1@tower.rsw"},   {"123@x", "123@x"},
        {"varnholt.rsw", "varnholt.rsw"},  {"abcde@f@g", "ae@f@g"},          {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMapTextTables::NormalizeMapName(c.name), c.normalised) << c.name;
    EXPECT_EQ(CMapTextTables::NormalizeMapName(nullptr), "");
}

TEST(CMapTextTables, ParamRecordsNeedEveryValueAndRunAcrossLines)
{
    // The first record has three values: its fields run into the next line, whose name
    // becomes the fourth value, and every later record is shifted the same way.
    const auto table = CMapTextTables::ParseMapParams("b.rsw#1#2#3#\r\nc.rsw#4#5#6#7#\r\na.rsw#8#9#10#11#\r\n", 4);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].mapName, "4");
    EXPECT_EQ(table[0].values, (std::vector<std::string>{"5", "6", "7", "a.rsw"}));
    EXPECT_EQ(table[1].mapName, "b.rsw");
    EXPECT_EQ(table[1].values, (std::vector<std::string>{"1", "2", "3", "c.rsw"}));
}

TEST(CMapTextTables, LineBreakDropsAnUnendedField)
{
    const auto table = CMapTextTables::ParseMapParams("a.rsw#1#2#3#4\r\n5#\r\n", 4);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].values.back(), "5");
}

TEST(CMapTextTables, MapPosGroupsFollowTheFirstRecordRule)
{
    CMapTextTables t;
    t.ParseMapPosTable("4@\r\n3#alpha#10#20#30#40#\r\n3#beta#0#0#5#5#\r\n3#gamma#50#60#70#80#\r\n");
    ASSERT_EQ(t.m_mapPosGroupCount, 4);
    // The first record of group 3 is filed under group 0; the next one stores group 0's
    // bounds and makes group 3 current.
    EXPECT_EQ(t.m_mapPosGroups[0].count("alpha"), 1u);
    EXPECT_EQ(t.m_mapPosGroups[3].count("beta"), 1u);
    EXPECT_EQ(t.m_mapPosGroups[3].count("gamma"), 1u);
    const auto& g0 = t.m_mapPosGroupBounds.at(0);
    EXPECT_EQ(g0.left, 10);
    EXPECT_EQ(g0.bottom, 40);
    const auto& g3 = t.m_mapPosGroupBounds.at(3);
    EXPECT_EQ(g3.left, 0);
    EXPECT_EQ(g3.top, 0);
    EXPECT_EQ(g3.right, 70);
    EXPECT_EQ(g3.bottom, 80);
    EXPECT_EQ(t.m_mapPosNames.size(), 3u);
    EXPECT_EQ(t.m_mapPosNames["gamma"].valid, 1);
}

TEST(CMapTextTables, MapPosRecordsOutsideTheDeclaredGroupsAreRefused)
{
    struct Case
    {
        const char* text;
        size_t names;
    } cases[] = {
        {"1@\r\n0#a#1#1#2#2#\r\n5#b#1#1#2#2#\r\n5#c#1#1#2#2#\r\n", 1}, // group 5 of 1
        {"0#a#1#1#2#2#\r\n", 0},                                      // no count line
        {"-3@\r\n0#a#1#1#2#2#\r\n", 0},                               // a negative count
        {"99999999@\r\n0#a#1#1#2#2#\r\n", 0},                         // a count past the limit
        {"2@\r\n0#a#1#1#2#2#\r\n-1#b#1#1#2#2#\r\n-1#c#1#1#2#2#\r\n", 1},
    };
    for (const Case& c : cases)
    {
        CMapTextTables t;
        t.ParseMapPosTable(c.text);
        EXPECT_EQ(t.m_mapPosNames.size(), c.names) << c.text;
        EXPECT_LE(t.m_mapPosGroups.size(), static_cast<size_t>(CMapTextTables::kMaxMapPosGroups));
    }
}

TEST(CMapTextTables, ScalingMovesGroupRectsButNotTheNameRects)
{
    CMapTextTables t;
    t.ParseMapPosTable("1@\r\n0#a#640#512#1280#1024#\r\n");
    ASSERT_TRUE(t.ScaleWorldMapRects(640, 529));
    const auto& r = t.m_mapPosGroups[0]["a"];
    EXPECT_EQ(r.left, 320);
    EXPECT_EQ(r.right, 640);
    EXPECT_EQ(r.top, 256 + 17);
    EXPECT_EQ(r.bottom, 512 + 17);
    EXPECT_EQ(t.m_mapPosGroupBounds[0].right, 640);
    EXPECT_EQ(t.m_mapPosNames["a"].right, 1280);
}

TEST(CMapTextTables, FieldTablesFromTheDataFolder)
{
    ScopedDataFolder data;
    data.Write("data\\mp3NameTable.txt", "b.rsw#bgm\\2.mp3#a.rsw#bgm\\1.mp3#odd.rsw#\r\n"
                                         "// x.rsw#bgm\\9.mp3#\r\n");
    data.Write("data\\indoorRswTable.txt", "z.rsw#\r\nin.rsw#\r\n");
    CMapTextTables t;
    ASSERT_TRUE(t.LoadMp3NameTable());
    ASSERT_TRUE(t.LoadIndoorMapTable());
    ASSERT_EQ(t.m_mp3NameTable.size(), 2u);
    EXPECT_EQ(t.m_mp3NameTable[0].first, "a.rsw");
    EXPECT_STREQ(t.GetBgmName("b.rsw"), "bgm\\2.mp3");
    EXPECT_STREQ(t.GetBgmName("x.rsw"), "bgm\\01.mp3");
    EXPECT_STREQ(t.GetBgmName("odd.rsw"), "bgm\\01.mp3");
    EXPECT_TRUE(t.IsIndoorMap("in.rsw"));

    // Missing files leave the tables empty; the lookups answer as for unlisted maps.
    EXPECT_FALSE(t.LoadFogTable());
    EXPECT_FALSE(t.LoadMapPosTable());
    int found = 1;
    const std::vector<std::string>* fog = t.FindFogParameter("a.rsw", &found);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(fog->size(), 4u);
    EXPECT_EQ(t.FindViewPoint("a.rsw", &found)->size(), 9u);
}
