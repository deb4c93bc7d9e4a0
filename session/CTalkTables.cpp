#include "session/CTalkTables.h"

#include "foundation/file/CFile.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "session/CScrambledXml.h"

namespace
{

// Parses the file into the document when it opens; false (document untouched) otherwise.
bool ParseFile(const char* name, XmlDocument& document)
{
    CFile file;
    if (!file.Open(name, CFile::kModeRead, true, false))
        return false;
    const char* begin = file.GetBuffer();
    document.Parse(begin, begin + file.GetSize());
    file.Close();
    return true;
}

} // namespace

void CTalkTables::Load()
{
    const char* petName = g_language ? g_language->GetLocalizedPath(kPetTalkFile) : kPetTalkFile;
    if (!ParseFile(petName, m_petTalkTable))
        m_petTalkTable.Parse(nullptr, nullptr);
    ParseFile(kMonsterSkillFile, m_monsterSkillTable);
    ParseFile(kMonsterTalkFile, m_monsterTalkTable);
}

const char* CTalkTables::GetHungerKey(int hungerLevel)
{
    switch (hungerLevel)
    {
    case 1:
        return "bit_hungry";
    case 2:
        return "noting";
    case 3:
        return "full";
    case 4:
        return "so_full";
    default:
        return "hungry";
    }
}

std::vector<std::string> CTalkTables::GetPetTalkLines(const std::string& talkName, int hungerLevel,
                                                      const std::string& actionName)
{
    using X = CScrambledXml;
    XmlNode* pet = X::Child(X::Child(&m_petTalkTable, "monster_talk_table"), talkName);
    return X::SiblingTexts(X::Child(X::Child(pet, GetHungerKey(hungerLevel)), actionName));
}
