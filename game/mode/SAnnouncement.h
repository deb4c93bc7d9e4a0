#pragma once

#include <cstdint>
#include <string>

class UIWindow;

// What an announcement balloon across the top of the screen shows: the text (none: the
// balloon keeps its lines and is only placed, unless styledWithoutText asks for the
// colour and the font size even so), cut into lines of 72 bytes, each line in the colour
// or the whole balloon in it, the font size (0 keeps it), and the balloon it sits 17
// pixels under (none: the default place near the top centre).
struct SAnnouncement
{
    std::string text;
    uint32_t colour = 0xFFFF;
    bool colourLines = false;
    int fontSize = 0;
    bool styledWithoutText = false;
    UIWindow* above = nullptr;
};
