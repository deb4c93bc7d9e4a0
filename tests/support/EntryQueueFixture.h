#pragma once

#include "table/ENTRY_QUEUE_INFO.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fixtures
{

// Entry-queue records and the binary table "EntryQueue.bex" made from them: a 32-bit
// count and packed 1,845-byte records, for the table tests and the fuzz seeds.
class EntryQueueFixture
{
public:
    // A record with every field set to something of its own, made up from seed.
    static ENTRY_QUEUE_INFO Sample(int32_t id, int seed = 0);
    // One record as the binary table packs it.
    static std::vector<uint8_t> BexRecord(const ENTRY_QUEUE_INFO& record);
    // A binary table of the given count followed by the records.
    static std::vector<uint8_t> Bex(uint32_t count, const std::vector<ENTRY_QUEUE_INFO>& records);
    // Copies text into a field, zero-filled (cut to the field).
    static void SetText(char (&field)[ENTRY_QUEUE_INFO::kTextSize], const std::string& text);
};

} // namespace fixtures
