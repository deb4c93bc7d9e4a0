#include "tools/sampledata/SampleEffects.h"

#include "platform/text/CodePage.h"
#include "tests/support/BsonWriter.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/StrWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <utility>
#include <string>
#include <string_view>

namespace
{

constexpr int kTextureSize = 64;
// The clip's frames: the pass ends with the keys at the last one.
constexpr int kLastFrame = 59;

// A bright ring on black: black adds nothing where the clip blends additively.
std::vector<uint8_t> RingTexture()
{
    std::vector<uint32_t> pixels(kTextureSize * kTextureSize, 0xFF000000u);
    const float centre = (kTextureSize - 1) / 2.0f;
    for (int y = 0; y < kTextureSize; ++y)
        for (int x = 0; x < kTextureSize; ++x)
        {
            const float r = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre);
            const float glow = std::max(0.0f, 1.0f - std::fabs(r - 26.0f) / 5.0f);
            const auto level = static_cast<uint32_t>(glow * 255.0f);
            pixels[static_cast<size_t>(y) * kTextureSize + x] =
                0xFF000000u | level << 16 | (level * 200 / 255) << 8 | (level / 4);
        }
    return fixtures::Bmp24(kTextureSize, kTextureSize, pixels);
}

// A four-pointed star fading from a white core.
std::vector<uint8_t> StarTexture()
{
    std::vector<uint32_t> pixels(kTextureSize * kTextureSize, 0xFF000000u);
    const float centre = (kTextureSize - 1) / 2.0f;
    for (int y = 0; y < kTextureSize; ++y)
        for (int x = 0; x < kTextureSize; ++x)
        {
            const float dx = std::fabs(static_cast<float>(x) - centre),
                        dy = std::fabs(static_cast<float>(y) - centre);
            const float arms = std::max(0.0f, 1.0f - std::min(dx, dy) / 3.0f - std::max(dx, dy) / 32.0f);
            const float core = std::max(0.0f, 1.0f - std::hypot(dx, dy) / 12.0f);
            const float light = std::min(1.0f, arms + core);
            const auto level = static_cast<uint32_t>(light * 255.0f);
            pixels[static_cast<size_t>(y) * kTextureSize + x] =
                0xFF000000u | level << 16 | level << 8 | (level * 3 / 4);
        }
    return fixtures::Bmp24(kTextureSize, kTextureSize, pixels);
}

// The band texture of the casting bands: yellow light, strongest at the foot (v = 1) and
// fading out toward the top, with a brighter seam every quarter turn.
std::vector<uint8_t> YellowBandTexture()
{
    constexpr int kSize = 32;
    std::vector<uint32_t> pixels(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            const float foot = static_cast<float>(y) / (kSize - 1);
            const float seam = 1.0f - std::min(1.0f, std::fabs(static_cast<float>(x % 8) - 3.5f) / 6.0f);
            const auto alpha = static_cast<uint32_t>(std::min(1.0f, foot * (0.6f + 0.4f * seam)) * 255.0f);
            pixels[static_cast<size_t>(y) * kSize + x] = alpha << 24 | 0xFFE040u;
        }
    return fixtures::Tga(kSize, kSize, 32, pixels);
}

// A band of light for a ring of quads: white strips, brightest at the foot, fading to
// nothing at the top; the ring tints it.
std::vector<uint8_t> BlueBandTexture()
{
    constexpr int kWidth = 64;
    constexpr int kHeight = 32;
    std::vector<uint32_t> pixels(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
        {
            const float foot = static_cast<float>(y) / (kHeight - 1);
            const float strip = 0.7f + 0.3f * std::cos(static_cast<float>(x) * 0.6f);
            const auto level = static_cast<uint32_t>(std::clamp(foot * strip, 0.0f, 1.0f) * 255.0f);
            pixels[static_cast<size_t>(y) * kWidth + x] = 0xFF000000u | level << 16 | level << 8 | level;
        }
    return fixtures::Tga(kWidth, kHeight, 32, pixels);
}

// A fiery checker of orange and violet for the growing sphere.
std::vector<uint8_t> BoomTexture()
{
    constexpr int kSize = 32;
    std::vector<uint32_t> pixels(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            pixels[static_cast<size_t>(y) * kSize + x] = ((x / 4 + y / 4) % 2) ? 0xFFFF8020u : 0xFF6030A0u;
    return fixtures::Tga(kSize, kSize, 32, pixels);
}

// A white band for the flat ring around the sphere, soft at its edges.
std::vector<uint8_t> WhiteRingTexture()
{
    constexpr int kSize = 16;
    std::vector<uint32_t> pixels(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            const float edge = 1.0f - std::fabs(static_cast<float>(y) - 7.5f) / 8.0f;
            const auto level = static_cast<uint32_t>(edge * 255.0f);
            pixels[static_cast<size_t>(y) * kSize + x] = 0xFF000000u | level << 16 | level << 8 | level;
        }
    return fixtures::Tga(kSize, kSize, 32, pixels);
}

// A soft round puff for the emitters' smoke.
std::vector<uint8_t> SmokeTexture()
{
    constexpr int kSize = 32;
    std::vector<uint32_t> pixels(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            const float d = std::hypot(static_cast<float>(x) - 15.5f, static_cast<float>(y) - 15.5f) / 16.0f;
            const auto level = static_cast<uint32_t>(std::clamp(1.0f - d, 0.0f, 1.0f) * 160.0f);
            pixels[static_cast<size_t>(y) * kSize + x] = 0xFF000000u | level << 16 | level << 8 | level;
        }
    return fixtures::Bmp24(kSize, kSize, pixels);
}

// The cursed ground: dark red veins on a purple ground, a pattern that repeats.
std::vector<uint32_t> EvilGround()
{
    constexpr int kSize = 64;
    std::vector<uint32_t> pixels(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            const bool vein = (x + y / 3) % 16 < 2 || (y + x / 5) % 21 < 2;
            pixels[static_cast<size_t>(y) * kSize + x] = vein ? 0xFFE02030u : 0xFF401050u;
        }
    return pixels;
}

// The mask over the cursed ground: opaque white in the middle, fading to nothing at the
// edges of the square.
std::vector<uint32_t> EvilGroundMask()
{
    constexpr int kSize = 64;
    std::vector<uint32_t> pixels(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            const float edge = std::min(std::min(static_cast<float>(x), static_cast<float>(kSize - 1 - x)),
                                        std::min(static_cast<float>(y), static_cast<float>(kSize - 1 - y)));
            const auto alpha = static_cast<uint32_t>(std::clamp(edge / 12.0f, 0.0f, 1.0f) * 200.0f);
            pixels[static_cast<size_t>(y) * kSize + x] = alpha << 24 | 0x00FFFFFFu;
        }
    return pixels;
}

// A picture of that size whose every texel is shade(distance from the centre as a share
// of the half side, x, y) times the colour, on black, and as opaque as it is bright.
template <typename Shade> std::vector<uint32_t> Shaded(int size, uint32_t rgb, Shade shade)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(size * size));
    const float centre = (static_cast<float>(size) - 1.0f) / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const float d =
                std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre) / (centre + 0.5f);
            const float level = std::clamp(shade(d, x, y), 0.0f, 1.0f);
            uint32_t texel = static_cast<uint32_t>(level * 255.0f) << 24;
            for (int channel = 0; channel < 3; ++channel)
            {
                const auto part =
                    static_cast<uint32_t>(static_cast<float>((rgb >> (8 * channel)) & 0xFFu) * level);
                texel |= part << (8 * channel);
            }
            pixels[static_cast<size_t>(y * size + x)] = texel;
        }
    return pixels;
}

