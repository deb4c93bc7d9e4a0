#pragma once

#include "data/navigation/NAVI_TARGET.h"

#include <string>
#include <vector>

class CNavi_Link;
class CNavi_Object;

// A map of the navigation database with its NPCs, monsters and the links that start on
// it, all owned. Lookups are linear in list order; the first match wins.
class CNavi_Map
{
public:
    static constexpr int kFieldType = 5001;

    CNavi_Map(int index, const char* name, const char* displayName, int width, int height, int type);
    ~CNavi_Map();
    CNavi_Map(const CNavi_Map&) = delete;
    CNavi_Map& operator=(const CNavi_Map&) = delete;

    // Deletes every object; the route mark keeps its value.
    void Clear();

    int GetIndex() const { return m_index; }
    int GetType() const { return m_type; }
    const char* GetName() const { return m_name.c_str(); }
    const char* GetDisplayName() const { return m_displayName.c_str(); }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    bool IsMarked() const { return m_routeMark; }
    // Only field maps (type 5001) take the mark.
    void SetMark(bool mark);
    bool HasName(const char* name) const { return name && m_name == name; }
    bool HasName(const std::string& name) const { return m_name == name; }

    // Take ownership; false for null.
    bool AddNpc(CNavi_Object* npc);
    bool AddMonster(CNavi_Object* monster);
    bool AddLink(CNavi_Link* link);
    // By serial, or by position in the list; null when none.
    CNavi_Object* FindNpc(int n, bool bySerial) const;
    CNavi_Object* FindMonster(int n, bool bySerial) const;
    CNavi_Link* FindLink(int n, bool bySerial) const;
    CNavi_Object* FindNpcAt(int x, int y) const;
    CNavi_Object* FindMonsterById(int id) const;
    CNavi_Object* FindMonsterByName(const char* name) const;
    // The first link with the same cells and the same own and target map names.
    CNavi_Link* FindEqualLink(CNavi_Link link) const;

    const std::vector<CNavi_Object*>& Npcs() const { return m_npcs; }
    const std::vector<CNavi_Object*>& Monsters() const { return m_monsters; }
    const std::vector<CNavi_Link*>& Links() const { return m_links; }
    std::vector<CNavi_Link*>::const_iterator LinksBegin() const { return m_links.begin(); }
    std::vector<CNavi_Link*>::const_iterator LinksEnd() const { return m_links.end(); }
    int GetLinkCount() const { return static_cast<int>(m_links.size()); }

    // ---- Search rows, appended to the caller's list ------------------------------------
    // Maps always; monsters for kinds 0 and 2, NPCs for kinds 0 and 3.
    void SearchByText(int kind, const std::vector<std::string>& words, std::vector<NAVI_TARGET>& out);
    // An interior ("_in" in the name, "gl_in01" excepted) is never a map row; a matching
    // map brings every monster of it along at (-1000, -1000).
    void MatchMapText(const std::vector<std::string>& words, std::vector<NAVI_TARGET>& out);
    void MatchMonsterText(const std::vector<std::string>& words, std::vector<NAVI_TARGET>& out);
    void MatchNpcText(const std::vector<std::string>& words, std::vector<NAVI_TARGET>& out);
    // Everything, by kind: maps (not interiors) for 0 and 1, NPCs for 0 and 2, monsters for
    // 0 and 3.
    void ListAll(int kind, std::vector<NAVI_TARGET>& out);
    void SearchByLevel(int low, int high, std::vector<NAVI_TARGET>& out);
    void FindMonstersByKey(const std::string& key, std::vector<NAVI_TARGET>& out);

private:
    NAVI_TARGET MapRow();
    static NAVI_TARGET ObjectRow(int type, CNavi_Object* object);

    int m_index = 0;
    int m_type = kFieldType;
    std::string m_name;
    std::string m_displayName;
    int m_width = 0;
    int m_height = 0;
    bool m_routeMark = false;
    std::vector<CNavi_Object*> m_npcs;
    std::vector<CNavi_Object*> m_monsters;
    std::vector<CNavi_Link*> m_links;
};
