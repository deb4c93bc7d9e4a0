// The rows the navigation window lists: a search sorted and grouped, route-file lines,
// and the route-point block a replay keeps.
#include "app/net/PacketReader.h"
#include "data/navigation/CNavi_Map.h"
#include "tests/data/navigation/NavigationWorldFixture.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/ScopedWorkingFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using navigationfixture::World;

namespace
{

// "type text @map" per route point, and the groups as lists of row indexes.
std::vector<std::string> ResultPoints(const CNavigationMgr& mgr)
{
    std::vector<std::string> out;
    for (int i = 0; i < mgr.GetRoutePointCount(); ++i)
    {
        const NAVI_TARGET row = mgr.GetRoutePoint(i);
        out.push_back(std::to_string(row.type) + " " + row.text + " @" + mgr.GetRoutePointMapName(i, nullptr));
    }
    return out;
}

// The fixture world with the moth living on three maps and an NPC named after it.
void ResultSpreadTheMoth(CNavigationMgr& mgr)
{
    for (const char* name : {"alpha", "gamma"})
    {
        CNavi_Map* map = mgr.FindMap(name);
        map->AddMonster(new CNavi_Object(300, (3 << 16) | 1042, "Glimmer Moth", "GlimmerMoth", 12, 0, map));
    }
    CNavi_Map* alpha = mgr.FindMap("alpha");
    alpha->AddNpc(new CNavi_Object(100, 95, "Glimmer Moth Keeper", "Keeper", 12, 12, alpha));
}

} // namespace

TEST(NavigationResults, ASearchIsSortedAndGroupedWithTheExactTextFirst)
{
    World world;
    CNavigationMgr& mgr = world.mgr;
    ResultSpreadTheMoth(mgr);
    int shown = 0;
    mgr.hooks.showSearch = [&shown] { ++shown; };

    ASSERT_TRUE(mgr.SetSearchRequest("Glimmer Moth", 3, 0));
    EXPECT_EQ(shown, 1);
    // Every kind is searched whatever the request's kind; descending text order.
    EXPECT_EQ(ResultPoints(mgr), (std::vector<std::string>{"2 Glimmer Moth Keeper @alpha", "3 Glimmer Moth @alpha",
                                                     "3 Glimmer Moth @beta", "3 Glimmer Moth @gamma"}));
    // Kind 3 groups the monsters only: one group of the three maps' moths.
    EXPECT_EQ(mgr.GetGroups(), (std::vector<std::vector<int>>{{1, 2, 3}}));

    ASSERT_TRUE(mgr.SetSearchRequest("Glimmer Moth", 0, 1));
    EXPECT_EQ(shown, 1) << "a quiet search shows nothing";
    // The monsters' group has the typed text exactly and changes places with the NPC's.
    EXPECT_EQ(mgr.GetGroups(), (std::vector<std::vector<int>>{{1, 2, 3}, {0}}));

    // The refresh keeps the search's own order (monsters before NPCs, map by map) and
    // the groups; an open window lists the rows again, nothing is opened or raised.
    int refilled = 0;
    mgr.hooks.resultsReplaced = [&refilled] { ++refilled; };
    ASSERT_TRUE(mgr.RefreshSearch());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(refilled, 1);
    EXPECT_EQ(ResultPoints(mgr), (std::vector<std::string>{"3 Glimmer Moth @alpha", "2 Glimmer Moth Keeper @alpha",
                                                     "3 Glimmer Moth @beta", "3 Glimmer Moth @gamma"}));
    EXPECT_EQ(mgr.GetGroups(), (std::vector<std::vector<int>>{{1, 2, 3}, {0}}));

    // A map found by its display name lists its monsters under it, in one group.
    ASSERT_TRUE(mgr.SetSearchRequest("ridge", 0, 1));
    EXPECT_EQ(ResultPoints(mgr), (std::vector<std::string>{"1 beta @beta", "3 Glimmer Moth @beta"}));
    EXPECT_EQ(mgr.GetGroups(), (std::vector<std::vector<int>>{{0, 1}}));

    EXPECT_FALSE(mgr.SetSearchRequest("ridge", 5, 0));
    EXPECT_EQ(mgr.GetGroupCount(), 1) << "a kind above 4 changes nothing";
}

