// The objects of the navigation database: serials, kinds, ids, finders and pass lists.
#include "data/navigation/CNavi_Object.h"
#include "data/navigation/CNavi_Link.h"
#include "data/navigation/CNavi_Map.h"
#include "data/navigation/CNavigationMgr.h"
#include "session/CSessionMgr.h"
#include "tests/support/CNavigationMgrAccess.h"

#include <gtest/gtest.h>

TEST(NaviObject, SerialIsSetOnceAndKindsAreChecked)
{
    CNavi_Object npc(100, 5, "Keeper", nullptr, 1, 2, nullptr);
    EXPECT_STREQ(npc.GetDisplayName(), "");
    EXPECT_EQ(npc.GetSerial(), -1);
    EXPECT_TRUE(npc.SetSerial(7));
    EXPECT_FALSE(npc.SetSerial(9));
    EXPECT_EQ(npc.GetSerial(), 7);
    EXPECT_TRUE(npc.HasSerial(7));

    npc.SetKind(300);
    EXPECT_EQ(npc.GetKind(), 101) << "a plain object is always of the default kind";

    struct Case
    {
        int given;
        int kept;
    };
    for (const Case& c : {Case{150, 200}, Case{206, 206}, Case{201, 201}, Case{207, 200}, Case{400, 200}})
    {
        CNavi_Link link(CNavi_Link::kWarp, 0, "w", "w", 0, 0, nullptr, nullptr, 0, 0);
        link.SetKind(c.given);
        EXPECT_EQ(link.GetKind(), c.kept) << c.given;
    }
}

TEST(NaviObject, MonsterIdsPackTwoNumbersButLinksKeepTheWholeId)
{
    const int packed = (5 << 16) | 1042;
    for (int kind : {300, 301})
    {
        CNavi_Object monster(kind, packed, "Moth", "Moth", 12, 0, nullptr);
        EXPECT_EQ(monster.GetId(), 1042);
        EXPECT_EQ(monster.GetIdHigh(), 5);
    }
    CNavi_Object npc(100, packed, "Keeper", "Keeper", 0, 0, nullptr);
    EXPECT_EQ(npc.GetId(), packed);
    CNavi_Link link(300, packed, "w", "w", 0, 0, nullptr, nullptr, 0, 0);
    EXPECT_EQ(link.GetId(), packed);
    EXPECT_EQ(link.GetIdHigh(), 5);
}

TEST(NaviObject, MapFindersByPositionAndBySerial)
{
    CNavi_Map map(0, "alpha", "Alpha", 40, 40, 5001);
    EXPECT_EQ(map.FindNpc(0, false), nullptr);
    EXPECT_FALSE(map.AddNpc(nullptr));
    auto* first = new CNavi_Object(100, 1, "First", "First", 4, 4, &map);
    auto* second = new CNavi_Object(100, 2, "Second", "Second", 6, 6, &map);
    first->SetSerial(9);
    second->SetSerial(3);
    ASSERT_TRUE(map.AddNpc(first));
    ASSERT_TRUE(map.AddNpc(second));
    EXPECT_EQ(map.FindNpc(-1, false), nullptr);
    EXPECT_EQ(map.FindNpc(2, false), nullptr);
    EXPECT_EQ(map.FindNpc(1, false), second);
    EXPECT_EQ(map.FindNpc(3, true), second) << "by serial, wherever it stands";
    EXPECT_EQ(map.FindNpc(1, true), nullptr);
    EXPECT_EQ(map.FindNpcAt(6, 6), second);
    EXPECT_EQ(map.FindNpcAt(6, 7), nullptr);

    auto* moth = new CNavi_Object(300, (5 << 16) | 1042, "Moth", "Moth", 12, 0, &map);
    map.AddMonster(moth);
    EXPECT_EQ(map.FindMonsterById(1042), moth);
    EXPECT_EQ(map.FindMonsterByName("Moth"), moth);
    EXPECT_EQ(map.FindMonsterByName("moth"), nullptr);
    EXPECT_EQ(map.FindMonsterByName(nullptr), nullptr);

    CNavi_Map interior(1, "alpha_in01", "Inn", 20, 20, 5002);
    interior.SetMark(true);
    EXPECT_FALSE(interior.IsMarked()) << "only field maps take the route mark";
    map.SetMark(true);
    EXPECT_TRUE(map.IsMarked());
    map.Clear();
    EXPECT_EQ(map.FindNpc(0, false), nullptr);
    EXPECT_TRUE(map.IsMarked()) << "clearing keeps the mark";
    EXPECT_EQ(map.GetType(), 5001);
}

TEST(NaviObject, PassListsFindEraseAndEqualLinks)
{
    CNavi_Map alpha(0, "alpha", "Alpha", 40, 40, 5001);
    CNavi_Map beta(1, "beta", "Beta", 40, 40, 5001);
    auto* a = new CNavi_Link(200, 0, "a", "a", 30, 20, &alpha, &beta, 5, 20);
    auto* b = new CNavi_Link(200, 0, "b", "b", 2, 2, &alpha, &beta, 7, 7);
    alpha.AddLink(a);
    alpha.AddLink(b);

    CNavi_Object npc(100, 1, "n", "n", 0, 0, &alpha);
    npc.AddPass({a, 10});
    npc.AddPass({b, 12});
    EXPECT_EQ(npc.FindPassAt(2, 2), b);
    EXPECT_EQ(npc.FindPassTo(5, 20), a);
    EXPECT_EQ(npc.FindPassTo(30, 20), nullptr);

    CNavi_Object::PassIterator it, end;
    npc.PassBegin(it);
    ++it;
    npc.ErasePass(it);
    npc.PassEnd(end);
    EXPECT_TRUE(it == end) << "erasing the last entry leaves the iterator at the end";
    EXPECT_EQ(npc.GetPassCount(), 1);

    EXPECT_EQ(alpha.FindEqualLink(CNavi_Link(200, 0, "x", "x", 2, 2, &alpha, &beta, 7, 7)), b);
    EXPECT_EQ(alpha.FindEqualLink(CNavi_Link(200, 0, "x", "x", 2, 2, &alpha, &alpha, 7, 7)), nullptr);
    EXPECT_EQ(alpha.FindEqualLink(CNavi_Link(200, 0, "x", "x", 2, 2, &alpha, nullptr, 7, 7)), nullptr);
}

TEST(NaviObject, AScrollLinkIsOnTheMapThePlayerIsOn)
{
    const std::string before = g_sessionMgr.m_currentMapName;
    TestAccess<CNavigationMgr>::Clear(g_navigationMgr);
    auto* alpha = new CNavi_Map(0, "alpha", "Alpha", 40, 40, 5001);
    auto* beta = new CNavi_Map(1, "beta", "Beta", 40, 40, 5001);
    g_navigationMgr.AddMap(alpha);
    g_navigationMgr.AddMap(beta);
    CNavi_Link scroll(CNavi_Link::kScroll, 601, "Scroll", nullptr, 0, 0, nullptr, beta, 3, 3);
    g_sessionMgr.m_currentMapName = "alpha";
    EXPECT_EQ(scroll.GetMap(), alpha);
    g_sessionMgr.m_currentMapName = "beta";
    EXPECT_EQ(scroll.GetMap(), beta);
    g_sessionMgr.m_currentMapName = "elsewhere";
    EXPECT_EQ(scroll.GetMap(), nullptr);
    TestAccess<CNavigationMgr>::Clear(g_navigationMgr);
    g_sessionMgr.m_currentMapName = before;
}
