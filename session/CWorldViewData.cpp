#include "session/CWorldViewData.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/ScreenQuad.h"
#include "platform/text/CodePage.h"

#include <algorithm>
#include <cmath>

CWorldViewData g_worldViewData;

namespace
{

int WorldViewScale(int value, int to, int from)
{
    return from > 0 ? static_cast<int>(std::lround(static_cast<double>(value) * to / from)) : value;
}

} // namespace

const CWorldViewData::World* CWorldViewData::GetCurrentWorld() const
{
    if (m_worlds.empty())
        return nullptr;
    return &m_worlds[static_cast<size_t>(std::clamp(m_currentWorld, 0, static_cast<int>(m_worlds.size()) - 1))];
}

const CWorldViewData::Item* CWorldViewData::FindMapInWorld(const World& world, const std::string& mapFile) const
{
    for (const Group& group : world.groups)
        for (const Item& item : group.items)
            if (item.mapFile == mapFile)
                return &item;
    return nullptr;
}

int CWorldViewData::FindCurrentWorld(const std::string& currentMapFile)
{
    m_currentWorld = 0;
    for (size_t w = 0; w < m_worlds.size(); ++w)
        if (!currentMapFile.empty() && FindMapInWorld(m_worlds[w], currentMapFile))
        {
            m_currentWorld = static_cast<int>(w);
            break;
        }
    return m_currentWorld;
}

void CWorldViewData::PrepareView(int screenWidth, int screenHeight)
{
    if (screenWidth > 1024)
        m_fontLevel = 3;
    else if (screenWidth > 800)
        m_fontLevel = 2;
    else if (screenWidth > 640)
        m_fontLevel = 1;
    if (m_scaled)
        return;
    m_scaled = true;
    for (World& world : m_worlds)
    {
        const auto scale = [&](Rect& r) {
            for (int i = 0; i < 4; i += 2)
            {
                r[static_cast<size_t>(i)] = WorldViewScale(r[static_cast<size_t>(i)], screenWidth, world.bitmapWidth);
                r[static_cast<size_t>(i) + 1] =
                    WorldViewScale(r[static_cast<size_t>(i) + 1], screenHeight - kTitleBarHeight, world.bitmapHeight) +
                    kTitleBarHeight;
            }
        };
        for (Group& group : world.groups)
        {
            scale(group.rect);
            for (Item& item : group.items)
                scale(item.rect);
        }
    }
}

void CWorldViewData::DrawWorld(int x, int y, int w, int h)
{
    const World* world = GetCurrentWorld();
    if (!world)
        return;
    const std::string path = platform::AcpLiteral("유저인터페이스\\") + world->bitmapName;
    DrawTexturedRect(x, y, w, h, 0xFFFFFFFF, g_texMgr.GetTexture(path.c_str()));
}

const CWorldViewData::Group* CWorldViewData::HitTestDungeon(unsigned* groupIndex, int x, int y) const
{
    const World* world = GetCurrentWorld();
    if (!world)
        return nullptr;
    for (size_t g = 0; g < world->groups.size(); ++g)
    {
        const Group& group = world->groups[g];
        if (group.IsDungeon() && StrictlyContains(group.Anchor(), x, y))
        {
            if (groupIndex)
                *groupIndex = static_cast<unsigned>(g);
            return &group;
        }
    }
    return nullptr;
}

const CWorldViewData::Item* CWorldViewData::HitTestMap(unsigned* groupIndex, int x, int y) const
{
    const World* world = GetCurrentWorld();
    if (!world)
        return nullptr;
    for (size_t g = 0; g < world->groups.size(); ++g)
    {
        const Group& group = world->groups[g];
        if (!StrictlyContains(group.Anchor(), x, y))
            continue;
        if (groupIndex)
            *groupIndex = static_cast<unsigned>(g);
        for (const Item& item : group.items)
            if (StrictlyContains(item.rect, x, y))
                return &item;
        return nullptr;
    }
    return nullptr;
}

bool CWorldViewData::Locate(const std::string& mapFile, WorldViewMapRef* out) const
{
    for (size_t w = 0; w < m_worlds.size(); ++w)
        for (size_t g = 0; g < m_worlds[w].groups.size(); ++g)
        {
            const Group& group = m_worlds[w].groups[g];
            for (const Item& item : group.items)
                if (item.mapFile == mapFile)
                {
                    out->worldIndex = static_cast<int>(w);
                    out->group = group.id;
                    out->groupRect = group.rect;
                    out->groupKind = group.kind;
                    out->mapFile = item.mapFile;
                    out->mapRect = item.rect;
                    out->mapValue = item.value;
                    return true;
                }
        }
    return false;
}

