#pragma once

#include "session/PARTY_BOOKING_ENTRY.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class CLuaBridge;

// The party bookings the player sees and the state around the player's own booking. The
// booking packets fill the rows; the booking windows draw them, send the searches and tell
// the manager which search is current. Main thread only.
class CPartyBookingMgr
{
public:
    static constexpr int kPageSize = 10;
    static constexpr int kRevealPerCall = 11;
    static constexpr int kLevelBand = 15;
    // The Lua region and map lists end at a null name; a script that never answers one
    // ends at this many indexes.
    static constexpr int kMaxLuaEntries = 255;
    // The first Lua region of the manager's place lists: position k of its regions is Lua
    // region k + 2, and the server's region number p names position p - 1 and the maps of
    // Lua region p + 1.
    static constexpr int kFirstPlaceRegion = 2;

    // The display row of one booking.
    struct lcDisplay
    {
        std::string time;      // " hh : mm " in local time
        std::string name;
        std::string levelBand; // "level~top"
        std::string place;     // region name, a blank, map name
        std::string jobs;      // job names joined by ","
        std::string name2;
        bool moreRow = false;  // the row that asks for the next page; no texts
    };
    struct Row
    {
        // Wide: the "more" row's key comes after an index that may be INT_MAX.
        int64_t key = 0;
        lcDisplay display;
    };
    struct SearchFilter
    {
        int level = 0;
        int mapCode = 0;
        int jobCode = 0;
    };
    // The regions of the Lua table "map_list" and the map names of each Lua region index.
    struct MapList
    {
        std::vector<std::string> regions;
        std::map<int, std::vector<std::string>> maps;
        // A loop stopped at kMaxLuaEntries without the script's end mark.
        bool cutShort = false;
    };
    // What the manager needs of the windows above it; filled at start-up.
    struct Hooks
    {
        std::function<bool()> listWindowOpen;
        std::function<bool(const PARTY_BOOKING_ENTRY&)> matchesSearch;
        std::function<void()> playAlarm;
        // A chat line (text, colour, chat line kind).
        std::function<void(const std::string&, uint32_t, int)> chatLine;
    };

    // The name of a job code: 1..4 the job groups, 5..63 single jobs; empty for a negative
    // code.
    static std::string JobName(int code);
    // The names of the codes joined by "," (negative codes left out).
    static std::string JobsText(const std::array<int16_t, 6>& jobs);
    // The highest base level of the job tiers the service allows (0 before the settings
    // are read).
    static int MaxBaseLevel();
    // The booking windows' region and map combos from "map_list": regions from Lua index
    // 1 on, maps of the regions from firstMapRegion on. A loop ends at the first null name
    // or failed call.
    static MapList ReadMapList(CLuaBridge* lua, int firstMapRegion);
    // The manager's place lists from "map_list": regions and maps from Lua region
    // kFirstPlaceRegion on. A failed call moves on to the next index; a loop ends at a null
    // name or, marked cutShort, after kMaxLuaEntries indexes.
    static MapList ReadPlaceLists(CLuaBridge* lua);

    // Reads the place lists into the manager; a script without an end mark is reported in
    // a box and what was read is kept.
    void LoadMapList(CLuaBridge* lua);
    const MapList& GetMapList() const { return m_mapList; }
    void SetMapList(MapList list) { m_mapList = std::move(list); }

    // The display of an entry; empty when its region or map is not in the loaded lists.
    std::optional<lcDisplay> MakeDisplay(const PARTY_BOOKING_ENTRY& entry) const;
    void AddSearchResults(const PARTY_BOOKING_ENTRY* entries, int count, bool more);
    void OnBookingInserted(const PARTY_BOOKING_ENTRY& entry);
    bool RevealPending();
    void ClearRows();
    void EraseRow(int64_t key);
    void RemoveBooking(int index);
    void SetSearchFilter(int level, int mapCode, int jobCode);
    void UpdateBookingJobs(int index, const std::array<int16_t, 6>& jobs);
    // Whether the entry passes a filter (0 or less: any level, map or job).
    static bool PassesFilter(const SearchFilter& filter, const PARTY_BOOKING_ENTRY& entry);

    // The registered-job set: job code -> still open, ascending. A new registration
    // replaces it: the codes up to the first negative one, at most six.
    void SetRegisteredJobs(const int16_t* jobs);
    std::map<int16_t, bool>& RegisteredJobs() { return m_registeredJobs; }

    const std::map<int64_t, Row>& ShownRows() const { return m_shown; }
    const std::map<int64_t, Row>& PendingRows() const { return m_pending; }
    int RowCount() const { return static_cast<int>(m_shown.size()); }

    // A new login: no rows, nothing registered, bookings held back until a list says
    // otherwise. The alarm option, the last search and its filter stay, as do the hooks and
    // the place lists.
    void Reset();

    Hooks hooks;
    // 1 while the recruitment window is open (the window manager sets and clears it); the
    // game mode reopens the window on the next map while it is set.
    int registerWindowOpen = 0;
    bool alarm = false;
    bool searchReceived = false;
    // The more flag of the last list received: while set, announced bookings are held
    // back until the player pages on; before any list they are held back too.
    bool moreResults = true;
    int lastIndex = -1;
    SearchFilter filter{-1, -1, -1};
    int registeredLevel = 0;
    uint32_t registrationTime = 0;
    // What the registration window last sent: the accepting answer makes the level the
    // registered level and hands the jobs to the recruitment window.
    int sentLevel = 0;
    std::array<int16_t, 6> sentJobs{-1, -1, -1, -1, -1, -1};

private:
    std::map<int64_t, Row> m_shown;
    std::map<int64_t, Row> m_pending;
    std::map<int16_t, bool> m_registeredJobs;
    MapList m_mapList;
};

extern CPartyBookingMgr g_partyBookingMgr;
