#include "tools/sampledata/SampleLoginArt.h"

#include "tools/sampledata/ArtCanvas.h"
#include "tools/sampledata/SampleArt.h"

#include "platform/text/CodePage.h"
#include "tests/support/ImageWriters.h"

#include <algorithm>
#include <string>
#include <utility>

namespace
{

constexpr uint32_t kLoginClear = 0x00000000u;
constexpr uint32_t kGrass = 0xFF4CA040u, kGrassDark = 0xFF3E8C36u, kSkyTop = 0xFF6AA8E8u, kSkyLow = 0xFFB8D8F4u;

// Sky over a checkered meadow, the horizon at `horizon`, inside (x, y, w, h).
void LoginMeadow(ArtCanvas& c, int x, int y, int w, int h, int horizon)
{
    for (int row = 0; row < horizon; ++row)
    {
        const int t = row * 100 / std::max(horizon, 1);
        const auto mix = [&](int shift) {
            const int a = static_cast<int>((kSkyTop >> shift) & 0xFF), b = static_cast<int>((kSkyLow >> shift) & 0xFF);
            return static_cast<uint32_t>(a + (b - a) * t / 100) << shift;
        };
        c.Rect(x, y + row, w, 1, 0xFF000000u | mix(16) | mix(8) | mix(0));
    }
    for (int row = horizon; row < h; ++row)
        for (int col = 0; col < w; col += 8)
            c.Rect(x + col, y + row, 8, 1, ((col / 8 + (row - horizon) / 8) % 2) ? kGrass : kGrassDark);
}

// A figure standing with its feet at (x, y): a body in its colour and a light head.
void LoginFigure(ArtCanvas& c, int x, int y, uint32_t body)
{
    c.Disc(x, y - 22, 9, 20, ArtCanvas::Shade(body, 60));
    c.Disc(x, y - 22, 8, 19, body);
    c.Rect(x - 8, y - 26, 16, 3, ArtCanvas::Shade(body, 130));
    c.Disc(x, y - 46, 8, 8, 0xFF806858u);
    c.Disc(x, y - 46, 7, 7, 0xFFE8C8A8u);
}

// A snapshot pinned up: a white-bordered photograph with a soft shadow, the picture drawn
// by `scene` into its inside, a pin at its top.
template <typename Scene>
std::vector<uint8_t> LoginSnapshot(int w, int h, uint32_t pin, Scene scene)
{
    ArtCanvas c(w, h, kLoginClear);
    constexpr int kMargin = 10, kBorder = 8;
    c.Rect(kMargin + 4, kMargin + 5, w - 2 * kMargin, h - 2 * kMargin, 0x60000000u);
    c.Rect(kMargin, kMargin, w - 2 * kMargin, h - 2 * kMargin, 0xFFF6F2E8u);
    c.Frame(kMargin, kMargin, w - 2 * kMargin, h - 2 * kMargin, 0xFFC8C0B0u);
    const int ix = kMargin + kBorder, iy = kMargin + kBorder;
    const int iw = w - 2 * (kMargin + kBorder), ih = h - 2 * (kMargin + kBorder);
    scene(c, ix, iy, iw, ih);
    c.Disc(w / 2.0, kMargin + 2.0, 5.5, 5.5, ArtCanvas::Shade(pin, 55));
    c.Disc(w / 2.0, kMargin + 2.0, 4.5, 4.5, pin);
    c.Disc(w / 2.0 - 1.5, kMargin + 0.5, 1.5, 1.5, 0xFFFFFFFFu);
    return fixtures::Tga(w, h, 32, c.pixels);
}

// A piece of film along the bottom of the screen: a dark strip with its sprocket holes
// and two frames, each lit in its own colour.
std::vector<uint8_t> LoginFilmPiece(int w, int h, uint32_t first, uint32_t second)
{
    ArtCanvas c(w, h, kLoginClear);
    const int top = h / 5, bottom = h - h / 8;
    c.Rect(0, top, w, bottom - top, 0xD8201C1Cu);
    for (int x = 6; x < w; x += 16)
    {
        c.Rect(x, top + 4, 8, 6, 0xC0E8E0D0u);
        c.Rect(x, bottom - 10, 8, 6, 0xC0E8E0D0u);
    }
    const int frameTop = top + 16, frameH = bottom - top - 32, frameW = w / 2 - 12;
    for (int i = 0; i < 2; ++i)
    {
        const uint32_t colour = i == 0 ? first : second;
        const int fx = 6 + i * (w / 2);
        for (int row = 0; row < frameH; ++row)
            c.Rect(fx, frameTop + row, frameW, 1,
                   ArtCanvas::Shade(colour, 70 + 50 * row / std::max(frameH, 1)) & 0xE0FFFFFFu);
        c.Disc(fx + frameW * 0.65, frameTop + frameH * 0.35, frameH * 0.16, frameH * 0.16, 0xE0FFF4C0u);
        c.Rect(fx, frameTop + frameH * 2 / 3, frameW, frameH - frameH * 2 / 3, 0xE0407838u);
    }
    return fixtures::Tga(w, h, 32, c.pixels);
}

// The rating badge: a rounded card naming who the sample world is for.
std::vector<uint8_t> LoginRatingBadge()
{
    constexpr int kW = 170, kH = 80;
    ArtCanvas c(kW, kH, kLoginClear);
    constexpr uint32_t kRim = 0xFF2E7A3Au;
    const auto rounded = [&](int inset, uint32_t colour) {
        const int r = 12 - inset;
        c.Rect(inset + r, inset, kW - 2 * inset - 2 * r, kH - 2 * inset, colour);
        c.Rect(inset, inset + r, kW - 2 * inset, kH - 2 * inset - 2 * r, colour);
        for (const auto& [x, y] : {std::pair{inset + r, inset + r}, std::pair{kW - inset - r, inset + r},
                                   std::pair{inset + r, kH - inset - r}, std::pair{kW - inset - r, kH - inset - r}})
            c.Disc(x, y, r, r, colour);
    };
    rounded(0, kRim);
    rounded(3, 0xFFFBF8EEu);
    c.Disc(30, kH / 2.0, 17, 17, kRim);
    c.Text("All", 13, 0xFFFFFFFFu, 30, kH / 2, true);
    c.Text("Sample world", 14, 0xFF203020u, 106, 28, true);
    c.Text("for every age", 12, 0xFF405040u, 106, 52, false);
    return fixtures::Tga(kW, kH, 32, c.pixels);
}

} // namespace

