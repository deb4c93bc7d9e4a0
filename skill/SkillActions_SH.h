#pragma once

#include "skill/CSkillAction.h"

// The casting, firing and hit visuals of the SH_ skills, each registered under its skill id.

class CSkillAction_SH_CHUL_HO_SONIC_CLAW : public CSkillAction
{
public:
    int GetUseState() const override { return 54; }
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
    // The wave that runs towards a target at the screen angle (whole degrees); 0 for none.
    static int WaveAt(int screenAngle);
};

class CSkillAction_SH_HOWLING_OF_CHUL_HO : public CSkillAction
{
public:
    int GetUseState() const override { return 54; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SH_HOGOGONG_STRIKE : public CSkillAction
{
public:
    int GetUseState() const override { return 54; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillUse(CGameActor* source, CGameActor* target, CSkill* targetUnit) override;
};

class CSkillAction_SH_KI_SUL_WATER_SPRAYING : public CSkillAction
{
public:
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SH_MARINE_FESTIVAL_OF_KI_SUL : public CSkillAction
{
public:
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SH_SANDY_FESTIVAL_OF_KI_SUL : public CSkillAction
{
public:
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SH_KI_SUL_RAMPAGE : public CSkillAction
{
public:
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SH_COLORS_OF_HYUN_ROK : public CSkillAction
{
public:
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SH_HYUN_ROKS_BREEZE : public CSkillAction
{
public:
    bool KeepsUserState(int /*actionType*/) const override { return true; }
    int GetGroundScopeSize() const override { return 9; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
};

class CSkillAction_SH_HYUN_ROK_CANNON : public CSkillAction
{
public:
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SH_TEMPORARY_COMMUNION : public CSkillAction
{
public:
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SH_BLESSING_OF_MYSTICAL_CREATURES : public CSkillAction
{
public:
    bool IsPlayerTargetSkill() const override { return true; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};
