#pragma once

#include "platform/system/TestAccess.h"

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

class CLuaBridge;
class CTexture;

// One map on the world view: where it is, in which group, and the names shown with it.
struct WorldViewMapRef
{
    int worldIndex = 0;
    int group = 0; // the group's id, or its index
    int number = 0;
    std::array<int, 4> groupRect{}; // left, top, right, bottom
    int groupKind = 0;
    std::string mapFile;
    std::array<int, 4> mapRect{};
    int mapValue = 0;
    std::list<std::string> names;
};

// The worlds of the world map and the marks a navigation route puts on them. Each world
// has a bitmap and groups of maps with their rectangles: groups with an id below 100 are
// dungeons (their first item is the entrance box), the others field maps and towns. The
// rectangles are given in the pixels of the world's bitmap and scaled once to the screen
// below the 17-pixel title bar. Main thread only.
class CWorldViewData
{
public:
    using Rect = std::array<int, 4>; // left, top, right, bottom

    struct Item
    {
        Rect rect{};
        int value = 0;
        std::string mapFile;
        std::string displayName;
        std::string levelText;
    };
    struct Group
    {
        std::string title;
        std::string subtitle;
        int id = 0;
        Rect rect{};
        int kind = 0;
        std::vector<Item> items;

        bool IsDungeon() const { return id < 100; }
        // The rectangle hits are tested against: the first item's for a dungeon with
        // items, the group's own otherwise.
        const Rect& Anchor() const { return IsDungeon() && !items.empty() ? items.front().rect : rect; }
    };
    struct World
    {
        std::string name;
        std::string bitmapName; // under the interface folder
        int bitmapWidth = 0;    // the pixels the rectangles are given in
        int bitmapHeight = 0;
        std::vector<Group> groups;
    };
    // The navigation's target map: its world and group (area) and its rectangle.
    struct Target
    {
        int worldIndex = -1;
        int areaIndex = -1;
        std::string name;
        Rect rect{};
    };

    // The colours and font sizes the world-view scripts set. Colours for the screen
    // primitives are 0xAARRGGBB, those for the window's text and frames 0x00BBGGRR; the
    // font sizes are given per font level.
    struct Settings
    {
        uint32_t dungeonBoxColor = 0; // line between a dungeon and its entrance
        uint32_t dungeonBoxWhite = 0; // tint of the dungeon marks
        uint32_t dungeonTextColor = 0xFFFFFFFF;
        uint32_t dungeonOutlineColor = 0xFF000000;
        std::array<int, 4> dungeonFontSizes{10, 10, 10, 10};
        uint32_t selectColorRgb = 0xFFFFFFFF;
        uint32_t selectColorRef = 0xFFFFFFFF;
        uint32_t mobTextColor = 0xFFFFFFFF;
        uint32_t mobOutlineColor = 0xFF000000;
        std::array<int, 4> mobFontSizes{10, 10, 10, 10};
        uint32_t mobLvTextColor = 0xFFFFFFFF;
        uint32_t mobLvOutlineColor = 0xFF000000;
        std::array<int, 4> mobLvFontSizes{10, 10, 10, 10};
        uint32_t boxLineColor = 0x282828;
        std::array<uint32_t, 16> searchColors{
            0xEEFFFFFF, 0xEEFFFFFF, 0xEEFFFFFF, 0xEEFFFFFF, 0xEEFFFFFF, 0xEEFFFFFF, 0xEEFFFFFF, 0xEEFFFFFF,
            0xEEFFFFFF, 0xEEFFFFFF, 0xEEFFFFFF, 0xEEFFFFFF, 0xEEFFFFFF, 0xEEFFFFFF, 0xEEFFFFFF, 0xEEFFFFFF};
        uint32_t runColor = 0;
        uint32_t runTextColor = 0xFF000000;
        uint32_t runOutlineColor = 0;
        std::array<int, 4> runFontSizes{10, 10, 10, 10};
        uint32_t selectBoxColor = 0;
    };

    static constexpr int kTitleBarHeight = 17;
    static constexpr int kRouteMarkKinds = 16;
    static constexpr int kMaxScriptRows = 399;
    static constexpr int kNpcMark = 10000;
    static constexpr int kNpcIcon = 10;

    // The reference to a map of a group of the world of that index.
    static WorldViewMapRef MapRef(int worldIndex, const Group& group, const Item& item);

