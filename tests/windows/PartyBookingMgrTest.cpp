#include "session/CPartyBookingMgr.h"
#include "tests/support/RecordWriters.h"
#include "tests/windows/PartyBookingFixture.h"

#include <gtest/gtest.h>

namespace
{

PARTY_BOOKING_ENTRY BookingEntry(int index, const char* name, int level, int mapCode, std::array<int16_t, 6> jobs)
{
    PARTY_BOOKING_ENTRY e;
    e.index = index;
    e.name = name;
    e.timeStamp = 3600 * 5 + 60 * 7; // 05:07 UTC
    e.level = static_cast<int16_t>(level);
    e.mapCode = static_cast<int16_t>(mapCode);
    e.jobs = jobs;
    return e;
}

constexpr std::array<int16_t, 6> kNoJobs{-1, -1, -1, -1, -1, -1};

class PartyBookingMgr : public PartyBookingFixture
{
protected:
    CPartyBookingMgr& mgr = g_partyBookingMgr;
};

TEST(PartyBookingEntry, ReadsTheFieldsAndRefusesAShortRecord)
{
    PARTY_BOOKING_ENTRY e = BookingEntry(0x01020304, "Owner", 60, 0x0102, {5, 11, 30, -1, -1, -1});
    e.name = std::string(30, 'n'); // cut at 24 bytes on the wire
    const auto bytes = fixtures::BookingEntryBytes(e);
    EXPECT_EQ(bytes[0], 0x04);
    EXPECT_EQ(bytes[3], 0x01);
    EXPECT_EQ(bytes[32], 60);
    EXPECT_EQ(bytes[35], 0x01);
    EXPECT_EQ(bytes[46], 0xFF);
    PARTY_BOOKING_ENTRY back;
    ASSERT_TRUE(PARTY_BOOKING_ENTRY::Read(bytes.data(), bytes.size(), back));
    EXPECT_EQ(back.index, e.index);
    EXPECT_EQ(back.name, std::string(24, 'n'));
    EXPECT_EQ(back.level, 60);
    EXPECT_EQ(back.mapCode, 0x0102);
    EXPECT_EQ(back.jobs, e.jobs);
    for (size_t size = 0; size < PARTY_BOOKING_ENTRY::kSize; ++size)
        EXPECT_FALSE(PARTY_BOOKING_ENTRY::Read(bytes.data(), size, back)) << size;
}

TEST_F(PartyBookingMgr, ReadsItsPlacesFromLuaRegionTwoOnAndTheWindowsFromRegionOne)
{
    // The manager: position k holds Lua region k + 2, maps keyed by their Lua region.
    const CPartyBookingMgr::MapList& list = mgr.GetMapList();
    EXPECT_EQ(list.regions, (std::vector<std::string>{"North", "South"}));
    EXPECT_EQ(list.maps.count(1), 0u) << "Lua region 1 is never read for the rows";
    ASSERT_EQ(list.maps.count(2), 1u);
    EXPECT_EQ(list.maps.at(2).size(), 4u);
    EXPECT_EQ(list.maps.at(3), (std::vector<std::string>{"s_one", "s_two"}));
    EXPECT_FALSE(list.cutShort);
    // The windows' combos keep every region from Lua 1; the registration offers no "all
    // maps" region: its lists start at Lua region 2.
    EXPECT_EQ(CPartyBookingMgr::ReadMapList(&lua, 1).regions, (std::vector<std::string>{"All", "North", "South"}));
    EXPECT_EQ(CPartyBookingMgr::ReadMapList(&lua, 2).maps.count(1), 0u);
}

TEST_F(PartyBookingMgr, AFailedLuaCallIsSkippedForTheRowsAndEndsTheWindowsLists)
{
    // Region 3 and the first map of region 2 fail; the rest answers up to a null name.
    const char* gappy = R"(
function queryRegionInfo(n)
  if n == 3 then error('broken') end
  local names = { "A", "B", nil, "D" }
  return n, names[n]
end
function queryMapInfo(r, m)
  if r == 2 and m == 1 then error('broken') end
  if m <= 2 then return r, m, "m" .. r .. m, 1, 2, 3 end
  return 0, 0, nil, 0, 0, 0
end
)";
    lua.RunBuffer(gappy, static_cast<int>(std::char_traits<char>::length(gappy)));
    const CPartyBookingMgr::MapList places = CPartyBookingMgr::ReadPlaceLists(&lua);
    EXPECT_EQ(places.regions, (std::vector<std::string>{"B", "D"}));
    EXPECT_EQ(places.maps.at(2), (std::vector<std::string>{"m22"}));
    EXPECT_EQ(places.maps.at(4), (std::vector<std::string>{"m41", "m42"}));
    EXPECT_EQ(places.maps.count(5), 0u) << "the region loop ended at Lua 5";
    EXPECT_FALSE(places.cutShort);
    const CPartyBookingMgr::MapList combos = CPartyBookingMgr::ReadMapList(&lua, 1);
    EXPECT_EQ(combos.regions, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(combos.maps.at(2).empty());
}

TEST_F(PartyBookingMgr, LuaLoopsWithoutAnEndMarkStopAtTheBound)
{
    struct Case
    {
        const char* script;
        size_t placeRegions;
    } cases[] = {
        // Every call fails: skipping them must still end.
        {"function queryRegionInfo(n) error('broken') end\nfunction queryMapInfo(r, m) error('broken') end\n", 0},
        // A region list that never ends.
        {"function queryRegionInfo(n) return n, 'r' .. n end\nfunction queryMapInfo(r, m) return 0, 0, nil, 0, 0, 0 end\n",
         static_cast<size_t>(CPartyBookingMgr::kMaxLuaEntries)},
    };
    for (const Case& c : cases)
    {
        lua.RunBuffer(c.script, static_cast<int>(std::char_traits<char>::length(c.script)));
        const CPartyBookingMgr::MapList places = CPartyBookingMgr::ReadPlaceLists(&lua);
        EXPECT_TRUE(places.cutShort) << c.script;
        EXPECT_EQ(places.regions.size(), c.placeRegions) << c.script;
        EXPECT_LE(CPartyBookingMgr::ReadMapList(&lua, 1).regions.size(), static_cast<size_t>(CPartyBookingMgr::kMaxLuaEntries));
    }
    // A map list that never ends is cut too.
    const char* endlessMaps = "function queryRegionInfo(n) if n == 2 then return n, 'two' end return 0, nil end\n"
                              "function queryMapInfo(r, m) return r, m, 'm', 0, 0, 0 end\n";
    lua.RunBuffer(endlessMaps, static_cast<int>(std::char_traits<char>::length(endlessMaps)));
    const CPartyBookingMgr::MapList places = CPartyBookingMgr::ReadPlaceLists(&lua);
    EXPECT_TRUE(places.cutShort);
    EXPECT_EQ(places.maps.at(2).size(), static_cast<size_t>(CPartyBookingMgr::kMaxLuaEntries));
}

TEST_F(PartyBookingMgr, DisplayRowsNameTimeBandPlaceAndJobs)
{
    const auto row = mgr.MakeDisplay(BookingEntry(7, "Owner", 190, 0x0201, {5, 2, -1, 63, -1, -1}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->time, " 05 : 07 ");
    EXPECT_EQ(row->name, "Owner");
    EXPECT_EQ(row->name2, "Owner");
    EXPECT_EQ(row->levelBand, "190~200") << "the band stops at the highest base level";
    // Region number 2: the name of Lua region 3 and its map at position 1.
    EXPECT_EQ(row->place, "South s_two");
    EXPECT_EQ(row->jobs, Msg(1629) + "," + Msg(1713) + "," + Msg(1687));
    EXPECT_FALSE(row->moreRow);
    EXPECT_EQ(mgr.MakeDisplay(BookingEntry(8, "B", 1, 0x0103, kNoJobs))->place, "North n_four");
    // Region 0 has no maps; region 3 is past the list; maps past their region's list.
    for (int mapCode : {0x0000, 0x0009, 0x0300, 0x0402, 0x0104, 0x0202, 0x7F00})
        EXPECT_FALSE(mgr.MakeDisplay(BookingEntry(9, "C", 1, mapCode, kNoJobs))) << std::hex << mapCode;
}

TEST_F(PartyBookingMgr, LevelBandsAndJobTextsOfRows)
{
    g_sessionMgr.m_maxLevels = {{"BaseLevel", 60}};
    const struct
    {
        int level;
        std::array<int16_t, 6> jobs;
        const char* band;
        std::string jobsText;
    } cases[] = {
        {50, kNoJobs, "50~60", ""},
        {30, {1, 7, -1, -1, -1, -1}, "30~45", Msg(1712) + "," + Msg(1631)},
        {5, {-1, 4, -1, 0, -1, -1}, "05~20", Msg(1715) + "," + Msg(1711)},
    };
    for (const auto& c : cases)
    {
        const auto row = mgr.MakeDisplay(BookingEntry(1, "L", c.level, 0x0100, c.jobs));
        ASSERT_TRUE(row) << c.level;
        EXPECT_EQ(row->levelBand, c.band);
        EXPECT_EQ(row->jobs, c.jobsText) << c.level;
    }
}

TEST_F(PartyBookingMgr, SearchResultsEndWithAMoreRowWhileTheServerHasMore)
{
    const PARTY_BOOKING_ENTRY page[] = {BookingEntry(3, "A", 10, 0x0100, kNoJobs),
                                        BookingEntry(5, "B", 10, 0x7F00, kNoJobs), // place unknown: not shown
                                        BookingEntry(9, "C", 10, 0x0101, kNoJobs)};
    mgr.AddSearchResults(page, 3, true);
    ASSERT_EQ(mgr.RowCount(), 3);
    EXPECT_EQ(mgr.lastIndex, 9);
    EXPECT_TRUE(mgr.ShownRows().at(10).display.moreRow) << "the more row stands at the last index + 1";
    EXPECT_EQ(mgr.ShownRows().count(5), 0u);

    // An undisplayable last entry still moves the page on, so it is never asked for again.
    const PARTY_BOOKING_ENTRY tail[] = {BookingEntry(12, "D", 10, 0x7F00, kNoJobs)};
    mgr.EraseRow(10);
    mgr.AddSearchResults(tail, 1, false);
    EXPECT_EQ(mgr.lastIndex, 12);
    EXPECT_FALSE(mgr.moreResults);
    EXPECT_EQ(mgr.RowCount(), 2);
}

// The last index a server can send still puts the more row after every booking.
TEST_F(PartyBookingMgr, TheMoreRowAfterTheHighestIndexStillComesLast)
{
    const PARTY_BOOKING_ENTRY page[] = {BookingEntry(7, "A", 10, 0x0100, kNoJobs),
                                        BookingEntry(INT32_MAX, "B", 10, 0x0101, kNoJobs)};
    mgr.AddSearchResults(page, 2, true);
    ASSERT_EQ(mgr.RowCount(), 3);
    EXPECT_TRUE(mgr.ShownRows().rbegin()->second.display.moreRow);
    EXPECT_EQ(mgr.ShownRows().rbegin()->first, int64_t{INT32_MAX} + 1);
    EXPECT_FALSE(mgr.ShownRows().begin()->second.display.moreRow);
}

TEST_F(PartyBookingMgr, BookingsKeptBackAreRevealedElevenAtATime)
{
    mgr.hooks.listWindowOpen = [] { return true; };
    mgr.hooks.matchesSearch = [](const PARTY_BOOKING_ENTRY&) { return true; };
    // Held back, then revealed call by call: {rows shown, more left} after each call.
    const struct
    {
        int held;
        std::vector<std::pair<int, bool>> calls;
    } cases[] = {
        {15, {{11, true}, {15, false}, {15, false}}},
        {11, {{11, false}}},
        {23, {{11, true}, {22, true}, {23, false}}},
        {0, {{0, false}}},
    };
    for (const auto& c : cases)
    {
        mgr.ClearRows();
        mgr.moreResults = true;
        for (int i = 0; i < c.held; ++i)
            mgr.OnBookingInserted(BookingEntry(100 + i, "P", 10, 0x0100, kNoJobs));
        ASSERT_EQ(mgr.RowCount(), 0);
        ASSERT_EQ(mgr.PendingRows().size(), static_cast<size_t>(c.held));
        for (const auto& [shown, more] : c.calls)
        {
            EXPECT_EQ(mgr.RevealPending(), more) << c.held;
            EXPECT_EQ(mgr.RowCount(), shown) << c.held;
        }
        if (c.held > 0)
        {
            EXPECT_EQ(mgr.ShownRows().begin()->first, 100) << "smallest key first";
        }
    }

    // A result without more reveals the rest and ends without a more row.
    mgr.ClearRows();
    for (int i = 0; i < 15; ++i)
        mgr.OnBookingInserted(BookingEntry(100 + i, "P", 10, 0x0100, kNoJobs));
    EXPECT_TRUE(mgr.RevealPending());
    const PARTY_BOOKING_ENTRY one[] = {BookingEntry(200, "Q", 10, 0x0100, kNoJobs)};
    mgr.AddSearchResults(one, 1, false);
    EXPECT_TRUE(mgr.PendingRows().empty());
    EXPECT_EQ(mgr.RowCount(), 16);
    EXPECT_FALSE(mgr.moreResults);
}

TEST_F(PartyBookingMgr, NewBookingsWhileTheListIsClosedRingOnlyWhenTheyPassTheLastSearch)
{
    std::vector<std::string> lines;
    mgr.hooks.chatLine = [&lines](const std::string& text, uint32_t colour, int kind) {
        EXPECT_EQ(colour, 0xFFFF00u);
        EXPECT_EQ(kind, 14);
        lines.push_back(text);
    };
    mgr.alarm = true;
    mgr.searchReceived = true;
    mgr.SetSearchFilter(60, 0x0102, 13);
    const struct
    {
        int level, mapCode;
        std::array<int16_t, 6> jobs;
        bool rings;
    } cases[] = {
        {70, 0x0102, {13, -1, -1, -1, -1, -1}, true},  {75, 0x0102, {5, 13, -1, -1, -1, -1}, true},
        {59, 0x0102, {13, -1, -1, -1, -1, -1}, false}, {76, 0x0102, {13, -1, -1, -1, -1, -1}, false},
        {70, 0x0103, {13, -1, -1, -1, -1, -1}, false}, {70, 0x0102, {12, -1, -1, -1, -1, -1}, false},
    };
    for (const auto& c : cases)
    {
        lines.clear();
        mgr.OnBookingInserted(BookingEntry(1, "X", c.level, c.mapCode, c.jobs));
        EXPECT_EQ(lines.size(), c.rings ? 1u : 0u) << c.level << " " << c.mapCode;
    }
    EXPECT_EQ(mgr.RowCount(), 0) << "nothing is listed while the window is closed";
    mgr.alarm = false;
    lines.clear();
    mgr.OnBookingInserted(BookingEntry(1, "X", 70, 0x0102, {13, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(lines.empty());
}

TEST_F(PartyBookingMgr, JobChangesAndWithdrawalsReachShownAndPendingRows)
{
    const PARTY_BOOKING_ENTRY page[] = {BookingEntry(1, "A", 10, 0x0100, {5, -1, -1, -1, -1, -1})};
    mgr.AddSearchResults(page, 1, true);
    mgr.hooks.listWindowOpen = [] { return true; };
    mgr.hooks.matchesSearch = [](const PARTY_BOOKING_ENTRY&) { return true; };
    mgr.OnBookingInserted(BookingEntry(4, "B", 10, 0x0100, kNoJobs));
    ASSERT_EQ(mgr.PendingRows().count(4), 1u);

    mgr.UpdateBookingJobs(1, {6, 7, -1, -1, -1, -1});
    mgr.UpdateBookingJobs(4, {1, -1, -1, -1, -1, -1});
    mgr.UpdateBookingJobs(99, {1, -1, -1, -1, -1, -1});
    EXPECT_EQ(mgr.ShownRows().at(1).display.jobs, Msg(1630) + "," + Msg(1631));
    EXPECT_EQ(mgr.PendingRows().at(4).display.jobs, Msg(1712));
    mgr.RemoveBooking(4);
    mgr.RemoveBooking(1);
    EXPECT_TRUE(mgr.PendingRows().empty());
    EXPECT_EQ(mgr.RowCount(), 1) << "only the more row is left";
}

TEST(PartyBookingJobs, RegisteredSetTakesCodesUpToTheFirstNegative)
{
    CPartyBookingMgr mgr;
    const int16_t jobs[] = {30, 5, 11, -1, 40, 41};
    mgr.SetRegisteredJobs(jobs);
    ASSERT_EQ(mgr.RegisteredJobs().size(), 3u);
    EXPECT_EQ(mgr.RegisteredJobs().begin()->first, 5);
    const int16_t six[] = {1, 2, 3, 4, 5, 6};
    mgr.SetRegisteredJobs(six);
    EXPECT_EQ(mgr.RegisteredJobs().size(), 6u);
}

} // namespace

// A booking that comes again, in a list or from the held-back rows, keeps the row it has.
TEST_F(PartyBookingMgr, ABookingListedAgainKeepsItsRow)
{
    const PARTY_BOOKING_ENTRY first[] = {BookingEntry(3, "First", 10, 0x0100, kNoJobs)};
    const PARTY_BOOKING_ENTRY again[] = {BookingEntry(3, "Again", 20, 0x0101, kNoJobs)};
    mgr.AddSearchResults(first, 1, false);
    mgr.AddSearchResults(again, 1, false);
    ASSERT_EQ(mgr.RowCount(), 1);
    EXPECT_EQ(mgr.ShownRows().at(3).display.name, "First");

    mgr.hooks.listWindowOpen = [] { return true; };
    mgr.hooks.matchesSearch = [](const PARTY_BOOKING_ENTRY&) { return true; };
    mgr.moreResults = true;
    mgr.OnBookingInserted(BookingEntry(3, "Held", 30, 0x0100, kNoJobs));
    EXPECT_FALSE(mgr.RevealPending());
    EXPECT_EQ(mgr.ShownRows().at(3).display.name, "First");
    EXPECT_TRUE(mgr.PendingRows().empty());
}
