#include "tools/sampledata/SampleArt.h"

#include "tools/sampledata/ArtCanvas.h"
#include "tools/sampledata/SampleCaptions.h"

#include "platform/text/CodePage.h"
#include "tests/support/ActWriter.h"
#include "tests/support/ChatWindowArt.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/ImfWriter.h"
#include "tests/support/SprWriter.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <jpeglib.h>

namespace
{

// A 256-entry palette (four bytes an entry, index 0 clear): entry i is the colour darkened
// towards i = 1. The sample sprites paint with entries 200 and 255, so a palette file of
// another colour recolours them.
std::vector<uint8_t> SampleArtGradientPalette(uint32_t rgb)
{
    std::vector<uint8_t> palette(1024, 0);
    const uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    for (uint32_t i = 1; i < 256; ++i)
    {
        palette[i * 4 + 0] = static_cast<uint8_t>(r * i / 255);
        palette[i * 4 + 1] = static_cast<uint8_t>(g * i / 255);
        palette[i * 4 + 2] = static_cast<uint8_t>(b * i / 255);
    }
    return palette;
}

// The first of a player body's sitting actions, and how much lower a sitting figure shows.
constexpr int kSampleSitActions = 2 * 8;
constexpr int kSampleSitDrop = 14;

// A sprite sheet of `count` palette images, each a filled disc (or square) of one palette
// colour on a clear background, and an action file with `actions` actions of eight
// directions, each showing image (action % count). The attach point (where a head sits on
// a body) is at attachY above the feet; by default the top of the picture. A head is
// drawn from the second clip of its motions, so heads carry the picture in two clips.
struct SampleSprite
{
    std::vector<uint8_t> spr;
    std::vector<uint8_t> act;
};

// A picture drawn row by row: '.' leaves the texel clear, 'X' is the dark edge, '#' the fill.
using SampleArtRows = std::vector<const char*>;

SampleSprite SampleArtSprite(int count, int actions, int width, int height, uint32_t rgb, bool disc,
                             int attachY = INT32_MIN, int clipCount = 1, int clipY = INT32_MIN, float delay = 4.0f,
                             int stillActions = 8, int sitDrop = 0, int clipX = 0, const SampleArtRows& rows = {})
{
    // By default the picture stands on the feet; clipY moves its middle elsewhere.
    if (clipY == INT32_MIN)
        clipY = -height / 2;
    if (attachY == INT32_MIN)
        attachY = -height;
    fixtures::SprWriter spr;
    spr.palette = SampleArtGradientPalette(rgb);
    for (int n = 0; n < count; ++n)
    {
        fixtures::SprWriter::PaletteImage image;
        image.width = static_cast<uint16_t>(width);
        image.height = static_cast<uint16_t>(height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const int dx = 2 * x - width + 1, dy = 2 * y - height + 1;
                const bool inside = !disc || dx * dx * height * height + dy * dy * width * width <=
                                                 width * width * height * height;
                if (!rows.empty())
                {
                    const char texel = rows[static_cast<size_t>(y)][x];
                    image.indexes.push_back(texel == 'X' ? 40 : texel == '#' ? 255 : 0);
                    continue;
                }
                // A lighter band moves down the frames, so a walk shows.
                const bool band = ((y + n * 3) / 4) % 4 == 0;
                image.indexes.push_back(inside ? static_cast<uint8_t>(band ? 255 : 200) : 0);
            }
        spr.paletteImages.push_back(image);
    }
    fixtures::ActWriter act;
    for (int a = 0; a < actions; ++a)
    {
        // The standing actions (by default the first eight, one per direction) hold still
        // on the first picture; the others run through all of them.
        std::vector<fixtures::ActWriter::Motion> motions;
        const int motionCount = a < stillActions ? 1 : count;
        // A player's sitting actions (the third eight) show the figure sitDrop pixels lower,
        // its head with it.
        const int drop = a >= kSampleSitActions && a < kSampleSitActions + 8 ? sitDrop : 0;
        for (int m = 0; m < motionCount; ++m)
        {
            fixtures::ActWriter::Motion motion;
            fixtures::ActWriter::Clip clip;
            clip.sprIndex = m;
            // The middle of the picture, with its size: the client takes the top left
            // corner from the two, as the action file's readers do.
            clip.x = clipX;
            clip.y = clipY + drop;
            clip.width = width;
            clip.height = height;
            motion.clips.assign(static_cast<size_t>(clipCount), clip);
            motion.attach.push_back(fixtures::ActWriter::Attach{0, attachY + drop, 0});
            motions.push_back(motion);
        }
        act.actions.push_back(motions);
    }
    act.delays.assign(act.actions.size(), delay);
    return {spr.Bytes(), act.Bytes()};
}

// One of the eight pieces of the system box ("lu", "mu", "ru", "lm", "rm", "ld", "md",
// "rd"): a 14 x 14 square of the fill with the edge on its outer sides only, so that the
// pieces tile along the frame's 14-pixel grid into one unbroken line.
std::vector<uint8_t> SampleArtBoxPiece(const std::string& piece, uint32_t fill, uint32_t edge)
{
    constexpr int kSize = 14;
    constexpr int kEdge = 2;
    const bool left = piece[0] == 'l', right = piece[0] == 'r';
    const bool top = piece[1] == 'u', bottom = piece[1] == 'd';
    std::vector<uint32_t> pixels(static_cast<size_t>(kSize) * kSize, fill);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            const bool outerX = (left && x < kEdge) || (right && x >= kSize - kEdge);
            const bool outerY = (top && y < kEdge) || (bottom && y >= kSize - kEdge);
            if (outerX || outerY)
                pixels[static_cast<size_t>(y) * kSize + x] = edge;
        }
    return fixtures::Bmp24(kSize, kSize, pixels);
}

// A tile of an upright border: the fill, edged along its outer side (the left one for
// the left border) and nowhere else.
std::vector<uint8_t> SampleArtSideTile(bool left, int width, int height, uint32_t fill, uint32_t edge)
{
    constexpr int kEdge = 2;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, fill);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (left ? x < kEdge : x >= width - kEdge)
                pixels[static_cast<size_t>(y) * width + x] = edge;
    return fixtures::Bmp24(width, height, pixels);
}

// A piece of a title or button bar: the left end ('l'), the tile ('m') or the right end
// ('r'), edged along the top and bottom and on its own outer side only, so that the tiles
// run between the ends without a seam.
std::vector<uint8_t> SampleArtBarPiece(char side, int width, int height, uint32_t fill, uint32_t edge)
{
    constexpr int kEdge = 2;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, fill);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (y < kEdge || y >= height - kEdge || (side == 'l' && x < kEdge) || (side == 'r' && x >= width - kEdge))
                pixels[static_cast<size_t>(y) * width + x] = edge;
    return fixtures::Bmp24(width, height, pixels);
}

// The skin's colour chips, 32 x 16 like every skin's: the windows read single pixels of it
// (a white body at (2, 2) that meets the system box, a pale blue selection at (6, 2), the
// viewers' grey at (18, 2), a grey frame at (22, 2), the title strip at (0, 0) and (1, 1),
// the inventory grid at (0, 8), the menus at (6, 6) and (14, 6), the trade panes at
// (10, 6), the chat room's divider at (20, 6) and the comparison viewer at (30, 6)).
std::vector<uint8_t> SampleArtColorChips()
{
    std::vector<uint32_t> pixels(32 * 16, 0xFFFFFFFFu);
    const struct
    {
        int x, y;
        uint32_t rgb;
    } chips[] = {{0, 0, 0xFFA8B8D0u},  {1, 1, 0xFF7890A8u},  {6, 2, 0xFFD6E4F4u},  {18, 2, 0xFFF0F0F0u},
                 {22, 2, 0xFF8E8E8Eu}, {0, 8, 0xFFF4F4F4u},  {6, 6, 0xFFF8F8F8u},  {14, 6, 0xFFC8C8C8u},
                 {10, 6, 0xFFF2F5F8u}, {20, 6, 0xFFB0B0B0u}, {30, 6, 0xFFF7F0E4u}};
    for (const auto& c : chips)
        pixels[static_cast<size_t>(c.y * 32 + c.x)] = c.rgb;
    return fixtures::Bmp24(32, 16, pixels);
}

// A window picture: a frame of `edge` around a fill, with a title band.
std::vector<uint8_t> SampleArtPanel(int width, int height, uint32_t fill, uint32_t edge)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, fill);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x < 2 || y < 2 || x >= width - 2 || y >= height - 2 || (y < 18 && height > 40))
                pixels[static_cast<size_t>(y) * width + x] = edge;
    return fixtures::Bmp24(width, height, pixels);
}

// The bag's two toggles, 16 x 16: a padlock (dropping items locked) and two bars of
// different heights (compare with what is worn), drawn on a white box while off and in
// white on the ticked box's blue while on, so that either state shows what it does.
std::vector<uint8_t> SampleArtBagToggle(bool lock, bool on)
{
    constexpr uint32_t kEdge = 0xFF506880u;
    const uint32_t fill = on ? 0xFF4070C0u : 0xFFFFFFFFu, ink = on ? 0xFFFFFFFFu : 0xFF506880u;
    ArtCanvas c(16, 16, fill);
    c.Frame(0, 0, 16, 16, kEdge);
    c.Frame(1, 1, 14, 14, kEdge);
    if (lock)
    {
        // The shackle over the body, and the body's keyhole.
        c.Frame(5, 3, 6, 6, ink);
        c.Rect(4, 7, 8, 6, ink);
        c.Rect(7, 9, 2, 2, fill);
    }
    else
    {
        c.Rect(4, 7, 3, 6, ink);
        c.Rect(9, 4, 3, 9, ink);
    }
    return c.Bmp();
}

// The recording bar's lamp: a panel with a round light in its middle in the colour given.
std::vector<uint8_t> SampleArtLamp(int size, uint32_t light)
{
    constexpr uint32_t kFill = 0xFFD0DCE8u, kEdge = 0xFF506880u;
    std::vector<uint32_t> pixels(static_cast<size_t>(size) * size, kFill);
    const double centre = (size - 1) / 2.0, radius = size / 2.0 - 5.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            uint32_t& px = pixels[static_cast<size_t>(y) * size + x];
            const double d = std::hypot(x - centre, y - centre);
            if (x < 2 || y < 2 || x >= size - 2 || y >= size - 2 || (d > radius && d <= radius + 1.0))
                px = kEdge;
            else if (d <= radius)
                px = light;
        }
    return fixtures::Bmp24(size, size, pixels);
}

