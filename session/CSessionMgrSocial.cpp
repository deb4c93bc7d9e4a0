// Party, friend and skill lists of the session, and the name and membership tests.
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"

#include <cstdio>
#include <cstring>

namespace
{

constexpr uint32_t kPartyColors[16] = {
    0xFF0A3278, 0xFF007878, 0xFF000000, 0xFF780000, 0xFF007800, 0xFF787800, 0xFF780078, 0xFF783200,
    0xFF787878, 0xFF000078, 0xFF003232, 0xFF320000, 0xFF003200, 0xFF323200, 0xFF320032, 0xFFFF3232,
};

void ToRswMapName(std::string& name)
{
    if (name.size() > 4)
        name.replace(name.size() - 3, 3, "rsw");
}

template <class List> auto SocialCopyAt(const List& list, int position) -> typename List::value_type
{
    if (position < 0 || position >= static_cast<int>(list.size()))
        return typename List::value_type();
    return *std::next(list.begin(), position);
}

} // namespace

// ---- Party -----------------------------------------------------------------------------

uint32_t CSessionMgr::GetPartyColor(int position)
{
    if (position < 0 || position >= 16)
        return 0xFF323232;
    return kPartyColors[position];
}

void CSessionMgr::AddPartyMember(PARTY_MEMBER member)
{
    ToRswMapName(member.mapName);
    int position = 0;
    for (PARTY_MEMBER& existing : m_partyMembers)
    {
        if (existing.name == member.name)
        {
            member.color = GetPartyColor(position);
            existing = member;
            return;
        }
        ++position;
    }
    member.color = GetPartyColor(static_cast<int>(m_partyMembers.size()));
    m_partyMembers.push_back(member);
    if (m_host->IsGameMode() && m_host->WorldAllowsPartyMarks() && m_host->HasActor(member.accountId) &&
        !m_host->ActorHasEffect(member.accountId, 160))
        m_host->ActorLaunchEffect(member.accountId, 160);
}

void CSessionMgr::RemovePartyMemberByName(const char* name)
{
    if (!m_host->IsGameMode() || !name)
        return;
    for (auto it = m_partyMembers.begin(); it != m_partyMembers.end(); ++it)
        if (it->name == name)
        {
            if (m_host->ActorHasEffect(it->accountId, 160))
                m_host->SendActorMsg(it->accountId, 109, 160);
            m_partyMembers.erase(it);
            return;
        }
}

void CSessionMgr::ClearParty()
{
    DropPartyMarkers();
    m_partyMembers.clear();
    m_partyShared = 0;
    m_partyName.clear();
}

namespace
{
PARTY_MEMBER* FindMember(std::list<PARTY_MEMBER>& list, int accountId)
{
    for (PARTY_MEMBER& m : list)
        if (m.accountId == accountId)
            return &m;
    return nullptr;
}
} // namespace

void CSessionMgr::SetPartyMemberExtra(int accountId, int value)
{
    if (PARTY_MEMBER* m = FindMember(m_partyMembers, accountId))
        m->extra = value;
}

void CSessionMgr::SetPartyMemberPosition(int accountId, int16_t x, int16_t y)
{
    if (PARTY_MEMBER* m = FindMember(m_partyMembers, accountId))
    {
        m->x = x;
        m->y = y;
    }
}

void CSessionMgr::SetPartyMemberMapState(int accountId, int value)
{
    if (PARTY_MEMBER* m = FindMember(m_partyMembers, accountId))
        m->mapState = value;
}

void CSessionMgr::SetPartyMemberField(int accountId, int value)
{
    if (PARTY_MEMBER* m = FindMember(m_partyMembers, accountId))
        m->state = value;
}

PARTY_MEMBER CSessionMgr::GetPartyMember(int accountId) const
{
    for (const PARTY_MEMBER& m : m_partyMembers)
        if (m.accountId == accountId)
            return m;
    return PARTY_MEMBER();
}

PARTY_MEMBER CSessionMgr::GetPartyMemberByName(const char* name) const
{
    if (name)
        for (const PARTY_MEMBER& m : m_partyMembers)
            if (m.name == name)
                return m;
    return PARTY_MEMBER();
}

PARTY_MEMBER CSessionMgr::GetPartyMemberAt(int position) const
{
    return SocialCopyAt(m_partyMembers, position);
}

int CSessionMgr::GetPartyMemberAccountId(const char* name) const
{
    return GetPartyMemberByName(name).accountId;
}

int CSessionMgr::CountActivePartyMembers() const
{
    int n = 0;
    for (const PARTY_MEMBER& m : m_partyMembers)
        if (m.state == 0)
            ++n;
    return n;
}

// ---- Friends ---------------------------------------------------------------------------

