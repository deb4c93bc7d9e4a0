// The replay snapshot's quest block as the running client writes and restores it: through
// the session's tagged block into the quest manager and back.
#include "app/entry/CClientSnapshotHost.h"
#include "data/quest/CRenewQuestMgr.h"
#include "session/CSessionMgr.h"

#include "tests/support/ScopeExit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ClientSnapshotHost, TheSessionsQuestBlockRestoresTheQuestsWithTheirLongNames)
{
    CClientSnapshotHost host;
    g_sessionMgr.SetSnapshotHost(&host);
    ScopeExit restore{[] {
        g_sessionMgr.SetSnapshotHost(nullptr);
        g_renewQuestMgr = CRenewQuestMgr();
    }};
    ONGOING_QUEST_INFO quest;
    quest.questFlag = 1;
    quest.objectiveCount = 1;
    quest.objectives[0].targetId = 1002;
    quest.objectives[0].targetName = "a target named past the short form's width";
    quest.objectives[0].requiredCount = 4;
    g_renewQuestMgr.StoreOngoingQuestInfo(4101, quest);

    const std::vector<uint8_t> block = g_sessionMgr.WriteQuestSnapshot();
    g_renewQuestMgr.StoreOngoingQuestInfo(4102, quest);
    ASSERT_EQ(g_sessionMgr.ReadQuestSnapshot(block), static_cast<int>(block.size()));

    // The block's own layout value chose the long names; the quests read replace those
    // held before.
    EXPECT_EQ(g_renewQuestMgr.HuntNameLength(), CRenewQuestMgr::kLongHuntName);
    ASSERT_EQ(g_renewQuestMgr.Quests().size(), 1u);
    const ONGOING_QUEST_INFO& back = g_renewQuestMgr.GetOngoingQuestInfo(4101);
    EXPECT_EQ(back.objectives[0].targetName, quest.objectives[0].targetName);
    EXPECT_EQ(back.objectives[0].requiredCount, 4);
}
