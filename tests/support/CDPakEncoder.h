#pragma once

#include "foundation/file/DPakEntry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Turns a file's bytes into an archive entry's stored bytes: compressed when the flags
// ask for it, then enciphered in the mode the flags name (mixed wins over header).
// Enciphered entries are stored in whole 8-byte blocks.
class CDPakEncoder
{
public:
    // Fills the entry's sizes and flags (not its name or offset) and the stored bytes.
    // False when the data is too large for the format or compression fails.
    static bool Encode(const uint8_t* data, size_t size, uint8_t flags, DPakEntry& entry,
                       std::vector<uint8_t>& stored);
};
