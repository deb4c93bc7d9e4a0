#include "session/CMonsterActionTalk.h"

#include "foundation/text/XmlDocument.h"
#include "session/CScrambledXml.h"

#include <cstdlib>
#include <iterator>

const char* CMonsterActionTalk::GetKindName(int kind)
{
    static const char* const kNames[] = {"attack", "castskill", "useskill", "skillattacked",
                                         "hp50",   "hp25",      "dead"};
    if (kind < 0 || kind >= static_cast<int>(std::size(kNames)))
        return "";
    return kNames[kind];
}

CMonsterActionTalk::SkillInfo CMonsterActionTalk::GetSkillInfo(XmlDocument& table,
                                                               const std::string& monsterName, int skillId,
                                                               int* action, int* loopType)
{
    using X = CScrambledXml;
    if (action)
        *action = -1;
    XmlNode* monster = X::LowerCaseChild(X::Child(&table, "Monster_Action_Table"), monsterName);
    XmlNode* skill = X::Child(monster, "_" + std::to_string(skillId));
    if (!skill)
        return SkillInfo::kNoEntry;

    XmlNode* actionNode = X::Child(skill, "action");
    XmlNode* loopNode = X::Child(skill, "loopType");
    if (!actionNode || !loopNode)
    {
        if (action)
            *action = 0;
        if (loopType)
            *loopType = 0;
        return SkillInfo::kIncomplete;
    }
    if (action)
        *action = std::atoi(X::Text(actionNode).c_str());
    if (loopType)
        *loopType = std::atoi(X::Text(loopNode).c_str());
    return SkillInfo::kFound;
}

std::vector<std::string> CMonsterActionTalk::GetTalkLines(XmlDocument& table, const std::string& monsterName,
                                                          int kind, int skillId)
{
    using X = CScrambledXml;
    if (!*GetKindName(kind))
        return {};
    XmlNode* monster = X::LowerCaseChild(X::Child(&table, "enemy_monster_talk_table"), monsterName);
    XmlNode* node = X::Child(monster, GetKindName(kind));
    if (node && kind >= 1 && kind <= 3)
        node = X::Child(node, std::to_string(skillId));
    return X::SiblingTexts(node);
}
