#include "resource/SpriteRle.h"

std::vector<uint8_t> CompressSpriteIndexes(const uint8_t* indexes, size_t count)
{
    std::vector<uint8_t> out;
    out.reserve(count);
    size_t run = 0;
    for (size_t i = 0; i < count; ++i)
    {
        if (indexes[i] == 0)
        {
            if (run == 255)
            {
                out.push_back(0);
                out.push_back(255);
                run = 0;
            }
            ++run;
            continue;
        }
        if (run)
        {
            out.push_back(0);
            out.push_back(static_cast<uint8_t>(run));
            run = 0;
        }
        out.push_back(indexes[i]);
    }
    if (run)
    {
        out.push_back(0);
        out.push_back(static_cast<uint8_t>(run));
    }
    return out;
}

int64_t CountSpriteRlePixels(const uint8_t* data, size_t size)
{
    int64_t pixels = 0;
    for (size_t i = 0; i < size; ++i)
    {
        if (data[i] != 0)
        {
            ++pixels;
            continue;
        }
        if (++i >= size)
            return -1;
        pixels += data[i] ? data[i] : 1;
    }
    return pixels;
}

bool ExpandSpriteRle(const uint8_t* data, size_t size, uint8_t* out, size_t count)
{
    size_t at = 0;
    for (size_t i = 0; i < size; ++i)
    {
        if (data[i] != 0)
        {
            if (at >= count)
                return false;
            out[at++] = data[i];
            continue;
        }
        if (++i >= size)
            return false;
        const size_t run = data[i] ? data[i] : 1;
        if (run > count - at)
            return false;
        for (size_t k = 0; k < run; ++k)
            out[at++] = 0;
    }
    for (; at < count; ++at)
        out[at] = 0;
    return true;
}
