#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The effect animations of the sample data: a made-up level-up clip ("LevelUP.str") of a
// golden ring rising around the player and a turning star above the head, and its two
// textures, drawn here from simple shapes; the yellow band texture of the casting
// bands (effect 140); the band of the green ring (1059), the sphere and ring of the
// growing star (1202), the emitters' smoke puff, and the pictures of the orbs, petals,
// caltrops, range squares, magic floor, chains and auras.
class SampleEffects
{
public:
    static std::vector<SampleData::File> Files();
};
