#pragma once

class CGameActor;
class CSkill;

// The visual behaviour of one kind of ground unit, registered by unit kind with the skill
// action manager.
class CSkillObjectAction
{
public:
    virtual ~CSkillObjectAction() = default;

    // The unit's entry arrived: when it enters and at every update.
    virtual void OnUnitAppear(int /*level*/, CSkill* /*unit*/, CGameActor* /*owner*/) {}
    // The unit is removed.
    virtual void OnUnitRemove(CSkill* /*unit*/) {}
};
