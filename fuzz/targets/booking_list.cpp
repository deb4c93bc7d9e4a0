// Party booking rows from the server's lists: the input is a run of records, each a kind
// byte followed by its fields (a page of 48-byte bookings with a more flag, one booking
// registered, a job change, a withdrawal). The manager must never show a booking whose
// place it cannot name, and while the server has more results its last row is the more
// row keyed one past the last index received.
#include "fuzz/FuzzTargets.h"
#include "session/CPartyBookingMgr.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

VELKARIS_FUZZ_TARGET(booking_list)
{
    CPartyBookingMgr mgr;
    CPartyBookingMgr::MapList places;
    places.regions = {"a", "b"};
    places.maps[1] = {"m1"};
    places.maps[2] = {"m2", "m3"};
    mgr.SetMapList(places);
    mgr.hooks.listWindowOpen = [] { return true; };

    size_t at = 0;
    while (at < size)
    {
        const uint8_t kind = data[at++] % 4;
        const size_t left = size - at;
        if (kind == 0 && left >= 1)
        {
            const bool more = data[at++] & 1;
            std::vector<PARTY_BOOKING_ENTRY> entries;
            PARTY_BOOKING_ENTRY entry;
            while (entries.size() < 8 && PARTY_BOOKING_ENTRY::Read(data + at, size - at, entry))
            {
                entries.push_back(entry);
                at += PARTY_BOOKING_ENTRY::kSize;
            }
            mgr.AddSearchResults(entries.data(), static_cast<int>(entries.size()), more);
        }
        else if (kind == 1)
        {
            PARTY_BOOKING_ENTRY entry;
            if (!PARTY_BOOKING_ENTRY::Read(data + at, left, entry))
                break;
            at += PARTY_BOOKING_ENTRY::kSize;
            mgr.OnBookingInserted(entry);
        }
        else if (kind == 2 && left >= 16)
        {
            std::array<int16_t, 6> jobs{};
            for (size_t i = 0; i < jobs.size(); ++i)
                jobs[i] = static_cast<int16_t>(data[at + 4 + 2 * i] | (data[at + 5 + 2 * i] << 8));
            mgr.UpdateBookingJobs(data[at] | (data[at + 1] << 8), jobs);
            at += 16;
        }
        else if (kind == 3 && left >= 4)
        {
            mgr.RemoveBooking(data[at] | (data[at + 1] << 8) | (data[at + 2] << 16));
            at += 4;
        }
        else
            break;
        for (const auto& [key, row] : mgr.ShownRows())
            if (!row.display.moreRow && row.display.place.empty())
                __builtin_trap();
    }
    mgr.RevealPending();
    return 0;
}
