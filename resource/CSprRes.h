#pragma once

#include "resource/CRes.h"
#include "resource/SprImg.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A sprite sheet (".spr"): palette images kept run-length compressed, 32-bit images
// turned into textures, and the sheet's own palette. The reduction flags in force at
// load time decide the stored sizes.
class CSprRes : public CRes
{
public:
    static constexpr int kPaletteImage = 0;
    static constexpr int kTrueColorImage = 1;
    // Pixels of all compressed images of one sheet expanded for a reduction.
    static constexpr uint64_t kMaxExpandedPixels = uint64_t{1} << 26;

    CSprRes() = default;
    ~CSprRes() override;

    CRes* Clone() const override { return new CSprRes; }
    bool Load(const char* fileName) override;
    void Reset() override;

    // Loads a sheet from a block in memory; name is used in the error boxes.
    bool LoadFromMemory(const char* name, const uint8_t* data, size_t size);

    // The image of that type and index, or null.
    const SprImg* GetImage(int type, int index) const;

    // A1R5G5B5 entries, index 0 and magenta transparent.
    std::array<uint32_t, 256> m_pal{};
    std::vector<SprImg*> m_sprites[2];
    int32_t m_count = 0;

private:
    bool Fail(const char* name, const char* text);
};
