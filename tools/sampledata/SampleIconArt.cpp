#include "tools/sampledata/SampleIconArt.h"

#include "tools/sampledata/ArtCanvas.h"

#include "platform/text/CodePage.h"
#include "tests/support/ActWriter.h"
#include "tests/support/SprWriter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace
{

// The colour the windows key out: what lies around a round picture.
constexpr uint32_t kIconKey = 0xFFFF00FFu;
constexpr uint32_t kIconInk = 0xFF2A2018u;

// An emblem drawn row by row, 12 x 12: '.' leaves the badge, 'X' is the emblem's dark
// edge, '#' its light face.
using EmblemRows = std::vector<const char*>;

const std::map<std::string, EmblemRows>& Emblems()
{
    static const std::map<std::string, EmblemRows> emblems = {
        // The wayfarer: a walking boot.
        {"boot",
         {"....XXXX....", "....X##X....", "....X##X....", "....X##X....", "....X##X....", "....X##XX...",
          "....X###XX..", "...X######X.", "..X########X", "..XXXXXXXXXX", "............", "............"}},
        // The swordsman: a blade with its guard and grip.
        {"sword",
         {"..........XX", ".........X#X", "........X##X", ".......X##X.", "......X##X..", ".....X##X...",
          "..X.X##X....", "..XX##X.....", "...X#XX.....", "..X#X.XX....", ".X#X........", "XXX........."}},
        // The archer: a drawn bow with its arrow.
        {"bow",
         {"..XX........", "..X#X.......", "..X.#X......", "..X..#X.....", "..X...#X....", "XXXXXXXXXXX.",
          "..X...#X....", "..X..#X.....", "..X.#X......", "..X#X.......", "..XX........", "............"}},
        // The mage: a star over a staff.
        {"star",
         {".....XX.....", "....X##X....", "XXXXX##XXXXX", ".X########X.", "..X######X..", "..X##XX##X..",
          ".X##X..X##X.", ".XXX.XX.XXX.", ".....XX.....", ".....XX.....", ".....XX.....", ".....XX....."}},
        // The paw folk: four toes over a pad.
        {"paw",
         {"..XX....XX..", ".X##X..X##X.", ".X##X..X##X.", "..XX....XX..", "XX...XX...XX", "##X.X##X.X##",
          "XX..XXXX..XX", "...X####X...", "..X######X..", "..X######X..", "...XXXXXX...", "............"}},
        // A character not yet seen: a question mark.
        {"unknown",
         {"...XXXXX....", "..X#####X...", "..X##XX##X..", "...XX..X##X.", "......X##X..", ".....X##X...",
          ".....X##X...", "......XX....", ".....X##X...", ".....X##X...", "......XX....", "............"}},
        // A fallen character: a headstone with its cross.
        {"grave",
         {"....XXXX....", "...X####X...", "..X##XX##X..", "..X#XXXX#X..", "..X##XX##X..", "..X##XX##X..",
          "..X######X..", "..X######X..", "..X######X..", ".XXXXXXXXXX.", "X##########X", "XXXXXXXXXXXX"}},
    };
    return emblems;
}

struct JobMark
{
    const char* job;
    const char* emblem;
    uint32_t colour;
};

// Each job the sample knows: the wayfarer (0), the swordsman and its later form (1, 7),
// the archer (9), the mage (12), the paw folk (4218), a first use and a fallen one.
const JobMark kJobMarks[] = {
    {"0", "boot", 0xFFC8A060u},  {"1", "sword", 0xFFC05040u},  {"7", "sword", 0xFFA03830u},
    {"9", "bow", 0xFF50A050u},   {"12", "star", 0xFF5060C0u},  {"4218", "paw", 0xFFD08840u},
    {"0000", "unknown", 0xFFB0B0B0u}, {"death", "grave", 0xFF707070u},
};

void DrawJobEmblem(ArtCanvas& c, const EmblemRows& emblem, int scale, int left, int top, uint32_t face, uint32_t edge)
{
    for (size_t row = 0; row < emblem.size(); ++row)
        for (int col = 0; emblem[row][col]; ++col)
        {
            const char texel = emblem[row][col];
            if (texel != '.')
                c.Rect(left + col * scale, top + static_cast<int>(row) * scale, scale, scale,
                       texel == 'X' ? edge : face);
        }
}

// A job mark of `size` pixels: a round badge in the job's colour, rimmed darker and lit
// along its upper left, with the job's emblem in the middle.
std::vector<uint8_t> JobBadge(int size, const JobMark& mark)
{
    ArtCanvas c(size, size, kIconKey);
    const double r = size / 2.0;
    c.Disc(r, r, r - 0.5, r - 0.5, ArtCanvas::Shade(mark.colour, 45));
    c.Disc(r, r, r - 1.5, r - 1.5, mark.colour);
    c.Disc(r - size / 10.0, r - size / 10.0, r * 0.62, r * 0.62, ArtCanvas::Shade(mark.colour, 118));
    c.Disc(r + size / 14.0, r + size / 14.0, r * 0.66, r * 0.66, mark.colour);
    const EmblemRows& emblem = Emblems().at(mark.emblem);
    const int scale = std::max(1, size * 5 / 8 / 12);
    const int left = (size - 12 * scale) / 2, top = (size - 12 * scale) / 2;
    DrawJobEmblem(c, emblem, scale, left, top, 0xFFFAF4E0u, kIconInk);
    return c.Bmp();
}

// The emotions over a head: a white speech balloon with a dark edge and its tail down to
// the left, the sign in red.
constexpr int kBalloonW = 34, kBalloonH = 30;
constexpr uint32_t kBalloonFill = 0xFFF8F8F4u, kBalloonEdge = 0xFF303038u, kSignRed = 0xFFE02424u;

ArtCanvas EmotionBalloon(const std::string& sign)
{
    ArtCanvas c(kBalloonW, kBalloonH, 0);
    const double cx = kBalloonW / 2.0, cy = 12.0, rx = kBalloonW / 2.0 - 0.5, ry = 11.5;
    // The tail: a wedge from under the balloon down to its tip.
    for (int y = 18; y < kBalloonH; ++y)
    {
        const int tipX = 8 + (y - 18) / 3;
        c.Rect(tipX - 1, y, std::max(1, 10 - (y - 18)), 1, kBalloonEdge);
    }
    for (int y = 18; y < kBalloonH - 2; ++y)
    {
        const int tipX = 8 + (y - 18) / 3;
        c.Rect(tipX, y, std::max(0, 8 - (y - 18)), 1, kBalloonFill);
    }
    c.Disc(cx, cy, rx, ry, kBalloonEdge);
    c.Disc(cx, cy, rx - 1.5, ry - 1.5, kBalloonFill);
    if (sign == "...")
        for (int i = -1; i <= 1; ++i)
            c.Disc(cx + i * 8, cy + 3, 2.6, 2.6, kSignRed);
    else if (!sign.empty())
        c.Text(sign, sign.size() == 1 ? 22 : 15, kSignRed, static_cast<int>(cx), static_cast<int>(cy), true);
    return c;
}

// A palette image of a picture whose clear texels are 0: each colour takes the next
// palette entry.
fixtures::SprWriter::PaletteImage IconIndexed(const ArtCanvas& c, std::vector<uint8_t>& palette,
                                          std::map<uint32_t, uint8_t>& entries)
{
    fixtures::SprWriter::PaletteImage image;
    image.width = static_cast<uint16_t>(c.width);
    image.height = static_cast<uint16_t>(c.height);
    for (uint32_t px : c.pixels)
    {
        if (px == 0)
        {
            image.indexes.push_back(0);
            continue;
        }
        auto it = entries.find(px);
        if (it == entries.end())
        {
            const auto entry = static_cast<uint8_t>(entries.size() + 1);
            palette[entry * 4u + 0] = static_cast<uint8_t>(px >> 16);
            palette[entry * 4u + 1] = static_cast<uint8_t>(px >> 8);
            palette[entry * 4u + 2] = static_cast<uint8_t>(px);
            it = entries.emplace(px, entry).first;
        }
        image.indexes.push_back(it->second);
    }
    return image;
}

// The emotion sprite: actions 0 to 7 an empty balloon, then one action per emotion, 24
// frames of about three seconds: the balloon pops up over the head and bobs there.
std::vector<SampleData::File> EmotionSprite()
{
    fixtures::SprWriter spr;
    std::map<uint32_t, uint8_t> entries;
    spr.paletteImages.push_back(IconIndexed(EmotionBalloon(""), spr.palette, entries));
    for (const SampleIconArt::Emotion& e : SampleIconArt::Emotions())
        spr.paletteImages.push_back(IconIndexed(EmotionBalloon(e.sign), spr.palette, entries));
    // Low enough that the sign shows under a chat line over the same head.
    constexpr int kOverHead = -88, kFrames = 24;
    const auto motion = [](int image, int rise) {
        fixtures::ActWriter::Motion m;
        fixtures::ActWriter::Clip clip;
        clip.sprIndex = image;
        clip.y = kOverHead + rise;
        clip.width = kBalloonW;
        clip.height = kBalloonH;
        m.clips.push_back(clip);
        m.attach.push_back(fixtures::ActWriter::Attach{0, -kBalloonH, 0});
        return m;
    };
    fixtures::ActWriter act;
    for (int a = 0; a < 8; ++a)
        act.actions.push_back({motion(0, 0)});
    const int kBob[] = {8, 4, 1, 0, 0, -1, -1, -1, 0, 0, 1, 1};
    for (size_t e = 0; e < SampleIconArt::Emotions().size(); ++e)
    {
        std::vector<fixtures::ActWriter::Motion> motions;
        for (int f = 0; f < kFrames; ++f)
            motions.push_back(motion(static_cast<int>(e) + 1, f < 3 ? kBob[f] : kBob[3 + (f - 3) % 9]));
        act.actions.push_back(motions);
    }
    act.delays.assign(act.actions.size(), 5.0f);
    const std::string name = "data\\sprite\\" + platform::AcpLiteral("이팩트\\emotion");
    return {{name + ".spr", spr.Bytes()}, {name + ".act", act.Bytes()}};
}

// The cash shop's call button: a gold coin purse tied at the neck, a coin before it.
std::vector<uint8_t> CashCallPurse()
{
    constexpr int kSize = 43;
    ArtCanvas c(kSize, kSize, kIconKey);
    constexpr uint32_t kCloth = 0xFFB0402Cu, kGold = 0xFFF0C040u;
    c.Disc(21.5, 27.0, 17.5, 14.5, ArtCanvas::Shade(kCloth, 50));
    c.Disc(21.5, 27.0, 16.0, 13.0, kCloth);
    c.Disc(17.0, 23.0, 8.0, 6.0, ArtCanvas::Shade(kCloth, 125));
    c.Disc(21.5, 27.0, 13.0, 10.5, kCloth);
    // The neck, its tie and the frill above it.
    c.Rect(15, 10, 13, 4, ArtCanvas::Shade(kCloth, 50));
    c.Rect(16, 11, 11, 2, kCloth);
    c.Rect(14, 13, 15, 2, 0xFFE8D8A0u);
    for (int i = 0; i < 4; ++i)
        c.Disc(14.0 + i * 5.0, 7.0, 3.0, 3.5, i % 2 ? ArtCanvas::Shade(kCloth, 115) : kCloth);
    // The coin.
    c.Disc(27.5, 30.0, 9.5, 9.5, ArtCanvas::Shade(kGold, 55));
    c.Disc(27.5, 30.0, 8.5, 8.5, kGold);
    c.Disc(27.5, 30.0, 6.0, 6.0, ArtCanvas::Shade(kGold, 88));
    c.Text("C", 11, ArtCanvas::Shade(kGold, 50), 28, 30, true);
    return c.Bmp();
}

} // namespace

