#pragma once

#include "app/XmlDocument.h"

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

    XmlDocument& PetTalk() { return m_petTalkTable; }
    XmlDocument& MonsterSkill() { return m_monsterSkillTable; }
    XmlDocument& MonsterTalk() { return m_monsterTalkTable; }

private:
    XmlDocument m_petTalkTable;
    XmlDocument m_monsterSkillTable;
    XmlDocument m_monsterTalkTable;
};
