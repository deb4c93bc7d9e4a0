#pragma once

#include "tools/sampledata/SampleData.h"

#include <cstdint>
#include <vector>

// The pictures of the guild and clan windows: the information tab's edit and disband
// buttons, the member tab's sort arrows, the use, send and greyed OK buttons, the sample
// guild's skill icons, the guidance window's three buttons and the clan's mark and
// illustration. Beside them, a picture for the player to upload as the guild's emblem.
class SampleGuildArt
{
public:
    static std::vector<SampleData::File> Files();

    // Where the guild window looks for emblem pictures (the client's folder), and the
    // sample's one there: a 24 x 24 bitmap, a lantern of its own colours, unlike the
    // guild's emblem on the web service.
    static constexpr const char* kEmblemToUpload = "emblem/lantern.bmp";
    static std::vector<uint8_t> EmblemToUpload();
};