// A soft round glow of the colour: the orbs, petals and clouds.
std::vector<uint32_t> Glow(int size, uint32_t rgb)
{
    return Shaded(size, rgb, [](float d, int, int) { return 1.0f - d * d; });
}

// A ring of the colour at that share of the half side.
std::vector<uint32_t> Ring(int size, uint32_t rgb, float radius, float width)
{
    return Shaded(size, rgb,
                  [radius, width](float d, int, int) { return 1.0f - std::fabs(d - radius) / width; });
}

// The floor layers of the magic floor: rings with spokes, each layer its own size.
std::vector<uint32_t> FloorRing(uint32_t rgb, float radius)
{
    constexpr int kSize = 64;
    return Shaded(kSize, rgb,
                  [radius](float d, int x, int y)
                  {
                      const float ring = 1.0f - std::fabs(d - radius) / 0.06f;
                      const bool spoke =
                          d < radius && (std::abs(x - y) < 2 || std::abs(x + y - (kSize - 1)) < 2);
                      return std::max(ring, spoke ? 0.6f : 0.0f);
                  });
}

// A band for ribbons and swirls: bright along its middle, soft at its edges.
std::vector<uint32_t> Band(int size, uint32_t rgb)
{
    return Shaded(size, rgb,
                  [size](float, int, int y)
                  {
                      return 1.0f -
                             std::fabs(static_cast<float>(y) - (static_cast<float>(size) - 1.0f) / 2.0f) /
                                 (static_cast<float>(size) / 2.0f);
                  });
}

// The frames of a ribbon of bubbles: small rings along the band that move with the frame.
std::vector<uint32_t> Bubbles(int frame)
{
    constexpr int kSize = 32;
    return Shaded(kSize, 0xFFFFFF,
                  [frame](float, int x, int y)
                  {
                      const int cx = (x + frame) % 8;
                      const float r =
                          std::hypot(static_cast<float>(cx) - 3.5f, static_cast<float>(y % 8) - 3.5f);
                      return 1.0f - std::fabs(r - 2.5f);
                  });
}

// The caltrop: a four-pointed dark steel star.
std::vector<uint32_t> Caltrop()
{
    return Shaded(32, 0xC0C8D0,
                  [](float d, int x, int y)
                  {
                      const float dx = std::fabs(static_cast<float>(x) - 15.5f),
                                  dy = std::fabs(static_cast<float>(y) - 15.5f);
                      return 1.0f - std::min(dx, dy) / 3.0f - d * 0.5f;
                  });
}

// A square outline for the range marks.
std::vector<uint32_t> SquareOutline()
{
    return Shaded(32, 0xFFFFFF,
                  [](float, int x, int y)
                  {
                      const int edge = std::min(std::min(x, y), std::min(31 - x, 31 - y));
                      return edge < 2 ? 1.0f : (edge < 4 ? 0.4f : 0.0f);
                  });
}

// A bitmap of the picture whose dim texels are the magenta that the textures leave out:
// bitmaps have no alpha, and drawn over the scene with its alpha their black would show.
std::vector<uint8_t> KeyedBmp(int size, std::vector<uint32_t> pixels)
{
    for (uint32_t& texel : pixels)
        if ((texel >> 24) < 64)
            texel = 0xFFFF00FFu;
    return fixtures::Bmp24(size, size, pixels);
}

// A sandy footprint of a sole and a row of toes at the top; the right foot mirrors the left.
std::vector<uint32_t> Footprint(bool left)
{
    constexpr int kSize = 32;
    return Shaded(kSize, 0xF0E0B8,
                  [left](float, int x, int y)
                  {
                      const float fx = static_cast<float>(left ? x : kSize - 1 - x);
                      const float fy = static_cast<float>(y);
                      const float sole = std::hypot((fx - 15.0f) / 6.0f, (fy - 19.0f) / 10.0f);
                      float toes = 2.0f;
                      for (int toe = 0; toe < 4; ++toe)
                          toes = std::min(toes, std::hypot(fx - 10.0f - 3.5f * static_cast<float>(toe),
                                                           fy - 6.0f + (toe == 0 ? 1.0f : 0.0f)) /
                                                    2.0f);
                      return 3.0f * (1.0f - std::min(sole, toes));
                  });
}

// The sample's pictures of the orbiting, ground and aura effects.
std::vector<SampleData::File> AuraAndGroundTextures(const std::string& folder)
{
    std::vector<SampleData::File> files = {
        {folder + "thunder_center.bmp", KeyedBmp(32, Glow(32, 0xFFFFFF))},
        {folder + "FireOrb.bmp", KeyedBmp(32, Glow(32, 0xFF7020))},
        {folder + "LightningOrb.bmp", KeyedBmp(32, Glow(32, 0xFFF060))},
        {folder + "WaterOrb.bmp", KeyedBmp(32, Glow(32, 0x3080FF))},
        {folder + "StoneOrb.bmp", KeyedBmp(32, Glow(32, 0xA08060))},
        {folder + "fog1.tga", fixtures::Tga(32, 32, 32, Glow(32, 0x909090))},
        {folder + "cherry_circle.bmp", KeyedBmp(16, Glow(16, 0xFF80B0))},
        {folder + "torch_violet08.bmp", KeyedBmp(32, Glow(32, 0xA040FF))},
        {folder + "makibishi.bmp", KeyedBmp(32, Caltrop())},
        {folder + "SquareRange.tga", fixtures::Tga(32, 32, 32, SquareOutline())},
        {folder + "hero_005.tga", fixtures::Tga(32, 32, 32, Band(32, 0xC0C0E0))},
        {folder + "cloud11.tga", fixtures::Tga(32, 32, 32, Band(32, 0xFFFFFF))},
        {folder + "emp shock.tga", fixtures::Tga(64, 64, 32, Ring(64, 0xFFFFFF, 0.8f, 0.15f))},
        {folder + "cir0002.tga", fixtures::Tga(64, 64, 32, Ring(64, 0xFFFFFF, 0.9f, 0.08f))},
    };
    const char* layers[] = {"hero_011.tga", "hero_001.tga", "hero_021.tga",
                            "hero_002.tga", "hero_031.tga", "hero_003.tga"};
    const uint32_t layerColours[] = {0xFF6060, 0xFFA040, 0xC060FF, 0xFF60C0, 0x8080FF, 0xFFD060};
    for (int k = 0; k < 6; ++k)
        files.push_back(
            {folder + layers[k],
             fixtures::Tga(64, 64, 32, FloorRing(layerColours[k], 0.95f - 0.12f * static_cast<float>(k)))});
    // The animated emitter's frames: a widening shock ring and a flickering plasma glow.
    for (int frame = 0; frame < 5; ++frame)
    {
        const std::string letter(1, static_cast<char>('a' + frame));
        files.push_back({"data\\texture\\EFFECT\\shockwave_" + letter + ".bmp",
                         KeyedBmp(32, Ring(32, 0x80C0FF, 0.3f + 0.15f * static_cast<float>(frame), 0.12f))});
        if (frame < 3)
            files.push_back({"data\\texture\\EFFECT\\plazma_" + letter + ".bmp",
                             KeyedBmp(32, Glow(32, frame == 1 ? 0xFF60FF : 0xC040FF))});
    }
    // The paw's twenty pictures (a claw mark growing and fading) and the floor sign.
    for (int frame = 0; frame < 20; ++frame)
    {
        char name[32];
        std::snprintf(name, sizeof(name), "%d-%d.tga", frame / 10 + 1, frame % 10 + 1);
        const float reach = 0.3f + 0.03f * static_cast<float>(frame % 10);
        files.push_back({folder + name, fixtures::Tga(32, 32, 32, Ring(32, 0xD04040, reach, 0.1f))});
    }
    files.push_back({folder + "ra_unlimit.tga", fixtures::Tga(64, 64, 32, FloorRing(0x60FFC0, 0.8f))});
    for (int frame = 1; frame <= 27; ++frame)
    {
        char name[32];
        std::snprintf(name, sizeof(name), "W_bubble%02d.tga", frame);
        files.push_back({folder + name, fixtures::Tga(32, 32, 32, Bubbles(frame))});
    }
    return files;
}

