#pragma once

#include "skill/CSkillAction.h"

// The casting and firing visuals of the SKE_ skills, each registered under its skill id.
// Their lasting visuals belong to their statuses and ground units; several only set the
// user's state.

class CSkillAction_SKE_RISING_SUN : public CSkillAction
{
public:
    int GetUseState() const override { return 52; }
};

class CSkillAction_SKE_NOON_BLAST : public CSkillAction
{
public:
    int GetUseState() const override { return 52; }
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SKE_SUNSET_BLAST : public CSkillAction
{
public:
    int GetUseState() const override { return 52; }
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SKE_RISING_MOON : public CSkillAction
{
public:
    int GetUseState() const override { return 53; }
};

class CSkillAction_SKE_MIDNIGHT_KICK : public CSkillAction
{
public:
    int GetUseState() const override { return 53; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SKE_DAWN_BREAK : public CSkillAction
{
public:
    int GetUseState() const override { return 53; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SKE_TWINKLING_GALAXY : public CSkillAction
{
public:
    bool KeepsUserState(int /*actionType*/) const override { return true; }
    bool KeepsMotionSpeed() const override { return true; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
};

class CSkillAction_SKE_STAR_BURST : public CSkillAction
{
public:
    bool KeepsUserState(int /*actionType*/) const override { return true; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
};

class CSkillAction_SKE_STAR_CANNON : public CSkillAction
{
public:
    bool KeepsUserState(int /*actionType*/) const override { return true; }
    bool KeepsMotionSpeed() const override { return true; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
};

class CSkillAction_SKE_ALL_IN_THE_SKY : public CSkillAction
{
public:
    int GetUseState() const override { return 53; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnCastTarget(CGameActor* caster, CGameActor* target) override;
};

class CSkillAction_SKE_ENCHANTING_SKY : public CSkillAction
{
public:
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
};
