#pragma once

#include <cstddef>
#include <map>
#include <string>

// The names of player characters seen in this run, by character id: actor entries, guild
// member lists and name answers fill it; the guild and friend lists read it for members
// whose packets carry only an id.
class CPlayerNameDictionary
{
public:
    // Stores or replaces the name of the id; an empty name is not kept.
    void AddName(int charId, const std::string& name);
    // The name known for the id, empty when none.
    std::string GetPlayerName(int charId) const;
    bool HasName(int charId) const { return m_names.count(charId) != 0; }
    size_t Count() const { return m_names.size(); }
    void Clear() { m_names.clear(); }

private:
    std::map<int, std::string> m_names;
};

extern CPlayerNameDictionary g_playerNameDictionary;
