#include "session/CChatBanRecords.h"

#include <algorithm>

CChatBanRecords g_chatBanRecords;

std::vector<CChatBanRecords::Record>::iterator CChatBanRecords::Find(int accountId)
{
    return std::find_if(m_records.begin(), m_records.end(),
                        [accountId](const Record& r) { return r.accountId == accountId; });
}

void CChatBanRecords::Add(int accountId, int minutes)
{
    const auto it = Find(accountId);
    if (it != m_records.end())
        it->minutes = minutes;
    else
        m_records.push_back(Record{accountId, minutes});
}

CChatBanRecords::RemoveResult CChatBanRecords::Remove(int accountId, int minutes)
{
    const auto it = Find(accountId);
    if (it == m_records.end())
        return RemoveResult::NoRecord;
    if (minutes < it->minutes)
        return RemoveResult::ShorterTime;
    m_records.erase(it);
    return RemoveResult::Removed;
}