    // Whether the point lies inside the rectangle, its edges excluded.
    static bool StrictlyContains(const Rect& r, int x, int y)
    {
        return r[0] < x && x < r[2] && r[1] < y && y < r[3];
    }

    // ---- Loading -------------------------------------------------------------------
    // Loads the five world-view scripts into the state and reads the worlds, their map
    // and field tables and the display settings. A script that does not load leaves no
    // worlds and the default settings; a failing row call ends its list with a box.
    void Load(CLuaBridge& lua);
    const Settings& GetSettings() const { return m_settings; }
    // A font size of the current font level out of a group of four.
    int FontSize(const std::array<int, 4>& sizes) const;

    // ---- Worlds and the view ----------------------------------------------------------
    void AddWorld(World world) { m_worlds.push_back(std::move(world)); }
    const std::vector<World>& Worlds() const { return m_worlds; }
    int CurrentWorldIndex() const { return m_currentWorld; }
    void SetCurrentWorld(int index) { m_currentWorld = index; }
    // The current world, clamped into the list; null without worlds.
    const World* GetCurrentWorld() const;
    // The first world that holds the map (0 when none); it becomes the current world.
    int FindCurrentWorld(const std::string& currentMapFile);
    const Item* FindMapInWorld(const World& world, const std::string& mapFile) const;
    // The font level from the screen width and, on the first call of the run (the
    // session's flag), every rectangle scaled from bitmap pixels to the screen, and the
    // session's map-position rectangles with them.
    void PrepareView(int screenWidth, int screenHeight);
    int FontLevel() const { return m_fontLevel; }
    // The current world's bitmap stretched over the rectangle.
    void DrawWorld(int x, int y, int w, int h);

    // ---- Hit tests on the current world ----------------------------------------------
    const Group* HitTestDungeon(unsigned* groupIndex, int x, int y) const;
    const Item* HitTestMap(unsigned* groupIndex, int x, int y) const;

    // ---- Route marks -----------------------------------------------------------------
    bool AddRouteMap(const std::string& rswName);
    bool AddRoutePoint(const std::string& rswName, int number);
    void ClearRouteMaps() { m_routeMaps.clear(); }
    void ClearRoutePoints() { m_routePoints.clear(); }
    void ClearTarget() { m_target = Target(); }
    bool SetTargetMap(const std::string& rswName);
    const Target& GetTarget() const { return m_target; }
    int GetRouteMapCount() const { return static_cast<int>(m_routeMaps.size()); }
    const WorldViewMapRef* GetRouteMap(int index, bool currentWorldOnly) const;
    const Rect* GetRouteMapRect(int index, bool currentWorldOnly) const;
    int GetRoutePointCount() const { return static_cast<int>(m_routePoints.size()); }
    // The rectangle of route point index; *iconIndex becomes the icon of its value: 10
    // plus its level with an NPC among the results, else the caller's index plus its
    // level (0 none, 1 to 5 for counts from 1, 5, 20, 50 and 100).
    const Rect* GetRoutePointRect(int* iconIndex, int index, bool currentWorldOnly) const;
    static int RoutePointIconLevel(int value);
    // A route point's value after another search row on its map adds value added.
    static int MergedRoutePointValue(int stored, int added);
    // The classic skin's route-point bitmap of an icon index; empty outside 0..15.
    static std::string RoutePointBitmap(int kind);

    // Everything back to the state at start.
    void Reset() { *this = CWorldViewData(); }

private:
    template <class> friend struct ::TestAccess;

    static void IconIndex(int* iconIndex, int value);
    // The map's reference on the first world that holds it, with the group it is in.
    bool Locate(const std::string& mapFile, WorldViewMapRef* out) const;
    void LoadMapTable(CLuaBridge& lua, World& world, const std::string& table, int worldRow);
    void LoadFieldTable(CLuaBridge& lua, World& world, const std::string& table, int worldRow);
    void LoadSettings(CLuaBridge& lua);

    std::vector<World> m_worlds;
    Settings m_settings;
    int m_currentWorld = 0;
    int m_fontLevel = 0;
    Target m_target;
    std::list<WorldViewMapRef> m_routePoints;
    std::list<WorldViewMapRef> m_routeMaps;
};

extern CWorldViewData g_worldViewData;
