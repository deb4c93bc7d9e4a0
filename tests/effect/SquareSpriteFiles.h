#pragma once

#include "tests/support/ActWriter.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/SprWriter.h"

#include <string>
#include <vector>

// Writes "data\sprite\<stem>.spr" and ".act": one white side x side palette picture, and
// one action of that many motions that show these pieces of it.
inline bool WriteSquareSprite(const ScopedDataFolder& data, const std::string& stem, int side,
                              const std::vector<fixtures::ActWriter::Clip>& pieces, size_t motions = 1)
{
    fixtures::SprWriter spr;
    fixtures::SprWriter::PaletteImage image;
    image.width = image.height = side;
    image.indexes.assign(static_cast<size_t>(side * side), 1);
    spr.paletteImages.push_back(image);
    spr.palette[4] = spr.palette[5] = spr.palette[6] = 255;
    fixtures::ActWriter act;
    fixtures::ActWriter::Motion motion;
    motion.clips = pieces;
    act.actions.emplace_back(motions, motion);
    act.delays = {4.0f};
    const auto sprBytes = spr.Bytes();
    const auto actBytes = act.Bytes();
    const std::string path = "data\\sprite\\" + stem;
    return data.Write(path + ".spr", std::string(sprBytes.begin(), sprBytes.end())) &&
           data.Write(path + ".act", std::string(actBytes.begin(), actBytes.end()));
}
