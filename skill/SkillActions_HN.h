#pragma once

#include "skill/CSkillAction.h"

// The casting, firing and hit visuals of the HN_, BO_, DK_ and MT_ skills. Each class is
// registered under its skill id and overrides only the slots its skill needs.

class CSkillAction_HN_DOUBLEBOWLINGBASH : public CSkillAction
{
public:
    int GetUseState() const override { return 58; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
    void OnHit(CGameActor* attacker, CGameActor* target) override;
};

class CSkillAction_HN_MEGA_SONIC_BLOW : public CSkillAction
{
public:
    int GetUseState() const override { return 58; }
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_HN_SHIELD_CHAIN_RUSH : public CSkillAction
{
public:
    int GetUseState() const override { return 59; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_HN_SPIRAL_PIERCE_MAX : public CSkillAction
{
public:
    int GetUseState() const override { return 58; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_HN_METEOR_STORM_BUSTER : public CSkillAction
{
public:
    bool KeepsUserState(int /*actionType*/) const override { return true; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnGroundSkill(Vec3f position, int level, CGameActor* user) override;
    bool KeepsFacingOnGround() const override { return true; }
    int GetGroundScopeSize() const override { return 7; }
};

class CSkillAction_HN_JUPITEL_THUNDER_STORM : public CSkillAction
{
public:
    int GetUseState() const override { return 59; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_HN_JACK_FROST_NOVA : public CSkillAction
{
public:
    int GetUseState() const override { return 59; }
    bool KeepsUserState(int /*actionType*/) const override { return true; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnCastAt(int castTimeMs, CGameActor* target, Vec3f position) override;
    int GetGroundScopeSize() const override { return -2; }
};

class CSkillAction_HN_HELLS_DRIVE : public CSkillAction
{
public:
    int GetUseState() const override { return 59; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_HN_GROUND_GRAVITATION : public CSkillAction
{
public:
    int GetUseState() const override { return 59; }
    bool KeepsUserState(int /*actionType*/) const override { return true; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
};

class CSkillAction_HN_NAPALM_VULCAN_STRIKE : public CSkillAction
{
public:
    int GetUseState() const override { return 59; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillUse(CGameActor* source, CGameActor* target, CSkill* targetUnit) override;
};

class CSkillAction_HN_BREAKINGLIMIT : public CSkillAction
{
public:
    int GetUseState() const override { return 58; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_HN_RULEBREAK : public CSkillAction
{
public:
    int GetUseState() const override { return 58; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_DK_DRAGONIC_BREATH : public CSkillAction
{
public:
    int GetUseState() const override { return 2; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
    void OnSkillUse(CGameActor* source, CGameActor* target, CSkill* targetUnit) override;
};

class CSkillAction_MT_SPARK_BLASTER : public CSkillAction
{
public:
    int GetUseState() const override { return 2; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_MT_TRIPLE_LASER : public CSkillAction
{
public:
    int GetUseState() const override { return 2; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    // The skill-effect packet shows nothing; the use shows the laser.
    void OnSkillEffect(int /*level*/, CGameActor* /*source*/, CGameActor* /*target*/) override {}
    void OnSkillUse(CGameActor* source, CGameActor* target, CSkill* targetUnit) override;
};

class CSkillAction_MT_MIGHTY_SMASH : public CSkillAction
{
public:
    int GetUseState() const override { return 2; }
    bool KeepsMotionSpeed() const override { return true; }
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_BO_EXPLOSIVE_POWDER : public CSkillAction
{
public:
    int GetUseState() const override { return 2; }
    bool KeepsMotionSpeed() const override { return true; }
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_BO_MAYHEMIC_THORNS : public CSkillAction
{
public:
    int GetUseState() const override { return 2; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};
