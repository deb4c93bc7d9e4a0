#include "session/CSkillMotionTable.h"

#include "session/CIdRangeList.h"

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
