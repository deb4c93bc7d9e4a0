#pragma once

#include "skill/CSkillAction.h"

// The casting, firing and hit visuals of the SS_ skills, each registered under its skill id.

class CSkillAction_SS_TOKEDASU : public CSkillAction
{
public:
    void OnGroundSkill(Vec3f position, int level, CGameActor* user) override;
};

class CSkillAction_SS_AKUMUKESU : public CSkillAction
{
public:
    int GetCastState() const override { return 55; }
    int GetUseState() const override { return 56; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SS_SHINKIROU : public CSkillAction
{
public:
    int GetCastState() const override { return 55; }
    int GetUseState() const override { return 56; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
};

class CSkillAction_SS_KAGEGARI : public CSkillAction
{
public:
    void OnGroundSkill(Vec3f position, int level, CGameActor* user) override;
};

class CSkillAction_SS_KAGENOMAI : public CSkillAction
{
public:
    int GetUseState() const override { return 2; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SS_KAGEGISSEN : public CSkillAction
{
public:
    int GetUseState() const override { return 2; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SS_FUUMASHOUAKU : public CSkillAction
{
public:
    int GetUseState() const override { return 9; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
};

class CSkillAction_SS_FUUMAKOUCHIKU : public CSkillAction
{
public:
    int GetUseState() const override { return 9; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnGroundSkill(Vec3f position, int level, CGameActor* user) override;
};

class CSkillAction_SS_FUUMASHOUAKU_HIT : public CSkillAction
{
public:
    void OnSkillUse(CGameActor* source, CGameActor* target, CSkill* targetUnit) override;
};

class CSkillAction_SS_KUNAIWAIKYOKU : public CSkillAction
{
public:
    int GetUseState() const override { return 9; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnGroundSkill(Vec3f position, int level, CGameActor* user) override;
};

class CSkillAction_SS_KUNAIKAITEN : public CSkillAction
{
public:
    int GetUseState() const override { return 9; }
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SS_KUNAIKUSSETSU : public CSkillAction
{
public:
    int GetUseState() const override { return 56; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SS_SEKIENHOU : public CSkillAction
{
public:
    int GetCastState() const override { return 55; }
    int GetUseState() const override { return 57; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnGroundSkill(Vec3f position, int level, CGameActor* user) override;
};

class CSkillAction_SS_REIKETSUHOU : public CSkillAction
{
public:
    int GetCastState() const override { return 55; }
    int GetUseState() const override { return 57; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnGroundSkill(Vec3f position, int level, CGameActor* user) override;
};

class CSkillAction_SS_RAIDENPOU : public CSkillAction
{
public:
    int GetCastState() const override { return 55; }
    int GetUseState() const override { return 57; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnGroundSkill(Vec3f position, int level, CGameActor* user) override;
};

class CSkillAction_SS_KINRYUUHOU : public CSkillAction
{
public:
    int GetCastState() const override { return 55; }
    int GetUseState() const override { return 57; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
    void OnHit(CGameActor* attacker, CGameActor* target) override;
};

class CSkillAction_SS_ANTENPOU : public CSkillAction
{
public:
    int GetCastState() const override { return 55; }
    int GetUseState() const override { return 57; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SS_KAGEAKUMU : public CSkillAction
{
public:
    int GetCastState() const override { return 55; }
    int GetUseState() const override { return 57; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillUse(CGameActor* source, CGameActor* target, CSkill* targetUnit) override;
};

class CSkillAction_SS_HITOUAKUMU : public CSkillAction
{
public:
    int GetCastState() const override { return 55; }
    int GetUseState() const override { return 57; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
};

class CSkillAction_SS_ANKOKURYUUAKUMU : public CSkillAction
{
public:
    int GetCastState() const override { return 55; }
    int GetUseState() const override { return 57; }
    void OnCastBegin(int castTimeMs, CGameActor* caster) override;
    void OnSkillEffect(int level, CGameActor* source, CGameActor* target) override;
    void OnSkillUse(CGameActor* source, CGameActor* target, CSkill* targetUnit) override;
};