void CSessionMgr::AddFriend(PARTY_MEMBER member)
{
    bool found = false;
    int position = 0;
    for (PARTY_MEMBER& f : m_friends)
    {
        if (f.name == member.name)
        {
            f.accountId = member.accountId;
            f.charId = member.charId;
            f.name = member.name;
            f.mapName = member.mapName;
            f.mapState = member.mapState;
            f.state = member.state;
            f.x = member.x;
            f.y = member.y;
            f.extra = member.extra;
            f.color = GetPartyColor(position);
            found = true;
        }
        ++position;
    }
    if (found)
        return;
    member.color = GetPartyColor(static_cast<int>(m_friends.size()));
    m_friends.push_back(member);
}

int CSessionMgr::RemoveFriend(int charId)
{
    for (auto it = m_friends.begin(); it != m_friends.end(); ++it)
        if (it->charId == charId)
        {
            m_friends.erase(it);
            return 1;
        }
    return 0;
}

PARTY_MEMBER CSessionMgr::GetFriendAt(int position) const
{
    return SocialCopyAt(m_friends, position);
}

void CSessionMgr::SetFriendName(int charId, const char* name)
{
    for (auto it = m_friends.begin(); it != m_friends.end(); ++it)
    {
        if (it->charId != charId)
            continue;
        if (name && *name)
        {
            it->name = name;
        }
        else
        {
            m_host->SendGameModeMsg(176, it->accountId, it->charId, 0, 0);
            m_friends.erase(it);
        }
        break;
    }
    m_host->InvalidateWindow(34);
}

int CSessionMgr::SetFriendState(int accountId, int charId, uint8_t offline)
{
    for (PARTY_MEMBER& f : m_friends)
    {
        if (f.accountId != accountId || f.charId != charId)
            continue;
        f.state = offline;
        if (m_friendNoticeOn)
        {
            if (f.name.empty() && m_host->IsGameMode())
                f.name = m_host->LookupPlayerName(charId);
            ChatLine(FormatMsg(offline != 0 ? 1042 : 1041, f.name), 0xFFFF00, 0);
        }
        return 1;
    }
    return 0;
}

void CSessionMgr::GreetFriends(const char* text)
{
    const std::string greeting = text ? std::string("(Hi) ") + text : std::string("*^_^*");
    for (const PARTY_MEMBER& f : m_friends)
    {
        m_host->SendWhisper(f.name, greeting);
        if (m_greetCounter < 40)
            ++m_greetCounter;
    }
}

void CSessionMgr::RefreshMessengerWindow()
{
    RefreshWindow(34);
}

void CSessionMgr::RefreshPartyWindows()
{
    RefreshWindow(34);
    m_host->RefreshPartyWindowList();
}

// ---- Skill lists -----------------------------------------------------------------------

namespace
{
// Updates the entry with the record's id (false) or appends a copy (true).
bool MergeSkill(std::list<CSkillInfo>& list, const CSkillInfo& info, bool takeType)
{
    for (CSkillInfo& s : list)
        if (s.skillId == info.skillId)
        {
            if (takeType)
                s.type = info.type;
            s.level = info.level;
            s.spCost = info.spCost;
            s.range = info.range;
            s.upgradable = info.upgradable;
            s.apCost = info.apCost;
            return false;
        }
    list.push_back(info);
    return true;
}
} // namespace

bool CSessionMgr::AddGuildSkill(const CSkillInfo& info)
{
    // A guild skill listed again keeps the type it came with.
    return MergeSkill(m_guildSkills, info, false);
}

bool CSessionMgr::AddHomunSkill(const CSkillInfo& info, bool refresh)
{
    const bool added = MergeSkill(m_homunSkills, info, true);
    if (refresh)
        RefreshHomunSkillWindows();
    return added;
}

bool CSessionMgr::AddMercSkill(const CSkillInfo& info, bool refresh)
{
    const bool added = MergeSkill(m_mercSkills, info, true);
    if (refresh)
        RefreshMercSkillWindows();
    return added;
}

namespace
{
// Writes the received values of a skill into a record the session keeps. What the
// skill-tree script set stays: the cell, the highest level, the raisable value and the
// prerequisites, and the script's id name when it gave one.
void TakeSkillFields(CSkillInfo& entry, const CSkillInfo& info)
{
    entry.valid = info.valid;
    entry.skillId = info.skillId;
    entry.type = info.type;
    entry.level = info.level;
    entry.spCost = info.spCost;
    entry.upgradable = info.upgradable;
    entry.range = info.range;
    entry.baseLevel = info.baseLevel;
    entry.apCost = info.apCost;
    if (entry.idName.empty())
        entry.idName = info.idName;
}
} // namespace

