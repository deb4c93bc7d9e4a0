// Sprite sheet: the first byte picks the reduction mode in force while the sheet loads
// (both axes halved, the height only, or none); the rest is the sheet.
#include "fuzz/FuzzTargets.h"
#include "resource/CSprRes.h"
#include "resource/SpriteReduction.h"
#include "tests/support/SpriteReductionMode.h"

#include <cstddef>
#include <cstdint>

VELKARIS_FUZZ_TARGET(spr)
{
    if (size < 1)
        return 0;
    SetSpriteReductionMode(data[0] % 3);
    CSprRes sheet;
    if (sheet.LoadFromMemory("fuzz.spr", data + 1, size - 1))
    {
        for (int type : {CSprRes::kPaletteImage, CSprRes::kTrueColorImage})
            for (size_t i = 0; i <= sheet.m_sprites[type].size(); ++i)
                (void)sheet.GetImage(type, static_cast<int>(i));
    }
    SetSpriteReductionMode(2);
    return 0;
}