// A frost corner: icy white, thickest at the picture's top-right corner (the screen's
// corner) and clearing toward its bottom-left (the screen's centre).
std::vector<uint32_t> FrostCorner()
{
    constexpr int kSize = 64;
    return Shaded(kSize, 0xD0F0FF,
                  [](float, int x, int y)
                  {
                      const float toCorner =
                          std::hypot(static_cast<float>(kSize - 1 - x), static_cast<float>(y)) /
                          static_cast<float>(kSize);
                      const float frost = 1.0f - toCorner * 1.4f;
                      const float crystal = ((x * 7 + y * 13) % 11 == 0) ? 0.3f : 0.0f;
                      return frost + crystal * (1.0f - toCorner);
                  });
}

// An atlas of cells x cells soft puffs, each cell a shade of the colours in turn.
std::vector<uint32_t> PuffAtlas(int cells, const std::vector<uint32_t>& colours)
{
    constexpr int kSize = 64;
    const int cell = kSize / cells;
    std::vector<uint32_t> pixels(kSize * kSize);
    for (int row = 0; row < cells; ++row)
        for (int column = 0; column < cells; ++column)
        {
            const std::vector<uint32_t> puff =
                Glow(cell, colours[static_cast<size_t>(row * cells + column) % colours.size()]);
            for (int y = 0; y < cell; ++y)
                for (int x = 0; x < cell; ++x)
                    pixels[static_cast<size_t>((row * cell + y) * kSize + column * cell + x)] =
                        puff[static_cast<size_t>(y * cell + x)];
        }
    return pixels;
}

// Four lightning forks in a 2 x 2 atlas: a jagged bright line down each cell.
std::vector<uint32_t> LightningAtlas()
{
    constexpr int kSize = 64;
    std::vector<uint32_t> pixels(kSize * kSize, 0u);
    for (int cell = 0; cell < 4; ++cell)
    {
        const int left = (cell % 2) * 32, top = (cell / 2) * 32;
        int x = 16;
        for (int y = 0; y < 32; ++y)
        {
            x = std::clamp(x + ((y * (cell + 3)) % 5) - 2, 3, 28);
            for (int dx = -1; dx <= 1; ++dx)
                pixels[static_cast<size_t>((top + y) * kSize + left + x + dx)] =
                    dx == 0 ? 0xFFFFFFFFu : 0xC0A0C0FFu;
        }
    }
    return pixels;
}

// A coin seen from its angle: a gold disc narrowed by the picture's turn.
std::vector<uint32_t> Coin(int picture)
{
    const float narrow = 0.35f + 0.65f * std::fabs(std::cos(static_cast<float>(picture - 1) * 0.6283f));
    return Shaded(32, 0xFFD040,
                  [narrow](float, int x, int y)
                  {
                      const float dx = (static_cast<float>(x) - 15.5f) / (15.5f * narrow);
                      const float dy = (static_cast<float>(y) - 15.5f) / 15.5f;
                      const float r = dx * dx + dy * dy;
                      return r < 1.0f ? (r > 0.6f ? 1.0f : 0.75f) : 0.0f;
                  });
}

// An emblem: a disc with rays (sun), a crescent (moon) or a five-pointed star.
std::vector<uint32_t> Emblem(int kind, uint32_t rgb)
{
    return Shaded(32, rgb,
                  [kind](float d, int x, int y)
                  {
                      const float angle =
                          std::atan2(static_cast<float>(y) - 15.5f, static_cast<float>(x) - 15.5f);
                      if (kind == 0)
                          return d < 0.5f ? 1.0f : (d < 0.95f && std::cos(angle * 8.0f) > 0.6f ? 0.8f : 0.0f);
                      if (kind == 1)
                      {
                          const float off =
                              std::hypot(static_cast<float>(x) - 21.0f, static_cast<float>(y) - 12.0f);
                          return d < 0.85f && off > 11.0f ? 1.0f : 0.0f;
                      }
                      const float reach = 0.45f + 0.5f * std::max(0.0f, std::cos(angle * 5.0f));
                      return d < reach ? 1.0f : 0.0f;
                  });
}

