#include "actor/CGameActor.h"

bool CGameActor::GetActorFacts(ActorFacts& out) const
{
    out = ActorFacts{};
    out.objectKind = m_objectType;
    out.job = m_job;
    out.spriteJob = m_job;
    out.level = m_level;
    out.guildId = m_guildId;
    out.stateKind = m_stateKind;
    return true;
}
