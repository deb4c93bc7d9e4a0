#pragma once

#include "data/navigation/NAVI_TARGET.h"
#include "platform/system/TestAccess.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// The navigation toward a place or an actor (the route guide). It holds the navigation
// database (maps with their NPCs, monsters and links, and the scroll links) read once at
// start-up, searches it by text, computes routes across maps through the links and walks
// on a map through its own path finder, guides the player along them (result chat lines,
// arrival, a re-plan on every map entry, the path on the ground and as dots on the map
// image), and keeps the state a replay saves. Map names are the navigation data's,
// without ".rsw". Main thread only.
class CActRes;
class CLuaBridge;
class CNavi_Link;
class CNavi_Map;
class CNavi_Object;
class CPathFinder;
class CPathInfo;
class CPathMap;
class CSprRes;
class CTexture;
class INavigationGround;
class PacketReader;

class CNavigationMgr
{
public:
    struct Request
    {
        std::string targetName;
        int kind = 0;
        int flags = 0;
        int value = 0;
        int coordinates[3] = {};
    };

    // The replay's navigation event records: a request (910), a shown place (912) and a
    // route-point list (911), each behind the replay's 6-byte event header.
    static constexpr uint16_t kRequestEvent = 910;
    static constexpr uint16_t kRoutePointsEvent = 911;
    static constexpr uint16_t kLocationEvent = 912;
    static std::vector<uint8_t> RequestRecord(const Request& request);
    static std::vector<uint8_t> LocationRecord(const std::string& map, int x, int y);
    // The request of a record; the kind, the option bits, the quiet flag (as the value)
    // and x, y and the monster id (as the coordinates). Missing bytes read 0.
    static Request ReadRequestRecord(const PacketReader& record);

    // The one navigation manager (g_navigationMgr).
    static CNavigationMgr& Instance();

    // Starts following the request: it becomes the current target and the search is on;
    // then the route is computed and its result shown. While a replay is recorded, the
    // request is written into it. True when a route or walk was set up.
    bool StartNavigation(const Request& request);
    // Shows a place of a map named exactly so: the whole map for x = 1000, else the cell.
    // It becomes the current target (not a started request), the guidance state is at
    // least 1, the preview is prepared and the navigation window shows it. False for a
    // map the navigation data does not hold.
    bool ShowLocation(const std::string& map, int x, int y);
    // Guides to a place of a map, the whole map for x = 1000: a started request (options
    // 5) whose route is computed and shown with the navigation window. False for a map the
    // navigation data does not hold, or when no route is found.
    bool NavigateToMapPos(const std::string& map, int x, int y);
    // Replaces the route points by the rows of a saved list: int32 count, then per row
    // int32 type, 20 bytes map name, int32 x, int32 y, int32 label length and the label.
    // Rows naming no loaded map are dropped; reading stops at the first row that runs
    // past the block. False (and the list kept) for an empty block.
    bool LoadRoutePoints(const PacketReader& block);
    // The route points with an object in that layout; a row of an NPC or a monster names
    // its owning map. Empty for an empty list.
    std::vector<uint8_t> SaveRoutePoints() const;

    // The navigation state a replay keeps (block 24): tagged records from 8000 to 8001
    // with the route options, the waypoints (links by their maps' names), the window's
    // layout, the started flag, the search, the walk's flags, the guidance state, the
    // quiet flag, the route points of maps, the current and requested targets and the
    // ends of the shown walk.
    std::vector<uint8_t> SaveState() const;
    // The records inside the state: an NPC or monster, a link and a target by the names
    // of their maps, so that another run finds them in its own database.
    static std::vector<uint8_t> EncodeObject(const CNavi_Object& object);
    static std::vector<uint8_t> EncodeLink(const CNavi_Link& link);
    static std::vector<uint8_t> EncodeTarget(const NAVI_TARGET& target);
    CNavi_Object* DecodeObject(const uint8_t* data, size_t size) const;
    // Null for scroll links and for links the database does not hold.
    CNavi_Link* DecodeLink(const uint8_t* data, size_t size) const;
    NAVI_TARGET DecodeTarget(const uint8_t* data, size_t size) const;
    // The private airship's requests: a trip to a map (0x0A49; false for no map) and its
    // end (0x0B23).
    bool SendAirplaneRequest(const std::string& map, int value);
    void SendAirplaneStop(int value);

