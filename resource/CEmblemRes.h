#pragma once

#include "resource/CRes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A guild emblem from the emblem cache: a zlib-compressed bitmap. A damaged emblem shows
// as a blank white 24 x 24 image and its name is remembered so it is not decoded again.
class CEmblemRes : public CRes
{
public:
    static constexpr size_t kMaxInflatedBytes = 61440;
    static constexpr int kBlankSize = 24;

    CEmblemRes() = default;

    CRes* Clone() const override { return new CEmblemRes(); }
    bool Load(const char* fileName) override;
    void Reset() override;
    void ReportNotFound(const char*) override {}

    // Inflates an emblem held in memory under its file name; always true, with the blank
    // image when the data do not inflate to a bitmap.
    bool LoadFromMemory(const char* fileName, const uint8_t* data, size_t size);

    // The inflated bitmap file, empty for the blank image.
    const std::vector<uint8_t>& GetBitmapFile() const { return m_bitmap; }
    bool IsBlank() const { return m_blank; }
    // The blank image: 24 x 24 pixels, all four bytes of each 255.
    static const std::vector<uint32_t>& BlankPixels();

    // The names of emblems that failed to decode (base names, after the last '\').
    static bool IsBadEmblem(const std::string& fileName);
    static void MarkBadEmblem(const std::string& fileName);
    static void ClearBadEmblems();

private:
    void MakeBlank();

    std::vector<uint8_t> m_bitmap;
    bool m_blank = false;
};
