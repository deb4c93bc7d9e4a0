#pragma once

#include "resource/CResMgr.h"
#include "tests/support/ActWriter.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/SprWriter.h"

#include <string>
#include <vector>

// Sprite and action files for render objects, below a scratch data folder. The sprite
// is one 8 x 8 palette image: a white diamond with an orange rim on transparent ground.
// Every motion of the action file shows that image once, centred.
class ActorTestFiles
{
public:
    ~ActorTestFiles() { CResMgr::GetInstance()->UnloadAll(); }

    // "data\sprite\actortest\<stem>.spr" and ".act"; entry i has motionCounts[i]
    // motions and delays[i] (when given) as its delay. Answers the resource name stem.
    std::string Write(const std::string& stem, const std::vector<int>& motionCounts,
                      const std::vector<float>& delays = {})
    {
        return WriteAt("actortest\\" + stem, motionCounts, delays);
    }

    // The same files under "data\sprite\<name>.spr" and ".act".
    std::string WriteAt(const std::string& name, const std::vector<int>& motionCounts,
                        const std::vector<float>& delays = {})
    {
        fixtures::SprWriter spr;
        fixtures::SprWriter::PaletteImage image;
        image.width = image.height = 8;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
            {
                const int d = (x < 4 ? 3 - x : x - 4) + (y < 4 ? 3 - y : y - 4);
                image.indexes.push_back(d > 3 ? 0 : d == 3 ? 2 : 1);
            }
        spr.paletteImages.push_back(image);
        const uint8_t colours[3][3] = {{0, 0, 0}, {255, 255, 255}, {255, 160, 32}};
        for (int i = 0; i < 3; ++i)
            for (int c = 0; c < 3; ++c)
                spr.palette[static_cast<size_t>(i) * 4 + c] = colours[i][c];

        fixtures::ActWriter act;
        for (int count : motionCounts)
        {
            std::vector<fixtures::ActWriter::Motion> motions(static_cast<size_t>(count));
            for (auto& motion : motions)
            {
                // The picture's middle on the origin, with its size (the reader takes the
                // top left corner from the two).
                fixtures::ActWriter::Clip clip;
                clip.width = clip.height = 8;
                motion.clips.push_back(clip);
            }
            act.actions.push_back(motions);
        }
        act.delays = delays;
        act.delays.resize(motionCounts.size(), 4.0f);

        const auto sprBytes = spr.Bytes();
        const auto actBytes = act.Bytes();
        data.Write("data\\sprite\\" + name + ".spr", std::string(sprBytes.begin(), sprBytes.end()));
        data.Write("data\\sprite\\" + name + ".act", std::string(actBytes.begin(), actBytes.end()));
        return name;
    }

    ScopedDataFolder data;
};