    // Fully resets, then restores a saved state. -1 for an empty block or one that does
    // not start with 8000; else the offset after the 8001 record, or where reading
    // stopped (a record running past the block ends reading). *showWindow tells whether
    // the navigation window opens: an 8001 record was reached with state 1, or with
    // state 2 and the quiet flag clear. Restored targets have no cell.
    int RestoreState(const std::vector<uint8_t>& block, bool* showWindow);
    // Clears the current and previous targets and the search state; clearAll also empties
    // the route points.
    void Reset(bool clearAll);
    // Clears the active flag and the route search state.
    void ResetSearch();
    CNavigationMgr();
    ~CNavigationMgr();
    CNavigationMgr(const CNavigationMgr&) = delete;
    CNavigationMgr& operator=(const CNavigationMgr&) = delete;

    // A cell "x/y": the leading decimal numbers before and after the first "/", each from
    // 0 to 500; (-1, -1) otherwise, also for an empty part.
    static std::pair<int, int> ParseCellPair(const std::string& text);
    // Three flags "a/b/c", each 0 or 1; false (and the flags untouched) otherwise.
    static bool ParseThreeFlags(const std::string& text, bool* f1, bool* f2, bool* f3);
    // The same two as the chat commands name them: the cell (false for none) and the flags.
    static bool ParseTargetCell(int* x, int* y, const std::string& text)
    {
        std::tie(*x, *y) = ParseCellPair(text);
        return *x != -1;
    }
    static bool ParseRouteFlags(const std::string& text, bool* f1, bool* f2, bool* f3)
    {
        return ParseThreeFlags(text, f1, f2, f3);
    }
    // The text of a route result code: as a chat line (modes 0 and 1) and in a message
    // box (modes 0 and 2).
    static void ShowResultMessage(int code, int mode);

    // The decimal flag digits of a server request (hundreds, tens, units) as flag bits
    // 1, 2 and 4: 111 gives 7, 101 gives 5, 10 gives 2.
    static int FlagsFromDigits(int digits);

    // ---- The database -----------------------------------------------------------------
    // Fills the database from the nine navigation scripts loaded into the state; always
    // true. A table whose query fails shows a box and ends its own step only.
    bool LoadNavigationData(CLuaBridge& lua);
    CNavi_Map* FindMap(const std::string& name) const;
    // A box of the loading steps and the route search (280 x 120).
    static void ShowLoadBox(const std::string& text, const std::string& title);
    int GetMapCount() const { return static_cast<int>(m_maps.size()); }
    bool AddMap(CNavi_Map* map);
    bool AddScrollLink(CNavi_Link* link);
    CNavi_Link* FindScrollLink(int key, bool bySerial) const;
    int GetScrollLinkCount() const { return static_cast<int>(m_scrollLinks.size()); }
    void ClearDatabase();
    void ResetLinkLevels();
    // The map the player is on (by the session's current map name), cached.
    CNavi_Map* GetPlayerMap();
    // The map of that name, else the map of its alias.
    CNavi_Map* FindMapOrAlias(const std::string& name) const;
    // The map the session is on, by name or alias; null when the data has none.
    CNavi_Map* FindCurrentMap() const;

    // ---- Search text ----------------------------------------------------------------
    // Splits the text at blanks, classifies it and fills the rows from every map. False
    // (and the rows left as they were) for a text without a word.
    bool Search(const std::string& text, int kind, std::vector<NAVI_TARGET>& results) const;
    // 0 a failed level form, 1 plain words, 2 listing, 3 level range (the words become
    // low and high), 4 key form.
    static int ClassifyQuery(std::vector<std::string>& words);
    // Whether every word occurs in the text, letter case ignored.
    static bool TextMatches(const std::string& text, const std::vector<std::string>& words);
    // The text in UTF-32 with letter case folded (Latin, Greek, Cyrillic, full-width).
    static std::u32string FoldCase(const std::string& codePageText);

    // ---- Route search and guidance ------------------------------------------------
    struct Hooks
    {
        // The local player's cell; false outside the game mode.
        std::function<bool(int* x, int* y)> playerCell;
        // The navigation window (203) opens, or refreshes when it is open.
        std::function<void()> showWindow;
        // A place was shown: the navigation window (203) opens and, open, is made fully
        // opaque, refreshes its lists and takes its large search layout.
        std::function<void()> showLocation;
        // The navigation window (203) is drawn again when it is open; it does not open.
        std::function<void()> redrawWindow;
        // Whether the navigation window (203) is open, and its lists refilled and layout
        // applied again when it is.
        std::function<bool()> windowOpen;
        std::function<void()> refreshWindow;
        // The world map shows the target, the route points and the route maps again.
        std::function<void()> routeChanged;
        // Whether a world is loaded whose ground the path can be drawn on.
        std::function<bool()> groundReady;
        // The search results are shown: the navigation window's list is refilled (the
        // window opens when closed and comes to the top) and the world map marks them.
        std::function<void()> showSearch;
        // The results were replaced (from a replay, or searched again): the open
        // navigation window lists them.
        std::function<void()> resultsReplaced;
    };
    Hooks hooks;

