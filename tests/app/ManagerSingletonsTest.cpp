#include "app/CConfigMgr.h"
#include "app/ManagerSingletons.h"
#include "entry/BuiltManagers.h"
#include "foundation/shell/CShellHooks.h"

#include "../support/MessageBoxRecorder.h"
#include "../support/ScopeExit.h"
#include "tests/support/ManualClock.h"

#include "platform/time/Clock.h"
#include "tests/app/CConfigMgrAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Installs recording stubs on every step and restores the steps afterwards.
class FactoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = ManagerFactorySteps();
        for (ManagerStep& s : ManagerFactorySteps())
        {
            const std::string name = s.name;
            s.create = [this, name] {
                trace.push_back("create " + name);
                return failCreate != name;
            };
            s.init = [this, name] {
                trace.push_back("init " + name);
                return failInit != name;
            };
        }
        for (const std::string& name : ManagerTeardownOrder())
            SetManagerDestroy(name, [this, name] { trace.push_back("destroy " + name); });
        g_shellHooks = CShellHooks{};
    }
    void TearDown() override
    {
        ManagerFactorySteps() = saved;
        for (const std::string& name : ManagerTeardownOrder())
            SetManagerDestroy(name, nullptr);
        g_shellHooks = CShellHooks{};
        CConfigMgr::DestroyInstance();
        TestAccess<CConfigMgr>::SetCounterMissing(false);
    }
    size_t Count(const std::string& prefix) const
    {
        size_t n = 0;
        for (const std::string& t : trace)
            n += t.rfind(prefix, 0) == 0;
        return n;
    }

    std::vector<ManagerStep> saved;
    std::vector<std::string> trace;
    std::string failCreate, failInit;
};

} // namespace

TEST_F(FactoryTest, RunsEveryStepInOrderAndAnswersGood)
{
    const FactoryResult r = CreateManagerSingletons();
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.text, "good");
    EXPECT_EQ(Count("create "), 41u);
    ASSERT_GE(trace.size(), 3u);
    EXPECT_EQ(trace[0], "create CConfigMgr");
    EXPECT_EQ(trace[2], "create CReassemblyPacketMgr");
    EXPECT_EQ(trace.back(), "init CSelectPackageItemMgr");
}

TEST_F(FactoryTest, FirstCheckedFailureEndsTheFactoryWithItsText)
{
    failCreate = "CEffectMgr";
    const FactoryResult r = CreateManagerSingletons();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.text, "CEffectMgr::CreateInstance()");
    EXPECT_EQ(trace.back(), "create CEffectMgr");
    EXPECT_EQ(Count("create CEffectMemoryMgr"), 0u);

    trace.clear();
    failCreate = "NAsyncWorkMgr::Start";
    EXPECT_EQ(CreateManagerSingletons().text, "InstanceCAsyncWorkMgr()->Start()");
}

TEST_F(FactoryTest, DataFileFailuresShowABoxAndContinue)
{
    testsupport::MessageBoxRecorder boxes;
    failInit = "CTownInfoMgr";
    EXPECT_TRUE(CreateManagerSingletons().ok);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "TownInfo file Init");
    EXPECT_EQ(boxes.Boxes()[0].title, "Error");
}

TEST_F(FactoryTest, InitIsNeverCalledOnAManagerThatFailedToCreate)
{
    testsupport::MessageBoxRecorder boxes;
    failCreate = "CChampionMonsterMgr";
    EXPECT_TRUE(CreateManagerSingletons().ok);
    EXPECT_EQ(Count("init CChampionMonsterMgr"), 0u);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(FactoryTest, SecondConfigManagerFailsTheFactory)
{
    ManagerFactorySteps() = saved;
    WireBuiltManagers();
    for (ManagerStep& s : ManagerFactorySteps())
        if (s.name != "CConfigMgr")
            s.create = nullptr;
    ASSERT_TRUE(CConfigMgr::CreateInstance());
    const FactoryResult r = CreateManagerSingletons();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.text, "CConfigMgr::CreateInstance()");
}

TEST_F(FactoryTest, TeardownWaitsForWebRequestsBetweenItsGroups)
{
    int pending = 2, processed = 0;
    g_shellHooks.web.pendingRequests = [&] { return pending; };
    g_shellHooks.web.processResponses = [&](int max) {
        EXPECT_EQ(max, 1000);
        ++processed;
        --pending;
        trace.push_back("process");
    };
    testsupport::ManualClock clock;
    DestroyManagerSingletons();
    EXPECT_EQ(processed, 2);
    const auto at = [&](const std::string& s) { return std::find(trace.begin(), trace.end(), s) - trace.begin(); };
    EXPECT_EQ(trace.front(), "destroy CSkillActionMgr");
    EXPECT_LT(at("destroy CPlayerNameDictionary"), at("process"));
    EXPECT_LT(at("process"), at("destroy NAsyncWorkMgr::Stop"));
    EXPECT_LT(at("destroy NAsyncWorkMgr::Stop"), at("destroy CWhisperBlockMgr"));
    EXPECT_EQ(trace.back(), "destroy UIRequestJoinPartyMgr");
}

TEST_F(FactoryTest, TeardownGivesUpAfterThirtyPasses)
{
    int polls = 0;
    g_shellHooks.web.pendingRequests = [&] {
        ++polls;
        return 1;
    };
    DestroyManagerSingletons();
    EXPECT_EQ(polls, 30);
}

TEST(CConfigMgr, TicksPerFrameFollowTheCounter)
{
    TestAccess<CConfigMgr>::SetCounterMissing(true);
    ScopeExit restoreCounter([] {
        CConfigMgr::DestroyInstance();
        TestAccess<CConfigMgr>::SetCounterMissing(false);
    });
    ASSERT_TRUE(CConfigMgr::CreateInstance());
    EXPECT_FALSE(g_configMgr->HasHighResolutionCounter());
    EXPECT_EQ(g_configMgr->GetTicksPerFrame(), 16666);
    int64_t c = 0;
    EXPECT_TRUE(g_configMgr->GetCounter(&c));
    EXPECT_EQ(c % 1000, 0);
    CConfigMgr::DestroyInstance();
    TestAccess<CConfigMgr>::SetCounterMissing(false);
    ASSERT_TRUE(CConfigMgr::CreateInstance());
    EXPECT_EQ(g_configMgr->GetTicksPerFrame(), 1000000000 / 60);
    CConfigMgr::DestroyInstance();
    EXPECT_EQ(g_configMgr, nullptr);
}
