#include "data/worldview/CWorldViewData.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"
#include "3dlib/ScreenQuad.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/ClientText.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"

#include <algorithm>
#include <cmath>

CWorldViewData g_worldViewData;

namespace
{

int WorldViewScale(int value, float factor)
{
    return static_cast<int>(static_cast<float>(value) * factor + 0.5f);
}

uint32_t WorldViewArgb(int a, int r, int g, int b)
{
    return (static_cast<uint32_t>(a & 0xFF) << 24) | (static_cast<uint32_t>(r & 0xFF) << 16) |
           (static_cast<uint32_t>(g & 0xFF) << 8) | static_cast<uint32_t>(b & 0xFF);
}

uint32_t WorldViewColorRef(int r, int g, int b)
{
    return WorldViewArgb(0, b, g, r);
}

// Copies a text a script answered; null (no value) reads as empty.
std::string WorldViewText(const char* text)
{
    return text ? std::string(text) : std::string();
}

void WorldViewRowFailed(const char* function, const std::string& table, int row)
{
    const std::string failed = std::string(" ") + ClientText::Get(ClientText::ReadFailed);
    if (table.empty())
        CLuaBridge::ErrorBox("Error", "%s // Line %d%s", function, row, failed.c_str());
    else
        CLuaBridge::ErrorBox("Error", "%s // %s Line %d%s", function, table.c_str(), row, failed.c_str());
}

} // namespace

void CWorldViewData::Load(CLuaBridge& lua)
{
    static const char* const kScripts[] = {
        "Lua Files\\worldviewdata\\worldviewdata_Language", "Lua Files\\worldviewdata\\worldviewdata_list",
        "Lua Files\\worldviewdata\\worldviewdata_table", "Lua Files\\worldviewdata\\worldviewdata_f",
        "Lua Files\\worldviewdata\\worldviewdata_Info"};
    for (const char* script : kScripts)
        if (!lua.LoadScript(script, true, false))
            return;
    for (int row = 1; row <= kMaxScriptRows; ++row)
    {
        const char* texts[4] = {};
        if (!lua.CallFunc("queryWorld_List", "d>ssss", row, &texts[0], &texts[1], &texts[2], &texts[3]))
        {
            WorldViewRowFailed("queryWorld_List", std::string(), row);
            break;
        }
        if (!texts[0] || !*texts[0])
            break;
        World world;
        world.name = texts[0];
        const std::string mapTable = WorldViewText(texts[1]);
        const std::string fieldTable = WorldViewText(texts[2]);
        world.bitmapName = WorldViewText(texts[3]);
        if (!mapTable.empty())
            LoadMapTable(lua, world, mapTable, row);
        if (!fieldTable.empty())
            LoadFieldTable(lua, world, fieldTable, row);
        m_worlds.push_back(std::move(world));
    }
    LoadSettings(lua);
}

void CWorldViewData::LoadMapTable(CLuaBridge& lua, World& world, const std::string& table, int worldRow)
{
    const std::string unknown = MsgStr(187);
    for (int row = 1; row <= kMaxScriptRows; ++row)
    {
        int id = -1, left = -1, top = -1, right = -1, bottom = -1;
        const char* map = nullptr;
        const char* label = nullptr;
        const char* extra = nullptr;
        if (!lua.CallFunc("querymaptable_load", "sd>dsddddss", table.c_str(), row, &id, &map, &left, &top,
                          &right, &bottom, &label, &extra))
        {
            WorldViewRowFailed("querymaptable_load", table, worldRow);
            return;
        }
        if (!map || !*map)
            return;
        Item item{{left, top, right, bottom}, 0, map, WorldViewText(label), WorldViewText(extra)};
        // Maps the map-name table does not name are left off the world view.
        const char* shown = g_sessionMgr.GetMapDisplayName(item.mapFile.c_str());
        if (!shown || !*shown || unknown == shown)
            continue;
        auto group = std::find_if(world.groups.begin(), world.groups.end(),
                                  [id](const Group& g) { return g.id == id; });
        if (group == world.groups.end())
        {
            Group added;
            added.title = added.subtitle = item.mapFile;
            added.id = id;
            added.rect = item.rect;
            world.groups.push_back(std::move(added));
            group = std::prev(world.groups.end());
        }
        // The group's rectangle bounds all of its maps.
        Rect& r = group->rect;
        r = {std::min(r[0], item.rect[0]), std::min(r[1], item.rect[1]), std::max(r[2], item.rect[2]),
             std::max(r[3], item.rect[3])};
        group->items.push_back(std::move(item));
    }
}

