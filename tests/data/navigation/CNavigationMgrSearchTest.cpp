// The search text: its command forms and the rows it finds in the navigation database.
#include "data/navigation/CNavi_Map.h"
#include "data/navigation/CNavi_Object.h"
#include "tests/data/navigation/NavigationWorldFixture.h"
#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using navigationfixture::World;

namespace
{

std::vector<std::string> Rows(const std::vector<NAVI_TARGET>& rows)
{
    std::vector<std::string> out;
    for (const NAVI_TARGET& row : rows)
        out.push_back(std::to_string(row.type) + " " + row.text + " " + std::to_string(row.x));
    return out;
}

} // namespace

TEST(NavigationSearch, ClassifyQueryReadsTheCommandForms)
{
    World world; // the built-in message texts give the prefixes
    struct Case
    {
        std::vector<std::string> words;
        int mode;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {{"$$lv10~20"}, 3, {"10", "20"}},
        {{"$$lv10~"}, 3, {"10", "199"}},
        {{"$$lv15", "extra"}, 3, {"15", "15"}},
        {{"$$lv200~200"}, 3, {"200", "200"}},
        {{"$$lv30~20"}, 0, {"$$lv30~20"}},
        {{"$$lv0"}, 0, {"$$lv0"}},
        {{"$$lvx~5"}, 0, {"$$lvx~5"}},
        {{"$$lv"}, 0, {"$$lv"}}, // the level prefix alone is not the level form
        // A number past the int range stays out of range; it does not wrap into it.
        {{"$$lv4294967306"}, 0, {"$$lv4294967306"}},
        {{"$$lv5~4294967306"}, 0, {"$$lv5~4294967306"}},
        {{"$$all"}, 2, {"$$all"}},
        {{"$$allmaps", "x"}, 2, {"$$allmaps", "x"}},
        {{"$$DB", "TideDrake"}, 4, {"$$DB", "TideDrake"}},
        {{"$$db"}, 0, {"$$db"}},
        {{"$$"}, 0, {"$$"}},
        {{"lv10", "$$all"}, 1, {"lv10", "$$all"}},
        {{"$lv10"}, 1, {"$lv10"}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> words = c.words;
        EXPECT_EQ(CNavigationMgr::ClassifyQuery(words), c.mode) << c.words[0];
        EXPECT_EQ(words, c.after) << c.words[0];
    }
}

TEST(NavigationSearch, RowsByModeAndKind)
{
    World world;
    struct Case
    {
        const char* text;
        int kind;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        // A map matched by its display name brings its monsters along at -1000.
        {"ridge", 0, {"1 beta -1", "3 Glimmer Moth -1000"}},
        // Letter case is ignored, every word must occur, in any order.
        {"  moth   GLIM ", 0, {"3 Glimmer Moth 12"}},
        {"ROWAN", 3, {"2 Elder Rowan 20"}},
        {"ROWAN", 2, {}},
        {"alpha", 9, {"1 alpha -1"}}, // other kinds run the map pass only
        // Interiors are no map rows in a text search...
        {"inn", 0, {}},
        // ... nor in the listing, whose NPCs still come; kind 3 lists monsters here.
        {"$$all", 2, {"2 Gate Keeper 10", "2 Elder Rowan 20"}},
        {"$$all", 3, {"3 Glimmer Moth 12", "3 Tide Drake 60"}},
        {"$$all", 1, {"1 alpha -1", "1 beta -1", "1 gamma -1", "1 delta -1"}},
        {"$$lv50~", 0, {"3 Tide Drake 60"}},
        {"$$lv10~12", 0, {"3 Glimmer Moth 12"}},
        {"$$DB TideDrake", 0, {"3 Tide Drake 60"}},
        {"$$DB", 0, {}},
        {"$$DB TideDrake GlimmerMoth", 0, {}},
    };
    for (const Case& c : cases)
    {
        std::vector<NAVI_TARGET> rows;
        ASSERT_TRUE(world.mgr.Search(c.text, c.kind, rows)) << c.text;
        EXPECT_EQ(Rows(rows), c.rows) << c.text << " kind " << c.kind;
    }

    std::vector<NAVI_TARGET> kept(1);
    kept[0].text = "kept";
    EXPECT_FALSE(world.mgr.Search("   ", 0, kept));
    EXPECT_FALSE(world.mgr.Search("", 0, kept));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].text, "kept");
}

TEST(NavigationSearch, FoldingCoversMoreThanAsciiAndLongTexts)
{
    // Greek, Cyrillic and full-width capitals as the code page holds them.
    const std::string greek = platform::CodePage::FromUtf8("ΑΒΓ"), greekLower = platform::CodePage::FromUtf8("αβγ");
    const std::string cyr = platform::CodePage::FromUtf8("ДОМ"), cyrLower = platform::CodePage::FromUtf8("дом");
    const std::string wide = platform::CodePage::FromUtf8("ＡＢ"), wideLower = platform::CodePage::FromUtf8("ａｂ");
    EXPECT_TRUE(CNavigationMgr::TextMatches(greek, {greekLower}));
    EXPECT_TRUE(CNavigationMgr::TextMatches(cyrLower, {cyr}));
    EXPECT_TRUE(CNavigationMgr::TextMatches(wide, {wideLower}));
    EXPECT_FALSE(CNavigationMgr::TextMatches("abc", {"abd"}));
    // A word past the hundredth character is still found.
    EXPECT_TRUE(CNavigationMgr::TextMatches(std::string(150, 'x') + "Needle", {"NEEDLE"}));
}

TEST(NavigationSearch, OnlyTheOneNamedInteriorIsAMapRowAndOnlyInATextSearch)
{
    CNavi_Map cellar(0, "gl_in01", "Old Cellar", 20, 20, 5003);
    CNavi_Map vault(1, "ab_in02", "Old Cellar", 20, 20, 5003);
    for (CNavi_Map* map : {&cellar, &vault})
        map->AddNpc(new CNavi_Object(100, 1, "Cellar Guard", "Cellar Guard", 5, 6, map));

    std::vector<NAVI_TARGET> rows;
    cellar.SearchByText(1, {"old", "CELLAR"}, rows);
    EXPECT_EQ(Rows(rows), std::vector<std::string>{"1 gl_in01 -1"});
    rows.clear();
    vault.SearchByText(0, {"cellar"}, rows);
    EXPECT_EQ(Rows(rows), std::vector<std::string>{"2 Cellar Guard 5"}) << "another interior: its NPC, no map row";

    for (CNavi_Map* map : {&cellar, &vault})
    {
        rows.clear();
        map->ListAll(0, rows);
        EXPECT_EQ(Rows(rows), std::vector<std::string>{"2 Cellar Guard 5"}) << map->GetName();
    }
}
