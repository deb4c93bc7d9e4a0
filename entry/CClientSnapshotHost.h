#pragma once

#include "actor/CActorSnapshotHost.h"

#include <cstdint>
#include <string>
#include <vector>

// What the session's replay snapshot restores in the running client: the player actor's
// part, the quest manager's ongoing quests, after which the quest windows are shown the
// restored list, the game mode's experience values, and the entry queue: the manager's current queue, waiting flag and
// names, the queue list's chosen line and the standby dialog's lines.
class CClientSnapshotHost : public CActorSnapshotHost
{
public:
    std::vector<uint8_t> WriteQuestSnapshot() override;
    void ClearQuests() override;
    void SetQuestSnapshotValue(int key, int value) override;
    void ReadQuestSnapshot(const uint8_t* data, int length) override;

    bool GetExperience(Experience* out) override;
    void SetExperience(const Experience& values) override;

    bool GetCurrentQueueId(int* id) override;
    bool SelectQueue(int id) override;
    uint8_t GetQueueFlag() override;
    void SetQueueFlag(uint8_t flag) override;
    std::string GetQueueText(int which) override;
    void SetQueueText(int which, const std::string& text) override;
    bool GetEntryQueueRow(int* row) override;
    void SelectEntryQueueRow(int row) override;
    bool GetStandBy(std::string* text, int* a, int* b) override;
    void SetStandBy(const std::string& text, int a, int b) override;
};
