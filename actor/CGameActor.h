#pragma once

#include "actor/CAbleToMakeEffect.h"

#include <cstdint>

// Base of the actors: players, NPCs, monsters, illusion copies and skill units.
class CGameActor : public CAbleToMakeEffect
{
public:
    CGameActor() = default;
    ~CGameActor() override = default;

    CGameActor* AsActor() override { return this; }
    const CGameActor* AsActor() const override { return this; }
    bool GetActorFacts(ActorFacts& out) const override;

protected:
    uint8_t m_objectType = 0; // 0 player character, 7 pet, 8 homunculus, 9 mercenary
    int32_t m_job = 0;
    int32_t m_level = 0;
    int32_t m_guildId = 0;
    int32_t m_stateKind = 0;
};
