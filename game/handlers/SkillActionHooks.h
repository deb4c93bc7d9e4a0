#pragma once

#include <cstdint>
#include <functional>
#include <string>

class CGameActor;

// What the skill packets ask of the skill actions above them: the registered visual
// action of a skill used, reported or cast, and the skill tables of the actions. Filled by
// the composition root; an empty entry does nothing (a visual: none; a name: empty; a
// player-target test: false).
struct SkillActionHooks
{
    // A skill used on an object (user, target, target skill unit) or on a cell, and a
    // success reported for a skill without effect rules.
    std::function<void(int skillId, CGameActor* source, CGameActor* target, CGameActor* unit)> onSkillUsed;
    std::function<void(int skillId, int cellX, int cellY, int level, CGameActor* source)> onGroundSkillUsed;
    std::function<void(int skillId, int level, CGameActor* source, CGameActor* target)> onSkillEffect;
    // A cast: its start, its own visual (true when the skill has one) and its cast on a
    // cell or a target.
    std::function<void(int skillId, CGameActor* caster, CGameActor* target)> startCast;
    std::function<bool(int skillId, uint32_t castTime, CGameActor* caster)> playCastVisual;
    std::function<void(int skillId, uint32_t castTime, CGameActor* target, int cellX, int cellY)> castOnGround;
    // The skill's name, and whether it is aimed at players.
    std::function<std::string(int skillId)> skillName;
    std::function<bool(int skillId)> isPlayerTargetSkill;
    // Whether the skill is aimed like a player-target one while Shift is held or the
    // option that stands in for it ("/noshift") is on.
    std::function<bool(int skillId)> isShiftTargetSkill;
    // Whether a status action is registered for a status id.
    std::function<bool(int statusId)> hasEfstAction;
};

extern SkillActionHooks g_skillActionHooks;
