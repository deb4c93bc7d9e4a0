#include "app/entry/CClientSnapshotHost.h"

#include "data/quest/CRenewQuestMgr.h"
#include "game/handlers/ContentPackets.h"

std::vector<uint8_t> CClientSnapshotHost::WriteQuestSnapshot()
{
    return g_renewQuestMgr.WriteOngoingQuestSnapshot();
}

void CClientSnapshotHost::ClearQuests()
{
    g_renewQuestMgr.Clear();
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