// The sample's pictures of the cone, frost screen, thunder ball, poison cloud, item
// pillars and the orbiting sprites.
std::vector<SampleData::File> QuadEffectTextures(const std::string& folder)
{
    std::vector<SampleData::File> files = {
        {folder + "nipelheim\\nipelheim_cast\\nip_cast.tga", fixtures::Tga(32, 32, 32, Band(32, 0xA060FF))},
        {folder + "state_effect\\frostbite\\frostbite_screen\\frostbite_screen.tga",
         fixtures::Tga(64, 64, 32, FrostCorner())},
        {folder + "new_cloud_kill\\ef_cloud_circle.tga",
         fixtures::Tga(64, 64, 32, Ring(64, 0x60FF40, 0.8f, 0.15f))},
        {folder + "new_cloud_kill\\ef_cloud_kill.tga",
         fixtures::Tga(64, 64, 32, PuffAtlas(4, {0x50C030, 0x40A060, 0x80D040, 0x30A040}))},
        {folder + "new_cloud_kill\\ef_comm_lightning_cloud.tga", fixtures::Tga(64, 64, 32, LightningAtlas())},
        {folder + "alpha_down.tga", fixtures::Tga(32, 32, 32, Band(32, 0xFFFFFF))},
        // The lock-on ring the ground spikes glow with, which the lock-on mark (effect 159)
        // turns under its target; the party mark (effect 160) is a ring tinted blue.
        {folder + "LockOn128.tga", fixtures::Tga(128, 128, 32, Ring(128, 0xFF6040, 0.8f, 0.1f))},
        {folder + "party.tga", fixtures::Tga(128, 128, 32, Ring(128, 0xFFFFFF, 0.7f, 0.12f))},
        {folder + "rl_richs_coin_b\\light.bmp", KeyedBmp(32, Glow(32, 0xFFF0A0))},
        {folder + "soul_collect\\soul_collect.bmp", KeyedBmp(32, Glow(32, 0xFFFFFF))},
        {folder + "soul_unity\\soul_unity.bmp", KeyedBmp(32, Glow(32, 0x80C0FF))},
        {folder + "sun_stance\\sun_stance.tga", fixtures::Tga(32, 32, 32, Emblem(0, 0xFFC040))},
        {folder + "sun_stance\\lunar_stance.tga", fixtures::Tga(32, 32, 32, Emblem(1, 0xC0D0FF))},
        {folder + "sun_stance\\star_stance.tga", fixtures::Tga(32, 32, 32, Emblem(2, 0xFFFFA0))},
    };
    const char* thunder[] = {"thunder_plazma_blast_a.bmp", "thunder_plazma_blast_b.bmp", "thunder_ball_d.bmp",
                             "thunder_ball_e.bmp", "thunder_ball_f.bmp"};
    const uint32_t thunderColours[] = {0xFFFFFF, 0xA0C0FF, 0x6090FF, 0x80A0FF, 0xC0E0FF};
    for (int k = 0; k < 5; ++k)
        files.push_back({folder + thunder[k], KeyedBmp(32, Glow(32, thunderColours[k]))});
    for (int picture = 1; picture <= 5; ++picture)
        files.push_back({folder + "rl_richs_coin_b\\rcoin" + std::to_string(picture) + ".bmp",
                         KeyedBmp(32, Coin(picture))});
    return files;
}

// A base key of a quad of half sizes (w, h) over the whole texture at canvas (x, y).
fixtures::StrKey BaseKey(int frame, float x, float y, float w, float h)
{
    fixtures::StrKey key;
    key.frame = frame;
    key.posX = x;
    key.posY = y;
    const float xs[4] = {-w, w, w, -w};
    const float ys[4] = {-h, -h, h, h};
    for (int i = 0; i < 4; ++i)
    {
        key.xOffset[i] = xs[i];
        key.yOffset[i] = ys[i];
    }
    key.uv[2] = key.uv[3] = 1.0f;
    key.srcBlend = 5;  // source alpha
    key.destBlend = 2; // one: added to the scene
    return key;
}

// A key that adds to the state every frame: a move, a growth, a turn and a fade.
fixtures::StrKey ChangeKey(int frame, float dy, float dw, float dh, float turn, float fade)
{
    fixtures::StrKey key;
    key.frame = frame;
    key.type = 1;
    key.posX = 0.0f;
    key.posY = dy;
    const float xs[4] = {-dw, dw, dw, -dw};
    const float ys[4] = {-dh, -dh, dh, dh};
    for (int i = 0; i < 4; ++i)
    {
        key.xOffset[i] = xs[i];
        key.yOffset[i] = ys[i];
    }
    key.rgb[0] = key.rgb[1] = key.rgb[2] = 0.0f;
    key.alpha = -fade;
    key.angle = turn;
    return key;
}

std::vector<uint8_t> LevelUpClip()
{
    fixtures::StrFile file;
    file.fps = 60;
    file.frames = kLastFrame;
    // The first layer is never drawn: it only holds the pass open to the last frame.
    fixtures::StrLayer timing;
    timing.keys = {BaseKey(0, 320.0f, 240.0f, 1.0f, 1.0f), BaseKey(kLastFrame, 320.0f, 240.0f, 1.0f, 1.0f)};
    timing.textures = {"levelup_star.bmp"};
    // A flat ring at the feet that widens and rises to the head while it fades.
    fixtures::StrLayer ring;
    ring.textures = {"levelup_ring.bmp"};
    ring.keys = {BaseKey(0, 320.0f, 320.0f, 24.0f, 8.0f), ChangeKey(0, -1.4f, 0.6f, 0.2f, 0.0f, 0.0f),
                 ChangeKey(30, -1.4f, 0.6f, 0.2f, 0.0f, 8.0f),
                 BaseKey(kLastFrame, 320.0f, 240.0f, 1.0f, 1.0f)};
    ring.keys[3].alpha = 0.0f;
    // A star above the head that grows, turns and fades.
    fixtures::StrLayer star;
    star.textures = {"levelup_star.bmp"};
    star.keys = {BaseKey(4, 320.0f, 236.0f, 6.0f, 6.0f), ChangeKey(4, -0.4f, 0.5f, 0.5f, 12.0f, 0.0f),
                 ChangeKey(40, -0.4f, 0.0f, 0.0f, 12.0f, 13.0f),
                 BaseKey(kLastFrame, 320.0f, 220.0f, 1.0f, 1.0f)};
    star.keys[3].alpha = 0.0f;
    file.layers = {timing, ring, star};
    return fixtures::StrBytes(file);
}

// A one-picture clip of the STR effect classes: a quad of half sizes (w, h) at canvas
// (320, y) that grows, turns and fades over `frames` frames; the texture sits in the
// clip's folder. Layer 0 only holds the pass open to the end.
std::vector<uint8_t> ShapeClip(int frames, const char* texture, float w, float h, float y, float grow,
                               float turn, float fade)
{
    fixtures::StrFile file;
    file.fps = 60;
    file.frames = frames;
    fixtures::StrLayer timing;
    timing.keys = {BaseKey(0, 320.0f, 240.0f, 1.0f, 1.0f), BaseKey(frames, 320.0f, 240.0f, 1.0f, 1.0f)};
    timing.textures = {texture};
    fixtures::StrLayer shape;
    shape.textures = {texture};
    shape.keys = {BaseKey(0, 320.0f, y, w, h), ChangeKey(0, 0.0f, grow, grow * h / w, turn, fade),
                  BaseKey(frames, 320.0f, y, w, h)};
    shape.keys[2].alpha = 0.0f;
    file.layers = {timing, shape};
    return fixtures::StrBytes(file);
}

