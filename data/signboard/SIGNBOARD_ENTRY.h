#pragma once

#include <cstdint>
#include <string>

// One signboard of the signboard list: where it stands, what kind it is and what it shows.
struct SIGNBOARD_ENTRY
{
    int32_t cellX = 0;
    int32_t cellY = 0;
    // The list's height less 3: how far above the ground the board stands.
    int32_t heightOffset = 0;
    std::string mapName;      // without its extension
    int32_t kind = 1;         // CSignBoardMgr::Kind
    std::string text;         // a sign's line
    std::string resourcePath; // a picture (boards and signs) or a sprite (icons)
    std::string colorText;    // a sign's text colour: "r,g,b" or "#RRGGBB"
};
