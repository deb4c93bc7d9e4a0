#include "effect/CEZ2STREffectMgr.h"
#include "effect/CEffect.h"
#include "effect/CEffectIdSet.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/CEffectSkillHost.h"
#include "effect/CParticle.h"
#include "effect/CWarningPlaneEffect.h"
#include "effect/EffectClassTable.h"
#include "effect/StrEffectTables.h"
#include "foundation/data/JsonCppLoader.h"
#include "platform/time/Clock.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/support/BsonWriter.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace
{

class EffectRegistrationTest : public ::testing::Test
{
protected:
    void SetUp() override { SetHatCount("0"); }
    void TearDown() override
    {
        CEffectMgr::DestroyInstance();
        CEffectMemoryMgr::DestroyInstance();
        CEZ2STREffectMgr::DestroyInstance();
    }
    void SetHatCount(const std::string& count)
    {
        env.RunLua("function GetTableSizeForC(name) if name == 'hatEffectTable' then return " + count +
                   " end return 0 end\nfunction IsForceRenderEffect(id) return false end\n");
    }
    // A data-driven list with entries of these names.
    void LoadList(const std::vector<std::string>& names)
    {
        fixtures::BsonDocument list;
        for (const std::string& name : names)
            list.Document(name, fixtures::StrEffectEntryDocument({}));
        JsonCppLoader loader;
        ASSERT_TRUE(CEZ2STREffectMgr::GetInstance()->LoadBsonBytes(
            fixtures::BsonDocument().Document("EZ2STREffect", list).Bytes(), loader));
    }

    FakeEffectEnvironment env;
};

TEST_F(EffectRegistrationTest, EveryTableIdStartsItsClassAndNothingElseIsRegistered)
{
    ASSERT_TRUE(CEffectMgr::CreateInstance());
    std::set<int> listed;
    std::set<std::string> classes;
    for (const EffectClassRow& row : EffectClassRows())
    {
        classes.insert(row.className);
        for (int id : CEffectIdSet::Parse(row.ids))
        {
            EXPECT_TRUE(listed.insert(id).second) << "id " << id << " listed twice";
            const char* registered = g_effectMgr->GetRegisteredClassName(id);
            ASSERT_NE(registered, nullptr) << id;
            EXPECT_STREQ(registered, row.className) << id;
        }
    }
    EXPECT_EQ(listed.size(), 1240u);
    EXPECT_EQ(classes.size(), 91u); // and the data-driven class: 92 allocator classes
    EXPECT_EQ(g_effectMgr->GetRegisteredCount(), 1240u);
    EXPECT_EQ(CEffectIdSet::Parse(EffectClassRows()[1].ids).size(), 1023u);
    for (int id : {45, 2413, 2376, 10000, 60000})
        EXPECT_FALSE(g_effectMgr->IsRegisteredEffect(id)) << id;
    for (int id : {1250, 1254, 1256})
        EXPECT_STREQ(g_effectMgr->GetRegisteredClassName(id), "CEZ2STREffect") << id;
    EXPECT_STREQ(g_effectMgr->GetRegisteredClassName(2343), "CWindEffect");
}

TEST_F(EffectRegistrationTest, LaunchedEffectsAreObjectsOfTheirClassFromDistinctAllocators)
{
    ASSERT_TRUE(CEffectMgr::CreateInstance());
    SEffectLaunchInfo info;
    info.effectId = 1069;
    CEffect* first = g_effectMgr->LaunchEffect(info);
    info.effectId = 1070;
    CEffect* second = g_effectMgr->LaunchEffect(info);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_STREQ(first->GetClassName(), "CBindTrapEffect");
    EXPECT_STREQ(second->GetClassName(), "CBindTrapEffect");
}

TEST_F(EffectRegistrationTest, TheAreaWarningKeepsASquarePerPointAndEndsAfterItsEndTime)
{
    ASSERT_TRUE(CEffectMgr::CreateInstance());
    ASSERT_TRUE(CEffectMemoryMgr::CreateInstance());
    testsupport::ManualClock clock(0xFFFFFF00u);
    CEffectSkillHost host;
    CEffect* effect = host.LaunchManagedEffect(0, 1114, Vec3f{}, 0, -1, false, 0);
    ASSERT_NE(effect, nullptr);
    auto* plane = dynamic_cast<CWarningPlaneEffect*>(effect);
    ASSERT_NE(plane, nullptr);
    host.AddEffectPoint(effect, Vec3f{5.0f, -1.0f, 10.0f});
    host.AddEffectPoint(effect, Vec3f{10.0f, -2.0f, 10.0f});
    ASSERT_EQ(plane->GetParticles().size(), 2u);
    EXPECT_EQ(plane->GetParticles()[1]->position.y, -2.0f);
    EXPECT_TRUE(plane->IsAlive()) << "no end time: as long as its owner";

    // The end time lies past the tick's wrap: alive until then, over from then on.
    host.SetEffectEndTime(effect, 0x00000100u);
    EXPECT_TRUE(plane->IsAlive());
    clock.Set(0x000000FFu);
    EXPECT_TRUE(plane->IsAlive());
    clock.Set(0x00000100u);
    EXPECT_TRUE(plane->IsAlive());
    clock.Set(0x00000101u);
    EXPECT_FALSE(plane->IsAlive());

    // Other effects take neither points nor an end time.
    SEffectLaunchInfo info;
    info.effectId = 1069;
    CEffect* other = g_effectMgr->LaunchEffect(info);
    ASSERT_NE(other, nullptr);
    host.AddEffectPoint(other, Vec3f{});
    host.SetEffectEndTime(other, 1);
    EXPECT_TRUE(other->IsAlive());
}

TEST_F(EffectRegistrationTest, HatIdsFollowTheLuaTableSize)
{
    SetHatCount("3");
    ASSERT_TRUE(CEffectMgr::CreateInstance());
    for (int id : {2413, 2414, 2415})
        EXPECT_STREQ(g_effectMgr->GetRegisteredClassName(id), "CEZ2STREffect") << id;
    EXPECT_FALSE(g_effectMgr->IsRegisteredEffect(2416));
    CEffectMgr::DestroyInstance();
    // A failing call counts as no hats.
    env.RunLua("function GetTableSizeForC(name) error('broken') end\n");
    ASSERT_TRUE(CEffectMgr::CreateInstance());
    EXPECT_FALSE(g_effectMgr->IsRegisteredEffect(2413));
}

TEST_F(EffectRegistrationTest, DataDrivenIdsStartTheDataClassAndLoseCollisionsQuietly)
{
    LoadList({"Bolt", "aura"});
    ASSERT_TRUE(CEffectMgr::CreateInstance());
    EXPECT_STREQ(g_effectMgr->GetRegisteredClassName(10000), "CEZ2STREffectEx");
    EXPECT_STREQ(g_effectMgr->GetRegisteredClassName(10001), "CEZ2STREffectEx");
    EXPECT_FALSE(g_effectMgr->IsRegisteredEffect(10002));
    CEffectMgr::DestroyInstance();
    // Hat ids reaching 10000 keep those ids; the manager is still made.
    SetHatCount("7589");
    ASSERT_TRUE(CEffectMgr::CreateInstance());
    EXPECT_STREQ(g_effectMgr->GetRegisteredClassName(10000), "CEZ2STREffect");
    EXPECT_STREQ(g_effectMgr->GetRegisteredClassName(10001), "CEZ2STREffect");
}

TEST_F(EffectRegistrationTest, TheStrTablesHoldTheirCountsAndOnlyStrIds)
{
    const StrTableCounts counts = GetStrTableCounts();
    EXPECT_EQ(counts.fixedFiles, 1010u);
    EXPECT_EQ(counts.minimalAware, 493u);
    EXPECT_EQ(counts.paired, 108u);
    EXPECT_EQ(counts.offOnly, 3u);
    // Every id of the STR class has a file: 1,010 fixed and 13 built.
    const CEffectIdSet strIds(EffectClassRows()[1].ids);
    int withFile = 0;
    for (int id = 0; id < 2413; ++id)
    {
        StrFileChoice choice;
        const bool has = ChooseStrFile(id, false, choice);
        if (has)
        {
            ++withFile;
            EXPECT_TRUE(strIds.Contains(id)) << id;
        }
    }
    EXPECT_EQ(withFile + 1, 1023); // and 1412, which plays the file the effect names
}

} // namespace