// The clips of the strike zone (1768), the climax aura (1800), the guardian marks
// (2355: start, loop and end), the servant weapons (1694), the knife dance (1829), the feather (1140), the gale
// storm (1973), the hawk boomerang (1968), the storm cannon (1755), the triangle shot
// (1324), the shadow exceed (1867), the shadow balls (2109), the grade enchant (1607 to
// 1609), the enchant window's results (2311 to 2319), the making's and refining's results
// (154, 155) and the dropped items' glows, each
// with its picture in the clip's folder.
std::vector<SampleData::File> StrClassClips(const std::string& folder)
{
    struct Clip
    {
        const char* path; // folder\name.str
        int frames;
        float w, h, y, grow, turn, fade;
        uint32_t rgb;
        bool ring;
    };
    const Clip clips[] = {
        {"astralstrike\\astralstrike_bottom\\astralstrike_bottom.str", 50, 40, 14, 250, 1.2f, 0, 4, 0x8060FF,
         true},
        {"astralstrike\\astralstrike\\astralstrike.str", 50, 14, 60, 190, 0.3f, 0, 4, 0xC0A0FF, false},
        {"astralstrike\\astralstrike_sub_1_bottom\\astralstrike_sub_1_bottom.str", 30, 14, 5, 250, 0.8f, 0, 7,
         0x8060FF, true},
        {"astralstrike\\astralstrike_sub_1\\astralstrike_sub_1.str", 30, 6, 30, 215, 0.2f, 0, 7, 0xE0C0FF,
         false},
        {"astralstrike\\astralstrike_sub_2_bottom\\astralstrike_sub_2_bottom.str", 30, 14, 5, 250, 0.8f, 0, 7,
         0x60A0FF, true},
        {"astralstrike\\astralstrike_sub_2\\astralstrike_sub_2.str", 30, 6, 30, 215, 0.2f, 0, 7, 0xC0E0FF,
         false},
        {"astralstrike\\astralstrike_sub_3_bottom\\astralstrike_sub_3_bottom.str", 30, 14, 5, 250, 0.8f, 0, 7,
         0xA060FF, true},
        {"astralstrike\\astralstrike_sub_3\\astralstrike_sub_3.str", 30, 6, 30, 215, 0.2f, 0, 7, 0xFFC0FF,
         false},
        {"climax\\climax\\climax.str", 60, 24, 24, 200, 0.0f, 6, 0, 0xFFD040, true},
        {"climax\\climax_bottom\\climax_bottom_1.str", 60, 36, 12, 250, 0.0f, 0, 0, 0xFF9020, true},
        {"SOUL_ASCETIC\\EFST_T_XXXX_GOD\\blue_dragon_start.str", 20, 8, 8, 240, 0.3f, 0, 0, 0x4080FF, false},
        {"SOUL_ASCETIC\\EFST_T_XXXX_GOD\\blue_dragon_loop.str", 40, 8, 8, 240, 0.0f, 9, 0, 0x4080FF, false},
        {"SOUL_ASCETIC\\EFST_T_XXXX_GOD\\blue_dragon_end.str", 20, 8, 8, 240, 0.5f, 0, 6, 0x4080FF, false},
        {"SOUL_ASCETIC\\EFST_T_XXXX_GOD\\white_tiger_start.str", 20, 8, 8, 240, 0.3f, 0, 0, 0xF0F0F0, false},
        {"SOUL_ASCETIC\\EFST_T_XXXX_GOD\\white_tiger_loop.str", 40, 8, 8, 240, 0.0f, 9, 0, 0xF0F0F0, false},
        {"SOUL_ASCETIC\\EFST_T_XXXX_GOD\\white_tiger_end.str", 20, 8, 8, 240, 0.5f, 0, 6, 0xF0F0F0, false},
        {"SOUL_ASCETIC\\EFST_T_XXXX_GOD\\red_phoenix_start.str", 20, 8, 8, 240, 0.3f, 0, 0, 0xFF4020, false},
        {"SOUL_ASCETIC\\EFST_T_XXXX_GOD\\red_phoenix_loop.str", 40, 8, 8, 240, 0.0f, 9, 0, 0xFF4020, false},
        {"SOUL_ASCETIC\\EFST_T_XXXX_GOD\\red_phoenix_end.str", 20, 8, 8, 240, 0.5f, 0, 6, 0xFF4020, false},
        {"SOUL_ASCETIC\\EFST_T_XXXX_GOD\\black_tortoise_start.str", 20, 8, 8, 240, 0.3f, 0, 0, 0x60C080, false},
        {"SOUL_ASCETIC\\EFST_T_XXXX_GOD\\black_tortoise_loop.str", 40, 8, 8, 240, 0.0f, 9, 0, 0x60C080, false},
        {"SOUL_ASCETIC\\EFST_T_XXXX_GOD\\black_tortoise_end.str", 20, 8, 8, 240, 0.5f, 0, 6, 0x60C080, false},
        {"servantweapon\\servantweapon_cast\\servantweapon_cast.str", 30, 3, 12, 240, 0.2f, 0, 0, 0x80FFFF,
         false},
        {"servantweapon\\servantweapon\\servantweapon.str", 40, 3, 12, 240, 0.0f, 0, 0, 0x80C0FF, false},
        {"dancing_knife\\dancing_knife_bottom\\dancing_knife_skill_bottom_01.str", 40, 30, 10, 250, 0.4f, 0, 5, 0xE04060, true},
        {"dancing_knife\\dancing_knife\\dancing_knife_skill_01.str", 40, 4, 22, 220, 0.0f, 18, 0, 0xFFC0D0, false},
        {"dancing_knife\\dancing_knife_bottom\\dancing_knife_skill_bottom_02.str", 60, 26, 9, 250, 0.0f, 3, 0, 0xC03050, true},
        {"dancing_knife\\dancing_knife\\dancing_knife_skill_02.str", 60, 3, 18, 220, 0.0f, 12, 0, 0xFFE0E8, false},
        {"RL_fallen_angel\\Penne.str", 90, 10, 16, 205, 0.0f, 3, 2, 0xFFFFFF, false},
        // The finishing flash of the character preview's effect.
        {"Arrows_Effect_finish\\pol.str", 40, 12, 12, 220, 0.3f, 0, 4, 0xFFE080, false},
        {"galestorm\\galestorm\\galestorm.str", 40, 16, 30, 200, 0.3f, 8, 5, 0xA0FFC0, false},
        {"galestorm\\galestorm_arrow\\galestorm_arrow.str", 24, 3, 26, 215, 0.0f, 0, 8, 0xE0FFE0, false},
        {"hawkvumerang\\hawkvumerang\\hawkvumerang.str", 30, 14, 8, 230, 0.0f, 0, 0, 0xFFD080, false},
        {"stormcannon\\stormcannon_bottom\\stormcannon_bottom.str", 30, 20, 8, 250, 0.0f, 6, 0, 0x60C0FF, true},
        {"stormcannon\\stormcannon\\stormcannon.str", 30, 10, 10, 225, 0.0f, 10, 0, 0xA0E0FF, false},
        {"new_triangleshot\\new_triangleshot_arrow\\new_triangleshot_arrow.str", 20, 12, 3, 230, 0.0f, 0, 0,
         0xFFE080, false},
        {"shadow_exceed\\shadow_exceed\\shadow_exceed_f_shadow.str", 50, 14, 28, 215, 0.2f, 0, 4, 0xC080FF, false},
        {"shadow_exceed\\shadow_exceed\\shadow_exceed_f_shadow_bottom.str", 50, 24, 9, 250, 0.4f, 0, 4, 0xA060F0,
         true},
        {"shadow_exceed\\shadow_exceed\\shadow_exceed_b_shadow.str", 50, 14, 28, 215, 0.2f, 0, 4, 0xC080FF, false},
        {"shadow_exceed\\shadow_exceed\\shadow_exceed_b_shadow_bottom.str", 50, 24, 9, 250, 0.4f, 0, 4, 0xA060F0,
         true},
        {"from_the_abyss\\from_the_abyss_shadowball_create\\from_the_abyss_shadowball_create.str", 20, 6, 6, 240,
         0.3f, 0, 0, 0x9040E0, false},
        {"from_the_abyss\\from_the_abyss_shadowball\\from_the_abyss_shadowball.str", 40, 6, 6, 240, 0.0f, 6, 0,
         0x9040E0, false},
        {"from_the_abyss\\from_the_abyss_shadowball_die\\from_the_abyss_shadowball_die.str", 20, 6, 6, 240, 0.5f, 0,
         6, 0x9040E0, false},
        // The grade enchant's start, success and failure, and the enchant window's start,
        // success and failure of each kind (general, growth, reset), on the player.
        {"grade_enchant\\new_intro\\new_intro.str", 60, 24, 24, 220, 0.4f, 6, 0, 0xFFD060, true},
        {"grade_enchant\\new_success\\new_success.str", 60, 10, 30, 190, 0.6f, 0, 4, 0x60FF80, false},
        {"grade_enchant\\new_failed\\new_failed.str", 50, 10, 30, 190, 0.2f, 0, 4, 0xFF5050, false},
        {"ui_enchant\\ui_intro_yellow\\ui_intro_yellow.str", 60, 24, 24, 220, 0.4f, 6, 0, 0xFFE040, true},
        {"ui_enchant\\ui_intro_blue\\ui_intro_blue.str", 60, 24, 24, 220, 0.4f, 6, 0, 0x60A0FF, true},
        {"ui_enchant\\ui_intro_green\\ui_intro_green.str", 60, 24, 24, 220, 0.4f, 6, 0, 0x60FF90, true},
        {"ui_enchant\\ui_enchant_success\\ui_enchant_success.str", 60, 10, 30, 190, 0.6f, 0, 4, 0xFFF080, false},
        {"ui_enchant\\ui_levelup_success\\ui_levelup_success.str", 60, 10, 30, 190, 0.6f, 0, 4, 0x80C0FF, false},
        {"ui_enchant\\ui_reset_success\\ui_reset_success.str", 60, 10, 30, 190, 0.6f, 0, 4, 0x90FFB0, false},
        {"ui_enchant\\ui_fail\\ui_enchant_fail.str", 50, 10, 30, 190, 0.2f, 0, 4, 0xFF6040, false},
        {"ui_enchant\\ui_fail\\ui_levelup_fail.str", 50, 10, 30, 190, 0.2f, 0, 4, 0xFF4060, false},
        {"ui_enchant\\ui_fail\\ui_reset_fail.str", 50, 10, 30, 190, 0.2f, 0, 4, 0xFF4040, false},
        // Hells Drive's scattered bursts (the data-driven effect table's names): a burning
        // ring on the ground under three kinds of rising flame.
        {"hells_drive\\hells_drive_bottom.str", 45, 18, 6, 250, 0.6f, 5, 4, 0xFF6020, true},
        {"hells_drive\\hells_drive_00.str", 45, 6, 26, 215, 0.3f, 0, 4, 0xFF4010, false},
        {"hells_drive\\hells_drive_01.str", 45, 5, 30, 210, 0.3f, 0, 4, 0xFF9020, false},
        {"hells_drive\\hells_drive_02.str", 45, 7, 22, 220, 0.3f, 0, 4, 0xFFD040, false},
        // The making's and the refining's success and failure on the player.
        {"bs_refinesuccess.str", 40, 10, 30, 190, 0.6f, 0, 4, 0xFFF0A0, false},
        {"bs_refinefailed.str", 40, 10, 30, 190, 0.2f, 0, 4, 0xFF6060, false},
        // The storm's cold ring on the ground, which the storm spikes stand in.
        {"StormGust.str", 150, 44, 14, 250, 0.2f, 4, 1, 0xC0E8FF, true},
    };
    // The dropped items' glow and ground ring, one pair per colour.
    struct DropColour
    {
        const char* name;
        uint32_t rgb;
    };
    const DropColour dropColours[] = {{"blue", 0x4080FF}, {"green", 0x40E060}, {"red", 0xFF4040},
                                      {"yellow", 0xFFE040}, {"purple", 0xB050FF}, {"pink", 0xFF80C0}};
    std::vector<std::string> dropPaths;
    std::vector<Clip> all(std::begin(clips), std::end(clips));
    for (const DropColour& colour : dropColours)
    {
        const std::string stem = std::string("new_dropitem\\dropitem_") + colour.name + "\\dropitem_" + colour.name;
        dropPaths.push_back(stem + "\\dropitem_" + colour.name + ".str");
        dropPaths.push_back(stem + "_bottom\\dropitem_" + colour.name + "_bottom.str");
    }
    for (size_t i = 0; i < dropPaths.size(); ++i)
    {
        const uint32_t rgb = dropColours[i / 2].rgb;
        if (i % 2 == 0)
            all.push_back({dropPaths[i].c_str(), 60, 6, 14, 232, 0.0f, 0, 0, rgb, false});
        else
            all.push_back({dropPaths[i].c_str(), 60, 14, 5, 250, 0.0f, 4, 0, rgb, true});
    }
    std::vector<SampleData::File> files;
    for (const Clip& clip : all)
    {
        const std::string path = clip.path;
        const std::string dir = path.substr(0, path.rfind('\\') + 1);
        // Each clip its own picture, named after the clip.
        const std::string stem = path.substr(dir.size(), path.size() - dir.size() - 4);
        const std::string texture = stem + ".tga";
        files.push_back({folder + path, ShapeClip(clip.frames, texture.c_str(), clip.w, clip.h, clip.y,
                                                  clip.grow, clip.turn, clip.fade)});
        files.push_back(
            {folder + dir + texture,
             fixtures::Tga(32, 32, 32, clip.ring ? Ring(32, clip.rgb, 0.7f, 0.25f) : Glow(32, clip.rgb))});
    }
    return files;
}