    int ComputeRoute(int x, int y);
    int FindSameMapRoute(int x, int y);
    bool BuildEndList();
    bool BuildStartList();
    // The cost of the route written to out; -1 (out untouched) when none was found.
    int SearchLinks(std::vector<CNavi_Link*>& out, bool anyPoint, bool firstOption, bool useScrolls,
                    bool secondOption, int permission);
    int FinishRoute();
    bool ChooseNextWaypoint(CNavi_Map* map, int x, int y);
    bool FindPathOnMap(int fromX, int fromY, int toX, int toY, bool withDots);
    bool SetRouteTarget(CNavi_Map* map, int x, int y);
    void ClearRouteSearch();
    int RetargetFromCurrent();
    bool BindPathFinder();
    bool GetPlayerCellPos(int* x, int* y) const;
    void SetWaypointTarget(int index);
    bool LinkPasses(const CNavi_Link& link, bool firstOption, bool secondOption, int permission) const;

    void EndNavigation();
    void CancelRoute();
    void CheckArrival(int x, int y);
    void OnMapEntered();
    void DrawRouteOnGround(INavigationGround& ground);
    bool SetNavigationState(int state);
    bool IsRouteActive() const { return m_routeActive; }
    bool IsPathShown() const { return m_pathShown; }
    const NAVI_TARGET& GetCurrentTarget() const { return m_currentTarget; }
    const NAVI_TARGET& GetRequestedTarget() const { return m_requestedTarget; }
    CNavi_Map* GetRouteTargetMap() const { return m_routeTargetMap; }
    std::pair<int, int> GetRouteTargetCell() const { return {m_routeTargetX, m_routeTargetY}; }
    const std::vector<CNavi_Link*>& GetWaypoints() const { return m_waypoints; }
    CNavi_Link* GetWaypoint(int index) const;
    int GetCurrentWaypointIndex() const { return m_currentWaypoint; }
    int GetRouteDistance() const { return m_routeDistance; }
    // The cells of the walk shown on the ground.
    std::vector<std::pair<int, int>> GetShownPath() const;
    const std::vector<std::pair<int, int>>& GetRouteDots() const { return m_routeDots; }
    // Where cell (x, y) of a map of w x h cells lands on an image of s pixels.
    static std::pair<int, int> MapImagePoint(int w, int h, float s, int x, int y);
    void SetLinkPermission(int permission) { m_linkPermission = permission; }
    int GetIconSet() const { return m_iconSet; }
    void SetViewIconSet(int n);
    // The icon set of the route on the ground as the settings store keeps it ("ViewIcon"
    // under the client key's "Navigation" key): read at start-up (a value that is missing,
    // not a number or names no set leaves it as it is), written at shutdown.
    static constexpr uint32_t kIconSetCount = 8;
    void LoadViewIconSetting();
    void SaveViewIconSetting() const;
    void BuildGridTextureNames();
    const std::string& GridTextureName(int i) const { return m_gridTextures[static_cast<size_t>(i & 7)]; }

    // Window texts.
    std::string GetWaypointTextWithDots() const;
    std::string GetWaypointText() const;
    std::string GetWaypointMapDisplayName() const;
    std::string GetTargetText() const;
    std::string GetShortTargetText() const;
    // The requested target in a few words into the buffer; a text that does not fit is
    // cut and ends with "...". False without buffer or target.
    bool GetTargetSummary(char* buffer, int length) const;

    bool IsActive() const { return m_active; }
    const Request& Current() const { return m_current; }
    const Request& Previous() const { return m_previous; }
    int BestDistance() const { return m_bestDistance; }

    int GetGuidanceState() const { return guidanceState; }
    const std::string& GetCurrentMapName() const { return currentMap; }
    std::string* GetTargetMapName(std::string* out) const;
    int GetWaypointCount() const { return static_cast<int>(waypointMaps.size()); }
    // The map that owns waypoint i; null outside the route or for a waypoint without one.
    const std::string* GetWaypointMap(int i) const;

