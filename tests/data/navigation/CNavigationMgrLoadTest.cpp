// Reading the navigation database out of the nine navigation scripts.
#include "data/navigation/CNavi_Link.h"
#include "data/navigation/CNavi_Map.h"
#include "tests/data/navigation/NavigationWorldFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using navigationfixture::World;

namespace
{

std::vector<std::pair<int, int>> Passes(const CNavi_Object::PassList& list)
{
    std::vector<std::pair<int, int>> out;
    for (const CNavi_Object::lcPass& pass : list)
        out.emplace_back(pass.object->GetSerial(), pass.distance);
    return out;
}

} // namespace

TEST(NavigationLoad, MapsObjectsAndLinksLandInTheirEntries)
{
    World world;
    CNavigationMgr& mgr = world.mgr;
    EXPECT_EQ(world.host.boxes, std::vector<std::string>{});
    ASSERT_EQ(mgr.GetMapCount(), 5);
    const CNavi_Map* alpha = mgr.FindMap("alpha");
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->GetIndex(), 0);
    EXPECT_STREQ(alpha->GetDisplayName(), "Alpha Field");
    EXPECT_EQ(mgr.FindMap("delta")->GetType(), 5005);
    EXPECT_EQ(mgr.FindMap("delta")->GetHeight(), 20);
    EXPECT_EQ(mgr.FindMap("Alpha"), nullptr) << "names match exactly";

    // The NPC of a map that is not loaded is dropped; the others keep their serials.
    const CNavi_Object* elder = mgr.FindMap("gamma")->FindNpc(7, true);
    ASSERT_NE(elder, nullptr);
    EXPECT_STREQ(elder->GetName(), "Elder Rowan");
    EXPECT_EQ(elder->GetKind(), 101);
    const CNavi_Object* keeper = alpha->FindNpc(3, true);
    ASSERT_NE(keeper, nullptr);
    const CNavi_Object::Look look{1, 2, 3, 4, 5, {6, 7, 8}, 9}; // job, sex, palettes, accessories, robe
    EXPECT_EQ(keeper->look, look);

    const CNavi_Object* moth = mgr.FindMap("beta")->FindMonsterById(1042);
    ASSERT_NE(moth, nullptr);
    EXPECT_EQ(moth->GetIdHigh(), 5);
    CNavi_Object::Position levelAndAttributes;
    EXPECT_EQ(moth->GetPosition(levelAndAttributes), CNavi_Object::Position(12, 197121));

    // A link whose target map is not loaded is not made.
    EXPECT_EQ(alpha->GetLinkCount(), 4);
    EXPECT_EQ(alpha->FindLink(13, true), nullptr);
    const CNavi_Link* warp = alpha->FindLink(11, true);
    ASSERT_NE(warp, nullptr);
    ASSERT_NE(warp->GetTargetMap(), nullptr);
    EXPECT_STREQ(warp->GetTargetMap()->GetName(), "beta");
    EXPECT_EQ(warp->GetRouteLevel(), -1) << "route levels are reset after loading";
}

TEST(NavigationLoad, DistancesComeFromEveryThirdRowAndTheirKinds)
{
    World world;
    CNavigationMgr& mgr = world.mgr;
    const CNavi_Map* alpha = mgr.FindMap("alpha");
    const CNavi_Map* beta = mgr.FindMap("beta");
    EXPECT_EQ(Passes(alpha->FindLink(11, true)->Exits()), (std::vector<std::pair<int, int>>{{21, 30}, {22, 1}}));
    // "P" rows are passes on the same map, "E" rows exits on the target map; other kinds
    // are ignored.
    const CNavi_Link* west = alpha->FindLink(15, true);
    EXPECT_EQ(Passes(west->Passes()), (std::vector<std::pair<int, int>>{{12, 9}}));
    EXPECT_EQ(Passes(west->Exits()), (std::vector<std::pair<int, int>>{{22, 20}}));
    // Row 2 is never asked for: its exit to link 99 is not there.
    EXPECT_EQ(Passes(beta->FindLink(21, true)->Exits()), (std::vector<std::pair<int, int>>{{32, 1}, {31, 35}}));

    // An NPC pass naming a map that is not loaded is a scroll link.
    const CNavi_Object* elder = mgr.FindMap("gamma")->FindNpc(7, true);
    ASSERT_EQ(elder->GetPassCount(), 2);
    EXPECT_EQ(elder->Passes()[0].object, beta->FindLink(21, true));
    EXPECT_EQ(elder->Passes()[1].object, mgr.FindScrollLink(1, true));

    ASSERT_EQ(mgr.GetScrollLinkCount(), 1);
    const CNavi_Link* scroll = mgr.FindScrollLink(0, false);
    EXPECT_EQ(scroll->GetKind(), 400);
    ASSERT_NE(scroll->GetTargetMap(), nullptr);
    EXPECT_STREQ(scroll->GetTargetMap()->GetName(), "gamma");
    EXPECT_EQ(Passes(scroll->Exits()), (std::vector<std::pair<int, int>>{{32, 20}, {31, 15}}));
    EXPECT_EQ(mgr.FindScrollLink(1, false), nullptr);
}

TEST(NavigationLoad, BrokenTablesEndTheirOwnStepWithABox)
{
    using namespace navigationfixture;
    struct Case
    {
        const char* name;
        const char* extra; // run after the nine files
        size_t maps;
        const char* boxStart;
        int scrolls; // the scroll links come last and still load after a broken step
    };
    const Case cases[] = {
        // A query that raises an error on row 3 of the maps: two maps stay.
        {"maps", "local q = queryNavi_MapInfo; function queryNavi_MapInfo(i) if i == 3 then error('x') end "
                 "return q(i) end",
         2, "Error: Map", 0},
        // A pass query that never reaches its end mark: bounded, reported, loading goes on.
        {"passes", "function queryNavi_Distance_Pass(n, c, p) return 'P', 11, 1 end", 5, "Error: ", 1},
        {"scrolls", "function queryNavi_Scroll_Pass(s, p) return 32, 1 end", 5, "Error: Scroll", 1},
    };
    for (const Case& c : cases)
    {
        std::vector<const char*> files = Files();
        files.push_back(c.extra);
        World world(files);
        EXPECT_EQ(world.mgr.GetMapCount(), static_cast<int>(c.maps)) << c.name;
        ASSERT_EQ(world.host.boxes.size(), 1u) << c.name;
        EXPECT_EQ(world.host.boxes[0].rfind(c.boxStart, 0), 0u) << c.name << ": " << world.host.boxes[0];
        EXPECT_EQ(world.mgr.GetScrollLinkCount(), c.scrolls) << c.name;
    }
}

TEST(NavigationLoad, WithoutScriptsTheDatabaseIsEmpty)
{
    World world(std::vector<const char*>{});
    EXPECT_EQ(world.mgr.GetMapCount(), 0);
    EXPECT_EQ(world.mgr.FindMap("alpha"), nullptr);
    // Every table's first query fails: one box per step.
    EXPECT_EQ(world.host.boxes.size(), 8u);
}