TEST(NavigationResults, SelectingASearchItemMakesItTheTarget)
{
    World world;
    CNavigationMgr& mgr = world.mgr;
    ASSERT_TRUE(mgr.SetSearchRequest("ridge", 0, 1));
    mgr.selectedGroup = 0;
    mgr.selectedItem = 1;
    EXPECT_TRUE(mgr.SelectSearchItem());
    EXPECT_EQ(mgr.GetCurrentTarget().type, 3);
    EXPECT_EQ(mgr.GetPreviewType(), 2);
    mgr.selectedItem = 2;
    EXPECT_FALSE(mgr.SelectSearchItem());
    EXPECT_EQ(mgr.GetCurrentTarget().type, -1);
    EXPECT_TRUE(mgr.GetPreviewTexts().empty());
}

TEST(NavigationResults, RoutePointMapsAndWeightsForTheWorldMap)
{
    World world;
    CNavigationMgr& mgr = world.mgr;
    ASSERT_TRUE(mgr.SetSearchRequest("$$all", 0, 1));
    struct Expected
    {
        std::string map;
        int number;
    };
    std::vector<std::string> got;
    for (int i = 0; i < mgr.GetRoutePointCount(); ++i)
    {
        int number = -7;
        const std::string map = mgr.GetRoutePointMapName(i, &number);
        got.push_back(mgr.GetRoutePoint(i).text + "@" + map + "#" + std::to_string(number));
    }
    // A map weighs 0, an NPC 10000 and a monster its count (the high word of its id).
    EXPECT_EQ(got, (std::vector<std::string>{"gamma@gamma#0", "delta@delta#0", "beta@beta#0", "alpha@alpha#0",
                                             "Tide Drake@delta#0", "Glimmer Moth@beta#5", "Gate Keeper@alpha#10000",
                                             "Elder Rowan@gamma#10000"}));
    int number = 42;
    EXPECT_EQ(mgr.GetRoutePointMapName(99, &number), "");
    EXPECT_EQ(number, 42);
    EXPECT_EQ(mgr.GetRoutePoint(-1).type, -1);
}

