#include "windows/party/PARTY_MEMBER_INFO.h"

#include "actor/CGameActor.h"
#include "app/CModeMgr.h"
#include "game/handlers/PartyGuildPackets.h"
#include "game/mode/CGameMode.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "session/PARTY_MEMBER.h"
#include "world/CWorld.h"

#include <cstdio>

namespace
{

CGameMode* MemberInfoGame()
{
    return dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode());
}

PARTY_MEMBER_INFO MemberInfoCommon(const PARTY_MEMBER& member)
{
    PARTY_MEMBER_INFO info;
    info.valid = member.flags != 0 || member.accountId != 0 ? 1 : 0;
    info.aid = member.accountId;
    info.gid = member.charId;
    info.name = member.name;
    info.mapName = member.mapName;
    info.state = member.state != 0 ? 1 : 0;
    info.colour = member.color & 0xFFFFFF;
    return info;
}

} // namespace

PARTY_MEMBER_INFO PARTY_MEMBER_INFO::FromParty(const PARTY_MEMBER& member)
{
    PARTY_MEMBER_INFO info = MemberInfoCommon(member);
    const auto& looks = party_packets::g_partyState.looks;
    if (const auto found = looks.find(member.accountId); found != looks.end())
    {
        info.role = found->second.role;
        info.job = static_cast<uint16_t>(found->second.job);
        info.level = static_cast<uint16_t>(found->second.level);
    }
    return info;
}

PARTY_MEMBER_INFO PARTY_MEMBER_INFO::FromFriend(const PARTY_MEMBER& member)
{
    return MemberInfoCommon(member);
}

bool PARTY_MEMBER_INFO::IsPlayer() const
{
    return aid != 0 && aid == g_sessionMgr.m_accountId;
}

uint32_t PARTY_MEMBER_INFO::TextColour() const
{
    return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

bool PARTY_MEMBER_INFO::ShowsDead() const
{
    if (dead != 0)
        return true;
    const CGameMode* game = MemberInfoGame();
    return IsPlayer() && game && game->m_playerDead != 0;
}

std::string PARTY_MEMBER_INFO::JobIconPath(const char* folder) const
{
    char name[64];
    if (ShowsDead())
        std::snprintf(name, sizeof name, "icon_job_death.bmp");
    else
        std::snprintf(name, sizeof name, "icon_job_%d.bmp", static_cast<int>(job));
    return platform::AcpLiteral("유저인터페이스\\UIRenewal\\JobIcon\\") + folder + "\\" + name;
}

std::string PARTY_MEMBER_INFO::MapDisplayName() const
{
    if (mapName.empty())
        return {};
    const char* shown = g_sessionMgr.GetMapDisplayName(mapName.c_str());
    return shown && *shown ? std::string(shown) : mapName;
}

CGameActor* PARTY_MEMBER_INFO::Actor() const
{
    const CGameMode* game = MemberInfoGame();
    if (!game || !game->GetWorld() || aid == 0)
        return nullptr;
    return game->GetWorld()->GetGameActorByAID(aid);
}

bool PARTY_MEMBER_INFO::Vitals(int* hp, int* maxHp, int* sp, int* maxSp) const
{
    const CGameActor* actor = Actor();
    if (IsPlayer())
    {
        *hp = g_sessionMgr.m_hp;
        *maxHp = g_sessionMgr.m_maxHp;
        *sp = g_sessionMgr.m_sp;
        *maxSp = g_sessionMgr.m_maxSp;
        return actor != nullptr;
    }
    *hp = *maxHp = *sp = *maxSp = 0;
    if (!actor)
        return false;
    if (actor->hasStatus)
    {
        *hp = actor->hp;
        *maxHp = actor->maxHp;
        *sp = actor->sp;
        *maxSp = actor->maxSp;
    }
    return true;
}
