#pragma once

#include "app/login/CHARACTER_INFO2.h"
#include "app/login/ServerRecord.h"
#include "session/PARTY_BOOKING_ENTRY.h"

#include <array>
#include <cstdint>

namespace fixtures
{

// The bytes of the records the scripted and local servers send, as the client reads them.

// A character server of an accepted login: ServerRecord::kSize bytes at p.
void WriteServerRecord(const ServerRecord& record, uint8_t* p);
// A character of the character list: CHARACTER_INFO2::kSize bytes at p.
void WriteCharacterRecord(const CHARACTER_INFO2& record, uint8_t* p);
// The 48 bytes of a party booking, the name cut to 24 bytes and padded with zeros.
std::array<uint8_t, PARTY_BOOKING_ENTRY::kSize> BookingEntryBytes(const PARTY_BOOKING_ENTRY& entry);

} // namespace fixtures