    // ---- Search results and route points -------------------------------------------
    // Runs a search for the text (kinds 0 to 4; false above) and, unless quiet, shows
    // the results in the navigation window and on the world map.
    bool SetSearchRequest(const std::string& text, int kind, int quiet);
    // The search of every kind into the route points, sorted and grouped; the group
    // whose first row is the typed text exactly comes first.
    bool RunSearch();
    // The search of the search kind into the route points, in the search's own order;
    // the groups stay as they were.
    bool RefreshSearch();
    // Groups the route points for the list (maps each alone, NPCs and monsters of one
    // name together, monsters listed under a map with that map); the number of rows.
    int GroupResults();
    // One group per route point.
    int GroupOnePerRow();
    // The group row i joins, or -1 for a group of its own.
    int FindGroupFor(int row) const;
    void ClearGroups() { m_groups.clear(); }
    int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
    const std::vector<std::vector<int>>& GetGroups() const { return m_groups; }
    int GetRoutePointCount() const { return static_cast<int>(m_routePoints.size()); }
    // A copy of route point index; an empty row outside the list.
    NAVI_TARGET GetRoutePoint(int index) const;
    const std::vector<NAVI_TARGET>& GetRoutePoints() const { return m_routePoints; }
    // The name of the map of route point index (its own map, or its object's owning map)
    // and its weight for the world map: the monster count for a monster, 10000 for an
    // NPC, 0 otherwise. Outside the list: empty, and the number is left as it was.
    std::string GetRoutePointMapName(int index, int* number) const;
    void ClearRoutePoints() { m_routePoints.clear(); }
    void AddRoutePoint(const NAVI_TARGET& row) { m_routePoints.push_back(row); }
    // A route-file line split into words: map, "x/y" and the words of a label. False for
    // a line that names no loaded map or no valid cell.
    bool AddRoutePointFromTokens(const std::vector<std::string>& words);
    // Splits a route-file line at tabs, blanks, commas and line feeds.
    static std::vector<std::string> SplitRouteLine(const std::string& line);
    // Reads a route file of the "Navigationdata" folder: every line of at most 1,023
    // bytes (a longer one is read in parts) that names a place becomes a route point
    // after the old ones are cleared, one group each; while a replay is recorded the
    // list is written into it. False when the file cannot be opened.
    static constexpr const char* kRouteFolder = "Navigationdata";
    bool LoadRouteFile(const std::string& fileName);
    int selectedGroup = -1;
    int selectedItem = -1;

    // ---- Target preview ------------------------------------------------------------
    struct PreviewText
    {
        int page = 0; // 1 the map page, 2 the actor page
        int x = 0;
        int y = 0;
        std::string text;
        uint32_t colour = 0;
        uint32_t secondColour = 0;
    };
    static constexpr uint32_t kPreviewTextColour = 0xDCDCDC;
    static constexpr uint32_t kPreviewSecondColour = 0xCB6B54;
    static constexpr int kPreviewImageSize = 126;
    // Rebuilds the picture and the text lines of the current target; false without one.
    bool PrepareTargetPreview();
    bool BuildPreviewTexts();
    // "[" + text + "]" cut into lines of 11 characters, 14 pixels apart; the line count.
    int AddWrappedTitle(int page, int x, int y, const std::string& text);
    void ClearPreviewTexts() { m_previewTexts.clear(); }
    // Where a cell of the map (by name, else alias) lands on a square image of that
    // size; (-1, -1) for a map the data does not hold.
    std::pair<int, int> MapToImagePos(const std::string& mapName, int x, int y, float size) const;
    // Route point index becomes the current target; false outside the list or without object.
    bool SelectRoutePoint(int index);
    // The selected item of the selected group becomes the current target.
    bool SelectSearchItem();
    void ClearCurrentTarget();
    int GetPreviewType() const { return m_previewType; }
    CTexture* GetPreviewImage() const { return m_previewImage; }
    const std::string& GetPreviewImageName() const { return m_previewImageName; }
    std::pair<int, int> GetPreviewImagePos() const { return m_previewImagePos; }
    CSprRes* GetPreviewSprite() const { return m_previewSprite; }
    CActRes* GetPreviewAction() const { return m_previewAction; }
    const std::string& GetPreviewSpriteName() const { return m_previewSpriteName; }
    const std::vector<PreviewText>& GetPreviewTexts() const { return m_previewTexts; }

    int guidanceState = 0; // 2 while a computed route is followed
    std::string currentMap;
    std::vector<std::string> waypointMaps; // empty: the waypoint has no map
    // The route finder's small layout is shown; the world map shows the search bar.
    uint8_t smallLayout = 0;
    uint8_t searchBarShown = 0;
    // The last search request; the kind is also the route finder's kind filter (0 all,
    // 1 maps, 2 NPCs, 3 monsters).
    std::string searchText;
    int searchKind = 0;

