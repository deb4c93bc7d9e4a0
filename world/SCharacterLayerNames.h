#pragma once

#include <string>

// The files a composed character is drawn from, per layer (0 body, 1 head, 2 to 4
// headgear, 5 weapon, 6 weapon glow, 7 shield, 8 garment): its action and sprite sheet,
// both empty for a layer not drawn; the body and hair palettes ("" for the sheets' own)
// and the layer offset file.
struct SCharacterLayerNames
{
    static constexpr int kLayerCount = 9;

    std::string act[kLayerCount];
    std::string spr[kLayerCount];
    std::string bodyPalette;
    std::string hairPalette;
    std::string layerOffsets;
};
