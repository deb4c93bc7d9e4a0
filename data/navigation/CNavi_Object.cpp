#include "data/navigation/CNavi_Object.h"

#include "data/navigation/CNavi_Link.h"

CNavi_Object::CNavi_Object(int kind, int id, const char* name, const char* displayName, int x, int y,
                           CNavi_Map* map)
    : m_kind(kind), m_id(id), m_name(name ? name : ""), m_displayName(displayName ? displayName : ""), m_map(map),
      m_x(x), m_y(y)
{
}

CNavi_Object::~CNavi_Object()
{
    Clear();
}

int CNavi_Object::GetId() const
{
    if (m_kind == kMonster || m_kind == kBossMonster)
        return static_cast<int>(static_cast<uint32_t>(m_id) & 0xFFFFu);
    return m_id;
}

CNavi_Object::Position& CNavi_Object::GetPosition(Position& out) const
{
    out = {m_x, m_y};
    return out;
}

bool CNavi_Object::SetSerial(int serial)
{
    if (m_serial != -1)
        return false;
    m_serial = serial;
    return true;
}

void CNavi_Object::SetKind(int /*kind*/)
{
    m_kind = kDefaultKind;
}

CNavi_Object* CNavi_Object::FindPassAt(int x, int y) const
{
    for (const lcPass& pass : m_passes)
    {
        Position at;
        if (pass.object && pass.object->GetPosition(at) == Position(x, y))
            return pass.object;
    }
    return nullptr;
}

CNavi_Object* CNavi_Object::FindPassTo(int x, int y) const
{
    for (const lcPass& pass : m_passes)
    {
        const auto* link = dynamic_cast<const CNavi_Link*>(pass.object);
        Position to;
        if (link && link->GetTargetPosition(to) == Position(x, y))
            return pass.object;
    }
    return nullptr;
}

void CNavi_Object::Clear()
{
    m_serial = -1;
    m_kind = kDefaultKind;
    m_id = -1;
    m_name.clear();
    m_displayName.clear();
    m_x = 0;
    m_y = 0;
    m_map = nullptr;
    m_passes.clear();
}