std::vector<SampleData::File> SampleLoginArt::Files()
{
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    std::vector<SampleData::File> files;
    files.push_back({ui + "t_login.jpg", SampleArt::Jpeg(1024, 768, SampleArt::Sky(1024, 768))});
    // The logo a screenshot carries in its bottom-right corner: the client's name on the
    // see-through magenta.
    ArtCanvas logo(112, 26, 0xFFFF00FFu);
    logo.Rect(2, 2, 108, 22, 0xFF203040u);
    logo.Text("Velkaris", 14, 0xFFF0F4F8u, 56, 13, true);
    files.push_back({"data\\texture\\scr_logo.bmp", logo.Bmp()});
    // The four snapshots: the two tall ones over the two low ones.
    files.push_back({ui + "T_R1.tga", LoginSnapshot(256, 256, 0xFFD04040u, [](ArtCanvas& c, int x, int y, int w, int h) {
                         LoginMeadow(c, x, y, w, h, h * 2 / 5);
                         c.Rect(x + 12, y + h * 2 / 5 - 30, 44, 44, 0xFF8A5A30u);
                         c.Frame(x + 12, y + h * 2 / 5 - 30, 44, 44, 0xFF5A3A20u);
                         LoginFigure(c, x + w / 2, y + h - 40, 0xFF4878C8u);
                         c.Disc(x + w / 2 - 52, y + h - 52, 16, 11, 0xFFD060B0u);
                         c.Rect(x + w / 2 - 66, y + h - 54, 28, 2, 0xFFF0A0E0u);
                     })});
    files.push_back({ui + "T_R2.tga", LoginSnapshot(256, 256, 0xFF4060D0u, [](ArtCanvas& c, int x, int y, int w, int h) {
                         LoginMeadow(c, x, y, w, h, h / 3);
                         LoginFigure(c, x + w / 3, y + h - 36, 0xFF3C9050u);
                         const int sx = x + w / 2, sy = y + h / 3 + 16;
                         c.Rect(sx, sy, 84, 26, 0xFF5A2E18u);
                         c.Rect(sx + 2, sy + 2, 80, 22, 0xFF7A4024u);
                         c.Rect(sx + 8, sy + 6, 2, 14, 0xFFF0E0C0u);
                         c.Rect(sx + 10, sy + 6, 8, 6, 0xFFE03030u);
                         c.Rect(sx + 24, sy + 11, 52, 3, 0xFFF0E0C0u);
                         c.Rect(sx + 40, sy + 26, 4, 40, 0xFF5A2E18u);
                     })});
    files.push_back({ui + "T_R3.tga", LoginSnapshot(256, 128, 0xFFE0B030u, [](ArtCanvas& c, int x, int y, int w, int h) {
                         c.Rect(x, y, w, h, 0xFFE8D4A0u);
                         for (int row = h / 3; row < h; ++row)
                             c.Rect(x + 10 + (h - row) / 2, y + row, w - 20 - (h - row), 1,
                                    row % 6 < 2 ? 0xFF78A8E0u : 0xFF4878C0u);
                     })});
    files.push_back({ui + "T_R4.tga", LoginSnapshot(256, 128, 0xFF40A060u, [](ArtCanvas& c, int x, int y, int w, int h) {
                         for (int row = 0; row < h; ++row)
                             c.Rect(x, y + row, w, 1, ArtCanvas::Shade(0xFFE08850u, 60 + 60 * row / h));
                         c.Disc(x + w * 0.7, y + h * 0.55, 16, 16, 0xFFFFE8A0u);
                         for (int col = 0; col < w; ++col)
                         {
                             const int hill = h * 2 / 3 + ((col / 20) % 2 ? (col % 20) / 3 : (20 - col % 20) / 3) - 4;
                             c.Rect(x + col, y + hill, 1, h - hill, 0xFF3A5A30u);
                         }
                     })});
    // The film strip: four pieces, side by side.
    const uint32_t frames[][2] = {{0xFF6AA8E8u, 0xFF4CA040u}, {0xFFE08850u, 0xFF6AA8E8u},
                                  {0xFF4CA040u, 0xFFD060B0u}, {0xFF4878C8u, 0xFFE0B030u}};
    for (int i = 0; i < 4; ++i)
        files.push_back({ui + platform::AcpLiteral("T_테입") + std::to_string(i + 1) + ".tga",
                         LoginFilmPiece(256, 128, frames[i][0], frames[i][1])});
    files.push_back({ui + "T_GameGrade.tga", LoginRatingBadge()});
    return files;
}
