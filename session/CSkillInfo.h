#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One skill as the client describes it everywhere: the packet handlers build it from the
// server's skill packets, the session keeps lists of it (the player's, the guild's, the
// homunculus's and the mercenary's), and the skill, hotkey and shortcut windows read it.
struct CSkillInfo
{
    // A skill that must be learned first, at the level named.
    struct NeedSkill
    {
        int skillId = 0;
        int level = 0;
        bool operator==(const NeedSkill&) const = default;
    };

    // A real record: valid, skill 0, not learned, no id name.
    CSkillInfo() = default;
    // The record answered on a miss: not valid, skill 0, id name "Unknown-Skill". The
    // argument only picks this form.
    explicit CSkillInfo(int);
    CSkillInfo(const CSkillInfo&) = default;
    CSkillInfo& operator=(const CSkillInfo&) = default;
    virtual ~CSkillInfo() = default;

    int valid = 1;
    int skillId = 0;
    // The server's type word, kept as sent; 0 is a passive skill.
    int type = 0;
    // 0 = not learned.
    int level = 0;
    int spCost = 0;
    int upgradable = 0;
    int range = 0;
    // The skill's id name (of its icon files), copied out of the script state.
    std::string idName;
    // The cell of the skill in its tab of the skill window; -1 outside the tree.
    int treePos = 0;
    // From the skill-tree script: the highest level, and whether points may be spent on
    // the skill (below 1: no).
    int maxLevel = 0;
    int raisable = 0;
    // The level the server's list gave: the skill window counts its raise requests from it.
    int16_t baseLevel = 0;
    // The AP cost at `level`.
    int apCost = 0;
    std::vector<NeedSkill> needSkills;

    // The skill scripts' answers for this record's skill (see the queries below).
    std::string GetSkillName() const { return QuerySkillName(skillId); }
    std::string GetSkillIdName() const { return QuerySkillIdName(skillId); }
    int GetLevelUseSpAmount(int atLevel) const;
    int GetLevelUseApAmount(int atLevel) const;

    // The skill scripts of the session's Lua state, asked by skill id. The name of 5042
    // is the one of 5028 and of 5043 the one of 5036; "Unknown-Skill" when the script
    // does not answer. The id name (of the skill's icon files) is "Zero Skill" then. The
    // texts are copied out of the script state at once.
    static std::string QuerySkillName(int skillId);
    static std::string QuerySkillIdName(int skillId);
    // Whether the player picks the level the skill is used at; false without an answer.
    static bool QueryIsLevelUseSkill(int skillId);
};