const std::vector<std::string>& SampleIconArt::MarkedJobs()
{
    static const std::vector<std::string> jobs = [] {
        std::vector<std::string> list;
        for (const JobMark& mark : kJobMarks)
            list.emplace_back(mark.job);
        return list;
    }();
    return jobs;
}

const std::vector<SampleIconArt::Emotion>& SampleIconArt::Emotions()
{
    // The actions the sample's emotions take (its Lua data's EmotionActions), in order.
    static const std::vector<Emotion> emotions = {{8, "!"}, {9, "?"}, {10, "..."}, {11, "OK"}, {12, "Hi"}};
    return emotions;
}

std::vector<SampleData::File> SampleIconArt::Files()
{
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    const std::string icons = ui + "UIRenewal\\JobIcon\\";
    std::vector<SampleData::File> files;
    // The marks in their three sizes: the big one of the status panel, the one of the
    // character slots and the party list, the messenger's smaller one.
    for (const JobMark& mark : kJobMarks)
    {
        const std::string name = std::string("icon_job_") + mark.job + ".bmp";
        files.push_back({icons + "big\\" + name, JobBadge(44, mark)});
        files.push_back({icons + "mini\\" + name, JobBadge(38, mark)});
        files.push_back({icons + "mini2\\" + name, JobBadge(30, mark)});
    }
    std::vector<SampleData::File> emotion = EmotionSprite();
    files.insert(files.end(), emotion.begin(), emotion.end());
    files.push_back({ui + "basic_interface\\ncash_call.bmp", CashCallPurse()});
    return files;
}
