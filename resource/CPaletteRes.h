#pragma once

#include "resource/CRes.h"

#include <array>
#include <cstdint>

// A palette file (".pal"): 256 entries of red, green, blue and an unused byte, kept as
// read and converted to the A1R5G5B5 form the sprite drawing takes.
class CPaletteRes : public CRes
{
public:
    static constexpr size_t kFileSize = 1024;

    CPaletteRes() = default;
    // Drops the atlas cells drawn with this palette.
    ~CPaletteRes() override;

    CRes* Clone() const override { return new CPaletteRes; }
    bool Load(const char* fileName) override;
    // Takes the entries from a block in memory; a short block leaves the rest as they
    // were. False only for a null block.
    bool LoadFromMemory(const uint8_t* data, size_t size);

    std::array<uint8_t, kFileSize> m_raw{};
    std::array<uint32_t, 256> m_pal{};
};
