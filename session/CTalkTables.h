#pragma once

#include "foundation/text/XmlDocument.h"

#include <string>
#include <vector>

// The three XML documents of pet and monster talk, held for the whole run: pet talk
// lines, monster skill motions and monster talk lines. Their element names and texts are
// stored scrambled under service type 0 (see ScrambleText).
class CTalkTables
{
public:
    static constexpr const char* kPetTalkFile = "PetTalkTable.xml";
    static constexpr const char* kMonsterSkillFile = "MonsterSkillInfo.xml";
    static constexpr const char* kMonsterTalkFile = "MonsterTalkTable.xml";

    // Loads the three documents in that order from the data folder. The pet talk file is
    // looked for in the language folder first, and is emptied when it is missing; a
    // missing monster file keeps the document loaded before. Nothing is reported.
    void Load();

    // The key of a hunger level in the pet talk table: 1 "bit_hungry", 2 "noting",
    // 3 "full", 4 "so_full", any other "hungry".
    static const char* GetHungerKey(int hungerLevel);
    // Every line of the pet talk table for the pet's talk name, hunger level and action
    // name, as plain text.
    std::vector<std::string> GetPetTalkLines(const std::string& talkName, int hungerLevel,
                                             const std::string& actionName);

    XmlDocument& PetTalk() { return m_petTalkTable; }
    XmlDocument& MonsterSkill() { return m_monsterSkillTable; }
    XmlDocument& MonsterTalk() { return m_monsterTalkTable; }

private:
    XmlDocument m_petTalkTable;
    XmlDocument m_monsterSkillTable;
    XmlDocument m_monsterTalkTable;
};
