#pragma once

#include "tools/sampledata/SampleData.h"

#include <cstdint>
#include <string>
#include <vector>

// The words and symbols on the sample's button and icon pictures: each picture of a
// button the client draws without a caption of its own gets its caption drawn into it,
// with the client's own text renderer (FreeType), centred, in every state of the button
// (a pressed state one pixel lower and to the right, a disabled state in grey).
class SampleCaptions
{
public:
    // The caption of a picture of the archive by its name ("data\texture\...\btn_ok_a.bmp"),
    // empty when the picture carries none.
    static std::string CaptionOf(const std::string& archiveName);
    // Draws the captions into the 24-bit bitmaps of the list that have one.
    static void Apply(std::vector<SampleData::File>& files);
    // Writes a line of text (UTF-8) into ARGB pixels of a picture w pixels wide, its ink's
    // top left at (x, y), in the client's face at the given character height.
    static void Write(std::vector<uint32_t>& argb, int w, int x, int y, const std::string& text, uint32_t ink,
                      int size);
};
