#pragma once

#include "game/handlers/PartyGuildPackets.h"
#include "session/CSessionMgr.h"
#include "session/PARTY_MEMBER.h"

// Party members and friends as the party and friend packets leave them in the session:
// the entry, and for a member its role, job and level kept beside it.
namespace messenger_members
{

inline void AddMember(int aid, int charId, const char* name, int role, int job, int level, int state,
                      const char* map)
{
    PARTY_MEMBER m;
    m.flags = 1;
    m.accountId = aid;
    m.charId = charId;
    m.name = name;
    m.mapName = map;
    m.state = state;
    g_sessionMgr.AddPartyMember(m);
    auto& look = party_packets::g_partyState.looks[aid];
    look.role = role;
    look.job = job;
    look.level = level;
}

inline void AddFriend(int aid, int charId, const char* name, int state)
{
    PARTY_MEMBER f;
    f.flags = 1;
    f.accountId = aid;
    f.charId = charId;
    f.name = name;
    f.state = state;
    g_sessionMgr.AddFriend(f);
}

} // namespace messenger_members