    // ---- The route finder window's state -------------------------------------------
    // The large layout's content: 0 the search lists, 1 the route map, 2 the share view.
    // The manager sets it too: 1 when a started request finds a route, 0 for a search, a
    // shown place or the end of a guide; a replay keeps it.
    int viewState = 0;
    // The route options the route finder's own guide button searches with.
    uint8_t useService = 1;
    uint8_t useScroll = 0;
    uint8_t usePlane = 1;
    // The current target becomes the target the route is computed to: 0, -97 without a
    // target, -92 for a waypoint target (a waypoint is no place to go to).
    int SaveTarget();
    // The route to the saved target with the window's options (the result code); a route
    // found is followed (state 2) like a started request.
    int ComputeGuideRoute();
    // Waypoint index becomes the current target; false outside the route.
    bool TargetWaypoint(int index);
    // The navigation window's cancel of a guide (CancelRoute), which also forgets the
    // route's goal and the started request.
    void EndGuide();
    // The route's goal cell; (-1, -1) for a goal without a cell.
    std::pair<int, int> GetGoalCell() const;
    // Writes a navigation event record into a replay being recorded; filled at start-up.
    std::function<void(const std::vector<uint8_t>& record)> recordEvent;

private:
    template <class> friend struct ::TestAccess;

    static constexpr int kSearchStartDistance = 50000;

    // The target becomes the current one; the one before is kept as the previous.
    void SetTarget(const Request& target);
    // Whether a route computation that answered code left the guide untouched: it failed,
    // or the player stood next to the target (11 without the end of a guide, which would
    // have cleared the active flag set before it ran).
    bool SetUpNothing(int code) const { return code < 0 || (code == 11 && m_active); }

    struct SearchNode
    {
        int previous = -1;
        CNavi_Link* link = nullptr;
        int cost = 0;
    };
    using LinkDistance = std::pair<CNavi_Link*, int>;

    void LoadMaps(CLuaBridge& lua);
    void LoadObjects(CLuaBridge& lua, bool monsters);
    void LoadLinks(CLuaBridge& lua);
    void LoadPickData(CLuaBridge& lua);
    void LoadLinkDistances(CLuaBridge& lua);
    void LoadNpcDistances(CLuaBridge& lua);
    void LoadScrolls(CLuaBridge& lua);
    // Two map names match when equal or when the first one's alias is the second.
    static bool MapNamesMatch(const std::string& current, const std::string& other);
    bool OnCurrentMap(const CNavi_Map* map) const;
    void RebuildRouteDots();
    void SyncWaypointMaps();
    // The route target of the restored requested target (a place ends at the last cell).
    void RestoreRouteTarget(int lastX, int lastY);


    bool m_active = false;
    bool m_hasTarget = false;
    Request m_current;
    Request m_previous;
    int m_bestDistance = kSearchStartDistance;

    std::vector<std::unique_ptr<CNavi_Map>> m_maps;
    std::vector<std::unique_ptr<CNavi_Link>> m_scrollLinks;
    CNavi_Map* m_playerMap = nullptr;

    std::unique_ptr<CPathFinder> m_pathFinder;
    std::unique_ptr<CPathInfo> m_path;
    std::vector<SearchNode> m_nodes;
    std::vector<LinkDistance> m_startPairs;
    std::vector<LinkDistance> m_endPairs;
    CNavi_Map* m_routeTargetMap = nullptr;
    int m_routeTargetX = 0;
    int m_routeTargetY = 0;

    NAVI_TARGET m_requestedTarget;
    NAVI_TARGET m_currentTarget;
    std::vector<CNavi_Link*> m_waypoints;
    int m_currentWaypoint = -1;
    int m_routeDistance = 0;
    bool m_routeActive = false;
    bool m_pathShown = false;
    bool m_onTarget = false;
    bool m_groundBound = false;
    bool m_firstLinkOption = false;
    bool m_useScrolls = false;
    bool m_secondLinkOption = false;
    int m_linkPermission = 0;
    bool m_quiet = false;
    std::vector<std::pair<int, int>> m_routeDots;
    int m_iconFrame = 1;
    uint32_t m_iconFrameTime = 0;
    int m_iconSet = 1;
    std::vector<std::string> m_gridTextures;

    std::vector<NAVI_TARGET> m_routePoints;
    std::vector<std::vector<int>> m_groups;

    int m_previewType = 0;
    CTexture* m_previewImage = nullptr;
    std::string m_previewImageName;
    std::pair<int, int> m_previewImagePos{-1, -1};
    CSprRes* m_previewSprite = nullptr;
    CActRes* m_previewAction = nullptr;
    std::string m_previewSpriteName;
    std::vector<PreviewText> m_previewTexts;
};

extern CNavigationMgr g_navigationMgr;
