#include "session/CMonsterActionTalk.h"

#include "foundation/shell/AppGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/XmlDocument.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace
{

// Keeps the service type of the test and restores the one before.
class ServiceType
{
public:
    explicit ServiceType(int type) : m_saved(g_serviceType) { g_serviceType = type; }
    ~ServiceType() { g_serviceType = m_saved; }

private:
    int m_saved;
};

void TalkParse(XmlDocument& document, const std::string& text)
{
    ASSERT_TRUE(document.Parse(text.data(), text.data() + text.size()));
}

// The name or text as the data stores it under the current service type.
std::string Stored(std::string text)
{
    ScrambleText(text.data());
    return text;
}

std::string Element(const std::string& name, const std::string& inner)
{
    return "<" + Stored(name) + ">" + inner + "</" + Stored(name) + ">";
}

std::string SkillTable()
{
    return Element(
        "Monster_Action_Table",
        Element("wobbin", Element("_84", Element("action", Stored("5")) + Element("loopType", Stored("2"))) +
                              Element("_85", Element("action", Stored("3")))) +
            Element("orc", Element("_84", Element("action", Stored("12")) + Element("loopType", "x"))));
}

const char* const kTalkTable = R"xml(<enemy_monster_talk_table>
  <wobbin>
    <attack>one</attack>
    <attack>two</attack>
    <hp50>half</hp50>
    <attack>three</attack>
    <useskill>
      <84>use 84</84>
      <85>use 85</85>
      <84>use 84 again</84>
    </useskill>
  </wobbin>
  <orc><dead>argh</dead></orc>
</enemy_monster_talk_table>)xml";

} // namespace

TEST(CMonsterActionTalk, KindNames)
{
    const char* const names[] = {"attack", "castskill", "useskill", "skillattacked", "hp50", "hp25", "dead"};
    for (int kind = 0; kind < 7; ++kind)
        EXPECT_STREQ(CMonsterActionTalk::GetKindName(kind), names[kind]);
    EXPECT_STREQ(CMonsterActionTalk::GetKindName(7), "");
    EXPECT_STREQ(CMonsterActionTalk::GetKindName(-1), "");
}

TEST(CMonsterActionTalk, SkillMotionsOfScrambledAndPlainTables)
{
    for (int serviceType : {0, 1})
    {
        ServiceType service(serviceType);
        XmlDocument table;
        TalkParse(table, SkillTable());
        const struct
        {
            const char* monster;
            int skill;
            CMonsterActionTalk::SkillInfo result;
            int action;
            int loopType;
        } cases[] = {
            {"wobbin", 84, CMonsterActionTalk::SkillInfo::kFound, 5, 2},
            {"WoBbIn", 84, CMonsterActionTalk::SkillInfo::kFound, 5, 2}, // searched in lower case
            {"wobbin", 85, CMonsterActionTalk::SkillInfo::kIncomplete, 0, 0},
            {"wobbin", 86, CMonsterActionTalk::SkillInfo::kNoEntry, -1, 99},
            {"drops", 84, CMonsterActionTalk::SkillInfo::kNoEntry, -1, 99},
            {"orc", 84, CMonsterActionTalk::SkillInfo::kFound, 12, 0}, // a text that is not a number gives 0
        };
        for (const auto& c : cases)
        {
            int action = 77;
            int loopType = 99;
            EXPECT_EQ(CMonsterActionTalk::GetSkillInfo(table, c.monster, c.skill, &action, &loopType),
                      c.result)
                << serviceType << " " << c.monster << " " << c.skill;
            EXPECT_EQ(action, c.action) << serviceType << " " << c.monster << " " << c.skill;
            EXPECT_EQ(loopType, c.loopType) << serviceType << " " << c.monster << " " << c.skill;
        }
    }
}

TEST(CMonsterActionTalk, EmptyTableHasNoMotion)
{
    XmlDocument empty;
    int action = 0;
    int loopType = 4;
    EXPECT_EQ(CMonsterActionTalk::GetSkillInfo(empty, "wobbin", 84, &action, &loopType),
              CMonsterActionTalk::SkillInfo::kNoEntry);
    EXPECT_EQ(action, -1);
    EXPECT_EQ(loopType, 4);
}

TEST(CMonsterActionTalk, TalkLinesByKindAndSkill)
{
    ServiceType service(1);
    XmlDocument table;
    TalkParse(table, kTalkTable);
    using Lines = std::vector<std::string>;
    EXPECT_EQ(CMonsterActionTalk::GetTalkLines(table, "WOBBIN", 0, 0), (Lines{"one", "two", "three"}));
    EXPECT_EQ(CMonsterActionTalk::GetTalkLines(table, "wobbin", 4, 84), (Lines{"half"}));
    EXPECT_EQ(CMonsterActionTalk::GetTalkLines(table, "wobbin", 2, 84), (Lines{"use 84", "use 84 again"}));
    EXPECT_EQ(CMonsterActionTalk::GetTalkLines(table, "wobbin", 2, 85), (Lines{"use 85"}));
    EXPECT_EQ(CMonsterActionTalk::GetTalkLines(table, "wobbin", 2, 86), Lines{});
    EXPECT_EQ(CMonsterActionTalk::GetTalkLines(table, "wobbin", 1, 84), Lines{});
    EXPECT_EQ(CMonsterActionTalk::GetTalkLines(table, "wobbin", 6, 0), Lines{});
    EXPECT_EQ(CMonsterActionTalk::GetTalkLines(table, "orc", 6, 0), (Lines{"argh"}));
    EXPECT_EQ(CMonsterActionTalk::GetTalkLines(table, "", 6, 0), Lines{});
    EXPECT_EQ(CMonsterActionTalk::GetTalkLines(table, "orc", 9, 0), Lines{});
}

TEST(CMonsterActionTalk, LongLinesKeepWholeCharacters)
{
    ServiceType service(1);
    std::string line(254, 'a');
    line += "\xB0\xA1"; // a double-byte character across the 255-byte limit
    XmlDocument table;
    TalkParse(table,
              "<enemy_monster_talk_table><orc><dead>" + line + "</dead></orc></enemy_monster_talk_table>");
    const auto lines = CMonsterActionTalk::GetTalkLines(table, "orc", 6, 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], std::string(254, 'a'));
}

TEST(CMonsterActionTalk, TalkLinesOfAScrambledTable)
{
    ServiceType service(0);
    XmlDocument table;
    TalkParse(table, Element("enemy_monster_talk_table",
                             Element("wobbin", Element("attack", Stored("Hello there")) +
                                                   Element("useskill", Element("84", Stored("Take this"))))));
    using Lines = std::vector<std::string>;
    EXPECT_EQ(CMonsterActionTalk::GetTalkLines(table, "WOBBIN", 0, 0), (Lines{"Hello there"}));
    EXPECT_EQ(CMonsterActionTalk::GetTalkLines(table, "wobbin", 2, 84), (Lines{"Take this"}));
}
