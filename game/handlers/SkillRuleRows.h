#pragma once

#include <cstddef>

// One row of a skill rule table: the skill ids it covers ("29, 690", "8010 to 8011") and
// its steps in the rule notation that CSkillRuleTable reads.
struct SkillRuleRow
{
    const char* ids;
    const char* steps;
};

// The effects a successful skill-effect report shows, by skill id: the plain rows, the
// rows with conditions, numbers, motions and computed places, and the skills that show
// nothing at all.
extern const SkillRuleRow kSkillSuccessRows[];
extern const size_t kSkillSuccessRowCount;

// The effects of a skill used on an object: those that need both the user and the target,
// and those that need only the target.
extern const SkillRuleRow kSkillUseBothRows[];
extern const size_t kSkillUseBothRowCount;
extern const SkillRuleRow kSkillUseTargetRows[];
extern const size_t kSkillUseTargetRowCount;

// The effects of a skill used on a cell: by a user that is no monster, and by a monster.
extern const SkillRuleRow kSkillGroundRows[];
extern const size_t kSkillGroundRowCount;
extern const SkillRuleRow kSkillGroundMonsterRows[];
extern const size_t kSkillGroundMonsterRowCount;

// The effects of a cast on its caster, and on its target.
extern const SkillRuleRow kSkillCastRows[];
extern const size_t kSkillCastRowCount;
extern const SkillRuleRow kSkillCastTargetRows[];
extern const size_t kSkillCastTargetRowCount;
