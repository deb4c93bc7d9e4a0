#include "session/CPartyBookingMgr.h"
#include "tests/ui/windows/PartyBookingFixture.h"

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
    PartyBookingMgr() { g_partyBookingMgr.LoadMapList(&lua); }
    CPartyBookingMgr& mgr = g_partyBookingMgr;
};

TEST(PartyBookingEntry, ReadsTheFieldsAndRefusesAShortRecord)
{
    PARTY_BOOKING_ENTRY e = BookingEntry(0x01020304, "Owner", 60, 0x0102, {5, 11, 30, -1, -1, -1});
    e.name = std::string(30, 'n'); // cut at 24 bytes on the wire
    const auto bytes = e.Bytes();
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

TEST_F(PartyBookingMgr, ReadsRegionsAndMapsFromTheDataScript)
{
    const CPartyBookingMgr::MapList& list = mgr.GetMapList();
    EXPECT_EQ(list.regions, (std::vector<std::string>{"All", "North", "South"}));
    ASSERT_EQ(list.maps.count(2), 1u);
    EXPECT_EQ(list.maps.at(2).size(), 4u);
    EXPECT_EQ(list.maps.at(3), (std::vector<std::string>{"s_one", "s_two"}));
    // The registration offers no "all maps" region: its lists start at Lua region 2.
    EXPECT_EQ(CPartyBookingMgr::ReadMapList(&lua, 2).maps.count(1), 0u);
}

TEST_F(PartyBookingMgr, AFailingDataScriptEndsTheListsInsteadOfLoopingOn)
{
    // Every call fails: the loops stop at once rather than counting up for ever.
    const char* broken = "function queryRegionInfo(n) error('broken') end\n"
                         "function queryMapInfo(r, m) error('broken') end\n";
    lua.RunBuffer(broken, static_cast<int>(std::char_traits<char>::length(broken)));
    const CPartyBookingMgr::MapList list = CPartyBookingMgr::ReadMapList(&lua, 1);
    EXPECT_TRUE(list.regions.empty());
    EXPECT_TRUE(list.maps.empty());
    // A script that never answers a null name stops at the bound.
    const char* endless = "function queryRegionInfo(n) return n, 'r' .. n end\n"
                          "function queryMapInfo(r, m) return 0, 0, nil, 0, 0, 0 end\n";
    lua.RunBuffer(endless, static_cast<int>(std::char_traits<char>::length(endless)));
    EXPECT_EQ(CPartyBookingMgr::ReadMapList(&lua, 1).regions.size(),
              static_cast<size_t>(CPartyBookingMgr::kMaxLuaEntries));
}

TEST_F(PartyBookingMgr, DisplayRowsNameTimeBandPlaceAndJobs)
{
    const auto row = mgr.MakeDisplay(BookingEntry(7, "Owner", 190, 0x0201, {5, 2, -1, 63, -1, -1}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->time, " 05 : 07 ");
    EXPECT_EQ(row->name, "Owner");
    EXPECT_EQ(row->name2, "Owner");
    EXPECT_EQ(row->levelBand, "190~200") << "the band stops at the highest base level";
    // High byte 2: the region name at position 1, the map of Lua region 3 at position 1.
    EXPECT_EQ(row->place, "North s_two");
    EXPECT_EQ(row->jobs, Msg(1629) + "," + Msg(1713) + "," + Msg(1687));
    EXPECT_FALSE(row->moreRow);
    // Map code 0 names the first region and the first map of Lua region 1.
    EXPECT_EQ(mgr.MakeDisplay(BookingEntry(8, "B", 1, 0, kNoJobs))->place, "All any");
    for (int mapCode : {0x0009, 0x0300, 0x0402, 0x0207})
        EXPECT_FALSE(mgr.MakeDisplay(BookingEntry(9, "C", 1, mapCode, kNoJobs))) << std::hex << mapCode;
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
    mgr.moreResults = true;
    for (int i = 0; i < 15; ++i)
        mgr.OnBookingInserted(BookingEntry(100 + i, "P", 10, 0x0100, kNoJobs));
    EXPECT_EQ(mgr.RowCount(), 0);
    ASSERT_EQ(mgr.PendingRows().size(), 15u);
    EXPECT_TRUE(mgr.RevealPending());
    EXPECT_EQ(mgr.RowCount(), 11);
    EXPECT_EQ(mgr.ShownRows().begin()->first, 100) << "smallest key first";
    // A result without more reveals the rest and ends without a more row.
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
