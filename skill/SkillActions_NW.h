#pragma once

#include "skill/CSkillAction.h"

// The casting, firing and hit visuals of the NW_ skills, each registered under its skill id.

class CSkillAction_NW_INTENSIVE_AIM : public CSkillAction
{
public:
    int GetUseState() const override { return 2; }
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_NW_GRENADE_FRAGMENT : public CSkillAction
{
public:
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_NW_THE_VIGILANTE_AT_NIGHT : public CSkillAction
{
public:
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
};

class CSkillAction_NW_ONLY_ONE_BULLET : public CSkillAction
{
public:
    int GetUseState() const override { return 2; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnCastTarget(CGameActor* caster, CGameActor* target) override;
    void OnHit(CGameActor* attacker, CGameActor* target) override;
};

class CSkillAction_NW_SPIRAL_SHOOTING : public CSkillAction
{
public:
    int GetUseState() const override { return 2; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_NW_MAGAZINE_FOR_ONE : public CSkillAction
{
public:
    int GetUseState() const override { return 2; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_NW_WILD_FIRE : public CSkillAction
{
public:
    int GetUseState() const override { return 2; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnGroundSkill(Vec3f position, int level, CGameActor* user) override;
    int GetGroundScopeSize() const override { return 5; }
};

class CSkillAction_NW_BASIC_GRENADE : public CSkillAction
{
public:
    int GetUseState() const override { return 2; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnGroundSkill(Vec3f position, int level, CGameActor* user) override;
    int GetGroundScopeSize() const override { return 3; }
};

class CSkillAction_NW_HASTY_FIRE_IN_THE_HOLE : public CSkillAction
{
public:
    int GetUseState() const override { return 2; }
    bool KeepsUserState(int /*actionType*/) const override { return true; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnGroundSkill(Vec3f position, int level, CGameActor* user) override;
    int GetGroundScopeSize() const override { return 5; }
};

class CSkillAction_NW_GRENADES_DROPPING : public CSkillAction
{
public:
    int GetUseState() const override { return 2; }
    bool KeepsUserState(int /*actionType*/) const override { return true; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    int GetGroundScopeSize() const override { return 3; }
};

class CSkillAction_NW_AUTO_FIRING_LAUNCHER : public CSkillAction
{
public:
    int GetUseState() const override { return 2; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_NW_HIDDEN_CARD : public CSkillAction
{
public:
    int GetUseState() const override { return 2; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_NW_MISSION_BOMBARD : public CSkillAction
{
public:
    int GetUseState() const override { return 2; }
    bool KeepsUserState(int /*actionType*/) const override { return true; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    int GetGroundScopeSize() const override { return 9; }
};

class CSkillAction_NW_THE_VIGILANTE_AT_NIGHT_GUN_GATLING : public CSkillAction
{
public:
    int GetUseState() const override { return 2; }
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_NW_THE_VIGILANTE_AT_NIGHT_GUN_SHOTGUN : public CSkillAction
{
public:
    int GetUseState() const override { return 2; }
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};
