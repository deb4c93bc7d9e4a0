#include "data/social/CGuildInfo.h"

#include "foundation/text/MsgStringTable.h"

#include <algorithm>

CGuildInfo g_guildInfo;

void CGuildInfo::Clear()
{
    Hooks kept = std::move(hooks);
    *this = CGuildInfo();
    hooks = std::move(kept);
    if (hooks.clearPlayerGuild)
        hooks.clearPlayerGuild();
}

void CGuildInfo::AddMember(const Member& member)
{
    members.push_back(member);
    if (hooks.setActorGuild)
        hooks.setActorGuild(member.accountId, guildId);
}

bool CGuildInfo::RemoveMemberByName(const std::string& name)
{
    const auto it = std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.name == name; });
    if (it == members.end())
        return false;
    members.erase(it);
    Refresh();
    return true;
}

bool CGuildInfo::RemoveMemberById(int charId)
{
    const auto it = std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.charId == charId; });
    if (it == members.end())
        return false;
    // The actor is found by its account id, as AddMember tagged it.
    const int accountId = it->accountId;
    members.erase(it);
    if (hooks.setActorGuild)
        hooks.setActorGuild(accountId, 0);
    Refresh();
    return true;
}

void CGuildInfo::SetMemberName(int charId, const std::string& name)
{
    if (charId == masterCharId)
        masterName = name;
    // Only a name still unknown is filled in.
    const auto fill = [&name](std::string& held) {
        if (held.empty() || held == MsgStr(kUnknownNameMsg))
            held = name;
    };
    const auto member = std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.charId == charId; });
    if (member != members.end())
        fill(member->name);
    const auto entry =
        std::find_if(expelled.begin(), expelled.end(), [&](const Expelled& e) { return e.charId == charId; });
    if (entry != expelled.end())
        fill(entry->name);
    Refresh();
}

CGuildInfo::Member* CGuildInfo::FindMemberByAccountId(int accountId)
{
    for (Member& m : members)
        if (m.accountId == accountId)
            return &m;
    return nullptr;
}

CGuildInfo::Member* CGuildInfo::FindMemberByCharId(int charId)
{
    for (Member& m : members)
        if (m.charId == charId)
            return &m;
    return nullptr;
}

void CGuildInfo::RecomputeShares()
{
    // Contributions are unsigned 32-bit: their sum is taken in 64 bits so that no large
    // contribution wraps the percentages. A share keeps its fraction: the member window
    // rounds it to a whole percent.
    uint64_t total = 0;
    for (const Member& m : members)
        total += m.contribution;
    for (Member& m : members)
    {
        m.share = total == 0 ? 0.0f
                             : static_cast<float>(static_cast<double>(m.contribution) * 100.0 / static_cast<double>(total));
        // A position without a name enters the table with an empty one, so that the
        // member window's position list offers it too.
        m.positionName = PositionName(m.positionId);
    }
}

int CGuildInfo::CountOnlineMembers() const
{
    return static_cast<int>(std::count_if(members.begin(), members.end(), [](const Member& m) { return m.online != 0; }));
}

void CGuildInfo::AddExpelledMember(const Expelled& entry)
{
    expelled.push_back(entry);
    Refresh();
}

void CGuildInfo::UpdatePositionInfo(int rankValue, int positionId, const std::string& name, int flag0, int flag4,
                                    int secondValue, int flag8)
{
    for (PositionSetting& s : positionSettings)
        if (s.positionId == positionId)
        {
            s.rankValue = rankValue;
            s.name = name;
            s.flag0 = flag0;
            s.flag4 = flag4;
            s.flag8 = flag8;
            s.secondValue = secondValue;
            return;
        }
}

void CGuildInfo::AddAgitId(int id)
{
    if (std::find(agitIds.begin(), agitIds.end(), id) == agitIds.end())
        agitIds.push_back(id);
}

void CGuildInfo::RemoveAgitId(int id)
{
    const auto it = std::find(agitIds.begin(), agitIds.end(), id);
    if (it != agitIds.end())
        agitIds.erase(it);
}

int CGuildInfo::GetAgitId(int index) const
{
    return index >= 0 && index < GetAgitIdCount() ? agitIds[static_cast<size_t>(index)] : kNoAgit;
}
