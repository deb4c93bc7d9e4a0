// The replay snapshot's quest and entry-queue blocks as the running client writes and
// restores them: through the session's tagged blocks into the managers and windows and back.
#include "entry/CClientSnapshotHost.h"
#include "data/queue/CEntryQueueMgr.h"
#include "data/quest/CRenewQuestMgr.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/battle/EntryQueueWindows.h"
#include "windows/battle/UIEntryQueueStandByWnd.h"
#include "windows/battle/UIEntryQueueWnd.h"

#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedWindowClasses.h"
#include "tests/support/UIWindowMgrAccess.h"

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

// The entry queue's part: the manager's current queue, waiting flag and names, the queue
// list's chosen line and the standby dialog's lines go into the block and come back.
TEST(ClientSnapshotHost, TheEntryQueueBlockRestoresTheQueueTheListLineAndTheStandbyDialog)
{
    CClientSnapshotHost host;
    g_sessionMgr.SetSnapshotHost(&host);
    ScopedWindowClasses classes;
    EntryQueueWindows::RegisterWindowClasses();
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    g_windowMgr.SetScreenSize(1024, 768);
    CEntryQueueMgr::CreateInstance(nullptr);
    ScopeExit restore{[]
                      {
                          TestAccess<UIWindowMgr>::Reset(g_windowMgr);
                          CEntryQueueMgr::DestroyInstance();
                          g_sessionMgr.SetSnapshotHost(nullptr);
                      }};
    CEntryQueueMgr::AddQueue(3, {"fen_a", "Fen Rally", "", "", "", "", ""}, std::vector<int>(9));
    CEntryQueueMgr::AddQueue(6, {"fen_b", "Fen Rout", "", "", "", "", ""}, std::vector<int>(9));
    CEntryQueueMgr& queues = *CEntryQueueMgr::GetInstance();
    g_windowMgr.MakeWindow(WID_ENTRY_QUEUE);
    auto* list = dynamic_cast<UIEntryQueueWnd*>(g_windowMgr.GetWindow(WID_ENTRY_QUEUE));
    ASSERT_NE(list, nullptr);
    list->SendMsg(nullptr, UIEntryQueueWnd::kSelectMsg, 0, 1);
    queues.SetWaiting(true);
    queues.SetServerQueueName("fen_b");
    queues.SetReadyName("gate9");
    g_windowMgr.MakeWindow(WID_ENTRY_QUEUE_STAND_BY);
    auto* standby = dynamic_cast<UIEntryQueueStandByWnd*>(g_windowMgr.GetWindow(WID_ENTRY_QUEUE_STAND_BY));
    ASSERT_NE(standby, nullptr);
    standby->SetQueueInfo("fen_b", 12, 4);

    const std::vector<uint8_t> block = g_sessionMgr.WriteEntryQueueSnapshot();
    queues.Reset();
    queues.SetServerQueueName("");
    queues.SetReadyName("");
    list->SendMsg(nullptr, UIEntryQueueWnd::kSelectMsg, 0, 0);
    standby->SetQueueInfo("", 0, 0);
    ASSERT_EQ(g_sessionMgr.ReadEntryQueueSnapshot(block), static_cast<int>(block.size()));

    ASSERT_NE(queues.GetCurrent(), nullptr);
    EXPECT_EQ(queues.GetCurrent()->id, 6);
    EXPECT_TRUE(queues.IsWaiting());
    EXPECT_EQ(queues.GetServerQueueName(), "fen_b");
    EXPECT_EQ(queues.GetReadyName(), "gate9");
    EXPECT_EQ(list->GetSelectedRow(), 1);
    EXPECT_EQ(standby->QueueName(), "fen_b");
    EXPECT_EQ(standby->Capacity(), 12);
    EXPECT_EQ(standby->ReportedCount(), 4);
}
