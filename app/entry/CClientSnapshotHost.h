#pragma once

#include "actor/CActorSnapshotHost.h"

#include <cstdint>
#include <vector>

// What the session's replay snapshot restores in the running client: the player actor's
// part, and the quest manager's ongoing quests, after which the quest windows are shown
// the restored list.
class CClientSnapshotHost : public CActorSnapshotHost
{
public:
    std::vector<uint8_t> WriteQuestSnapshot() override;
    void ClearQuests() override;
    void SetQuestSnapshotValue(int key, int value) override;
    void ReadQuestSnapshot(const uint8_t* data, int length) override;
};
