#pragma once

#include <vector>

// The chat bans this player gave, one per account: what the moderation entries of the
// player menu lessen later. Kept for the run of the program only.
class CChatBanRecords
{
public:
    enum class RemoveResult
    {
        NoRecord,    // no ban was given to the account
        ShorterTime, // fewer minutes taken off than the ban had: the record stays
        Removed,
    };

    // A later ban of the same account replaces the earlier one.
    void Add(int accountId, int minutes);
    RemoveResult Remove(int accountId, int minutes);
    void Clear() { m_records.clear(); }

private:
    struct Record
    {
        int accountId = 0;
        int minutes = 0;
    };
    std::vector<Record>::iterator Find(int accountId);

    std::vector<Record> m_records;
};

extern CChatBanRecords g_chatBanRecords;
