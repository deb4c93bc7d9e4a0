#include "data/navigation/CNavi_Link.h"

#include "data/navigation/CNavi_Map.h"
#include "data/navigation/CNavigationMgr.h"

CNavi_Link::CNavi_Link(int kind, int id, const char* name, const char* displayName, int x, int y, CNavi_Map* map,
                       CNavi_Map* targetMap, int targetX, int targetY)
    : CNavi_Object(kind, id, name, displayName, x, y, map), m_targetMap(targetMap), m_targetX(targetX),
      m_targetY(targetY), m_routeLevel(0)
{
}

CNavi_Link::~CNavi_Link()
{
    m_kind = kWarp;
    m_targetMap = nullptr;
    m_exits.clear();
}

CNavi_Map* CNavi_Link::GetMap() const
{
    if (m_kind == kScroll)
        return g_navigationMgr.GetPlayerMap();
    return m_map;
}

void CNavi_Link::SetKind(int kind)
{
    m_kind = kind >= kWarp && kind <= kHighestKind ? kind : kWarp;
}

CNavi_Object::Position& CNavi_Link::GetTargetPosition(Position& out) const
{
    out = {m_targetX, m_targetY};
    return out;
}