void CWorldViewData::LoadFieldTable(CLuaBridge& lua, World& world, const std::string& table, int worldRow)
{
    for (int row = 1; row <= kMaxScriptRows; ++row)
    {
        int id = -1, left = -1, top = -1, right = -1, bottom = -1;
        const char* name = nullptr;
        const char* label = nullptr;
        if (!lua.CallFunc("queryfieldtable_load", "sd>dddddss", table.c_str(), row, &id, &left, &top, &right,
                          &bottom, &name, &label))
        {
            WorldViewRowFailed("queryfieldtable_load", table, worldRow);
            return;
        }
        if (!name || !*name)
            return;
        for (Group& group : world.groups)
            if (group.id == id)
            {
                group.title = name;
                group.subtitle = WorldViewText(label);
                group.rect = {left, top, right, bottom};
                break;
            }
    }
}

void CWorldViewData::LoadSettings(CLuaBridge& lua)
{
    Settings& s = m_settings;
    int v[7] = {};
    const auto sizes = [&lua, &v](const char* function, std::array<int, 4>& out)
    {
        if (lua.CallFunc(function, ">dddd", &v[0], &v[1], &v[2], &v[3]))
            out = {v[0], v[1], v[2], v[3]};
    };
    const auto textColours = [&lua, &v](const char* function, uint32_t& text, uint32_t& outline)
    {
        if (lua.CallFunc(function, ">dddddd", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]))
        {
            text = WorldViewColorRef(v[0], v[1], v[2]);
            outline = WorldViewColorRef(v[3], v[4], v[5]);
        }
    };
    const auto argb = [&lua, &v](const char* function, uint32_t& out)
    {
        if (lua.CallFunc(function, ">dddd", &v[0], &v[1], &v[2], &v[3]))
            out = WorldViewArgb(v[3], v[0], v[1], v[2]);
    };
    if (lua.CallFunc("Get_Worldview_info_Dungeon", ">dddd", &v[0], &v[1], &v[2], &v[3]))
    {
        s.dungeonBoxColor = WorldViewArgb(v[3], v[0], v[1], v[2]);
        s.dungeonBoxWhite = WorldViewArgb(v[3], 255, 255, 255);
    }
    textColours("Get_Worldview_info_Dungeon_FontColor", s.dungeonTextColor, s.dungeonOutlineColor);
    sizes("Get_Worldview_info_Dungeon_FontSize", s.dungeonFontSizes);
    if (lua.CallFunc("Get_Worldview_info_Dungeon_SelectColor", ">ddd", &v[0], &v[1], &v[2]))
    {
        s.selectColorRgb = WorldViewArgb(0, v[0], v[1], v[2]);
        s.selectColorRef = WorldViewColorRef(v[0], v[1], v[2]);
    }
    textColours("Get_Worldview_info_Mob_Color", s.mobTextColor, s.mobOutlineColor);
    sizes("Get_Worldview_info_Mob_font", s.mobFontSizes);
    textColours("Get_Worldview_info_MobLv_Color", s.mobLvTextColor, s.mobLvOutlineColor);
    sizes("Get_Worldview_info_MobLv_font", s.mobLvFontSizes);
    if (lua.CallFunc("Get_Worldview_info_BoxLine_Color", ">ddd", &v[0], &v[1], &v[2]))
        s.boxLineColor = WorldViewArgb(0, v[0], v[1], v[2]);
    if (lua.CallFunc("Get_Worldview_info_Sreach_Alpha", ">ddddddd", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                     &v[6]))
    {
        for (size_t i = 0; i < 6; ++i)
            s.searchColors[i] = static_cast<uint32_t>(v[i] & 0xFF) << 24;
        s.searchColors[10] = static_cast<uint32_t>(v[6] & 0xFF) << 24;
        for (int index = 0; index < kRouteMarkKinds; ++index)
        {
            int r = 0, g = 0, b = 0;
            if (lua.CallFunc("Get_Worldview_info_Sreach_Color", "d>ddd", index, &r, &g, &b))
                s.searchColors[static_cast<size_t>(index)] += WorldViewArgb(0, r, g, b);
        }
        for (size_t i = 11; i < 16; ++i)
            s.searchColors[i] = s.searchColors[i - 10];
    }
    argb("Get_Worldview_info_Run", s.runColor);
    textColours("Get_Worldview_info_Run_fontColor", s.runTextColor, s.runOutlineColor);
    sizes("Get_Worldview_info_Run_font", s.runFontSizes);
    argb("Get_Worldview_info_SelectBox_Color", s.selectBoxColor);
}