void CSessionMgr::UpdateAddedSkill(const CSkillInfo& info)
{
    if (CSkillInfo* tree = m_playerSkills.FindTreeSkill(info.skillId))
        TakeSkillFields(*tree, info);
    ClampSkillUseLevel(info);
    RefreshSkillWindows();
}

void CSessionMgr::PlacePlayerSkill(const CSkillInfo& info)
{
    if (CSkillInfo* tree = m_playerSkills.FindTreeSkill(info.skillId))
        TakeSkillFields(*tree, info);
    else if (!info.valid)
        return;
    else if (CSkillInfo* extra = m_playerSkills.FindSkill(info.skillId))
        TakeSkillFields(*extra, info);
    else
    {
        CSkillInfo copy = info;
        copy.treePos = -1;
        copy.raisable = 0;
        m_playerSkills.AddExtraSkill(copy);
    }
}

void CSessionMgr::ClampSkillUseLevel(const CSkillInfo& info)
{
    if (!m_levelUseTest || !m_levelUseTest(info.skillId) || info.level == 0)
        return;
    const int use = GetSkillUseLevel(info.skillId);
    if (use < 1 || use > info.level)
        m_playerSkills.SetUseSkillLevel(info.skillId, info.level);
}

void CSessionMgr::UpdatePlayerSkill(const CSkillInfo& info)
{
    AddPlayerSkillEx(info, true, true);
}

bool CSessionMgr::AddPlayerSkillEx(const CSkillInfo& info, bool refresh, bool takeType)
{
    if (info.skillId < 1)
        return false;
    PlacePlayerSkill(info);
    ClampSkillUseLevel(info);
    bool appended = false;
    if (CSkillInfo* listed = m_playerSkills.FindListedSkill(info.skillId))
    {
        const int type = listed->type;
        *listed = info;
        if (!takeType)
            listed->type = type;
    }
    else
    {
        m_playerSkills.AppendSkill(info);
        appended = true;
    }
    if (refresh)
        RefreshSkillWindows();
    return appended;
}

void CSessionMgr::RemoveAddedSkill(int skillId)
{
    // A tree skill raised for a while goes back to the level it had before; any other
    // skill leaves the skill list and the extra skills.
    if (CSkillInfo* tree = m_playerSkills.FindTreeSkill(skillId))
    {
        const auto [found, oldLevel] = m_playerSkills.GetLevelBeforeChange(skillId);
        if (found)
            tree->level = oldLevel;
    }
    else
    {
        m_playerSkills.RemoveSkill(skillId);
        m_playerSkills.RemoveExtraSkill(skillId);
    }
    RefreshSkillWindows();
}

namespace
{
CSkillInfo FindSkillIn(const std::list<CSkillInfo>& list, int skillId)
{
    for (const CSkillInfo& s : list)
        if (s.skillId == skillId)
            return s;
    return CSkillInfo(0);
}
} // namespace

CSkillInfo CSessionMgr::GetSkillInfo(int skillId) const
{
    if (IsHomunSkill(skillId))
        return FindSkillIn(m_homunSkills, skillId);
    if (IsMercSkill(skillId))
        return FindSkillIn(m_mercSkills, skillId);
    if (skillId >= 10000 && skillId <= 10019)
        return FindSkillIn(m_guildSkills, skillId);
    return FindSkillIn(m_playerSkills.skillList, skillId);
}

CSkillInfo CSessionMgr::GetGuildSkillAt(int n) const
{
    return SocialCopyAt(m_guildSkills, n);
}

CSkillInfo CSessionMgr::GetHomunSkillAt(int n) const
{
    return SocialCopyAt(m_homunSkills, n);
}

CSkillInfo CSessionMgr::GetMercSkillAt(int n) const
{
    return SocialCopyAt(m_mercSkills, n);
}

CSkillInfo* CSessionMgr::FindPlayerSkill(int skillId)
{
    return m_playerSkills.FindListedSkill(skillId);
}

int CSessionMgr::GetAnySkillUseLevel(int skillId) const
{
    if (IsHomunSkill(skillId))
        return GetHomunSkillUseLevel(skillId);
    if (IsMercSkill(skillId))
        return GetMercSkillUseLevel(skillId);
    return GetSkillUseLevel(skillId);
}

namespace
{
// Use-level vectors are indexed by skill id minus their base; ids outside answer 0 and
// sets outside are ignored.
int ReadLevel(const std::vector<int>& levels, int skillId, int base)
{
    const int64_t i = static_cast<int64_t>(skillId) - base;
    if (i < 0 || i >= static_cast<int64_t>(levels.size()))
        return 0;
    return levels[static_cast<size_t>(i)];
}

void WriteLevel(std::vector<int>& levels, int skillId, int base, int level)
{
    const int64_t i = static_cast<int64_t>(skillId) - base;
    if (i < 0 || i >= static_cast<int64_t>(levels.size()))
        return;
    levels[static_cast<size_t>(i)] = level;
}
} // namespace