// The data-driven effect table: the names the skill actions launch, each a clip above.
std::vector<uint8_t> DataDrivenEffectTable()
{
    fixtures::BsonDocument list;
    for (const char* name : {"hells_drive_bottom", "hells_drive_00", "hells_drive_01", "hells_drive_02"})
    {
        fixtures::StrEffectEntry entry;
        entry.filePath = std::string("hells_drive\\") + name + ".str";
        entry.floor = std::string_view(name).ends_with("_bottom");
        list.Document(name, fixtures::StrEffectEntryDocument(entry));
    }
    return fixtures::BsonDocument().Document("EZ2STREffect", list).Bytes();
}

// A casting ring's wall: light of one colour, brightest at the foot of the wall and gone at
// its top, on black (the walls blend additively), with soft seams across its columns.
std::vector<uint8_t> CastingRingTexture(uint32_t rgb)
{
    constexpr int kWidth = 64;
    constexpr int kHeight = 32;
    std::vector<uint32_t> pixels(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
        {
            const float foot = static_cast<float>(y) / (kHeight - 1);
            const float seam = 0.75f + 0.25f * std::cos(static_cast<float>(x) * 0.9f);
            const float light = std::clamp(foot * foot * seam * 1.2f, 0.0f, 1.0f);
            uint32_t pixel = 0xFF000000u;
            for (int shift : {16, 8, 0})
                pixel |= static_cast<uint32_t>(static_cast<float>(rgb >> shift & 0xFF) * light) << shift;
            pixels[static_cast<size_t>(y) * kWidth + x] = pixel;
        }
    return fixtures::Tga(kWidth, kHeight, 32, pixels);
}

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A 16-bit mono PCM wave of frames samples at 22,050 Hz; sample(t) gives the level at
// t = 0..1 of the sound's length.
template <typename Sample> std::vector<uint8_t> MonoWave(int frames, Sample sample)
{
    constexpr uint32_t kRate = 22050;
    std::vector<uint8_t> wave;
    wave.reserve(44 + static_cast<size_t>(frames) * 2);
    const auto putTag = [&wave](std::string_view tag) {
        for (const char c : tag)
            wave.push_back(static_cast<uint8_t>(c));
    };
    putTag("RIFF");
    PutLe(wave, 36 + static_cast<uint32_t>(frames) * 2, 4);
    putTag("WAVEfmt ");
    PutLe(wave, 16, 4);
    PutLe(wave, 1, 2);
    PutLe(wave, 1, 2);
    PutLe(wave, kRate, 4);
    PutLe(wave, kRate * 2, 4);
    PutLe(wave, 2, 2);
    PutLe(wave, 16, 2);
    putTag("data");
    PutLe(wave, static_cast<uint32_t>(frames) * 2, 4);
    for (int i = 0; i < frames; ++i)
    {
        const double level = sample(static_cast<double>(i) / frames, static_cast<double>(i) / kRate);
        PutLe(wave, static_cast<uint16_t>(static_cast<int16_t>(level)), 2);
    }
    return wave;
}

// The casting sound: a short rising chime that fades out.
std::vector<uint8_t> CastingChime()
{
    double phase = 0.0;
    return MonoWave(22050 * 2 / 5, [&phase](double t, double) {
        phase += 2.0 * 3.14159265358979 * (660.0 + 660.0 * t) / 22050.0;
        return std::sin(phase) * (1.0 - t) * std::min(1.0, t * 40.0) * 9000.0;
    });
}

// A blow landing: a tenth of a second of a low tone that drops and dies away, pitched by
// what is struck (lower for cloth, higher for metal).
std::vector<uint8_t> BlowThud(double hertz)
{
    return MonoWave(22050 / 10, [hertz](double t, double seconds) {
        const double decay = (1.0 - t) * (1.0 - t);
        return std::sin(2.0 * 3.14159265358979 * hertz * (1.0 - 0.4 * t) * seconds) * decay * 12000.0;
    });
}

std::vector<SampleData::File> HitAuraPondTextures(const std::string& folder)
{
    std::vector<SampleData::File> files = {
        {folder + "lens1.tga", fixtures::Tga(32, 32, 32, Glow(32, 0xFFF0C0))},
        {folder + "lens2.tga", fixtures::Tga(32, 32, 32, Ring(32, 0xFFE0A0, 0.6f, 0.3f))},
        {folder + "alpha_center.tga", fixtures::Tga(32, 32, 32, Glow(32, 0xFFFFFF))},
        {folder + "ice.tga", fixtures::Tga(32, 32, 32, Band(32, 0xC0E8FF))},
        {folder + "pond_water.bmp",
         KeyedBmp(32, Shaded(32, 0x4080E0, [](float, int, int y) { return y % 8 < 4 ? 0.9f : 0.6f; }))},
        {"data\\wav\\_heal_effect.wav", CastingChime()},
        {"data\\wav\\effect\\wizard_stormgust.wav", CastingChime()},
        {folder + platform::AcpLiteral("공속물약.tga"), fixtures::Tga(32, 32, 32, Ring(32, 0xE0A040, 0.75f, 0.5f))},
        {folder + platform::AcpLiteral("민첩성증가.tga"), fixtures::Tga(32, 32, 32, Ring(32, 0x40C0E0, 0.75f, 0.5f))},
        // Three debuff icons: agility down, armour and weapon broken.
        {folder + platform::AcpLiteral("민첩성감소.tga"), fixtures::Tga(32, 32, 32, Ring(32, 0xC04040, 0.75f, 0.5f))},
        {folder + platform::AcpLiteral("갑옷파괴.tga"), fixtures::Tga(32, 32, 32, Glow(32, 0xA060E0))},
        {folder + platform::AcpLiteral("무기파괴.tga"), fixtures::Tga(32, 32, 32, Band(32, 0xE0E060))},
    };
    return files;
}

// The pictures and sounds of the ring effects: the aura's ground flares in its eleven
// colours, the rising orbs, the storm kick's swirl, and the drain and whirl sounds.
std::vector<SampleData::File> RingEffectTextures(const std::string& folder)
{
    std::vector<SampleData::File> files = {
        {folder + "pikapika2.bmp", KeyedBmp(32, Ring(32, 0x8080FF, 0.55f, 0.35f))},
        {folder + "whitelight.tga", fixtures::Tga(32, 32, 32, Glow(32, 0xFFFFFF))},
        {folder + "freezing_circle.bmp", KeyedBmp(32, Ring(32, 0xC0E8FF, 0.7f, 0.2f))},
        {folder + "storm2.tga", fixtures::Tga(32, 32, 32, Shaded(32, 0xFFFFFF, [](float, int x, int y) {
                                                  return (x + y) % 8 < 4 ? 0.9f : 0.35f;
                                              }))},
        {"data\\wav\\effect\\" + platform::AcpLiteral("흡기.wav"), CastingChime()},
        {"data\\wav\\effect\\" + platform::AcpLiteral("T_회오리차기.wav"), CastingChime()},
        {"data\\wav\\effect\\bs_refinesuccess.wav", CastingChime()},
        {"data\\wav\\effect\\bs_refinefailed.wav", CastingChime()},
    };
    const std::pair<const char*, uint32_t> flares[] = {
        {"Red", 0xFF2020},    {"Ultramarine", 0x2040FF}, {"Cyan", 0x20FFFF},       {"lime", 0xC0FF20},
        {"Violet", 0x8020FF}, {"Lilac", 0xB0A0FF},       {"Sun_Orange", 0xFF7020}, {"Deep_Pink", 0xFF2090},
        {"Black", 0x202020},  {"White", 0xFFFFFF},
    };
    for (const auto& [name, rgb] : flares)
        files.push_back({folder + "pikapika_" + name + ".tga", fixtures::Tga(32, 32, 32, Ring(32, rgb, 0.55f, 0.35f))});
    return files;
}

// The primitive pictures of the lightning, orb, bubble, helix, plate and water effects:
// a bright band for the arc, icy rings and glows, picture sequences of coloured rings
// and three sheets of running water stripes.
void AddPrimitiveTextures(std::vector<SampleData::File>& files, const std::string& folder)
{
    files.push_back({folder + "elec1.tga", fixtures::Tga(32, 32, 32, Band(32, 0xE8F0FF))});
    files.push_back({folder + "freeze_a.bmp", KeyedBmp(32, Ring(32, 0xC0E0FF, 0.6f, 0.25f))});
    files.push_back({folder + "freeze_a_small.bmp", KeyedBmp(16, Glow(16, 0xC0E0FF))});
    files.push_back({folder + "waterp1.tga", fixtures::Tga(16, 16, 32, Ring(16, 0x80C0FF, 0.6f, 0.3f))});
    files.push_back({folder + "white01.bmp", KeyedBmp(16, Glow(16, 0xFFFFFF))});
    files.push_back({folder + "freezing_stick.bmp", KeyedBmp(32, Band(32, 0xC0E0FF))});
    files.push_back({folder + "W_Comp_00.tga", fixtures::Tga(64, 64, 32, FloorRing(0x60C0FF, 0.85f))});
    files.push_back({folder + "W_Comp_24.tga", fixtures::Tga(64, 64, 32, FloorRing(0xA0F0FF, 0.6f))});
    for (int picture = 1; picture <= 8; ++picture)
        files.push_back({folder + "tv-" + std::to_string(picture) + ".bmp",
                         KeyedBmp(32, Ring(32, 0x80FF80, 0.15f + 0.09f * static_cast<float>(picture), 0.15f))});
    const char* sheets[] = {"W_C_water_", "W_B_water_", "W_A_water_"};
    for (const char* sheet : sheets)
        for (int frame = 0; frame < 30; ++frame)
        {
            char name[32];
            std::snprintf(name, sizeof(name), "%s%02d.tga", sheet, frame);
            files.push_back({folder + name, fixtures::Tga(16, 16, 32,
                                                          Shaded(16, 0x80C0FF, [frame](float, int, int y) {
                                                              return (y + frame) % 6 < 3 ? 0.9f : 0.5f;
                                                          }))});
        }
}

} // namespace

