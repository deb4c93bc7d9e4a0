// The quests' replay snapshot: the first byte chooses the hunting names' width (odd: the
// long form), the rest is read as a snapshot into an empty quest manager. What it then
// holds is written, read into a fresh manager in the long form and written again: both
// writings must agree, and a writing must be as long as the manager says.
#include "data/quest/CRenewQuestMgr.h"
#include "fuzz/FuzzTargets.h"

#include <cstddef>
#include <cstdint>
#include <vector>

VELKARIS_FUZZ_TARGET(quest_snapshot)
{
    if (size == 0)
        return 0;
    CRenewQuestMgr first;
    first.SetValue(CRenewQuestMgr::kHuntNameLengthValue,
                   (data[0] & 1) ? CRenewQuestMgr::kLongHuntName : CRenewQuestMgr::kShortHuntName);
    first.ReadOngoingQuestSnapshot(data + 1, size - 1);
    const std::vector<uint8_t> written = first.WriteOngoingQuestSnapshot();
    if (written.size() != first.GetOngoingQuestSnapshotSize())
        __builtin_trap();

    CRenewQuestMgr second;
    second.SetValue(CRenewQuestMgr::kHuntNameLengthValue, CRenewQuestMgr::kLongHuntName);
    if (!second.ReadOngoingQuestSnapshot(written.data(), written.size()))
        __builtin_trap();
    if (second.WriteOngoingQuestSnapshot() != written)
        __builtin_trap();
    return 0;
}