TEST(NavigationResults, RouteFileWordsAndTheirCellsAndFlags)
{
    World world;
    CNavigationMgr& mgr = world.mgr;
    struct Case
    {
        std::vector<std::string> words;
        bool added;
    };
    const Case cases[] = {
        {{"gamma", "150/180", "Tool", "Dealer"}, true},
        {{"beta", "7/8"}, true},
        {{"gamma", "501/10"}, false},
        {{"gamma", "150"}, false},
        {{"gamma", "/3"}, false},
        {{"nowhere", "1/1"}, false},
        {{"GAMMA", "1/1"}, false},
        {{"gamma"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mgr.AddRoutePointFromTokens(c.words), c.added) << c.words[0] << " " << c.words.size();
    EXPECT_EQ(ResultPoints(mgr), (std::vector<std::string>{"0  Tool Dealer @gamma", "0  @beta"}));
    EXPECT_EQ(mgr.GetRoutePoint(0).x, 150);
    EXPECT_EQ(mgr.GetRoutePoint(0).y, 180);

    const struct
    {
        const char* text;
        std::pair<int, int> cell;
    } cells[] = {{"150/180", {150, 180}}, {"0/500", {0, 500}}, {"12a/3", {12, 3}}, {"x/3", {0, 3}},
                 {"-1/3", {-1, -1}},     {"3/", {-1, -1}},   {"3", {-1, -1}},    {"501/0", {-1, -1}}};
    for (const auto& c : cells)
        EXPECT_EQ(CNavigationMgr::ParseCellPair(c.text), c.cell) << c.text;

    const struct
    {
        const char* text;
        bool ok;
        bool f[3];
    } flags[] = {{"1/0/1", true, {true, false, true}}, {"0/0/0", true, {false, false, false}},
                 {"1/2/0", false, {true, true, true}}, {"1//0", false, {true, true, true}},
                 {"1/0", false, {true, true, true}},   {"1/1/", false, {true, true, true}}};
    for (const auto& c : flags)
    {
        bool f[3] = {true, true, true};
        EXPECT_EQ(CNavigationMgr::ParseThreeFlags(c.text, &f[0], &f[1], &f[2]), c.ok) << c.text;
        EXPECT_EQ(std::vector<bool>(f, f + 3), std::vector<bool>(c.f, c.f + 3)) << c.text;
    }
}

TEST(NavigationResults, ARouteFileBecomesOneGroupPerPlaceAndIsRecorded)
{
    World world;
    CNavigationMgr& mgr = world.mgr;
    std::vector<std::vector<uint8_t>> recorded;
    mgr.recordEvent = [&recorded](const std::vector<uint8_t>& record) { recorded.push_back(record); };
    ScopedTempFolder folder;
    ScopedWorkingFolder here(folder.Path());
    ASSERT_TRUE(here.Entered());
    std::filesystem::create_directory("Navigationdata");
    {
        std::ofstream out("Navigationdata/trip.txt", std::ios::binary);
        // Tabs, blanks and commas split; a carriage return is part of the last word; a line
        // longer than 1,023 bytes is read in chunks, the second of which is a place.
        out << "gamma\t10/12,Old Well\r\n"
            << "nowhere 1/1 skipped\n"
            << "beta 501/1 skipped\n"
            << std::string(1023 - 1, ' ') << "xdelta 3/4 Pier\n"
            << "alpha 5/6";
    }
    mgr.AddRoutePointFromTokens({"beta", "1/1"}); // replaced by the file's rows
    ASSERT_TRUE(mgr.LoadRouteFile("trip.txt"));
    EXPECT_EQ(ResultPoints(mgr), (std::vector<std::string>{"0  Old Well\r @gamma", "0  Pier @delta", "0  @alpha"}));
    EXPECT_EQ(mgr.GetGroups(), (std::vector<std::vector<int>>{{0}, {1}, {2}}));

    // The replay gets the list as event 911, which reads back to the same rows.
    ASSERT_EQ(recorded.size(), 1u);
    const PacketReader event(recorded[0]);
    EXPECT_EQ(event.U16(0), 0x08AE);
    EXPECT_EQ(event.U16(2), CNavigationMgr::kRoutePointsEvent);
    EXPECT_EQ(static_cast<size_t>(event.U16(4)), recorded[0].size());
    mgr.ClearRoutePoints();
    ASSERT_TRUE(mgr.LoadRoutePoints(PacketReader(recorded[0].data() + 6, recorded[0].size() - 6)));
    EXPECT_EQ(ResultPoints(mgr), (std::vector<std::string>{"0  Old Well\r @gamma", "0  Pier @delta", "0  @alpha"}));
    EXPECT_EQ(mgr.GetRoutePoint(1).x, 3);
    EXPECT_EQ(mgr.GetRoutePoint(1).y, 4);

    std::ofstream("outside.txt") << "gamma 1/1\n";
    for (const char* name : {"missing.txt", "..\\outside.txt", ""})
        EXPECT_FALSE(mgr.LoadRouteFile(name)) << name;
    EXPECT_EQ(mgr.GetRoutePointCount(), 3) << "a file that cannot be opened changes nothing";
    mgr.recordEvent = nullptr;
}

TEST(NavigationResults, TheRoutePointBlockNamesEachRowsMapAndCountsWhatItWrites)
{
    World world;
    CNavigationMgr& mgr = world.mgr;
    EXPECT_TRUE(mgr.SaveRoutePoints().empty());
    ASSERT_TRUE(mgr.SetSearchRequest("ROWAN", 0, 1));
    mgr.AddRoutePoint(NAVI_TARGET{}); // no object: not written
    mgr.AddRoutePointFromTokens({"delta", "3/4", "Pier"});
    const std::vector<uint8_t> block = mgr.SaveRoutePoints();
    const PacketReader reader(block);
    EXPECT_EQ(reader.U32(0), 2u);
    EXPECT_EQ(reader.I32(4), 2);
    EXPECT_EQ(reader.Text(8, 20), "gamma") << "an NPC's row names the map it stands on";
    EXPECT_EQ(block.size(), 4u + 36 + 11 + 36 + 5);

    mgr.ClearRoutePoints();
    ASSERT_TRUE(mgr.LoadRoutePoints(reader));
    // A row read back holds only its map: the NPC row becomes a row of its map.
    EXPECT_EQ(ResultPoints(mgr), (std::vector<std::string>{"1 Elder Rowan @gamma", "0  Pier @delta"}));

    // A count promising more rows than the block holds stops at its end; an empty block
    // leaves the list alone.
    std::vector<uint8_t> promising = block;
    promising[0] = 9;
    ASSERT_TRUE(mgr.LoadRoutePoints(PacketReader(promising)));
    EXPECT_EQ(mgr.GetRoutePointCount(), 2);
    EXPECT_FALSE(mgr.LoadRoutePoints(PacketReader(std::vector<uint8_t>{})));
    EXPECT_EQ(mgr.GetRoutePointCount(), 2);
}

// A saved result list comes back from a replay file: rows naming no known map, places with
// cells no route file allows and the kinds a bare map cannot stand for are not taken as
// they are, and a label longer than the block ends the reading.
TEST(NavigationResults, ASavedListFromAFileKeepsOnlyRowsItCanStandFor)
{
    World world;
    CNavigationMgr& mgr = world.mgr;
    struct Row
    {
        int32_t type;
        const char* map;
        int32_t x, y;
        std::string label;
    };
    const Row rows[] = {{0, "gamma", 10, 12, " Old Well"}, {0, "gamma", 501, 3, ""}, {0, "beta", 3, -1, ""},
                        {3, "delta", 7, 7, "Tide Drake"},  {0, "nowhere", 1, 1, ""}, {6, "beta", 4, 4, ""}};
    std::vector<uint8_t> block;
    const auto put = [&block](int32_t v) {
        for (int i = 0; i < 4; ++i)
            block.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    };
    put(static_cast<int32_t>(std::size(rows)));
    for (const Row& r : rows)
    {
        put(r.type);
        std::string name(r.map);
        name.resize(20, '\0');
        block.insert(block.end(), name.begin(), name.end());
        put(r.x);
        put(r.y);
        put(static_cast<int32_t>(r.label.size()));
        block.insert(block.end(), r.label.begin(), r.label.end());
    }
    ASSERT_TRUE(mgr.LoadRoutePoints(PacketReader(block)));
    EXPECT_EQ(ResultPoints(mgr), (std::vector<std::string>{"0  Old Well @gamma", "1 Tide Drake @delta", "1  @beta"}));
    EXPECT_EQ(mgr.GetRoutePoint(1).x, -1) << "a whole map has no cell";

    // A label length running past the block stops the reading there.
    std::vector<uint8_t> cut(block.begin(), block.begin() + 4 + 36 + 9);
    cut[4 + 32] = 0xFF;
    cut[4 + 35] = 0x7F;
    ASSERT_TRUE(mgr.LoadRoutePoints(PacketReader(cut)));
    EXPECT_EQ(mgr.GetRoutePointCount(), 0);
}
