// The records of the saved navigation state: targets, objects and links by their names,
// so a replay finds them again in the database it loaded; and the airship requests.
#include "data/navigation/CNavigationMgr.h"

#include "app/net/PacketReader.h"
#include "data/navigation/CNavi_Link.h"
#include "data/navigation/CNavi_Map.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"

#include <algorithm>
#include <cstring>

namespace
{

void PutI32(std::vector<uint8_t>& out, int32_t value)
{
    const auto u = static_cast<uint32_t>(value);
    const size_t at = out.size();
    out.resize(at + 4);
    for (size_t i = 0; i < 4; ++i)
        out[at + i] = static_cast<uint8_t>(u >> (8 * i));
}

void PutText(std::vector<uint8_t>& out, const std::string& text)
{
    const size_t n = std::min<size_t>(text.size(), 0xFFFF);
    out.push_back(static_cast<uint8_t>(n));
    out.push_back(static_cast<uint8_t>(n >> 8));
    out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
}

// Reads the record's fields in order; any field past the record marks it malformed.
class FieldReader
{
public:
    FieldReader(const uint8_t* data, size_t size) : m_reader(data, size) {}

    int32_t I32()
    {
        if (!m_reader.Has(m_at, 4))
        {
            m_ok = false;
            return 0;
        }
        const int32_t value = m_reader.I32(m_at);
        m_at += 4;
        return value;
    }
    std::string Text()
    {
        if (!m_reader.Has(m_at, 2))
        {
            m_ok = false;
            return std::string();
        }
        const size_t n = m_reader.U16(m_at);
        if (!m_reader.Has(m_at + 2, n))
        {
            m_ok = false;
            return std::string();
        }
        std::string text(reinterpret_cast<const char*>(m_reader.Data()) + m_at + 2, n);
        m_at += 2 + n;
        return text;
    }
    bool Ok() const { return m_ok; }
    size_t Offset() const { return m_at; }

private:
    PacketReader m_reader;
    size_t m_at = 0;
    bool m_ok = true;
};

std::string MapName(const CNavi_Map* map)
{
    return map ? map->GetName() : std::string();
}

} // namespace

std::vector<uint8_t> CNavigationMgr::EncodeObject(const CNavi_Object& object)
{
    std::vector<uint8_t> out;
    CNavi_Object::Position at;
    object.GetPosition(at);
    PutI32(out, object.GetKind());
    PutI32(out, object.GetId());
    PutI32(out, at.first);
    PutI32(out, at.second);
    PutText(out, object.GetName());
    PutText(out, object.GetDisplayName());
    PutText(out, MapName(object.GetMap()));
    return out;
}

std::vector<uint8_t> CNavigationMgr::EncodeLink(const CNavi_Link& link)
{
    std::vector<uint8_t> out;
    CNavi_Object::Position at, to;
    link.GetPosition(at);
    link.GetTargetPosition(to);
    PutI32(out, link.GetKind());
    PutI32(out, link.GetId());
    PutI32(out, at.first);
    PutI32(out, at.second);
    PutText(out, link.GetName());
    PutText(out, link.GetDisplayName());
    PutText(out, link.GetKind() == CNavi_Link::kScroll ? std::string() : MapName(link.GetMap()));
    PutI32(out, to.first);
    PutI32(out, to.second);
    PutText(out, MapName(link.GetTargetMap()));
    return out;
}

std::vector<uint8_t> CNavigationMgr::EncodeTarget(const NAVI_TARGET& target)
{
    std::vector<uint8_t> out;
    if (!target.HasObject())
        return out;
    PutI32(out, target.type);
    if ((target.type == 0 || target.type == 1) && target.map)
        out.insert(out.end(), target.map->GetName(), target.map->GetName() + std::strlen(target.map->GetName()));
    else if ((target.type == 2 || target.type == 3) && target.object)
    {
        const std::vector<uint8_t> object = EncodeObject(*target.object);
        out.insert(out.end(), object.begin(), object.end());
    }
    return out;
}

CNavi_Object* CNavigationMgr::DecodeObject(const uint8_t* data, size_t size) const
{
    FieldReader in(data, size);
    const int kind = in.I32();
    in.I32(); // id
    const int x = in.I32(), y = in.I32();
    const std::string name = in.Text();
    in.Text(); // display name
    const std::string mapName = in.Text();
    if (!in.Ok())
        return nullptr;
    const bool npc = kind >= 100 && kind <= 198, monster = kind >= 300 && kind <= 398;
    CNavi_Map* map = FindMap(mapName);
    if ((!npc && !monster) || !map)
        return nullptr;
    if (kind >= 100 && kind <= 104)
    {
        CNavi_Object* found = map->FindNpcAt(x, y);
        return found && name == found->GetName() ? found : nullptr;
    }
    return map->FindMonsterByName(name.c_str());
}

CNavi_Link* CNavigationMgr::DecodeLink(const uint8_t* data, size_t size) const
{
    FieldReader in(data, size);
    const int kind = in.I32(), id = in.I32(), x = in.I32(), y = in.I32();
    const std::string name = in.Text(), displayName = in.Text(), mapName = in.Text();
    const int tx = in.I32(), ty = in.I32();
    const std::string targetName = in.Text();
    if (!in.Ok() || kind < 199 || kind > 299)
        return nullptr;
    CNavi_Map* map = FindMap(mapName);
    CNavi_Map* target = FindMap(targetName);
    if (!map || !target)
        return nullptr;
    return map->FindEqualLink(CNavi_Link(kind, id, name.c_str(), displayName.c_str(), x, y, map, target, tx, ty));
}

NAVI_TARGET CNavigationMgr::DecodeTarget(const uint8_t* data, size_t size) const
{
    NAVI_TARGET target;
    // Shorter than its type: no target at all.
    if (size < 4)
        return target;
    target.type = PacketReader(data, size).I32(0);
    if (target.type == 0 || target.type == 1)
    {
        target.map = FindMap(std::string(reinterpret_cast<const char*>(data) + 4, size - 4));
        if (!target.map)
            target.type = 0;
    }
    else
        target.object = DecodeObject(data + 4, size - 4);
    return target;
}

bool CNavigationMgr::SendAirplaneRequest(const std::string& map, int value)
{
    if (map.empty())
        return false;
    std::vector<uint8_t> packet = {0x49, 0x0A};
    for (size_t i = 0; i < 16; ++i)
        packet.push_back(i < 15 && i < map.size() ? static_cast<uint8_t>(map[i]) : 0);
    PutI32(packet, value);
    g_sessionMgr.Host().SendPacket(packet);
    return true;
}

void CNavigationMgr::SendAirplaneStop(int value)
{
    std::vector<uint8_t> packet = {0x23, 0x0B};
    PutI32(packet, value);
    g_sessionMgr.Host().SendPacket(packet);
}
