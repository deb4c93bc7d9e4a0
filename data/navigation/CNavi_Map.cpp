#include "data/navigation/CNavi_Map.h"

#include "data/navigation/CNavi_Link.h"
#include "data/navigation/CNavigationMgr.h"

#include <cstring>

namespace
{

template <class T> T* FindIn(const std::vector<T*>& list, int n, bool bySerial)
{
    if (!bySerial)
        return static_cast<unsigned>(n) < list.size() ? list[static_cast<unsigned>(n)] : nullptr;
    for (T* object : list)
        if (object->GetSerial() == n)
            return object;
    return nullptr;
}

template <class T> void DeleteAll(std::vector<T*>& list)
{
    for (T* object : list)
        delete object;
    list.clear();
}

} // namespace

CNavi_Map::CNavi_Map(int index, const char* name, const char* displayName, int width, int height, int type)
    : m_index(index), m_type(type), m_name(name ? name : ""), m_displayName(displayName ? displayName : ""),
      m_width(width), m_height(height)
{
}

CNavi_Map::~CNavi_Map()
{
    Clear();
}

void CNavi_Map::Clear()
{
    DeleteAll(m_npcs);
    DeleteAll(m_monsters);
    DeleteAll(m_links);
    m_index = 0;
    m_type = kFieldType;
    m_name.clear();
    m_displayName.clear();
    m_width = 0;
    m_height = 0;
}

void CNavi_Map::SetMark(bool mark)
{
    if (m_type == kFieldType)
        m_routeMark = mark;
}

bool CNavi_Map::AddNpc(CNavi_Object* npc)
{
    if (!npc)
        return false;
    m_npcs.push_back(npc);
    return true;
}

bool CNavi_Map::AddMonster(CNavi_Object* monster)
{
    if (!monster)
        return false;
    m_monsters.push_back(monster);
    return true;
}

bool CNavi_Map::AddLink(CNavi_Link* link)
{
    if (!link)
        return false;
    m_links.push_back(link);
    return true;
}

CNavi_Object* CNavi_Map::FindNpc(int n, bool bySerial) const
{
    return FindIn(m_npcs, n, bySerial);
}

CNavi_Object* CNavi_Map::FindMonster(int n, bool bySerial) const
{
    return FindIn(m_monsters, n, bySerial);
}

CNavi_Link* CNavi_Map::FindLink(int n, bool bySerial) const
{
    return FindIn(m_links, n, bySerial);
}

CNavi_Object* CNavi_Map::FindNpcAt(int x, int y) const
{
    for (CNavi_Object* npc : m_npcs)
    {
        CNavi_Object::Position at;
        if (npc->GetPosition(at) == CNavi_Object::Position(x, y))
            return npc;
    }
    return nullptr;
}

CNavi_Object* CNavi_Map::FindMonsterById(int id) const
{
    for (CNavi_Object* monster : m_monsters)
        if (monster->GetId() == id)
            return monster;
    return nullptr;
}

CNavi_Object* CNavi_Map::FindMonsterByName(const char* name) const
{
    if (!name)
        return nullptr;
    for (CNavi_Object* monster : m_monsters)
        if (std::strcmp(monster->GetName(), name) == 0)
            return monster;
    return nullptr;
}

CNavi_Link* CNavi_Map::FindEqualLink(CNavi_Link link) const
{
    if (!link.GetMap() || !link.GetTargetMap())
        return nullptr;
    CNavi_Object::Position at, to;
    link.GetPosition(at);
    link.GetTargetPosition(to);
    for (CNavi_Link* own : m_links)
    {
        CNavi_Object::Position ownAt, ownTo;
        const CNavi_Map* ownMap = own->GetMap();
        const CNavi_Map* ownTarget = own->GetTargetMap();
        if (!ownMap || !ownTarget)
            continue;
        if (own->GetPosition(ownAt) == at && own->GetTargetPosition(ownTo) == to &&
            ownMap->HasName(link.GetMap()->GetName()) && ownTarget->HasName(link.GetTargetMap()->GetName()))
            return own;
    }
    return nullptr;
}

NAVI_TARGET CNavi_Map::MapRow()
{
    NAVI_TARGET row;
    row.type = 1;
    row.map = this;
    row.text = m_name;
    return row;
}

NAVI_TARGET CNavi_Map::ObjectRow(int type, CNavi_Object* object)
{
    NAVI_TARGET row;
    row.type = type;
    row.object = object;
    CNavi_Object::Position at;
    object->GetPosition(at);
    row.x = at.first;
    row.y = at.second;
    row.text = object->GetName();
    return row;
}

void CNavi_Map::SearchByText(int kind, const std::vector<std::string>& words, std::vector<NAVI_TARGET>& out)
{
    MatchMapText(words, out);
    if (kind == 0 || kind == 2)
        MatchMonsterText(words, out);
    if (kind == 0 || kind == 3)
        MatchNpcText(words, out);
}

void CNavi_Map::MatchMapText(const std::vector<std::string>& words, std::vector<NAVI_TARGET>& out)
{
    if (m_name.find("_in") != std::string::npos && m_name != "gl_in01")
        return;
    if (!CNavigationMgr::TextMatches(m_name + " " + m_displayName + " ", words))
        return;
    out.push_back(MapRow());
    for (CNavi_Object* monster : m_monsters)
    {
        NAVI_TARGET row = ObjectRow(3, monster);
        row.x = row.y = -1000;
        out.push_back(std::move(row));
    }
}

void CNavi_Map::MatchMonsterText(const std::vector<std::string>& words, std::vector<NAVI_TARGET>& out)
{
    for (CNavi_Object* monster : m_monsters)
        if (CNavigationMgr::TextMatches(monster->GetName(), words))
            out.push_back(ObjectRow(3, monster));
}

void CNavi_Map::MatchNpcText(const std::vector<std::string>& words, std::vector<NAVI_TARGET>& out)
{
    for (CNavi_Object* npc : m_npcs)
        if (CNavigationMgr::TextMatches(npc->GetName(), words))
            out.push_back(ObjectRow(2, npc));
}

void CNavi_Map::ListAll(int kind, std::vector<NAVI_TARGET>& out)
{
    if (m_name.find("_in") == std::string::npos && (kind == 0 || kind == 1))
        out.push_back(MapRow());
    if (kind == 0 || kind == 2)
        for (CNavi_Object* npc : m_npcs)
            out.push_back(ObjectRow(2, npc));
    if (kind == 0 || kind == 3)
        for (CNavi_Object* monster : m_monsters)
            out.push_back(ObjectRow(3, monster));
}

void CNavi_Map::SearchByLevel(int low, int high, std::vector<NAVI_TARGET>& out)
{
    for (CNavi_Object* monster : m_monsters)
    {
        CNavi_Object::Position at;
        monster->GetPosition(at);
        if (at.first >= low && at.first <= high)
            out.push_back(ObjectRow(3, monster));
    }
}

void CNavi_Map::FindMonstersByKey(const std::string& key, std::vector<NAVI_TARGET>& out)
{
    for (CNavi_Object* monster : m_monsters)
        if (key == monster->GetDisplayName())
            out.push_back(ObjectRow(3, monster));
}