int CWorldViewData::FontSize(const std::array<int, 4>& sizes) const
{
    return sizes[static_cast<size_t>(std::clamp(m_fontLevel, 0, 3))];
}

const CWorldViewData::World* CWorldViewData::GetCurrentWorld() const
{
    if (m_worlds.empty())
        return nullptr;
    return &m_worlds[static_cast<size_t>(
        std::clamp(m_currentWorld, 0, static_cast<int>(m_worlds.size()) - 1))];
}

const CWorldViewData::Item* CWorldViewData::FindMapInWorld(const World& world,
                                                           const std::string& mapFile) const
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
    // The pictures give the pixels the rectangles are in; a world whose picture does not
    // load keeps the size it was given, and without one it is not scaled.
    for (World& world : m_worlds)
    {
        const std::string path = platform::AcpLiteral("유저인터페이스\\") + world.bitmapName;
        const CTexture* picture = g_texMgr.GetTexture(path.c_str(), false, true, true, false);
        if (picture && picture != GetNullTexture() && picture->imageWidth > 1 && picture->imageHeight > 1)
        {
            world.bitmapWidth = picture->imageWidth;
            world.bitmapHeight = picture->imageHeight;
        }
    }
    // Once in a run (the session keeps the flag): the worlds' rectangles, then the
    // session's map-position rectangles, authored for the screen size of the same pictures.
    CSessionMgr& session = g_sessionMgr;
    if (session.m_mapTables.m_worldMapRectsScaled)
        return;
    session.m_mapTables.m_worldMapRectsScaled = 1;
    session.ScaleWorldMapRects(screenWidth, screenHeight);
    for (World& world : m_worlds)
    {
        if (world.bitmapWidth <= 0 || world.bitmapHeight <= 0)
            continue;
        const float fx = static_cast<float>(screenWidth) / static_cast<float>(world.bitmapWidth);
        const float fy =
            static_cast<float>(screenHeight - kTitleBarHeight) / static_cast<float>(world.bitmapHeight);
        const auto scale = [fx, fy](Rect& r)
        {
            for (size_t i = 0; i < 4; i += 2)
            {
                r[i] = WorldViewScale(r[i], fx);
                r[i + 1] = WorldViewScale(r[i + 1], fy) + kTitleBarHeight;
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
    if (!m_worlds.empty())
        m_currentWorld = std::clamp(m_currentWorld, 0, static_cast<int>(m_worlds.size()) - 1);
    const World* world = GetCurrentWorld();
    if (!world)
        return;
    const std::string path = platform::AcpLiteral("유저인터페이스\\") + world->bitmapName;
    // The picture's own part of its texture, stretched over the rectangle.
    DrawTextureImage(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                     static_cast<float>(h), 0xFFFFFFFF,
                     g_texMgr.GetTexture(path.c_str(), false, true, true, false));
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

WorldViewMapRef CWorldViewData::MapRef(int worldIndex, const Group& group, const Item& item)
{
    WorldViewMapRef ref;
    ref.worldIndex = worldIndex;
    ref.group = group.id;
    ref.groupRect = group.rect;
    ref.groupKind = group.kind;
    ref.mapFile = item.mapFile;
    ref.mapRect = item.rect;
    ref.mapValue = item.value;
    return ref;
}

bool CWorldViewData::Locate(const std::string& mapFile, WorldViewMapRef* out) const
{
    // The world's first map of that name decides: one in a dungeon passes on to the next world.
    for (size_t w = 0; w < m_worlds.size(); ++w)
        for (size_t g = 0; g < m_worlds[w].groups.size(); ++g)
        {
            const Group& group = m_worlds[w].groups[g];
            const auto found = std::find_if(group.items.begin(), group.items.end(),
                                            [&mapFile](const Item& item) { return item.mapFile == mapFile; });
            if (found == group.items.end())
                continue;
            if (group.IsDungeon())
                break;
            *out = MapRef(static_cast<int>(w), group, *found);
            return true;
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
    if (rswName.empty())
        return false;
    for (WorldViewMapRef& point : m_routePoints)
        if (point.mapFile == rswName)
        {
            point.number = MergedRoutePointValue(point.number, number);
            return true;
        }
    WorldViewMapRef ref;
    if (!Locate(rswName, &ref))
        return false;
    ref.number = number;
    m_routePoints.push_back(std::move(ref));
    return true;
}

int CWorldViewData::MergedRoutePointValue(int stored, int added)
{
    // 10000 marks an NPC among the results; below it is the monster count.
    if (added == 0)
        return stored;
    if (added == kNpcMark)
        return stored < kNpcMark ? stored + kNpcMark : stored;
    if (stored < kNpcMark)
        return std::max(stored, added);
    if (stored - kNpcMark < added)
        return added + kNpcMark;
    return stored;
}

bool CWorldViewData::SetTargetMap(const std::string& rswName)
{
    ClearTarget();
    for (size_t w = 0; w < m_worlds.size(); ++w)
    {
        // The world's first item of that name decides: only a field map becomes the target.
        const Group* found = nullptr;
        const Item* item = nullptr;
        int areaIndex = 0;
        for (const Group& group : m_worlds[w].groups)
        {
            const auto it = std::find_if(group.items.begin(), group.items.end(),
                                         [&rswName](const Item& i) { return i.mapFile == rswName; });
            if (it != group.items.end())
            {
                found = &group;
                item = &*it;
                break;
            }
            ++areaIndex;
        }
        if (found && !found->IsDungeon())
        {
            m_target = Target{static_cast<int>(w), areaIndex, rswName, item->rect};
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

int CWorldViewData::RoutePointIconLevel(int value)
{
    const int count = value % kNpcMark;
    if (count >= 100)
        return 5;
    if (count >= 50)
        return 4;
    if (count >= 20)
        return 3;
    if (count >= 5)
        return 2;
    return count >= 1 ? 1 : 0;
}

void CWorldViewData::IconIndex(int* iconIndex, int value)
{
    const int level = RoutePointIconLevel(value);
    *iconIndex = value >= kNpcMark ? kNpcIcon + level : *iconIndex + level;
}

const CWorldViewData::Rect* CWorldViewData::GetRoutePointRect(int* iconIndex, int index, bool currentWorldOnly) const
{
    if (index < 0 || index >= GetRoutePointCount())
        return nullptr;
    const WorldViewMapRef& point = *std::next(m_routePoints.begin(), index);
    if (currentWorldOnly && point.worldIndex != m_currentWorld)
        return nullptr;
    if (iconIndex)
        IconIndex(iconIndex, point.number);
    return &point.mapRect;
}

std::string CWorldViewData::RoutePointBitmap(int kind)
{
    static const char* const kTails[kRouteMarkKinds] = {
        "Map.bmp",     "Mob1.bmp",     "Mob2.bmp",     "Mob3.bmp",     "Mob4.bmp",     "Mob5.bmp",
        "NoImage.bmp", "NoImage.bmp",  "NoImage.bmp",  "NoImage.bmp",  "Npc.bmp",      "Npc_Mob1.bmp",
        "Npc_Mob2.bmp", "Npc_Mob3.bmp", "Npc_Mob4.bmp", "Npc_Mob5.bmp"};
    if (kind < 0 || kind >= kRouteMarkKinds)
        return std::string();
    return platform::AcpLiteral("유저인터페이스\\worldview_interface\\wv_Sreach") + kTails[kind];
}
