#include "data/social/CPlayerNameDictionary.h"

CPlayerNameDictionary g_playerNameDictionary;

void CPlayerNameDictionary::AddName(int charId, const std::string& name)
{
    if (name.empty())
        return;
    m_names[charId] = name;
}

std::string CPlayerNameDictionary::GetPlayerName(int charId) const
{
    const auto it = m_names.find(charId);
    return it == m_names.end() ? std::string() : it->second;
}
