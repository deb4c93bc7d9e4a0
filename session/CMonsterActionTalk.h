#pragma once

#include <string>
#include <vector>

class XmlDocument;

// Queries over the monster skill table ("MonsterSkillInfo.xml": the motion a monster
// plays while it uses a skill) and the monster talk table ("MonsterTalkTable.xml": what
// a monster says when it attacks, casts, uses or is hit by a skill, is low on hit points
// or dies). Element names and texts are stored scrambled (ScrambleText); every name is
// scrambled before it is searched and every text read back through the scrambler.
class CMonsterActionTalk
{
public:
    enum class SkillInfo
    {
        kNoEntry,    // no entry for the monster and skill: the action stays -1
        kIncomplete, // the entry lacks "action" or "loopType": both become 0
        kFound,
    };

    // Talk kinds 0 to 6: "attack", "castskill", "useskill", "skillattacked", "hp50",
    // "hp25", "dead"; any other kind has the empty name, which no element carries.
    static const char* GetKindName(int kind);

    // The motion of the monster (its display name, searched in lower case) for the
    // skill. action becomes -1 first; loopType changes only when an entry exists.
    static SkillInfo GetSkillInfo(XmlDocument& table, const std::string& monsterName, int skillId,
                                  int* action, int* loopType);

    // Every line the monster may say for the kind; kinds 1, 2 and 3 look one level
    // deeper, under the skill id. Lines are at most 255 bytes.
    static std::vector<std::string> GetTalkLines(XmlDocument& table, const std::string& monsterName, int kind,
                                                 int skillId);
};
