#pragma once

#include "skill/CSkillAction.h"

// The casting and firing visuals of the SOA_ skills, each registered under its skill id.

class CSkillAction_SOA_TALISMAN_OF_PROTECTION : public CSkillAction
{
public:
    bool IsPlayerTargetSkill() const override { return true; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SOA_TALISMAN_OF_WARRIOR : public CSkillAction
{
public:
    bool IsPlayerTargetSkill() const override { return true; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SOA_TALISMAN_OF_MAGICIAN : public CSkillAction
{
public:
    bool IsPlayerTargetSkill() const override { return true; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SOA_SOUL_GATHERING : public CSkillAction
{
public:
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SOA_TOTEM_OF_TUTELARY : public CSkillAction
{
public:
    int GetGroundScopeSize() const override { return 7; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
};

class CSkillAction_SOA_TALISMAN_OF_FIVE_ELEMENTS : public CSkillAction
{
public:
    bool IsPlayerTargetSkill() const override { return true; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SOA_TALISMAN_OF_SOUL_STEALING : public CSkillAction
{
public:
    void OnSkillUse(CGameActor* source, CGameActor* target, CSkill* targetUnit) override;
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SOA_EXORCISM_OF_MALICIOUS_SOUL : public CSkillAction
{
public:
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SOA_TALISMAN_OF_BLUE_DRAGON : public CSkillAction
{
public:
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SOA_TALISMAN_OF_WHITE_TIGER : public CSkillAction
{
public:
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SOA_TALISMAN_OF_RED_PHOENIX : public CSkillAction
{
public:
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SOA_TALISMAN_OF_BLACK_TORTOISE : public CSkillAction
{
public:
    int GetGroundScopeSize() const override { return 9; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnGroundSkill(Vec3f position, int level, CGameActor* user) override;
};

class CSkillAction_SOA_TALISMAN_OF_FOUR_BEARING_GOD : public CSkillAction
{
public:
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SOA_CIRCLE_OF_DIRECTIONS_AND_ELEMENTALS : public CSkillAction
{
public:
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SOA_SOUL_OF_HEAVEN_AND_EARTH : public CSkillAction
{
public:
    bool IsPlayerTargetSkill() const override { return true; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};
