#include "session/CSkillMotionTable.h"

#include "session/CIdRangeList.h"
#include "session/CSkillEffectHost.h"

CSkillMotionTable::CSkillMotionTable(std::span<const Group> groups) : m_groups(groups)
{
    for (const Group& group : m_groups)
        CIdRangeList(group.ids).ForEach(
            [this, &group](int id)
            {
                if (!m_byId.emplace(id, &group).second)
                    ++m_duplicates;
            });
}

const CSkillMotionTable::Group* CSkillMotionTable::Find(int skillId) const
{
    auto it = m_byId.find(skillId);
    return it == m_byId.end() ? nullptr : it->second;
}

bool CSkillMotionTable::IsMotion37Skill(int skillId)
{
    return skillId == 3011 || (skillId >= 3013 && skillId <= 3018) || skillId == 3021 || skillId == 3026 ||
           skillId == 3027 || skillId == 3029;
}

bool CSkillMotionTable::IsActionOnlySkill(int skillId)
{
    return (skillId >= 5401 && skillId <= 5498) || (skillId >= 6001 && skillId <= 6006);
}

CSkillMotionTable::Answer CSkillMotionTable::Resolve(int skillId, int defaultEffect, int motion,
                                                     int luaBeginEffect, bool minEffect, bool castMotion,
                                                     CSkillEffectHost& host) const
{
    Answer answer;
    answer.motion = motion;
    if (luaBeginEffect != -1)
    {
        answer.effect = luaBeginEffect;
        answer.fromBeginEffect = true;
        return answer;
    }
    if (const Group* group = Find(skillId))
    {
        answer.group = group;
        answer.effect = group->hasMinEffect && minEffect ? kMinEffectId : group->effect;
        answer.motion = group->motion;
        return answer;
    }
    answer.effect = IsActionOnlySkill(skillId) ? -1 : defaultEffect;
    int cast = 0;
    int use = 0;
    if (host.GetSkillActionMotions(skillId, &cast, &use))
        answer.motion = castMotion ? cast : use;
    return answer;
}