// A slot bar's picture: a panel with `count` sunken 24 x 24 slots, 29 pixels apart from
// (`firstX`, `top`), where the bar draws its icons, so an empty bar shows its places.
std::vector<uint8_t> SampleArtSlotBar(int width, int height, int firstX, int top, int count)
{
    constexpr uint32_t kFill = 0xFFD0DCE8u, kEdge = 0xFF506880u, kSlot = 0xFF8A9BB0u, kShade = 0xFF3C4E62u;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, kFill);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            uint32_t& px = pixels[static_cast<size_t>(y) * width + x];
            if (x < 2 || y < 2 || x >= width - 2 || y >= height - 2)
                px = kEdge;
            for (int i = 0; i < count; ++i)
            {
                const int sx = x - (firstX + 29 * i), sy = y - top;
                if (sx >= -1 && sx <= 24 && sy >= -1 && sy <= 24)
                    px = sx == -1 || sy == -1 ? kShade : sx == 24 || sy == 24 ? 0xFFFFFFFFu : kSlot;
            }
        }
    return fixtures::Bmp24(width, height, pixels);
}

// A square key of `size` pixels with its digit drawn in the middle, four pixels to a dot
// of a 3 x 5 dot font, so a shuffled keypad can be read.
std::vector<uint8_t> SampleArtDigitKey(int digit, int size, uint32_t fill, uint32_t edge, uint32_t ink)
{
    // Each row of a digit: three bits, the leftmost dot highest.
    static const uint8_t kFont[10][5] = {{7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7},
                                         {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1},
                                         {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};
    constexpr int kDot = 4;
    std::vector<uint32_t> pixels(static_cast<size_t>(size) * size, fill);
    const int left = (size - 3 * kDot) / 2, top = (size - 5 * kDot) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            uint32_t& pixel = pixels[static_cast<size_t>(y) * size + x];
            if (x < 2 || y < 2 || x >= size - 2 || y >= size - 2)
                pixel = edge;
            const int col = (x - left) / kDot, row = (y - top) / kDot;
            if (x >= left && y >= top && col < 3 && row < 5 && (kFont[digit][row] >> (2 - col) & 1))
                pixel = ink;
        }
    return fixtures::Bmp24(size, size, pixels);
}

// The login wallpaper: a sky fading into hills.
std::vector<uint32_t> SampleArtSkyPixels(int width, int height)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const int hill = height * 2 / 3 + static_cast<int>(24.0 * ((x * 7 % 97) / 97.0)) - (x % 160 < 80 ? x % 80 : 80 - x % 80) / 3;
            uint32_t c;
            if (y > hill)
                c = 0xFF000000u | (static_cast<uint32_t>(60 + (y - hill) / 4) << 8) | 0x302000u;
            else
                c = 0xFF000000u | (static_cast<uint32_t>(90 + y * 100 / height) << 16) |
                    (static_cast<uint32_t>(140 + y * 80 / height) << 8) | 0xE0u;
            pixels[static_cast<size_t>(y) * width + x] = c;
        }
    return pixels;
}

std::vector<uint8_t> SampleArtWallpaper(int width, int height)
{
    return fixtures::Bmp24(width, height, SampleArtSkyPixels(width, height));
}

// A baseline JPEG of ARGB pixels (alpha dropped); libjpeg writes the same bytes for the
// same pixels and quality.
std::vector<uint8_t> SampleArtJpeg(int width, int height, const std::vector<uint32_t>& argb)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 85, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
    while (info.next_scanline < info.image_height)
    {
        for (int x = 0; x < width; ++x)
        {
            const uint32_t c = argb[static_cast<size_t>(info.next_scanline) * width + x];
            row[static_cast<size_t>(x) * 3 + 0] = static_cast<uint8_t>(c >> 16);
            row[static_cast<size_t>(x) * 3 + 1] = static_cast<uint8_t>(c >> 8);
            row[static_cast<size_t>(x) * 3 + 2] = static_cast<uint8_t>(c);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> bytes(out, out + size);
    std::free(out);
    return bytes;
}

// Loading picture n: a dusk over rolling hills, each picture with its own sky, and a dark
// band near the bottom where the loading bar runs.
std::vector<uint8_t> SampleArtLoading(int n, int width, int height)
{
    static constexpr uint32_t kSkies[] = {0x40305A, 0x5A3A30};
    const uint32_t sky = kSkies[n % 2];
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const double wave = std::sin((x + n * 90) * 3.14159265358979 / 200.0);
            const int hill = height * 3 / 5 + static_cast<int>(40.0 * wave);
            uint32_t c;
            if (y >= height * 7 / 8 && y < height * 7 / 8 + 24)
                c = 0x181818u;
            else if (y > hill)
                c = (static_cast<uint32_t>(30 + (y - hill) / 6) << 8) | 0x201000u;
            else
            {
                const auto light = static_cast<uint32_t>(y * 120 / height);
                c = sky + (light << 16) + (light / 2 << 8);
            }
            pixels[static_cast<size_t>(y) * width + x] = 0xFF000000u | c;
        }
    return SampleArtJpeg(width, height, pixels);
}

// Water frame n of 32: blue ripples moving across.
std::vector<uint8_t> SampleArtWater(int n)
{
    constexpr int size = 64;
    std::vector<uint32_t> pixels(size * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const double phase = (x + y + n * 2) * 3.14159265358979 / 16.0;
            const auto light = static_cast<uint32_t>(40.0 + 30.0 * std::sin(phase));
            pixels[static_cast<size_t>(y) * size + x] = 0xFF000000u | (light << 16) | ((light + 60) << 8) | 0xC0u;
        }
    return SampleArtJpeg(size, size, pixels);
}

void SampleArtAddSprite(std::vector<SampleData::File>& files, const std::string& name, const SampleSprite& s)
{
    files.push_back({"data\\sprite\\" + name + ".spr", s.spr});
    files.push_back({"data\\sprite\\" + name + ".act", s.act});
}

} // namespace

std::vector<SampleData::File> SampleArt::CursorFiles()
{
    // The mouse cursor: every action of the pointer sheet (one for each cursor the client
    // shows, 0 to 13) a light arrow with a dark edge, seen on the map and on the light
    // windows alike. The pointer's picture hangs from its top left corner, the arrow's tip,
    // the point the mouse is at.
    static const SampleArtRows kArrow = {
        "X...........", "XX..........", "X#X.........", "X##X........", "X###X.......", "X####X......",
        "X#####X.....", "X######X....", "X###XXXXX...", "X#XX#X......", "XX..X#X.....", "X....XX.....",
    };
    std::vector<SampleData::File> files;
    SampleArtAddSprite(files, "cursors",
                       SampleArtSprite(1, 14, 12, 12, 0xF0F0F0, false, INT32_MIN, 1, 6, 4.0f, 8, 0, 6, kArrow));
    return files;
}

