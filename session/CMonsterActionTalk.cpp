#include "session/CMonsterActionTalk.h"

#include "app/XmlDocument.h"
#include "foundation/text/AsciiCase.h"
#include "foundation/text/MsgStringTable.h"

#include <cstdlib>
#include <iterator>

namespace
{

// Names and lines are handled in buffers of 256 bytes with their terminator.
constexpr size_t kBufferBytes = 256;

// The first bytes of a code-page text that fit in max bytes, never splitting a
// double-byte character.
std::string Truncated(const std::string& text, size_t max)
{
    if (text.size() <= max)
        return text;
    size_t end = 0;
    while (end < max)
    {
        const size_t step = static_cast<unsigned char>(text[end]) >= 0x81 ? 2 : 1;
        if (end + step > max)
            break;
        end += step;
    }
    return text.substr(0, end);
}

// The text passed through the scrambler (which undoes itself).
std::string Scrambled(std::string text)
{
    text = Truncated(text, kBufferBytes - 1);
    ScrambleText(text.data());
    return text;
}

std::string LowerName(const std::string& name)
{
    std::string lower = Truncated(name, kBufferBytes - 1);
    ToLowerAscii(lower);
    return Scrambled(lower);
}

XmlNode* Child(XmlNode* parent, const std::string& name)
{
    return parent ? parent->FindChild(name.c_str()) : nullptr;
}

// The number a scrambled text starts with.
int NumberOf(XmlNode* node)
{
    return std::atoi(Scrambled(node->GetText()).c_str());
}

} // namespace

const char* CMonsterActionTalk::GetKindName(int kind)
{
    static const char* const kNames[] = {"attack", "castskill", "useskill", "skillattacked", "hp50", "hp25", "dead"};
    if (kind < 0 || kind >= static_cast<int>(std::size(kNames)))
        return "";
    return kNames[kind];
}

CMonsterActionTalk::SkillInfo CMonsterActionTalk::GetSkillInfo(XmlDocument& table, const std::string& monsterName,
                                                               int skillId, int* action, int* loopType)
{
    if (action)
        *action = -1;
    XmlNode* monster = Child(Child(&table, Scrambled("Monster_Action_Table")), LowerName(monsterName));
    XmlNode* skill = Child(monster, Scrambled("_" + std::to_string(skillId)));
    if (!skill)
        return SkillInfo::kNoEntry;

    XmlNode* actionNode = Child(skill, Scrambled("action"));
    XmlNode* loopNode = Child(skill, Scrambled("loopType"));
    if (!actionNode || !loopNode)
    {
        if (action)
            *action = 0;
        if (loopType)
            *loopType = 0;
        return SkillInfo::kIncomplete;
    }
    if (action)
        *action = NumberOf(actionNode);
    if (loopType)
        *loopType = NumberOf(loopNode);
    return SkillInfo::kFound;
}

std::vector<std::string> CMonsterActionTalk::GetTalkLines(XmlDocument& table, const std::string& monsterName,
                                                          int kind, int skillId)
{
    std::vector<std::string> lines;
    XmlNode* monster = Child(Child(&table, Scrambled("enemy_monster_talk_table")), LowerName(monsterName));
    XmlNode* node = Child(monster, Scrambled(GetKindName(kind)));
    if (!node)
        return lines;
    std::string name = Scrambled(GetKindName(kind));
    if (kind >= 1 && kind <= 3)
    {
        name = Scrambled(std::to_string(skillId));
        node = node->FindChild(name.c_str());
    }
    for (; node; node = node->FindNext(name.c_str()))
        lines.push_back(Scrambled(node->GetText()));
    return lines;
}