std::vector<SampleData::File> SampleEffects::Files()
{
    const std::string folder = "data\\texture\\effect\\";
    // The job level's effects play the same rising ring and star as the base level's.
    std::vector<SampleData::File> files = {{folder + "LevelUP.str", LevelUpClip()},
                                           {folder + "angel.str", LevelUpClip()},
                                           {folder + "JobLvUP.str", LevelUpClip()},
                                           {folder + "levelup_ring.bmp", RingTexture()},
                                           {folder + "levelup_star.bmp", StarTexture()},
                                           {folder + "ring_yellow.tga", YellowBandTexture()},
                                           {folder + "ring_blue.tga", BlueBandTexture()},
                                           // The pillar a vanishing vendor or a teleport leaves by.
                                           {folder + "ring_purple.tga", fixtures::Tga(32, 32, 32, Band(32, 0xB060FF))},
                                           {folder + "star_emperor\\boom.tga", BoomTexture()},
                                           {folder + "star_emperor\\ring_white.tga", WhiteRingTexture()},
                                           {"data\\texture\\smoke2.bmp", SmokeTexture()}};
    files.push_back({folder + "EVILLAND\\demonground.tga", fixtures::Tga(64, 64, 32, EvilGround())});
    files.push_back({folder + "EVILLAND\\demonground_alpha_translucent.tga", fixtures::Tga(64, 64, 32, EvilGroundMask())});
    for (int cloud = 1; cloud <= 4; ++cloud)
        files.push_back({folder + "cloud" + std::to_string(cloud) + ".tga",
                         fixtures::Tga(32, 32, 32, Glow(32, cloud % 2 ? 0xF0F0F8 : 0xE0E8F0))});
    // The casting rings and pillars of the launcher effects, and their sound.
    files.push_back({folder + "ring_white.tga", CastingRingTexture(0xF0F4FF)});
    files.push_back({folder + "ring_red.tga", CastingRingTexture(0xFF5030)});
    files.push_back({folder + "ring_black.tga", CastingRingTexture(0x8050C0)});
    files.push_back({"data\\wav\\effect\\EF_BeginSpell.wav", CastingChime()});
    // The blows of the sample fight: the armour of the player struck (cloth for the
    // novice, metal for the swordsman), bare fists and the knife's default on a monster,
    // and a monster's blow on a monster.
    files.push_back({"data\\wav\\player_clothes.wav", BlowThud(140.0)});
    files.push_back({"data\\wav\\player_metal.wav", BlowThud(520.0)});
    files.push_back({"data\\wav\\_hit_mace.wav", BlowThud(220.0)});
    for (int n = 1; n <= 4; ++n)
    {
        files.push_back({"data\\wav\\_hit_fist" + std::to_string(n) + ".wav", BlowThud(170.0 + 15.0 * n)});
        files.push_back({"data\\wav\\_enemy_hit_normal" + std::to_string(n) + ".wav", BlowThud(250.0 + 20.0 * n)});
    }
    // The dropped items' sounds, which the glows name with the sound folder.
    for (const char* colour : {"blue", "green", "red", "yellow", "purple", "pink"})
        files.push_back({std::string("data\\wav\\effect\\drop_") + colour + ".wav", CastingChime()});
    AddPrimitiveTextures(files, folder);
    // The screen sparkles' glow, and the icons the status raise and lower effects show
    // over their carrier: a green mark for a raise, a red one for a fall.
    files.push_back({folder + "ac_center2.tga", fixtures::Tga(32, 32, 32, Glow(32, 0xFFF4C0))});
    for (const char* stat : {"C_rate", "H_plus", "Mres", "P_atk", "Res", "S_matk", "P_atk_S_matk"})
        for (const bool up : {true, false})
        {
            if (!up && std::string_view(stat) == "P_atk_S_matk")
                continue;
            files.push_back({folder + "status_effect\\" + stat + (up ? "_Up.bmp" : "_Down.bmp"),
                             fixtures::FramedBmp(24, 24, up ? 0xFF40C060u : 0xFFD04040u)});
        }
    // The sparkle bursts and the footprints behind a walking player.
    files.push_back({folder + "pok1.tga", fixtures::Tga(32, 32, 32, Glow(32, 0xFFE890))});
    files.push_back({folder + "pok2.tga", fixtures::Tga(32, 32, 32, Glow(32, 0xC0E0FF))});
    files.push_back({folder + "pok3.tga", fixtures::Tga(32, 32, 32, Ring(32, 0xFFFFFF, 0.5f, 0.3f))});
    files.push_back({folder + "white02.bmp", KeyedBmp(32, Glow(32, 0xFFFFFF))});
    // The ground target grid's picture: a ring the grid spreads over 7 x 7 cells.
    files.push_back({folder + "magic_target.tga", CastingRingTexture(0xFFB070)});
    files.push_back({folder + "foot_l_b.tga", fixtures::Tga(32, 32, 32, Footprint(true))});
    files.push_back({folder + "foot_r_b.tga", fixtures::Tga(32, 32, 32, Footprint(false))});
    files.push_back({folder + "foot_l2.tga", fixtures::Tga(32, 32, 32, Footprint(true))});
    files.push_back({folder + "foot_r2.tga", fixtures::Tga(32, 32, 32, Footprint(false))});
    for (SampleData::File& file : AuraAndGroundTextures(folder))
        files.push_back(std::move(file));
    for (SampleData::File& file : QuadEffectTextures(folder))
        files.push_back(std::move(file));
    for (SampleData::File& file : StrClassClips(folder))
        files.push_back(std::move(file));
    for (SampleData::File& file : HitAuraPondTextures(folder))
        files.push_back(std::move(file));
    for (SampleData::File& file : RingEffectTextures(folder))
        files.push_back(std::move(file));
    files.push_back({"data\\ContentData\\EffectData\\EZ2STREffect.bson", DataDrivenEffectTable()});
    return files;
}