int CSessionMgr::GetSkillUseLevel(int skillId) const
{
    if (skillId >= 1 && skillId <= CPlayerSkillBundle::kMaxSkillId)
        return ReadLevel(m_playerSkills.useLevels, skillId, 0);
    if (skillId > 10000)
        return ReadLevel(m_guildSkillUseLevels, skillId, 10000);
    if (IsHomunSkill(skillId))
        return ReadLevel(m_homunSkillUseLevels, skillId, 8000);
    return 0;
}

int CSessionMgr::GetHomunSkillUseLevel(int skillId) const
{
    return ReadLevel(m_homunSkillUseLevels, skillId, 8000);
}

int CSessionMgr::GetMercSkillUseLevel(int skillId) const
{
    return ReadLevel(m_mercSkillUseLevels, skillId, 8200);
}

void CSessionMgr::SetHomunSkillUseLevel(int skillId, int level)
{
    WriteLevel(m_homunSkillUseLevels, skillId, 8000, level);
}

void CSessionMgr::SetMercSkillUseLevel(int skillId, int level)
{
    WriteLevel(m_mercSkillUseLevels, skillId, 8200, level);
}

void CSessionMgr::MakeDisplayCode(std::string* out, int number)
{
    static constexpr char kDigits[10] = {'7', '3', '9', '0', '5', '1', '8', '2', '6', '4'};
    if (!out)
        return;
    out->clear();
    uint32_t value = static_cast<uint32_t>(number);
    uint32_t place = 1000000000u;
    for (int power = 9; power >= 0; --power, place /= 10)
    {
        const uint32_t digit = (value / place) % 10u;
        if (power == 2 && !out->empty())
            out->push_back('-');
        if (digit == 0 && out->empty())
            continue;
        out->push_back(kDigits[digit]);
    }
}

// ---- Name and membership tests ---------------------------------------------------------

bool CSessionMgr::IsBlankPadded(const char* text)
{
    if (!text || !*text)
        return true;
    return text[0] == ' ' || text[std::strlen(text) - 1] == ' ';
}

bool CSessionMgr::IsAsciiText(const char* text)
{
    if (!text)
        return true;
    for (const char* p = text; *p; ++p)
        if (static_cast<uint8_t>(*p) >= 0x80)
            return false;
    return true;
}

bool CSessionMgr::IsFriendName(const char* name) const
{
    if (!name)
        return false;
    for (const PARTY_MEMBER& f : m_friends)
        if (f.name == name)
            return true;
    return false;
}

bool CSessionMgr::IsGuildMember(int accountId) const
{
    for (const CSessionHost::GuildMember& m : m_host->GetGuildMembers())
        if (m.accountId == accountId)
            return true;
    return false;
}

bool CSessionMgr::IsGuildMemberByCharId(int charId) const
{
    for (const CSessionHost::GuildMember& m : m_host->GetGuildMembers())
        if (m.charId == charId)
            return true;
    return false;
}

bool CSessionMgr::IsGuildMemberName(const char* name) const
{
    if (!name)
        return false;
    for (const CSessionHost::GuildMember& m : m_host->GetGuildMembers())
        if (m.name == name)
            return true;
    // The master counts while the member list is not loaded yet; no guild has no master.
    const std::string master = m_host->GetGuildMasterName();
    return !master.empty() && master == name;
}

bool CSessionMgr::IsLikeGuildMemberName(const char* text) const
{
    if (!text)
        return false;
    for (const CSessionHost::GuildMember& m : m_host->GetGuildMembers())
        if (IsSimilarText(m.name.c_str(), text) == 0)
            return true;
    return false;
}

bool CSessionMgr::IsLikeFriendName(const char* text) const
{
    if (!text)
        return false;
    for (const PARTY_MEMBER& f : m_friends)
        if (IsSimilarText(f.name.c_str(), text) == 0)
            return true;
    return false;
}

bool CSessionMgr::IsAccountCharacterName(const std::string& name) const
{
    for (const std::string& n : m_accountCharNames)
        if (n == name)
            return true;
    return false;
}

bool CSessionMgr::IsKnownSenderName(const std::string& name) const
{
    if (name.empty())
        return false;
    if (name == GetCharName())
        return true;
    if (IsFriendName(name.c_str()))
        return true;
    for (const CSessionHost::GuildMember& m : m_host->GetGuildMembers())
        if (m.name == name)
            return true;
    // A sender the server names through a message tag is the service itself.
    return name.find("</MSG>") != std::string::npos;
}
