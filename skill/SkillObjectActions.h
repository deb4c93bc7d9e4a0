#pragma once

#include "skill/CSkillObjectAction.h"

// The looks of the ground units some newer skills leave on the map, each class registered
// under the unit's kind. Effects launched on a unit are attached to it; the end animations
// are placed where the unit stood and play on after it is gone.

// The named visuals launched on a unit as it appears (one of a name at a time: a unit's
// update does not stack them again), and what its removal takes off and leaves behind.
class CSkillObjectAction_Named : public CSkillObjectAction
{
public:
    struct Script
    {
        const char* appear[4];
        const char* removed[2];
        const char* endPlaced[2];
        const char* fadedOut[2];
    };

    explicit CSkillObjectAction_Named(const Script& script) : m_script(script) {}
    void OnUnitAppear(int level, CSkill* unit, CGameActor* owner) override;
    void OnUnitRemove(CSkill* unit) override;

private:
    const Script& m_script;
};
