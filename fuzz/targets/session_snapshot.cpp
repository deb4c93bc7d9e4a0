// The session's replay snapshot: the input is a run of sections, each a section number
// byte, a 16-bit little-endian length and that many bytes, read one after another into
// one session as a replay restores it. What the session then holds is written out again,
// read into a fresh session and written once more: both writings must agree, and every
// reader must claim no more bytes than it was given.
#include "fuzz/FuzzTargets.h"
#include "session/CSessionMgr.h"
#include "session/CSnapshotHost.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace session_snapshot_fuzz
{
namespace
{

// Keeps the quest list, the entry queue and the two windows as plain values. Queues with
// an even id exist; both windows are open and the player actor is there, so every branch
// of the readers is reachable.
class FuzzSnapshotHost : public CSnapshotHost
{
public:
    std::vector<uint8_t> WriteQuestSnapshot() override { return m_quests; }
    void ClearQuests() override { m_quests.clear(); }
    void ReadQuestSnapshot(const uint8_t* data, int length) override
    {
        if (length < 0 || (length > 0 && data == nullptr))
            __builtin_trap();
        m_quests.assign(data, data + length);
    }
    bool GetCurrentQueueId(int* id) override
    {
        *id = m_queueId;
        return m_hasQueue;
    }
    bool SelectQueue(int id) override
    {
        if (id % 2 != 0)
            return false;
        m_hasQueue = true;
        m_queueId = id;
        return true;
    }
    uint8_t GetQueueFlag() override { return m_flag; }
    void SetQueueFlag(uint8_t flag) override { m_flag = flag; }
    std::string GetQueueText(int which) override { return Text(which); }
    void SetQueueText(int which, const std::string& text) override { Text(which) = text; }
    bool GetEntryQueueRow(int* row) override
    {
        *row = m_row;
        return true;
    }
    void SelectEntryQueueRow(int row) override { m_row = row; }
    bool GetStandBy(std::string* text, int* a, int* b) override
    {
        *text = m_standByText;
        *a = m_standByA;
        *b = m_standByB;
        return true;
    }
    void SetStandBy(const std::string& text, int a, int b) override
    {
        m_standByText = text;
        m_standByA = a;
        m_standByB = b;
    }
    bool HasPlayerActor() override { return true; }

private:
    std::string& Text(int which)
    {
        if (which != 0 && which != 1)
            __builtin_trap();
        return m_texts[which];
    }

    std::vector<uint8_t> m_quests;
    bool m_hasQueue = false;
    int m_queueId = 0;
    uint8_t m_flag = 0;
    std::string m_texts[2];
    int m_row = 0;
    std::string m_standByText;
    int m_standByA = 0;
    int m_standByB = 0;
};

const int kSections[] = {3, 4, 6, 7, 8, 9, 10, 11, 12, 13};

} // namespace

VELKARIS_FUZZ_TARGET(session_snapshot)
{
    FuzzSnapshotHost host;
    CSessionMgr session;
    session.SetSnapshotHost(&host);
    size_t at = 0;
    while (size - at >= 3)
    {
        // Section numbers beyond the known ones are tried too: they must be refused.
        const int section = data[at] % 16;
        const size_t length = std::min<size_t>(static_cast<size_t>(data[at + 1] | data[at + 2] << 8), size - at - 3);
        at += 3;
        const int used = session.ReadSnapshotSection(section, data + at, length);
        if (used > static_cast<int64_t>(length))
            __builtin_trap();
        at += length;
    }

    FuzzSnapshotHost freshHost;
    CSessionMgr fresh;
    fresh.SetSnapshotHost(&freshHost);
    for (int section : kSections)
    {
        const std::vector<uint8_t> written = session.WriteSnapshotSection(section);
        const int used = fresh.ReadSnapshotSection(section, written.data(), written.size());
        // The reserved section reads nothing; every other one reads all its own bytes.
        if (used != (section == 11 ? 0 : static_cast<int>(written.size())))
            __builtin_trap();
        if (fresh.WriteSnapshotSection(section) != written)
            __builtin_trap();
    }
    return 0;
}

} // namespace session_snapshot_fuzz
