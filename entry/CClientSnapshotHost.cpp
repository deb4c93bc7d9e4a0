#include "entry/CClientSnapshotHost.h"

#include "data/queue/CEntryQueueMgr.h"
#include "data/quest/CRenewQuestMgr.h"
#include "game/handlers/ContentPackets.h"
#include "game/mode/GameModeGlobals.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/battle/UIEntryQueueStandByWnd.h"
#include "windows/battle/UIEntryQueueWnd.h"

bool CClientSnapshotHost::GetExperience(Experience* out)
{
    const SPlayerParams& p = g_playerParams;
    *out = {p.baseExp, p.nextBaseExp, p.jobExp, p.nextJobExp};
    return true;
}

void CClientSnapshotHost::SetExperience(const Experience& values)
{
    SPlayerParams& p = g_playerParams;
    p.baseExp = values.base;
    p.nextBaseExp = values.nextBase;
    p.jobExp = values.job;
    p.nextJobExp = values.nextJob;
}

std::vector<uint8_t> CClientSnapshotHost::WriteQuestSnapshot()
{
    return g_renewQuestMgr.WriteOngoingQuestSnapshot();
}

void CClientSnapshotHost::ClearQuests()
{
    g_renewQuestMgr.ClearOngoingQuests();
}

void CClientSnapshotHost::SetQuestSnapshotValue(int key, int value)
{
    g_renewQuestMgr.SetValue(key, value);
}

void CClientSnapshotHost::ReadQuestSnapshot(const uint8_t* data, int length)
{
    if (length > 0)
        g_renewQuestMgr.ReadOngoingQuestSnapshot(data, static_cast<size_t>(length));
    quest_packets::RefreshQuestWindows();
}

bool CClientSnapshotHost::GetCurrentQueueId(int* id)
{
    const CEntryQueueMgr* queues = CEntryQueueMgr::GetInstance();
    const EntryQueueRecord* current = queues ? queues->GetCurrent() : nullptr;
    if (!current)
        return false;
    *id = current->id;
    return true;
}

bool CClientSnapshotHost::SelectQueue(int id)
{
    CEntryQueueMgr* queues = CEntryQueueMgr::GetInstance();
    return queues && queues->SetCurrent(id);
}

uint8_t CClientSnapshotHost::GetQueueFlag()
{
    const CEntryQueueMgr* queues = CEntryQueueMgr::GetInstance();
    return queues && queues->IsWaiting() ? 1 : 0;
}

void CClientSnapshotHost::SetQueueFlag(uint8_t flag)
{
    if (CEntryQueueMgr* queues = CEntryQueueMgr::GetInstance())
        queues->SetWaiting(flag != 0);
}

std::string CClientSnapshotHost::GetQueueText(int which)
{
    const CEntryQueueMgr* queues = CEntryQueueMgr::GetInstance();
    if (!queues)
        return std::string();
    return which == 0 ? queues->GetServerQueueName() : queues->GetReadyName();
}

void CClientSnapshotHost::SetQueueText(int which, const std::string& text)
{
    CEntryQueueMgr* queues = CEntryQueueMgr::GetInstance();
    if (!queues)
        return;
    if (which == 0)
        queues->SetServerQueueName(text);
    else
        queues->SetReadyName(text);
}

bool CClientSnapshotHost::GetEntryQueueRow(int* row)
{
    const auto* list = dynamic_cast<const UIEntryQueueWnd*>(g_windowMgr.GetWindow(WID_ENTRY_QUEUE));
    if (!list)
        return false;
    *row = list->GetSelectedRow();
    return true;
}

void CClientSnapshotHost::SelectEntryQueueRow(int row)
{
    if (auto* list = dynamic_cast<UIEntryQueueWnd*>(g_windowMgr.GetWindow(WID_ENTRY_QUEUE)))
        list->SendMsg(nullptr, UIEntryQueueWnd::kSelectMsg, 0, row);
}

bool CClientSnapshotHost::GetStandBy(std::string* text, int* a, int* b)
{
    const auto* standby = dynamic_cast<const UIEntryQueueStandByWnd*>(g_windowMgr.GetWindow(WID_ENTRY_QUEUE_STAND_BY));
    if (!standby)
        return false;
    *text = standby->QueueName();
    *a = standby->Capacity();
    *b = standby->ReportedCount();
    return true;
}

void CClientSnapshotHost::SetStandBy(const std::string& text, int a, int b)
{
    if (auto* standby = dynamic_cast<UIEntryQueueStandByWnd*>(g_windowMgr.GetWindow(WID_ENTRY_QUEUE_STAND_BY)))
        standby->SetQueueInfo(text, a, b);
}
