#pragma once

#include <cstddef>
#include <map>
#include <span>

class CSkillEffectHost;

// A built-in table of the effect and motion that a skill shows while it is cast or used:
// groups of skill ids that share an effect id and a motion, some with a sound that plays
// whenever the group answers, one with a reduced effect id under minimal effects. Effect
// -1 means no effect, motion -1 leaves the actor's motion as it is.
class CSkillMotionTable
{
public:
    struct Group
    {
        int effect;
        int motion;
        // Skill ids as "1..4, 6, 8": single ids and closed ranges.
        const char* ids;
        // UTF-8 file name of the sound, or null.
        const char* sound = nullptr;
        // The effect id becomes kMinEffectId while minimal effects are in force.
        bool hasMinEffect = false;
    };

    static constexpr int kMinEffectId = 1430;

    explicit CSkillMotionTable(std::span<const Group> groups);

    // Skills whose cast and use motion defaults to 37 (3011, 3013..3018, 3021, 3026, 3027,
    // 3029).
    static bool IsMotion37Skill(int skillId);
    // Skills in no group that show no effect of their own: 5401..5498 and 6001..6006.
    static bool IsActionOnlySkill(int skillId);

    // The answer for a skill once the default effect and the override motion are known:
    // the data files' begin effect when there is one (motion kept), else the skill's
    // group, else the default (-1 for the action-only skills) with the motion of the
    // skill action registered for the id, if any.
    struct Answer
    {
        int effect = -1;
        int motion = -1;
        // The group that answered; null for a begin effect or a skill in no group.
        const Group* group = nullptr;
        bool fromBeginEffect = false;
    };
    Answer Resolve(int skillId, int defaultEffect, int motion, int luaBeginEffect, bool minEffect,
                   bool castMotion, CSkillEffectHost& host) const;

    // The group of a skill id; null when the id is in none.
    const Group* Find(int skillId) const;

    size_t GroupCount() const { return m_groups.size(); }
    size_t IdCount() const { return m_byId.size(); }
    // Ids listed in more than one group (the first group keeps them); 0 in a sound table.
    size_t DuplicateCount() const { return m_duplicates; }

private:
    std::span<const Group> m_groups;
    std::map<int, const Group*> m_byId;
    size_t m_duplicates = 0;
};