bool CWorldViewData::AddRouteMap(const std::string& rswName)
{
    for (const WorldViewMapRef& map : m_routeMaps)
        if (map.mapFile == rswName)
            return true;
    WorldViewMapRef ref;
    if (!Locate(rswName, &ref))
        return false;
    m_routeMaps.push_back(std::move(ref));
    return true;
}

bool CWorldViewData::AddRoutePoint(const std::string& rswName, int number)
{
    for (WorldViewMapRef& point : m_routePoints)
        if (point.mapFile == rswName)
        {
            // An NPC's mark (10000) is merged once; other counts keep the larger one.
            const int npc = point.number >= 10000 || number >= 10000 ? 10000 : 0;
            const int count = std::max(point.number % 10000, number % 10000);
            point.number = npc + count;
            return true;
        }
    WorldViewMapRef ref;
    if (!Locate(rswName, &ref))
        return false;
    ref.number = number;
    m_routePoints.push_back(std::move(ref));
    return true;
}

bool CWorldViewData::SetTargetMap(const std::string& rswName)
{
    ClearTarget();
    for (size_t w = 0; w < m_worlds.size(); ++w)
    {
        // The world's first item of that name decides: only a field map becomes the target.
        const Group* found = nullptr;
        int itemIndex = -1;
        for (const Group& group : m_worlds[w].groups)
        {
            const auto it = std::find_if(group.items.begin(), group.items.end(),
                                         [&rswName](const Item& item) { return item.mapFile == rswName; });
            if (it != group.items.end())
            {
                found = &group;
                itemIndex = static_cast<int>(it - group.items.begin());
                break;
            }
        }
        if (found && !found->IsDungeon())
        {
            const Item& item = found->items[static_cast<size_t>(itemIndex)];
            m_target = Target{static_cast<int>(w), itemIndex, rswName, item.rect, item.value};
            return true;
        }
    }
    return false;
}

const WorldViewMapRef* CWorldViewData::GetRouteMap(int index, bool currentWorldOnly) const
{
    if (index < 0 || index >= GetRouteMapCount())
        return nullptr;
    const WorldViewMapRef& map = *std::next(m_routeMaps.begin(), index);
    if (currentWorldOnly && map.worldIndex != m_currentWorld)
        return nullptr;
    return &map;
}

const CWorldViewData::Rect* CWorldViewData::GetRouteMapRect(int index, bool currentWorldOnly) const
{
    const WorldViewMapRef* map = GetRouteMap(index, currentWorldOnly);
    return map ? &map->mapRect : nullptr;
}

int CWorldViewData::SearchMarkKind(int number)
{
    const int count = number % 10000;
    int kind = 0;
    if (count >= 100)
        kind = 5;
    else if (count >= 50)
        kind = 4;
    else if (count >= 20)
        kind = 3;
    else if (count >= 5)
        kind = 2;
    else if (count >= 1)
        kind = 1;
    return (number > 9999 ? 10 : 0) + kind;
}

const CWorldViewData::Rect* CWorldViewData::GetSearchMark(int* kind, int index, bool currentWorldOnly) const
{
    if (index < 0 || index >= GetSearchMarkCount())
        return nullptr;
    const WorldViewMapRef& point = *std::next(m_routePoints.begin(), index);
    if (currentWorldOnly && point.worldIndex != m_currentWorld)
        return nullptr;
    if (kind)
        *kind = SearchMarkKind(point.number);
    return &point.mapRect;
}

std::string CWorldViewData::RoutePointBitmap(int kind)
{
    static const char* const kTails[kRouteMarkKinds] = {"Map.bmp", "Mob1.bmp", "Mob2.bmp", "Mob3.bmp",
                                                       "Mob4.bmp", "Mob5.bmp", "", "", "", "",
                                                       "Npc.bmp", "Npc_Mob1.bmp", "Npc_Mob2.bmp", "Npc_Mob3.bmp",
                                                       "Npc_Mob4.bmp", "Npc_Mob5.bmp"};
    if (kind < 0 || kind >= kRouteMarkKinds || !*kTails[kind])
        return std::string();
    return platform::AcpLiteral("유저인터페이스\\worldview_interface\\wv_Sreach") + kTails[kind];
}
