#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One composed item name: the text, held within a fixed capacity, and the ends of its
// coloured pieces as offsets into it. A piece that does not fit is cut at the capacity,
// never inside a double-byte character, so a long maker name or card word can not run
// past the name.
class ItemNameSegments
{
public:
    // Bytes of text a name may hold, its terminator not counted.
    static constexpr size_t kCapacity = 255;

    // Writes the piece at the cursor (as much as fits) and ends a segment after it.
    void WritePiece(const std::string& piece);
    // Writes the piece without ending a segment; answers where it began.
    size_t Write(const std::string& piece);
    // Ends a segment at the cursor (an empty one when nothing was written since the last).
    void EndSegment() { ends.push_back(text.size()); }
    size_t Cursor() const { return text.size(); }
    // The start of segment i: the previous end, or 0.
    size_t SegmentStart(size_t i) const { return i == 0 ? 0 : ends[i - 1]; }
    // Cuts the text at offset (and the last segment end with it).
    void CutAt(size_t offset, const std::string& replacement);

    std::string text;
    std::vector<size_t> ends;
    // Where the maker's name begins; npos when the name has no maker piece.
    size_t creatorStart = std::string::npos;
    // 0xRRGGBB: 0x4040E0 for a known maker, 0xE04040 otherwise; set with the maker piece.
    uint32_t creatorColour = 0;
};
