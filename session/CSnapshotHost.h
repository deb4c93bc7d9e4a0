#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the session's replay snapshot reads and restores outside the session: the quest
// manager, the entry-queue manager, the entry-queue windows, the memorial window and the
// player actor. The subsystems that own them install a host that forwards to them; the
// base class answers as if none of them existed.
class CSnapshotHost
{
public:
    virtual ~CSnapshotHost() = default;

    // Quest manager: its list in the snapshot layout, emptied, its layout value set and
    // loaded from a layout block.
    virtual std::vector<uint8_t> WriteQuestSnapshot() { return {}; }
    virtual void ClearQuests() {}
    virtual void SetQuestSnapshotValue(int /*key*/, int /*value*/) {}
    virtual void ReadQuestSnapshot(const uint8_t* /*data*/, int /*length*/) {}

    // Entry-queue manager: the current queue (false when none), choosing a queue by id
    // (false when the queue map does not hold it), its byte flag and its two texts.
    virtual bool GetCurrentQueueId(int* /*id*/) { return false; }
    virtual bool SelectQueue(int /*id*/) { return false; }
    virtual uint8_t GetQueueFlag() { return 0; }
    virtual void SetQueueFlag(uint8_t /*flag*/) {}
    virtual std::string GetQueueText(int /*which*/) { return std::string(); }
    virtual void SetQueueText(int /*which*/, const std::string& /*text*/) {}

    // The entry-queue window (157) and its selected row; false when it is not open.
    virtual bool GetEntryQueueRow(int* /*row*/) { return false; }
    virtual void SelectEntryQueueRow(int /*row*/) {}
    // The stand-by window (209): its text and two ints; false when it is not open.
    virtual bool GetStandBy(std::string* /*text*/, int* /*a*/, int* /*b*/) { return false; }
    virtual void SetStandBy(const std::string& /*text*/, int /*a*/, int /*b*/) {}

    // Opens the memorial-dungeon window (137).
    virtual void OpenMemorialWindow() {}

    // The player's experience and what the next base and job levels need, which the game
    // mode keeps; false when there is none to write, and the values stay as they were.
    struct Experience
    {
        int64_t base = 0, nextBase = 0, job = 0, nextJob = 0;
    };
    virtual bool GetExperience(Experience* /*out*/) { return false; }
    virtual void SetExperience(const Experience& /*values*/) {}

    // The current game mode's player actor.
    virtual bool HasPlayerActor() { return false; }
    virtual void SetPlayerMountFlag(int /*value*/) {}
    virtual void SendPlayerActorMsg(int /*msg*/) {}
};
