#include "3dlib/PaletteConvert.h"

void ConvertPalette(uint32_t* out, const uint8_t* rgbx, int count)
{
    for (int i = 0; i < count; ++i)
    {
        const uint8_t r = rgbx[i * 4];
        const uint8_t g = rgbx[i * 4 + 1];
        const uint8_t b = rgbx[i * 4 + 2];
        if (r >= 254 && g <= 3 && b >= 254)
            out[i] = 0x0421;
        else
            out[i] = 0x8000u | (uint32_t{r} >> 3 << 10) | (uint32_t{g} >> 3 << 5) | (uint32_t{b} >> 3);
    }
}
