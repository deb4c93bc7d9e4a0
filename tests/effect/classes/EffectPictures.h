#pragma once

#include "3dlib/CTexMgr.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The made-up pictures the effect goldens draw with, shared by the goldens over a plain
// background and those over a flat field.
namespace effect_pictures
{

struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    bool hasAlpha = false;
};

// An image source serving the pictures by name and nothing else.
inline CTexMgr::ImageSource Serve(std::map<std::string, Picture> pictures)
{
    return [pictures = std::move(pictures)](const char* name, const std::function<void(const TexImage&)>& use)
    {
        const auto found = pictures.find(name);
        if (found == pictures.end())
            return false;
        const Picture& p = found->second;
        use(TexImage{p.width, p.height, p.pixels.data(), p.hasAlpha});
        return true;
    };
}

// The field's grass under the effects: a checker of two greens, 32 x 32.
inline Picture Grass()
{
    Picture grass{32, 32, std::vector<uint32_t>(32 * 32)};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            grass.pixels[static_cast<size_t>(y * 32 + x)] = ((x / 4 + y / 4) % 2) ? 0xFF4E8A3Au : 0xFF66A048u;
    return grass;
}

// The ground smoke's puff: bright in the middle and clear at the edge.
inline Picture SmokePuff()
{
    Picture puff{32, 32, std::vector<uint32_t>(32 * 32), true};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
        {
            const float d = std::hypot(static_cast<float>(x) - 15.5f, static_cast<float>(y) - 15.5f) / 16.0f;
            const auto a = static_cast<uint32_t>(std::clamp(1.0f - d, 0.0f, 1.0f) * 255.0f);
            puff.pixels[static_cast<size_t>(y) * 32 + static_cast<size_t>(x)] = a << 24 | 0xFFFFFF;
        }
    return puff;
}

// The star sphere's skin, a checker of orange and violet, and its plain white ring.
inline std::map<std::string, Picture> StarSphere()
{
    Picture boom{32, 32, std::vector<uint32_t>(32 * 32)};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            boom.pixels[static_cast<size_t>(y * 32 + x)] = ((x / 4 + y / 4) % 2) ? 0xFFFF8020u : 0xFF6030A0u;
    return {{"effect\\star_emperor\\boom.tga", std::move(boom)},
            {"effect\\star_emperor\\ring_white.tga", Picture{16, 16, std::vector<uint32_t>(16 * 16, 0xFFFFFFFFu)}}};
}

// The ring of light's band: bright above, grey below, in stripes.
inline Picture RingBand()
{
    Picture strip{64, 16, std::vector<uint32_t>(64 * 16)};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x)
            strip.pixels[static_cast<size_t>(y * 64 + x)] =
                (y < 8 ? 0xFFFFFFFFu : 0xFF808080u) ^ (x % 8 < 4 ? 0x00202020u : 0u);
    return strip;
}

// The magic floor's texels by name: each layer a ring of its own colour, the swirls a
// soft white band.
inline uint32_t MagicFloorTexel(const std::string& name, int x, int y)
{
    if (name.find("cloud11") != std::string::npos)
        return 0xFFFFFFFFu;
    uint32_t sum = 0;
    for (const char c : name)
        sum += static_cast<uint8_t>(c);
    const float r = std::hypot(static_cast<float>(x) - 7.5f, static_cast<float>(y) - 7.5f);
    const uint32_t tint = 0xFF000000u | (sum * 37u % 256u) << 16 | (sum * 11u % 256u) << 8 | 0x80u;
    return r > 3.0f + static_cast<float>(sum % 3) && r < 7.5f ? tint : 0xFF000000u;
}

// The poison cloud's texels by name: a green ring, a pale lightning stroke and dim round
// puffs (a hundred of them add up).
inline uint32_t PoisonCloudTexel(const std::string& name, int x, int y)
{
    const int d2 = (x - 8) * (x - 8) + (y - 8) * (y - 8);
    if (name.find("circle") != std::string::npos)
        return d2 < 56 && d2 > 30 ? 0xFF60C040u : 0x00000000u;
    if (name.find("lightning") != std::string::npos)
        return (x == y || x + 1 == y) ? 0xFFE0E0FFu : 0x00000000u;
    return d2 < 40 ? 0xFF0C1C08u : 0x00000000u;
}

// The coins' texels by name: a gold disc whose highlight moves with the picture number,
// and a pale glow.
inline uint32_t CoinTexel(const std::string& name, int x, int y)
{
    const int dx = x - 8, dy = y - 8;
    if (name.find("light") != std::string::npos)
        return dx * dx + dy * dy < 49 ? 0xFFFFF0A0u : 0x00000000u;
    const int picture = name[name.size() - 5] - '0';
    if (dx * dx + dy * dy >= 49)
        return 0x00000000u;
    return dx == picture - 3 ? 0xFFFFFFE0u : 0xFFD0A020u;
}

} // namespace effect_pictures