std::vector<SampleData::File> SampleArt::Files()
{
    using platform::AcpLiteral;
    std::vector<SampleData::File> files = CursorFiles();
    SampleArtAddSprite(files, "shadow", SampleArtSprite(1, 1, 24, 10, 0x202020, true));
    SampleArtAddSprite(files, AcpLiteral("이팩트\\숫자"), SampleArtSprite(10, 1, 8, 12, 0xFFE060, false));
    // The damage numbers of the four coloured damage skins (the first skin uses the
    // plain numbers above), larger and in the colours of the skins' icons.
    const struct
    {
        const char* name;
        uint32_t rgb;
    } skinNumbers[] = {{"ember", 0xE05050}, {"frost", 0x50A0E0}, {"leaf", 0x60C060}, {"dusk", 0xC080E0}};
    for (const auto& skin : skinNumbers)
        SampleArtAddSprite(files, std::string("damageskin\\") + skin.name, SampleArtSprite(10, 1, 10, 15, skin.rgb, false));

    // The players: bodies of the two jobs the sample characters have (the novice and the
    // swordsman) and of the two the local server's companion takes (the coin and the soul
    // carrier), both sexes, and the head of style 0; all standing and walking in eight
    // directions. Bodies in the job's colour, heads light; a head's attach point is its
    // chin, so it sits on the body's top.
    constexpr int kActions = 13 * 8;
    // The soul carrier's layer offsets go by the wizard's name.
    const struct
    {
        const char* job;
        uint32_t rgb;
        const char* imf;
    } bodies[] = {{"초보자", 0x4878C8, "초보자"},
                  {"검사", 0xC05040, "검사"},
                  {"rebellion", 0xB0A060, "rebellion"},
                  {"소울리퍼", 0x7050A0, "위저드"}};
    for (const auto& body : bodies)
        for (const char* sex : {"남", "여"})
            SampleArtAddSprite(files,
                               AcpLiteral(std::string("인간족\\몸통\\") + sex + "\\" + body.job + "_" + sex),
                               SampleArtSprite(4, kActions, 22, 40, body.rgb, true, INT32_MIN, 1, INT32_MIN, 4.0f, 8,
                                               kSampleSitDrop));
    // The novice's festival coat, the clothes style the dress room offers beside the plain one.
    for (const char* sex : {"남", "여"})
        SampleArtAddSprite(files,
                           AcpLiteral(std::string("인간족\\몸통\\") + sex + "\\costume_1\\초보자_" + sex + "_1"),
                           SampleArtSprite(4, kActions, 22, 40, 0xE08830, true));
    for (const char* sex : {"남", "여"})
        SampleArtAddSprite(files, AcpLiteral(std::string("인간족\\머리통\\") + sex + "\\2_" + sex),
                           SampleArtSprite(4, kActions, 18, 18, 0xF0D0B0, true, -2, 2));
    // Two more heads the dress room's hair styles 3 and 6 show: a wide one and a tall one.
    for (const char* sex : {"남", "여"})
    {
        SampleArtAddSprite(files, AcpLiteral(std::string("인간족\\머리통\\") + sex + "\\7_" + sex),
                           SampleArtSprite(4, kActions, 24, 18, 0x906040, true, -2, 2));
        SampleArtAddSprite(files, AcpLiteral(std::string("인간족\\머리통\\") + sex + "\\3_" + sex),
                           SampleArtSprite(4, kActions, 16, 24, 0x503020, true, -2, 2));
    }
    // The dress room's hair colours (2 to 4) for every sample head, and its clothes colours
    // (2 and 3) for the novice, plain and in the festival coat.
    const struct
    {
        int number;
        uint32_t hair;
        uint32_t clothes;
    } colours[] = {{2, 0x8A4B2A, 0x4E9A48}, {3, 0xA8A8A0, 0x3C4C8C}, {4, 0xE0C070, 0}, {1, 0xB0B0A8, 0}};
    for (const char* sex : {"남", "여"})
        for (const auto& colour : colours)
        {
            for (const char* head : {"2", "7", "3"})
                files.push_back({"data\\palette\\" + AcpLiteral(std::string("머리\\머리") + head + "_" + sex + "_") +
                                     std::to_string(colour.number) + ".pal",
                                 SampleArtGradientPalette(colour.hair)});
            if (colour.clothes == 0)
                continue;
            const std::string n = std::to_string(colour.number);
            files.push_back({"data\\palette\\" + AcpLiteral(std::string("몸\\초보자_") + sex + "_") + n + ".pal",
                             SampleArtGradientPalette(colour.clothes)});
            files.push_back({"data\\palette\\" + AcpLiteral(std::string("몸\\costume_1\\초보자_") + sex + "_") + n +
                                 "_1.pal",
                             SampleArtGradientPalette(colour.clothes)});
        }
    // The styling shop's first hair colour is above; its cloth colours 2 and 3 for the
    // swordsman as well, and the sprites of its three headgear (view ids 41, 42 and 51).
    for (const char* sex : {"남", "여"})
    {
        for (const auto& colour : colours)
            if (colour.clothes != 0)
                files.push_back({"data\\palette\\" + AcpLiteral(std::string("몸\\검사_") + sex + "_") +
                                     std::to_string(colour.number) + ".pal",
                                 SampleArtGradientPalette(colour.clothes)});
        const struct
        {
            const char* name;
            int width, height, middle;
            uint32_t rgb;
        } headgear[] = {{"_reedcrown", 22, 8, -18, 0xC8B060}, {"_mossband", 20, 5, -12, 0x5A9A4A},
                        {"_owlmask", 16, 6, -2, 0x6A5040}};
        // Each sits where the head puts it: the crown on top, the band round the brow, the
        // mask over the eyes (middles measured up from the head's attach point).
        for (const auto& hat : headgear)
            SampleArtAddSprite(files, AcpLiteral(std::string("악세사리\\") + sex + "\\" + sex + hat.name),
                               SampleArtSprite(4, kActions, hat.width, hat.height, hat.rgb, true, -2, 1, hat.middle));
    }
    // Their layer offsets: the body behind the head in every pose, at the attach points.
    fixtures::ImfWriter imf;
    imf.layers.assign(2, std::vector<std::vector<fixtures::ImfWriter::Entry>>(
                             kActions, std::vector<fixtures::ImfWriter::Entry>(4)));
    for (auto& motions : imf.layers[1])
        for (auto& entry : motions)
            entry.priority = 1;
    for (const auto& body : bodies)
        for (const char* sex : {"남", "여"})
            files.push_back({"data\\imf\\" + AcpLiteral(std::string(body.imf) + "_" + sex) + ".imf", imf.Bytes()});
    // The NPC and the monster the local servers show (their names come from the job-name
    // table of the Lua data).
    SampleArtAddSprite(files, "NPC\\SAMPLE_GUIDE", SampleArtSprite(4, kActions, 24, 44, 0x40A060, true));
    SampleArtAddSprite(files, AcpLiteral("몬스터\\SAMPLE_PUFFLING"), SampleArtSprite(4, kActions, 30, 24, 0xE070C0, true));
    // The item the map server leaves on the ground, and the picture at the mouse while an
    // item is dragged: every sample item is drawn with the client's fallback item sprite,
    // large enough to show around the sample's square mouse cursor.
    SampleArtAddSprite(files, AcpLiteral("아이템\\사과"), SampleArtSprite(1, 8, 26, 22, 0xE0C040, true));
    // The made-up skills' pictures, which a skill dragged to the shortcut bar shows.
    for (const char* skill : {"SAMPLE_FIRST_STEP", "SAMPLE_QUICK_HANDS", "SAMPLE_STONE_SKIN", "SAMPLE_OLD_LORE",
                              "SAMPLE_SPARK", "SAMPLE_CANDLE", "SAMPLE_LANTERN", "SAMPLE_EMBER_RING"})
        SampleArtAddSprite(files, AcpLiteral("아이템\\") + skill, SampleArtSprite(1, 8, 24, 24, 0x70B060, true));

    // The sprites of the effects: one action running through all its pictures (the
    // companions pick their picture by direction, the missiles and puffs play them).
    const struct
    {
        const char* name;
        int count, width, height;
        uint32_t rgb;
    } effectSprites[] = {
        {"이팩트\\particle3", 4, 16, 16, 0x70C040},
        {"이팩트\\particle2", 4, 6, 6, 0xE0FFA0},
        {"이팩트\\particle1", 4, 8, 8, 0xFFF0B0},
        {"이팩트\\su_lunaticcarrotbeat\\su_lunaticcarrotbeat", 16, 12, 28, 0xF08020},
        {"이팩트\\su_cn_meteor\\su_cn_meteor", 16, 40, 40, 0xC04020},
        {"이팩트\\su_spritemable\\su_spritemable_green", 12, 14, 14, 0x40E040},
        {"이팩트\\su_spritemable\\su_spritemable_red", 12, 14, 14, 0xE04040},
        {"이팩트\\su_spritemable\\su_spritemable_blue", 12, 14, 14, 0x4060F0},
        {"이팩트\\su_tunaparty\\su_tunaparty", 8, 30, 14, 0x8090B0},
        {"이팩트\\su_sv_roottwist\\su_sv_roottwist", 6, 36, 16, 0x806030},
        {"이팩트\\sv_stemspear\\sv_stemspear", 4, 8, 30, 0x60A040},
        {"몬스터\\svg_spirit", 4, 20, 20, 0xA0E0FF},
        // The falling petals, the chimney's puff and the sprite effects' blasts and auras.
        {"이팩트\\sakura01", 4, 24, 24, 0xFFA0C0},
        {"이팩트\\굴뚝연기", 6, 24, 24, 0x909090},
        {"이팩트\\bakuretsu_hadou\\bakuretsu_hadou", 4, 40, 40, 0xFF8040},
        {"이팩트\\EF_POPCORN\\EF_POPCORN", 6, 24, 24, 0xFFF0C0},
        {"이팩트\\crow_aura\\crow_aura", 4, 40, 48, 0x6040A0},
    };
    for (const auto& sprite : effectSprites)
        SampleArtAddSprite(files, AcpLiteral(sprite.name),
                           SampleArtSprite(sprite.count, 1, sprite.width, sprite.height, sprite.rgb, true, INT32_MIN, 1,
                                           INT32_MIN, 4.0f, 0));

    // The sprites the flying, ringing and looping sprite effects play: fireballs, rocket
    // punches (an action per quarter of the flight), the four-segment marks, the looping
    // space, and the creatures the rings set around their master, with 64 actions each
    // so that every action those effects pick is there.
    const struct
    {
        const char* name;
        int count, actions, width, height;
        uint32_t rgb;
    } actionSprites[] = {
        {"이팩트\\fireball", 4, 8, 14, 14, 0x5060FF},
        {"이팩트\\남_로켓트펀치", 4, 8, 18, 12, 0xC0C0D0},
        {"이팩트\\m_ef03", 4, 1, 24, 24, 0xE0A040},
        {"이팩트\\m_ef05", 4, 1, 24, 24, 0xA040E0},
        {"이팩트\\digital_space\\digital_space", 6, 1, 48, 48, 0x40E0C0},
        {"몬스터\\mavka", 4, 64, 18, 26, 0x60A060},
        {"몬스터\\워그", 4, 64, 26, 18, 0x806050},
        {"몬스터\\violy", 4, 64, 16, 26, 0xD09060},
        {"몬스터\\succubus", 4, 64, 16, 28, 0xB04080},
        {"몬스터\\mineral", 4, 64, 20, 20, 0x90A0B0},
        {"몬스터\\ktullanux", 4, 64, 30, 30, 0xA0D0F0},
        {"몬스터\\garm", 4, 64, 28, 22, 0xD0E0F0},
        {"몬스터\\miyabi_ningyo", 4, 64, 14, 24, 0xF0B0C0},
        {"몬스터\\garden_keeper", 4, 64, 18, 24, 0x70A040},
        {"몬스터\\ginseng_bullet", 4, 64, 10, 10, 0xE0C080},
        {"몬스터\\nepenthes2_bullet", 4, 64, 10, 10, 0x80C060},
        {"몬스터\\imp", 4, 64, 14, 18, 0xE06030},
        {"몬스터\\ifrit", 4, 64, 26, 34, 0xF05020},
        {"몬스터\\geographer", 4, 64, 16, 22, 0xF0E070},
    };
    for (const auto& sprite : actionSprites)
        SampleArtAddSprite(files, AcpLiteral(sprite.name),
                           SampleArtSprite(sprite.count, sprite.actions, sprite.width, sprite.height, sprite.rgb, true,
                                           INT32_MIN, 1, INT32_MIN, 4.0f, 0));

    const std::string ui = "data\\texture\\" + AcpLiteral("유저인터페이스") + "\\";
    files.push_back({ui + "login_interface\\warning.bmp", SampleArtWallpaper(800, 600)});
    // The wallpaper behind the notice before a replay plays.
    files.push_back({ui + "login_interface\\warning2.bmp", SampleArtWallpaper(800, 600)});
    // The login panel's back: a translucent picture that the picture window draws five
    // times over, so it ends up nearly opaque.
    files.push_back({ui + "login_interface\\bg_login.tga",
                     fixtures::Tga(301, 132, 32, std::vector<uint32_t>(301 * 132, 0x40DCDCDCu))});
    // The pictures behind the loading bar while a map loads; they go in turn.
    files.push_back({ui + "loading00.jpg", SampleArtLoading(0, 800, 600)});
    files.push_back({ui + "loading01.jpg", SampleArtLoading(1, 800, 600)});
    // The back of the question windows (buy or sell, the accept prompts): a framed panel
    // without a title strip, since those windows write no title.
    {
        std::vector<uint32_t> box(280 * 120, 0xFFEAEFF4u);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 280; ++x)
                if (x < 2 || y < 2 || x >= 278 || y >= 118)
                    box[static_cast<size_t>(y) * 280 + x] = 0xFF7890A8u;
        files.push_back({ui + "win_msgbox.bmp", fixtures::Bmp24(280, 120, box)});
    }
    files.push_back({ui + "colorchip.bmp", SampleArtColorChips()});
    // The eight pieces of the system box: the frame of the dialog windows (the NPC talk,
    // menu, input and warp windows) and of the boxes drawn over actors (chat-room titles),
    // filled with the colour chip's white so they meet the inside without a seam.
    for (const char* piece : {"lu", "ru", "ld", "rd", "mu", "md", "lm", "rm"})
        files.push_back({ui + "sysbox_" + piece + ".bmp", SampleArtBoxPiece(piece, 0xFFFFFFFFu, 0xFF606060u)});
    // Dialog buttons, the companion windows' among them.
    for (const char* button : {"btn_ok", "btn_cancel", "btn_get", "login_interface\\btn_exit", "btn_del", "btn_skill",
                               "btn_feed", "btn_rewrite", "btn_fired", "btn_next", "btn_buy", "btn_sell",
                               "btn_exchange", "replay_interface\\btn_selectserver"})
        for (const char* state : {"", "_a", "_b"})
            files.push_back({ui + button + state + ".bmp",
                             SampleArtPanel(42, 20, *state ? 0xFFB8C8DCu : 0xFFD0DCE8u, 0xFF506880u)});
    // The buttons of the login and character-selection windows: a plain bar per state.
    const struct
    {
        const char* name;
        int width, height;
        std::vector<const char*> states;
    } buttons[] = {
        // The intro button's picture: the client writes its caption over it.
        {"login_interface\\bt_close", 72, 20, {"_normal", "_over", "_press"}},
        {"login_interface\\bt_close2", 16, 16, {"_normal", "_over", "_press"}},
        {"login_interface\\bt_join", 72, 20, {"_normal", "_over", "_press"}},
        {"login_interface\\bt_start", 96, 40, {"_normal", "_over", "_press"}},
        {"login_interface\\btn_dropdown", 18, 18, {"_out", "_over", "_press"}},
        {"select_character_ver3\\bt_close2", 16, 16, {"_normal", "_over", "_press"}},
        {"select_character_ver3\\bt_info", 130, 24, {"_normal", "_over", "_press"}},
        {"select_character_ver3\\bt_gameStart", 160, 80, {"_off", "_on", "_over", "_press"}},
        {"select_character_ver3\\bt_left", 20, 20, {"_off", "_on", "_over", "_press"}},
        {"select_character_ver3\\bt_right", 20, 20, {"_off", "_on", "_over", "_press"}},
        {"select_character_ver3\\img_slot", 155, 190, {"_normal", "_over", "_press", "_select0", "_select1"}},
        {"select_character_ver3\\img_slot2", 155, 190, {"_normal", "_over", "_press"}},
    };
    for (const auto& button : buttons)
        for (size_t i = 0; i < button.states.size(); ++i)
        {
            const uint32_t fill = 0xFFD0DCE8u - static_cast<uint32_t>(i) * 0x101010u;
            if (std::string(button.name) != "select_character_ver3\\img_slot2")
            {
                files.push_back({ui + button.name + button.states[i] + ".bmp",
                                 SampleArtPanel(button.width, button.height, fill, 0xFF506880u)});
                continue;
            }
            // A character slot: an empty one shows a plus where a character would stand,
            // behind the figure of a slot that has one.
            ArtCanvas slot(button.width, button.height, fill);
            slot.Rect(0, 0, button.width, 18, 0xFF506880u);
            slot.Frame(0, 0, button.width, button.height, 0xFF506880u);
            slot.Frame(1, 1, button.width - 2, button.height - 2, 0xFF506880u);
            const uint32_t mark = ArtCanvas::Shade(fill, 80);
            slot.Rect(button.width / 2 - 12, 98, 24, 5, mark);
            slot.Rect(button.width / 2 - 2, 88, 5, 25, mark);
            files.push_back({ui + button.name + button.states[i] + ".bmp", slot.Bmp()});
        }
    // The character selection's information panel is the label art's (its lines' names).
    // The shortcut bar's row frame (nine slots from 16, 4) and the quick slots' back (two
    // from 5, 5), each with the places of its icons.
    files.push_back({ui + "Shortcut\\shortcut_frame.bmp", SampleArtSlotBar(290, 33, 16, 4, 9)});
    files.push_back({ui + "basic_interface\\quickslot.bmp", SampleArtSlotBar(70, 36, 5, 5, 2)});
    // The play bars and the chat window: small buttons, the chat window's grip.
    const auto addPart = [&](const char* name, int width, int height) {
        // The ends and tiles of the title and button bars join into one bar.
        const std::string n = name;
        char side = 0;
        // The text buttons' three slices tile the same way, each state in its own fill.
        const bool textButton = n.find("\\btn_out_") != std::string::npos || n.find("\\btn_over_") != std::string::npos ||
                                n.find("\\btn_press_") != std::string::npos ||
                                n.find("\\btn_disable_") != std::string::npos;
        if (n.find("titlebar_") != std::string::npos || n.find("btnbar_") != std::string::npos ||
            n.find("upbar_") != std::string::npos || n.find("botbar_") != std::string::npos || textButton)
            side = n.find("_left") != std::string::npos    ? 'l'
                   : n.find("_right") != std::string::npos ? 'r'
                   : n.find("_mid") != std::string::npos   ? 'm'
                                                           : 0;
        const uint32_t fill = !textButton                                     ? 0xFFD0DCE8u
                              : n.find("_over_") != std::string::npos    ? 0xFFE8F0F8u
                              : n.find("_press_") != std::string::npos   ? 0xFFB0C0D4u
                              : n.find("_disable_") != std::string::npos ? 0xFFC8CCD0u
                                                                         : 0xFFD0DCE8u;
        // The item windows' side tiles repeat down the window's edge: each is edged on its
        // outer side only, so that they join into one upright border.
        const bool sideTile = n.find("itemwin_left") != std::string::npos || n.find("itemwin_right") != std::string::npos;
        if (sideTile)
            files.push_back({ui + name + ".bmp", SampleArtSideTile(n.find("_left") != std::string::npos, width, height,
                                                                   fill, 0xFF506880u)});
        else
            files.push_back({ui + name + ".bmp", side ? SampleArtBarPiece(side, width, height, fill, 0xFF506880u)
                                                      : SampleArtPanel(width, height, fill, 0xFF506880u)});
    };
    for (const fixtures::ChatWindowArtPart& part : fixtures::ChatWindowArtParts())
        addPart(part.name, part.width, part.height);
    const struct
    {
        const char* name;
        int width, height;
    } playParts[] = {
        {"sys_close", 12, 12},
        {"sys_close_a", 12, 12},                      {"sys_close_b", 12, 12},
        {"shortcut_1_bts", 12, 32},                   {"shortcut_2_bts", 12, 32},
        {"Shortcut\\btn_minus_normal", 10, 10},
        {"Shortcut\\btn_minus_over", 10, 10},        {"Shortcut\\btn_minus_press", 10, 10},
        {"Shortcut\\btn_plus_normal", 10, 10},       {"Shortcut\\btn_plus_over", 10, 10},
        {"Shortcut\\btn_plus_press", 10, 10},        {"Shortcut\\btn_plus_disable", 10, 10},
        // The companion windows: the homunculus and mercenary background, the pet's
        // command button, the check box and the corners.
        // The dress room's back behind the figure and its arrows.
        {"basic_interface\\dressroomback", 200, 180},
        {"basic_interface\\homuninfo_bg", 280, 208}, {"basic_interface\\txtbox_btn_a", 16, 18},
        {"basic_interface\\txtbox_btn_b", 16, 18},   {"basic_interface\\txtbox_btn_c", 16, 18},
        {"sysboxs_ld", 14, 14},                       {"sysboxs_rd", 14, 14},
        // The title bar and button bar of the game dialogs (the system icon comes with
        // the chat window's parts).
        {"basic_interface\\titlebar_left", 8, 17},  {"basic_interface\\titlebar_mid", 16, 17},
        {"basic_interface\\titlebar_right", 8, 17}, {"basic_interface\\btnbar_left2", 8, 21},
        {"basic_interface\\btnbar_mid2", 16, 21},   {"basic_interface\\btnbar_right2", 8, 21},
        {"basic_interface\\btnbar_left1", 8, 21},  {"basic_interface\\btnbar_mid1", 16, 21},
        {"basic_interface\\btnbar_right1", 8, 21}, {"basic_interface\\btnbar_left3", 8, 21},
        {"basic_interface\\btnbar_mid3", 16, 21},   {"basic_interface\\btnbar_right3", 8, 21},
        // The back of the chat line, drawn once Enter opens it.
        {"basic_interface\\dialog_bg", 600, 24},
        // The classic look's basic information window: its gauge back and the blue gauge's
        // three pieces.
        {"basic_interface\\gze_bg1", 86, 9},      {"basic_interface\\gzeblue_left", 2, 9},
        {"basic_interface\\gzeblue_mid", 1, 9},   {"basic_interface\\gzeblue_right", 2, 9},
        // The game settings window: its buttons, the style switch, the text button's
        // ends and middle in its three states and the sliders' thumbs.
        {"btn_reset", 42, 20},                        {"btn_reset_a", 42, 20},
        {"btn_reset_b", 42, 20},                      {"btn_apply", 42, 20},
        {"btn_apply_a", 42, 20},                      {"btn_apply_b", 42, 20},
        {"btn_close", 42, 20},                        {"btn_close_a", 42, 20},
        {"btn_close_b", 42, 20},                      {"UIRenewal\\BasicInfo\\btn_tema_1", 34, 9},
        {"UIRenewal\\BasicInfo\\btn_tema_0", 34, 9},
        {"basic_interface\\btn_out_left", 6, 20},   {"basic_interface\\btn_out_mid", 6, 20},
        {"basic_interface\\btn_out_right", 6, 20},  {"basic_interface\\btn_over_left", 6, 20},
        {"basic_interface\\btn_over_mid", 6, 20},   {"basic_interface\\btn_over_right", 6, 20},
        {"basic_interface\\btn_press_left", 6, 20}, {"basic_interface\\btn_press_mid", 6, 20},
        {"basic_interface\\btn_press_right", 6, 20}, {"basic_interface\\btn_disable_left", 6, 20},
        {"basic_interface\\btn_disable_mid", 6, 20}, {"basic_interface\\btn_disable_right", 6, 20},
        {"scroll1bar_left", 4, 12},
        {"scroll1bar_mid", 4, 12},                    {"scroll1bar_right", 4, 12},
    };
    for (const auto& part : playParts)
        addPart(part.name, part.width, part.height);
    // The check box: checked filled blue, unchecked white, so that the two tell apart.
    files.push_back({ui + "checkbox_1.bmp", SampleArtPanel(12, 12, 0xFF4070C0u, 0xFF506880u)});
    files.push_back({ui + "checkbox_0.bmp", SampleArtPanel(12, 12, 0xFFFFFFFFu, 0xFF506880u)});
    // The replay windows: the recording bar's buttons and running lamps, and the
    // playback bar's back and buttons.
    for (const char* button : {"btn_start_", "btn_stop_", "btn_save_", "btn_setup_", "btn_close_"})
        for (const char* state : {"a", "b"})
            addPart((std::string("replay_interface\\") + button + state).c_str(), 24, 24);
    // The lamps: the first stands at rest, the first four light up in turn while a
    // recording runs (a red light that pulses), the fifth stands beside the settings.
    const uint32_t lamps[] = {0xFF902828u, 0xFFC03030u, 0xFFF04040u, 0xFFC03030u, 0xFF8090A0u};
    for (int lamp = 1; lamp <= 5; ++lamp)
        files.push_back({ui + "replay_interface\\replay_recrun_" + std::to_string(lamp) + ".bmp",
                         SampleArtLamp(24, lamps[lamp - 1])});
    addPart("replay_interface\\replay_base", 197, 138);
    for (const char* button : {"replay_stop_", "replay_end_", "replay_speedadd_", "replay_speedmin_", "replay_start_",
                               "replay_pause_"})
        for (const char* state : {"a", "b"})
            addPart((std::string("replay_interface\\") + button + state).c_str(), 44, 20);
    // The item windows: their frame, cells, grip and title-bar button, the inventory's
    // buttons and count and weight marks, and the picture of an item without tables.
    const struct
    {
        const char* name;
        int width, height;
    } itemParts[] = {
        {"basic_interface\\itemwin_left", 20, 8},      {"basic_interface\\itemwin_right", 20, 8},
        {"basic_interface\\itemwin_mid", 32, 32},      {"basic_interface\\btnbar_left", 8, 21},
        {"basic_interface\\btnbar_mid", 16, 21},       {"basic_interface\\btnbar_right", 8, 21},
        {"basic_interface\\new_item", 8, 8},           {"btn_resize", 16, 16},
        {"basic_interface\\bt_shopinfo", 16, 16},
        // The mark on the signs of vending shops and buying stores.
        {"shop", 16, 16},                              {"buyingshop", 16, 16},
        {"sys_base", 12, 12},                          {"sys_base_a", 12, 12},
        {"sys_base_b", 12, 12},                        {"UIRenewal\\itemui\\bg_vodo", 120, 18},
        {"inventory\\bt_itemDeal_lock_off", 16, 16},   {"inventory\\bt_itemDeal_lock_over", 16, 16},
        {"inventory\\bt_itemDeal_lock_press", 16, 16}, {"inventory\\bt_sort", 16, 16},
        {"inventory\\bt_sort_over", 16, 16},           {"inventory\\bt_sort_press", 16, 16},
        {"inventory\\icon_num", 12, 12},               {"inventory\\icon_weight", 12, 12},
        {"inventory\\itemwin_mid_lock", 32, 32},        {"inventory\\itemwin_new_lock", 8, 8},
        {"inventory\\bt_itemDeal_lock_on", 16, 16},    {"inventory\\bt_itemDeal_lock_on_over", 16, 16},
        {"inventory\\bt_itemDeal_lock_on_press", 16, 16},
    };
    for (const auto& part : itemParts)
        addPart(part.name, part.width, part.height);
    for (const bool on : {false, true})
    {
        files.push_back({ui + "inventory\\item_drop_lock_" + (on ? "on" : "off") + ".bmp", SampleArtBagToggle(true, on)});
        files.push_back({ui + "inventory\\item_compare_" + (on ? "on" : "off") + ".bmp", SampleArtBagToggle(false, on)});
    }
    // The skill window: its title and bottom bars, the skill-up button, the empty cell,
    // the mark of levels an item grants, and the made-up skills' icons.
    const struct
    {
        const char* name;
        int width, height;
    } skillParts[] = {
        {"basic_interface\\skill_upbar_left", 12, 20},  {"basic_interface\\skill_upbar_mid", 5, 20},
        {"basic_interface\\skill_upbar_right", 12, 20}, {"basic_interface\\skill_botbar_left", 12, 32},
        {"basic_interface\\skill_botbar_mid", 5, 32},   {"basic_interface\\skill_botbar_right", 12, 32},
        {"basic_interface\\skill_up_a", 14, 14},        {"basic_interface\\skill_up_b", 14, 14},
        {"basic_interface\\skill_up_c", 14, 14},        {"basic_interface\\no_skill", 24, 24},
        {"basic_interface\\item_skill", 8, 8},
    };
    for (const auto& part : skillParts)
        addPart(part.name, part.width, part.height);
    // The hotkey guide's keyboard and key caps, the pet evolution window's buttons and arrow.
    const struct
    {
        const char* name;
        int width, height;
    } guideParts[] = {
        {"hotkey_guide\\bt_keyboard", 36, 36},
        {"hotkey_guide\\bt_enter2", 36, 75},             {"hotkey_guide\\bt_left", 6, 36},
        {"hotkey_guide\\bt_mid", 6, 36},                 {"hotkey_guide\\bt_right", 6, 36},
        {"hotkey_guide\\bt_keysettings_normal", 150, 24}, {"hotkey_guide\\bt_keysettings_over", 150, 24},
        {"hotkey_guide\\bt_keysettings_press", 150, 24},  {"btn_big_ok", 60, 22},
        {"btn_big_ok_a", 60, 22},                         {"btn_big_ok_b", 60, 22},
        {"btn_big_cancel", 60, 22},                       {"btn_big_cancel_a", 60, 22},
        {"btn_big_cancel_b", 60, 22},                     {"img_next", 24, 24},
    };
    for (const auto& part : guideParts)
        addPart(part.name, part.width, part.height);
    uint32_t skillShade = 0;
    for (const char* icon : {"SAMPLE_FIRST_STEP", "SAMPLE_QUICK_HANDS", "SAMPLE_STONE_SKIN", "SAMPLE_SPARK",
                             "SAMPLE_EMBER_RING", "SAMPLE_OLD_LORE", "SAMPLE_CANDLE", "SAMPLE_LANTERN"})
    {
        files.push_back({ui + "item\\" + icon + ".bmp",
                         SampleArtPanel(24, 24, 0xFF70B060u + skillShade, 0xFF305020u)});
        skillShade += 0x100818u;
    }
    files.push_back({ui + AcpLiteral("item\\사과") + ".bmp", SampleArtPanel(24, 24, 0xFFE0C040u, 0xFF806020u)});
    // The icons the thrown and circling item effects fly.
    files.push_back({ui + AcpLiteral("item\\쿠나이_독") + ".bmp", SampleArtPanel(24, 24, 0xFFC060E0u, 0xFF502060u)});
    files.push_back({ui + AcpLiteral("item\\빈병") + ".bmp", SampleArtPanel(24, 24, 0xFF80E080u, 0xFF206020u)});
    // The character windows: the title-bar buttons, the equipment window's backs, slot
    // highlight and buttons, the status window's backs and its expand and raise buttons,
    // and the item description's back, card slots and the big picture of an item.
    const struct
    {
        const char* name;
        int width, height;
    } characterParts[] = {
        {"basic_interface\\sys_close_off", 12, 12},      {"basic_interface\\sys_close_on", 12, 12},
        {"basic_interface\\big_sys_close_off", 16, 16},  {"basic_interface\\big_sys_close_on", 16, 16},
        {"basic_interface\\sys_mini_off", 12, 12},       {"basic_interface\\sys_mini_on", 12, 12},
        {"basic_interface\\sys_base_off", 12, 12},       {"basic_interface\\sys_base_on", 12, 12},
        {"basic_interface\\titlebar_fix", 280, 17},      {"basic_interface\\equipwin_bg", 280, 128},
        {"basic_interface\\equipwin_bg2", 280, 128},     {"basic_interface\\equipwin_special", 280, 128},
        {"basic_interface\\item_invert", 26, 26},        {"basic_interface\\btn_off", 36, 20},
        {"basic_interface\\btn_items_off", 28, 20},      {"basic_interface\\btn_items_on", 28, 20},
        {"basic_interface\\btn_e_change_a", 40, 16},     {"basic_interface\\btn_e_change_b", 40, 16},
        {"basic_interface\\btn_e_off_a", 40, 16},        {"basic_interface\\btn_e_off_b", 40, 16},
        {"basic_interface\\btn_e_off_c", 40, 16},        {"basic_interface\\arw_right", 10, 10},
        {"basic_interface\\arw_left", 10, 10},
        {"statuswnd\\expand_on_normal", 90, 16},         {"statuswnd\\expand_on_press", 90, 16},
        {"statuswnd\\expand_off_normal", 90, 16},        {"statuswnd\\expand_off_press", 90, 16},
        {"basic_interface\\collection_bg", 280, 120},    {"empty_card_slot", 24, 24},
        {"disable_card_slot", 24, 24},                     {"btn_view", 16, 16},
        {"btn_view_a", 16, 16},                            {"btn_view_b", 16, 16},
    };
    for (const auto& part : characterParts)
        if (part.height > 40)
            files.push_back({ui + part.name + ".bmp", SampleArtPanel(part.width, part.height, 0xFFE4E8F0u,
                                                                     0xFFE4E8F0u)});
        else
            addPart(part.name, part.width, part.height);
    // The picture every sample item shows in the collection views and the cash shop's
    // goods, whatever the item: a wrapped parcel tied with a ribbon on a light card.
    {
        std::vector<uint32_t> parcel(75 * 100, 0xFFFBF6E8u);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 75; ++x)
            {
                uint32_t& p = parcel[static_cast<size_t>(y) * 75 + x];
                if (x < 2 || y < 2 || x >= 73 || y >= 98)
                    p = 0xFF806020u;
                else if (x >= 14 && x < 61 && y >= 30 && y < 80)
                    p = (x >= 34 && x < 41) || (y >= 51 && y < 58) ? 0xFFC8302Au
                        : x == 14 || x == 60 || y == 30 || y == 79 ? 0xFF6A4820u
                                                                   : 0xFFD8A860u;
                else if ((x - 30) * (x - 30) + 4 * (y - 26) * (y - 26) <= 64 ||
                         (x - 45) * (x - 45) + 4 * (y - 26) * (y - 26) <= 64)
                    p = 0xFFC8302Au;
            }
        files.push_back({ui + AcpLiteral("collection\\사과") + ".bmp", fixtures::Bmp24(75, 100, parcel)});
    }
    // The equipment window's damage-display tab: its back, a skin's cell plain, chosen and
    // applied, the five skins' icons and the check boxes of where the numbers rise.
    files.push_back({ui + "ShowDamage\\bg_damage.bmp", SampleArtPanel(280, 119, 0xFFF4F0E8u, 0xFFB0A890u)});
    const struct
    {
        const char* name;
        uint32_t fill, edge;
    } damageCells[] = {{"btn_damage", 0xFFE8E8E8u, 0xFF909090u},
                       {"btn_damage_press", 0xFFD6E4F4u, 0xFF4070B0u},
                       {"btn_damage_pick", 0xFFF8E8B0u, 0xFFC09020u}};
    for (const auto& cell : damageCells)
        files.push_back({ui + "showdamage\\" + cell.name + ".bmp", SampleArtPanel(64, 92, cell.fill, cell.edge)});
    const uint32_t skinColours[] = {0xFFFFFFFFu, 0xFFE05050u, 0xFF50A0E0u, 0xFF60C060u, 0xFFC080E0u};
    for (size_t i = 0; i < std::size(skinColours); ++i)
        files.push_back({ui + "showdamage\\skin_icon_" + std::to_string(i) + ".bmp",
                         SampleArtPanel(36, 36, skinColours[i], 0xFF404040u)});
    // The older cash-shop catalogue: its back with the page's two columns and the cart, a
    // plain and a chosen plate per category, the page arrows, the buy button and the find
    // button (the cash shop's call button is a picture of its own, SampleIconArt).
    files.push_back({ui + "basic_interface\\ncash_bg.bmp", SampleArtPanel(640, 540, 0xFFF4EEE2u, 0xFF8A6A50u)});
    for (const char* category : {"신규", "인기", "한정", "임대장비", "영구장비", "버프", "회복", "기타", "특가", "검색"})
    {
        const std::string base = ui + "basic_interface\\" + AcpLiteral(category);
        files.push_back({base + "b.bmp", SampleArtPanel(56, 40, 0xFFE6D4B8u, 0xFF8A6A50u)});
        files.push_back({base + "a.bmp", SampleArtPanel(56, 40, 0xFFFFF4DEu, 0xFFB0402Au)});
    }
    for (const char* arrow : {"ncash_first", "ncash_prev", "ncash_next", "ncash_last"})
        files.push_back({ui + "basic_interface\\" + arrow + ".bmp", SampleArtPanel(12, 12, 0xFFD9C6A8u, 0xFF8A6A50u)});
    for (const char* state : {"", "_a", "_b"})
    {
        files.push_back({ui + "basic_interface\\btn_buy" + state + ".bmp",
                         SampleArtPanel(42, 20, *state ? 0xFFE07A5Au : 0xFFC05A3Au, 0xFF6A2A1Au)});
        files.push_back({ui + "btn_find" + state + ".bmp", SampleArtPanel(32, 18, 0xFFD0DCE8u, 0xFF506880u)});
        files.push_back({ui + "btn_refresh" + state + ".bmp", SampleArtPanel(42, 20, 0xFFD0DCE8u, 0xFF506880u)});
    }
    files.push_back({ui + "tipbox\\checkBox.bmp", SampleArtPanel(10, 10, 0xFFFFFFFFu, 0xFF606060u)});
    files.push_back({ui + "tipbox\\checkBox_check.bmp", SampleArtPanel(10, 10, 0xFF4070B0u, 0xFF606060u)});
    // The tip box: its back, the text panel's frame, the bottom bar, the pictures of the
    // search and of a tip without one, its buttons in their states, the travelling icon
    // and the dots of its paths.
    const struct
    {
        const char* name;
        int width, height;
        uint32_t fill;
    } tipParts[] = {
        {"TipboxBG", 480, 348, 0xFFE8ECF2u},          {"bg_tipbox", 238, 320, 0xFFF4F6FAu},
        {"btnbar_bottom", 480, 28, 0xFFD0DCE8u},      {"img_loading", 238, 318, 0xFFDCE6F0u},
        {"img_NoSearchResults", 238, 318, 0xFFE6DCDCu}, {"img_noImage", 238, 318, 0xFFDCDCDCu},
        {"btn_searchbar_normal", 24, 15, 0xFFD0DCE8u}, {"btn_searchbar_over", 24, 15, 0xFFFFFFFFu},
        {"btn_searchbar_press", 24, 15, 0xFFB0C4DEu},  {"btn_close_normal", 60, 20, 0xFFD0DCE8u},
        {"btn_close_over", 60, 20, 0xFFFFFFFFu},       {"btn_close_press", 60, 20, 0xFFB0C4DEu},
        {"bt_arrowL_on", 12, 14, 0xFF8CA8D0u},         {"bt_arrowL_off", 12, 14, 0xFFD8D8D8u},
        {"bt_arrowR_on", 12, 14, 0xFF8CA8D0u},         {"bt_arrowR_off", 12, 14, 0xFFD8D8D8u},
    };
    for (const auto& part : tipParts)
        files.push_back(
            {ui + "tipbox\\" + part.name + ".bmp", SampleArtPanel(part.width, part.height, part.fill, 0xFF506880u)});
    files.push_back({ui + "tipbox\\ico_effect1.bmp", SampleArtPanel(12, 12, 0xFFF0C040u, 0xFF806020u)});
    files.push_back({ui + "tipbox\\ico_effect6.bmp", SampleArtPanel(4, 4, 0xFF2060F0u, 0xFF2060F0u)});
    // The minimap strip's five tool buttons in their three states, and the sample map's
    // facility icon.
    for (const char* tool : {"object", "plus", "minus", "mini", "viewon"})
        for (int state = 1; state <= 3; ++state)
            files.push_back({ui + "minimap\\i_" + tool + "_" + std::to_string(state) + ".bmp",
                             SampleArtPanel(12, 12, state == 1 ? 0xFFE8ECF2u : state == 2 ? 0xFFFFFFFFu : 0xFFB0C4DEu,
                                            0xFF506880u)});
    files.push_back({ui + "Information\\shop.bmp", SampleArtPanel(9, 9, 0xFFF0A030u, 0xFF603010u)});
    // The second-password keypad: its back under the title bar, the ten digit keys and
    // the reset key in their three states, and the next and change buttons.
    files.push_back({ui + "basic_interface\\2ndpassword_bg.bmp", SampleArtPanel(540, 327, 0xFFE8ECF2u, 0xFF506880u)});
    for (int digit = 0; digit <= 10; ++digit)
        for (const char* state : {"-a", "-b", "-c"})
        {
            const uint32_t fill = state[1] == 'a' ? 0xFFD6E0F0u : 0xFFB8CCE8u;
            const std::string key = digit == 10 ? "reset" : std::to_string(digit);
            files.push_back({ui + "basic_interface\\" + key + state + ".bmp",
                             digit == 10 ? SampleArtPanel(116, 56, fill, 0xFF506880u)
                                         : SampleArtDigitKey(digit, 56, fill, 0xFF506880u, 0xFF203048u)});
        }
    for (const char* big : {"btn_big_next", "btn_big_next_a", "btn_big_next_b", "btn_big_change", "btn_big_change_a",
                            "btn_big_change_b", "btn_big_change_c", "btn_big_unused"})
        files.push_back({ui + big + ".bmp", SampleArtPanel(60, 22, 0xFFD0DCE8u, 0xFF506880u)});
    // The pet taming slot machine: a spinning reel of ten pictures, the same after the click.
    SampleArtAddSprite(files, "SlotMachine", SampleArtSprite(10, 2, 96, 96, 0xC08030, false, INT32_MIN, 1,
                                                             0, 4.0f, 0));
    // The book buttons of the item description and the book window: read, read aloud,
    // bookmark, previous and next page, close.
    for (const char* button : {"책읽기", "책갈피", "책왼쪽", "책오른쪽", "책닫기"})
        SampleArtAddSprite(files, AcpLiteral("book\\") + AcpLiteral(button),
                           SampleArtSprite(1, 1, 16, 16, 0x806040, false, INT32_MIN, 1, 8));
    // The character making window: its buttons in their three states, the race pictures,
    // a picture per hair style of both sexes and the nine colour chips.
    const std::string make = "make_character_ver2\\";
    const auto addStates = [&](const std::string& base, std::initializer_list<const char*> states, int width,
                               int height) {
        uint32_t shade = 0;
        for (const char* state : states)
        {
            files.push_back({ui + base + state + ".bmp",
                             SampleArtPanel(width, height, 0xFFD0DCE8u - shade, 0xFF506880u)});
            shade += 0x101010u;
        }
    };
    addStates(make + "bt_close", {"_normal", "_over", "_press"}, 16, 16);
    addStates(make + "bt_make", {"_normal", "_over", "_press"}, 150, 30);
    addStates(make + "bt_male", {"_on", "_off", "_over", "_press"}, 58, 20);
    addStates(make + "bt_female", {"_on", "_off", "_over", "_press"}, 58, 20);
    addStates(make + "bt_leftTurn", {"_normal", "_over", "_press"}, 20, 20);
    addStates(make + "bt_rightTurn", {"_normal", "_over", "_press"}, 20, 20);
    addStates(make + "bt_hairStyle", {"_normal", "_over", "_select"}, 36, 37);
    for (const char* race : {"img_human_on", "img_human_off", "img_doram_on", "img_doram_off", "img_doram_comingSoon"})
        files.push_back({ui + make + race + ".bmp", SampleArtPanel(390, 160, 0xFFE4E8D8u, 0xFF7A8A5Au)});
    {
        // The cell past the last style: a grey "not available" sign, a ring with a stroke.
        ArtCanvas none(36, 37, 0xFFF0F0F0u);
        none.Frame(0, 0, 36, 37, 0xFFA0A0A0u);
        none.Disc(17.5, 18, 11, 11, 0xFFA0A0A0u);
        none.Disc(17.5, 18, 8.5, 8.5, 0xFFF0F0F0u);
        for (int i = -7; i <= 7; ++i)
            none.Rect(17 + i, 18 + i, 2, 2, 0xFFA0A0A0u);
        files.push_back({ui + make + "img_hairStyle_none.bmp", none.Bmp()});
    }
    // Each hair style's picture: a face under its hair, the hair's height and length
    // growing with the style's number, longer for the girls' styles.
    for (int style = 1; style <= 23; ++style)
        for (const char* sex : {"", "_girl"})
        {
            char name[48];
            std::snprintf(name, sizeof name, "img_hairStyle%s%02d.bmp", sex, style);
            std::vector<uint32_t> px(36 * 37, 0xFFF4EEE6u);
            const int top = 8 - style % 4, length = 16 + style % 5 * 2 + (sex[0] ? 6 : 0);
            for (int y = 0; y < 37; ++y)
                for (int x = 0; x < 36; ++x)
                {
                    uint32_t& p = px[static_cast<size_t>(y) * 36 + x];
                    const int dx = x - 18, dy = y - 20;
                    if (x < 1 || y < 1 || x >= 35 || y >= 36)
                        p = 0xFF806040u;
                    else if (dx * dx + dy * dy <= 81 && y >= 15)
                        p = 0xFFF0C8A0u;
                    else if (dx * dx + (y - 17) * (y - 17) <= 121 && y >= top && y < top + length)
                        p = 0xFF5A3820u + static_cast<uint32_t>(style) * 0x040200u;
                }
            files.push_back({ui + make + name, fixtures::Bmp24(36, 37, px)});
        }
    // Each colour chip shows its hair colour as a swatch inside the button's panel.
    constexpr uint32_t kHairColours[9] = {0xFF302820u, 0xFF7A4A28u, 0xFFD8B060u, 0xFFB83820u, 0xFF4868B0u,
                                          0xFF589048u, 0xFF909090u, 0xFFF8F0C0u, 0xFF8050A0u};
    for (int colour = 1; colour <= 9; ++colour)
    {
        uint32_t shade = 0;
        for (const char* state : {"_off", "_over", "_on"})
        {
            std::vector<uint32_t> chip(24 * 20, 0xFFD0DCE8u - shade);
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 24; ++x)
                    if (x < 2 || y < 2 || x >= 22 || y >= 18)
                        chip[static_cast<size_t>(y) * 24 + x] = 0xFF506880u;
                    else if (x >= 5 && x < 19 && y >= 5 && y < 15)
                        chip[static_cast<size_t>(y) * 24 + x] = kHairColours[colour - 1];
            files.push_back(
                {ui + make + "color0" + std::to_string(colour) + state + ".bmp", fixtures::Bmp24(24, 20, chip)});
            shade += 0x101010u;
        }
    }
    // The making window's back: a white panel in a grey rim, the name field's box under
    // its label, where the client puts the name edit (130 x 20 at 435, 268).
    {
        constexpr int kW = 794, kH = 422;
        std::vector<uint32_t> back(static_cast<size_t>(kW) * kH, 0xFFFFFFFFu);
        const auto rim = [&](int x, int y, int w, int h, uint32_t colour) {
            for (int i = x; i < x + w; ++i)
                back[static_cast<size_t>(y) * kW + i] = back[static_cast<size_t>(y + h - 1) * kW + i] = colour;
            for (int j = y; j < y + h; ++j)
                back[static_cast<size_t>(j) * kW + x] = back[static_cast<size_t>(j) * kW + x + w - 1] = colour;
        };
        rim(0, 0, kW, kH, 0xFF707880u);
        rim(1, 1, kW - 2, kH - 2, 0xFFB8C0C8u);
        for (int y = 266; y < 290; ++y)
            for (int x = 433; x < 567; ++x)
                back[static_cast<size_t>(y) * kW + x] = 0xFFF4F6F8u;
        rim(433, 266, 134, 24, 0xFF506880u);
        SampleCaptions::Write(back, kW, 435, 250, "Name", 0x404040u, 12);
        files.push_back({ui + make + "bg_makeBg.bmp", fixtures::Bmp24(kW, kH, back)});
    }
    {
        std::vector<uint32_t> back(1028 * 768);
        for (size_t i = 0; i < back.size(); ++i)
            back[i] = 0xFF283848u + static_cast<uint32_t>((i / 1028) / 16);
        files.push_back({ui + make + "bg_back2.tga", fixtures::Tga(1028, 768, 32, back)});
    }
    // The selection frames of a character slot: the animated one and the plain one.
    for (int frame = 0; frame < 8; ++frame)
        if (frame > 1)
            files.push_back({ui + "select_character_ver3\\img_slot_select" + std::to_string(frame) + ".bmp",
                             SampleArtPanel(155, 190, 0xFFC0D4F0u - static_cast<uint32_t>(frame) * 0x040404u,
                                            0xFF3060A0u)});
    files.push_back({ui + "select_character_ver3\\img_slot2_select.bmp", SampleArtPanel(155, 190, 0xFFC0D4F0u, 0xFF3060A0u)});
    // The Escape menu's buttons and those of the quit and restart menus, each in three
    // states.
    for (const char* button : {"esc_01", "esc_001", "esc_02", "esc_03", "esc_04", "esc_05", "esc_08", "esc_09", "esc_10"})
        addStates(button, {"a", "b", "c"}, 222, 20);
    // The world map: its close and search buttons, the menu corners and the scroll bars.
    addStates("basic_interface\\world_close", {"_off", "_on"}, 16, 16);
    addStates("navigation_interface\\NaviSearch", {"_A", "_B", "_C"}, 36, 18);
    // The corners of the drop-down lists and menus: the list's own fill edged in its frame
    // colour (the colour chip's (2, 2) and (6, 6)), so that they round the list off rather
    // than stand in it as boxes a player takes for the controls under the list.
    for (const char* corner : {"lu", "ld", "ru", "rd"})
        files.push_back({ui + "basic_interface\\sysboxs_" + corner + ".bmp",
                         SampleArtBoxPiece(corner, 0xFFFFFFFFu, 0xFFF8F8F8u)});
    for (const char* bar : {"scroll0up", "scroll0mid", "scroll0down", "scroll0bar_up", "scroll0bar_mid",
                            "scroll0bar_down", "scroll1left", "scroll1mid", "scroll1right"})
        addPart(bar, 12, 12);
    // The route guide's walk on the ground: an arrow per direction (0 toward +y, turning
    // an eighth at a time toward -x) and the blinking mark at the walk's end.
    for (int dir = 0; dir < 8; ++dir)
    {
        const double angle = dir * 3.14159265358979 / 4;
        const double dx = -std::sin(angle), dy = std::cos(angle);
        std::vector<uint32_t> arrow(16 * 16, 0);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
            {
                // The ground lays texture rows along growing cell y.
                const double px = x - 7.5, py = y - 7.5;
                const double along = px * dx + py * dy, across = std::fabs(px * dy - py * dx);
                const bool head = along >= 0 && along <= 6 && across <= (6 - along) * 0.8;
                const bool shaft = along < 0 && along >= -6 && across <= 1.5;
                if (head || shaft)
                    arrow[static_cast<size_t>(y) * 16 + x] = 0xFFFFFFFFu;
            }
        files.push_back({ui + "navigation_interface3\\navi_grid1_" + std::to_string(dir) + ".tga",
                         fixtures::Tga(16, 16, 32, arrow)});
    }
    for (int frame = 1; frame <= 4; ++frame)
    {
        std::vector<uint32_t> ring(32 * 32, 0);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
            {
                const double r = std::hypot(x - 15.5, y - 15.5);
                if (std::fabs(r - (6 + 2 * frame)) <= 1.5 || r <= 3)
                    ring[static_cast<size_t>(y) * 32 + x] = 0xFFFFFFFFu;
            }
        files.push_back({ui + "navigation_interface3\\location" + std::to_string(frame) + ".tga",
                         fixtures::Tga(32, 32, 32, ring)});
    }
    // The minimap: the sample map's picture and the player's arrow over it.
    files.push_back({ui + "map\\sampleton.bmp", SampleArtPanel(128, 128, 0xFF6E9A58u, 0xFF3C5A30u)});
    files.push_back({ui + "map\\map_arrow.bmp", SampleArtPanel(7, 7, 0xFFE04040u, 0xFFFFFFFFu)});
    // The large minimap: its memo, save and boss buttons, the notes' points, the warp,
    // guild and party marks, in the classic and the renewal folders, and the facility icon
    // of the renewal style.
    for (const char* folder : {"minimap\\", "quilminimap_l\\"})
    {
        for (int state = 1; state <= 3; ++state)
        {
            const std::string n = "_" + std::to_string(state).append(".bmp");
            const uint32_t shade = state == 1 ? 0xFFE8ECF2u : state == 2 ? 0xFFFFFFFFu : 0xFFB0C4DEu;
            files.push_back({ui + folder + "memo_ready" + n, SampleArtPanel(40, 16, shade, 0xFF506880u)});
            files.push_back({ui + folder + "memo_ok" + n, SampleArtPanel(40, 16, shade, 0xFF506880u)});
            files.push_back({ui + folder + "memopoint" + n, SampleArtPanel(14, 14, 0xFFF0E070u, 0xFF806010u)});
            files.push_back({ui + folder + "boss" + n, SampleArtPanel(24, 24, 0xFFC02020u, 0xFF400000u)});
        }
        files.push_back({ui + folder + "warp.bmp", SampleArtPanel(12, 12, 0xFF40C0F0u, 0xFF104060u)});
        files.push_back({ui + folder + "guild.bmp", SampleArtPanel(12, 12, 0xFFFFA6D2u, 0xFF603050u)});
        files.push_back({ui + folder + "Party.bmp", SampleArtPanel(12, 12, 0xFFFF8080u, 0xFF603030u)});
    }
    files.push_back({ui + "quilminimap_l\\shop.bmp", SampleArtPanel(20, 20, 0xFFF0A030u, 0xFF603010u)});
    // The minimap overlay in the newer look: the player's arrow, the members, the boss,
    // the markers' compass, the arrows at its edges, and the strip's facility icon.
    files.push_back(
        {ui + "quilminimap\\map_arrow.tga", fixtures::Tga(7, 7, 32, std::vector<uint32_t>(49, 0xFFE04040u))});
    files.push_back({ui + "quilminimap\\shop.bmp", SampleArtPanel(9, 9, 0xFFF0A030u, 0xFF603010u)});
    files.push_back({ui + "quilminimap\\guild.bmp", SampleArtPanel(6, 6, 0xFFFFA6D2u, 0xFF603050u)});
    for (int member = 0; member < 12; ++member)
        files.push_back({ui + "quilminimap\\party_" + std::to_string(member) + ".bmp",
                         SampleArtPanel(6, 6, 0xFFFF8080u, 0xFF603030u)});
    files.push_back({ui + "quilminimap\\bossmonster.bmp", SampleArtPanel(9, 9, 0xFFC02020u, 0xFF400000u)});
    files.push_back({ui + "quilminimap\\compass.bmp", SampleArtPanel(7, 7, 0xFFF0E070u, 0xFF806010u)});
    files.push_back({ui + "quilminimap\\search_store.bmp", SampleArtPanel(7, 7, 0xFFF0A030u, 0xFF603010u)});
    for (int edge = 1; edge <= 4; ++edge)
        files.push_back({ui + "quilminimap\\quest_arrow" + std::to_string(edge) + ".bmp",
                         SampleArtPanel(7, 7, 0xFFF0E070u, 0xFF806010u)});
    // The renewal NPC dialog: the bar's and the box's backs (the bar's right end meets the
    // screen's right edge) and its next, close and OK buttons in their four states; the
    // quest tracker's hint.
    files.push_back({ui + "UIRenewal\\dialog\\mainquest_1.tga",
                     fixtures::Tga(1920, 242, 32, std::vector<uint32_t>(1920 * 242, 0xFF182030u))});
    files.push_back({ui + "UIRenewal\\dialog\\mainquest_2.tga",
                     fixtures::Tga(696, 250, 32, std::vector<uint32_t>(696 * 250, 0xFF22304Au))});
    for (const char* button : {"btn_next_a", "btn_close_a", "btn_ok_a"})
        for (const char* state : {"_normal", "_mouseon", "_pressed", "_disabled"})
            files.push_back({ui + "UIRenewal\\dialog\\" + button + state + ".bmp",
                             SampleArtPanel(71, 34, state[1] == 'n' ? 0xFF3A5A8Au : 0xFF5A7AAAu, 0xFFD0DCE8u)});
    files.push_back({ui + "UIRenewal\\questui_mini\\mouseR.bmp", SampleArtPanel(24, 16, 0xFFFFFFFFu, 0xFF506880u)});
    // The illustrations the guide can show.
    files.push_back({ui + "Illust\\guide.bmp", SampleArtPanel(160, 200, 0xFFE8D8B8u, 0xFF7A5A2Au)});
    for (const char* box : {"checkbox_on", "checkbox_off"})
        files.push_back({ui + "login_interface\\" + box + ".bmp",
                         SampleArtPanel(13, 13, box[9] == 'n' ? 0xFF4070C0u : 0xFFFFFFFFu, 0xFF506880u)});
    files.push_back({ui + "select_character_ver3\\img_slot_lock.bmp", SampleArtPanel(155, 190, 0xFF909090u, 0xFF505050u)});
    // The basic information window: the gauge's background and fills, the classic
    // panels (its job pictures are the job marks, SampleIconArt).
    const std::string basic = "UIRenewal\\BasicInfo\\";
    const struct
    {
        const char* name;
        int width, height;
        uint32_t fill, edge;
    } hudParts[] = {
        {"gze_bg", 194, 36, 0xFF30343Cu, 0xFF101418u},
        {"gze_hp_normal", 180, 14, 0xFF38B848u, 0xFF208030u},
        {"gze_hp_damage", 180, 14, 0xFFD03838u, 0xFF902020u},
        {"gze_hp_damage_deco", 40, 14, 0xFFF0A0A0u, 0xFFF0A0A0u},
        {"gze_sp_normal", 180, 12, 0xFF3870D8u, 0xFF2050A0u},
        {"gze_sp_highlight", 40, 12, 0xFFA0C0F0u, 0xFFA0C0F0u},
        {"basic_bg", 220, 134, 0xFFE8ECF2u, 0xFF506880u},
        {"basic_bg_mini", 220, 55, 0xFFE8ECF2u, 0xFF506880u},
    };
    for (const auto& part : hudParts)
        files.push_back({ui + basic + part.name + ".bmp", SampleArtPanel(part.width, part.height, part.fill, part.edge)});
    // The HP strip's highlight lies under the bottom of the HP numbers (their labels reach
    // two rows into it): those two rows are the transparent key, so only the rows below
    // the numbers show.
    {
        constexpr int kDecoWidth = 100, kDecoHeight = 5, kDecoClearRows = 2;
        std::vector<uint32_t> deco(static_cast<size_t>(kDecoWidth) * kDecoHeight, 0xFF80E090u);
        std::fill_n(deco.begin(), kDecoWidth * kDecoClearRows, 0xFFFF00FFu);
        files.push_back({ui + basic + "gze_hp_deco.bmp", fixtures::Bmp24(kDecoWidth, kDecoHeight, deco)});
    }
    // The experience strip and the gauge under the player. The strip's and the menu
    // bar's backs are opaque: the windows paint them on their own canvas, where a
    // translucent picture would blend with the canvas's transparent key colour.
    const std::string exp = "UIRenewal\\ExpBar\\";
    for (const char* half : {"bg_exp_base.tga", "bg_exp_job.tga"})
        files.push_back({ui + exp + half, fixtures::Tga(502, 15, 32, std::vector<uint32_t>(502 * 15, 0xFF181C24u))});
    // The fills grow outwards from the middle of the 1004-wide strip, the base fill ending
    // at its own width and the job fill starting at the strip's width less its own: 430
    // keeps both clear of the captions over the middle (x 432 to 572).
    constexpr int kExpFillWidth = 430;
    files.push_back({ui + exp + "gze_exp_base.bmp", SampleArtPanel(kExpFillWidth, 4, 0xFFE8C040u, 0xFFE8C040u)});
    files.push_back({ui + exp + "gze_exp_job.bmp", SampleArtPanel(kExpFillWidth, 4, 0xFF40C8E8u, 0xFF40C8E8u)});
    const std::string gauge = "UIRenewal\\PlayerGage\\";
    const struct
    {
        const char* name;
        int width, height;
        uint32_t fill;
    } gaugeParts[] = {
        {"gze_bg_char", 62, 15, 0xFF202428u},          {"gze_hp_normal_char", 60, 7, 0xFF38B848u},
        {"gze_hp_damage_char", 60, 7, 0xFFD03838u},    {"gze_hp_damage_deco_char", 20, 7, 0xFFF0A0A0u},
        {"gze_sp_normal_char", 60, 4, 0xFF3870D8u},    {"gze_sp_highlight_char", 20, 4, 0xFFA0C0F0u},
    };
    for (const auto& part : gaugeParts)
        files.push_back({ui + gauge + part.name + ".bmp", SampleArtPanel(part.width, part.height, part.fill, part.fill)});
    // The menu icon bar: every icon in its eight states, the badges, the toggle button of
    // both styles and the panel backs.
    const std::string menu = "UIRenewal\\MenuIcon\\";
    for (const char* icon : {"bt_status", "bt_equip", "bt_item", "bt_skill", "bt_party", "bt_guild", "bt_quest",
                             "bt_map", "bt_navigation", "bt_option", "bt_bank", "bt_rec", "bt_mail",
                             "bt_achievement", "bt_tip", "bt_shop", "bt_keyboard", "bt_attendance",
                             "bt_adventurerAgency", "bt_repute"})
    {
        uint32_t shade = 0;
        for (const char* state : {"_normal", "_mouseon", "_pressed", "_disabled"})
        {
            files.push_back({ui + menu + icon + state + ".bmp",
                             SampleArtPanel(34, 32, 0xFF8CA8D0u - shade, 0xFF34507Au)});
            files.push_back({ui + menu + icon + "_old" + state + ".bmp",
                             SampleArtPanel(35, 34, 0xFF8CA8D0u - shade, 0xFF34507Au)});
            shade += 0x101010u;
        }
    }
    files.push_back({ui + menu + "img_new.bmp", SampleArtPanel(14, 10, 0xFFE84030u, 0xFFFFFFFFu)});
    files.push_back({ui + menu + "img_old_new.bmp", SampleArtPanel(10, 8, 0xFFE84030u, 0xFFFFFFFFu)});
    addStates(menu + "bt_menu_old", {"_normal", "_over", "_press"}, 220, 9);
    addStates(menu + "bt_menu_old_close", {"_normal", "_over", "_press"}, 220, 9);
    files.push_back({ui + menu + "bg_menu.tga", fixtures::Tga(374, 286, 32, std::vector<uint32_t>(374 * 286, 0xFF202838u))});
    files.push_back({ui + menu + "bg_menu_old.tga", fixtures::Tga(220, 188, 32, std::vector<uint32_t>(220 * 188, 0xFF202838u))});
    // The map name label's picture.
    files.push_back({ui + "UIRenewal\\mapname\\bg_fieldname.bmp", SampleArtPanel(125, 25, 0xFF283040u, 0xFF485870u)});
    // The notices: the level-up button, off and on, and the quest button.
    files.push_back({ui + "UIRenewal\\lv_up_off.bmp", SampleArtPanel(63, 57, 0xFFF0D060u, 0xFF906010u)});
    files.push_back({ui + "UIRenewal\\lv_up_on.bmp", SampleArtPanel(63, 57, 0xFFFFE890u, 0xFFB07010u)});
    files.push_back({ui + "basic_interface\\quest_off.bmp", SampleArtPanel(43, 43, 0xFF90C0F0u, 0xFF305080u)});
    files.push_back({ui + "basic_interface\\quest_on.bmp", SampleArtPanel(43, 43, 0xFFB0D8FFu, 0xFF406090u)});
    // The full pictures of the two sample cards.
    files.push_back({ui + "cardBmp\\moth.bmp", SampleArtPanel(300, 400, 0xFFE8DCC0u, 0xFF8A6A3Au)});
    files.push_back({ui + "cardBmp\\reed.bmp", SampleArtPanel(300, 400, 0xFFC8DCB0u, 0xFF4A6A3Au)});
    // The icon a shortcut slot shows for a skill without a picture of its own.
    files.push_back({ui + "item\\am_berserkpitcher.bmp", SampleArtPanel(24, 24, 0xFFD08030u, 0xFF704010u)});
    // The sample skill's own icon, which a shortcut slot holding it shows.
    files.push_back({ui + "item\\Mending Light.bmp", SampleArtPanel(24, 24, 0xFF60C0E0u, 0xFF206080u)});
    {
        // Character select's back: as wide as its five columns of slots and the panel of
        // the chosen character's details beside them, light under the slots and the
        // panel, dark under the white page number.
        constexpr int kBackWidth = 1000, kBackHeight = 620, kPageBand = 556;
        std::vector<uint32_t> back(static_cast<size_t>(kBackWidth) * kBackHeight);
        for (size_t i = 0; i < back.size(); ++i)
            back[i] = static_cast<int>(i / kBackWidth) >= kPageBand ? 0xFF283848u : 0xFFE2E8F0u;
        // The names of the chosen character's details, left of the values the window
        // writes from x 868: the map on top, then the job, the level and the stats.
        const char* const details[] = {"Job", "Level", "Exp", "HP", "SP", "STR", "AGI", "VIT", "INT", "DEX", "LUK"};
        SampleCaptions::Write(back, kBackWidth, 810, 116, "Map", 0x404858u, 11);
        for (int k = 0; k < 11; ++k)
            SampleCaptions::Write(back, kBackWidth, 810, 133 + 17 * k, details[k], 0x404858u, 11);
        files.push_back({ui + "select_character_ver3\\bg_back1.tga", fixtures::Tga(kBackWidth, kBackHeight, 32, back)});
    }
    for (int n = 0; n < 32; ++n)
    {
        char name[32];
        std::snprintf(name, sizeof name, "water\\water0%02d.jpg", n);
        files.push_back({std::string("data\\texture\\") + name, SampleArtWater(n)});
    }
    return files;
}

std::vector<uint32_t> SampleArt::Sky(int width, int height)
{
    return SampleArtSkyPixels(width, height);
}

std::vector<uint8_t> SampleArt::Jpeg(int width, int height, const std::vector<uint32_t>& argb)
{
    return SampleArtJpeg(width, height, argb);
}
