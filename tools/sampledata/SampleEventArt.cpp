#include "tools/sampledata/SampleEventArt.h"

#include "platform/text/CodePage.h"
#include "tests/support/ImageWriters.h"
#include "tools/sampledata/ArtCanvas.h"

#include <string>
#include <utility>

namespace
{

constexpr uint32_t kEventInk = 0xFF4A3A5Au;

std::vector<uint8_t> EventPlate(int w, int h, uint32_t fill, uint32_t edge = kEventInk)
{
    ArtCanvas c(w, h, fill);
    c.Frame(0, 0, w, h, edge);
    return c.Bmp();
}

// A puffling, the sample's round meadow creature, in its colour on the key colour: its
// body, a lighter belly, two eyes and two feet; the social-posting window's mascots.
std::vector<uint8_t> Puffling(int w, int h, uint32_t colour)
{
    ArtCanvas c(w, h, 0xFFFF00FFu);
    const double cx = w / 2.0, cy = h * 0.55, rx = w / 2.0 - 1, ry = h * 0.42;
    c.Rect(static_cast<int>(cx - rx * 0.6), h - 4, 5, 3, ArtCanvas::Shade(colour, 55));
    c.Rect(static_cast<int>(cx + rx * 0.6) - 5, h - 4, 5, 3, ArtCanvas::Shade(colour, 55));
    c.Disc(cx, cy, rx, ry, ArtCanvas::Shade(colour, 55));
    c.Disc(cx, cy, rx - 1, ry - 1, colour);
    c.Disc(cx, cy + ry * 0.35, rx * 0.6, ry * 0.45, ArtCanvas::Shade(colour, 125));
    for (const double side : {-1.0, 1.0})
    {
        c.Disc(cx + side * rx * 0.38, cy - ry * 0.25, 2.6, 3.2, 0xFFFFFFFFu);
        c.Disc(cx + side * rx * 0.38, cy - ry * 0.2, 1.4, 1.8, 0xFF202020u);
    }
    return c.Bmp();
}

// The caution sign before the posting window's notice: a yellow triangle with its mark.
std::vector<uint8_t> CautionSign(int size)
{
    ArtCanvas c(size, size, 0xFFFF00FFu);
    for (int y = 1; y < size - 1; ++y)
    {
        const int half = (y * (size - 2)) / (2 * (size - 2)) + y / 2;
        c.Rect(size / 2 - half / 2 - 1, y, half + 2, 1, kEventInk);
        if (y > 2 && y < size - 2)
            c.Rect(size / 2 - half / 2, y, half, 1, 0xFFF0C040u);
    }
    c.Rect(size / 2 - 1, size / 3, 2, size / 3, kEventInk);
    c.Rect(size / 2 - 1, size - 5, 2, 2, kEventInk);
    return c.Bmp();
}

// The board under the title bar: the stages as stepped rows of cells, the prize plates
// on the left and the three counter boxes on the right.
std::vector<uint8_t> RouletteBoard()
{
    constexpr int kTop = 17;
    ArtCanvas c(640, 480, 0xFFF4ECDCu);
    for (int s = 0; s < 7; ++s)
    {
        c.Rect(150 + s * 36, 340 - s * 40 - kTop, (9 - s) * 36 + 4, 34, s % 2 ? 0xFFE8D6F0u : 0xFFDCE8F4u);
        for (int col = 0; col <= 8 - s; ++col)
            c.Frame((s + col) * 36 + 158, 344 - s * 40 - kTop, 28, 27, 0xFF9A8AB0u);
    }
    c.Rect(40, 120 - kTop, 200, 70, 0xFFE6DCF0u);
    c.Frame(59, 133 - kTop, 30, 31, kEventInk);
    c.Frame(185, 142 - kTop, 32, 32, kEventInk);
    for (int y : {120, 204, 288})
    {
        c.Rect(530, y - kTop, 90, 40, 0xFFE6DCF0u);
        c.Rect(572, y + 12 - kTop, 32, 16, 0xFFFFFFFFu);
    }
    c.Frame(0, 0, 640, 480, kEventInk);
    return c.Bmp();
}

// The attendance window: the title and period bands, the grid of twenty day cells, the
// status plate and the days-left plate; with the banner its grid lies 42 pixels lower.
std::vector<uint8_t> AttendanceBackground(bool banner)
{
    const int t = banner ? 42 : 0;
    ArtCanvas c(488, banner ? 455 : 413, 0xFFFFF8EEu);
    c.Rect(0, 0, 488, 30, 0xFF5A6AA4u);
    // The window draws no title of its own: its name stands in the picture's title bar.
    c.Text("Daily Attendance", 13, 0xFFFFFFFFu, 244, 15, true);
    c.Rect(20, 34, 448, 48, 0xFFEFE6F6u);
    for (int slot = 0; slot < 20; ++slot)
    {
        const int x = 26 + 62 * (slot % 5);
        const int y = 95 + t + 64 * (slot / 5);
        c.Rect(x, y, 58, 60, 0xFFFFFFFFu);
        c.Frame(x, y, 58, 60, 0xFFC8B49Au);
    }
    c.Rect(343, 95 + t, 112, 77, 0xFFF0E4FAu);
    c.Rect(345, 280 + t, 109, 60, 0xFFB4B48Au);
    c.Frame(0, 0, 488, banner ? 455 : 413, kEventInk);
    return c.Bmp();
}

// A stamp of an attended day: a ring, filled when the day is today's.
std::vector<uint8_t> Stamp(uint32_t colour, bool filled)
{
    constexpr int kSize = 58;
    std::vector<uint32_t> argb(kSize * kSize, 0);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            const int dx = x - kSize / 2;
            const int dy = y - kSize / 2;
            const int d = dx * dx + dy * dy;
            if ((d <= 26 * 26 && d >= 21 * 21) || (filled && d < 21 * 21))
                argb[static_cast<size_t>(y * kSize + x)] = filled && d < 21 * 21 ? (colour & 0x00FFFFFFu) | 0x80000000u : colour;
        }
    return fixtures::Tga(kSize, kSize, 32, argb);
}

// A made-up captcha picture: the characters in blocks of a five-by-seven grid on a
// speckled ground, 220 x 90 with 8 bits a pixel (the size the receivers take).
std::vector<uint8_t> CaptchaPicture(const char* word, uint8_t ink)
{
    struct Glyph
    {
        char c;
        const char* rows[7];
    };
    static const Glyph kGlyphs[] = {
        {'K', {"X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"}},
        {'7', {"XXXXX", "....X", "...X.", "..X..", ".X...", ".X...", ".X..."}},
        {'Q', {".XXX.", "X...X", "X...X", "X...X", "X.X.X", "X..X.", ".XX.X"}},
        {'X', {"X...X", "X...X", ".X.X.", "..X..", ".X.X.", "X...X", "X...X"}},
        {'R', {"XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"}},
        {'4', {"...X.", "..XX.", ".X.X.", "X..X.", "XXXXX", "...X.", "...X."}},
        {'V', {"X...X", "X...X", "X...X", "X...X", "X...X", ".X.X.", "..X.."}},
        {'N', {"X...X", "XX..X", "X.X.X", "X.X.X", "X..XX", "X...X", "X...X"}},
    };
    constexpr int kWidth = 220, kHeight = 90, kCell = 7;
    std::vector<uint8_t> indexes(kWidth * kHeight, 0);
    for (size_t i = 0; i < indexes.size(); ++i)
        if ((i * 2654435761u) % 23 == 0)
            indexes[i] = 1;
    int x0 = 18;
    for (const char* c = word; *c; ++c, x0 += 48)
        for (const Glyph& g : kGlyphs)
            if (g.c == *c)
                for (int row = 0; row < 7; ++row)
                    for (int col = 0; col < 5; ++col)
                        if (g.rows[row][col] == 'X')
                            for (int y = 0; y < kCell; ++y)
                                for (int x = 0; x < kCell; ++x)
                                    indexes[static_cast<size_t>((20 + row * kCell + y + (x0 / 48) % 2 * 4) * kWidth +
                                                                x0 + col * kCell + x)] = ink;
    std::vector<uint32_t> palette(256, 0xFF000000u);
    palette[0] = 0xFFF2F0E8u;
    palette[1] = 0xFFB8B4A8u;
    palette[2] = 0xFF2A3A6Au;
    palette[3] = 0xFF7A2A2Au;
    return fixtures::Bmp8(kWidth, kHeight, indexes, palette, 256);
}

// An attendance banner: bands of colour with a light stripe that carries its words.
std::vector<uint8_t> Banner(uint32_t a, uint32_t b, const std::string& words)
{
    ArtCanvas c(441, 41, a);
    for (int x = 0; x < 441; x += 30)
        c.Rect(x, 0, 15, 41, b);
    c.Rect(14, 10, 180, 20, 0xFFFFF6E0u);
    c.Text(words, 12, 0xFF2A3A6Au, 104, 20, true);
    return c.Bmp();
}

} // namespace

std::vector<SampleData::File> SampleEventArt::Files()
{
    std::vector<SampleData::File> files;
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    const std::string roulette = ui + "basic_interface\\roullette\\";
    files.push_back({roulette + "roulletteBG.bmp", RouletteBoard()});
    files.push_back({roulette + "StartRoullette_a.bmp", EventPlate(99, 40, 0xFFE0A040u)});
    files.push_back({roulette + "StartRoullette_b.bmp", EventPlate(99, 40, 0xFFB07A2Au)});
    files.push_back({roulette + "GetWinPrize_a.bmp", EventPlate(99, 40, 0xFF60B070u)});
    files.push_back({roulette + "GetWinPrize_b.bmp", EventPlate(99, 40, 0xFF3A8A4Au)});
    files.push_back({roulette + "stageArrow.bmp", EventPlate(24, 26, 0xFFE04A3Au)});

    const std::string attendance = ui + "check_attendance\\";
    files.push_back({attendance + "attendance_bg.bmp", AttendanceBackground(false)});
    files.push_back({attendance + "attendance_bg_ad.bmp", AttendanceBackground(true)});
    files.push_back({attendance + "bt_ok_normal.bmp", EventPlate(148, 26, 0xFFD8C8E8u)});
    files.push_back({attendance + "bt_ok_press.bmp", EventPlate(148, 26, 0xFFB8A8C8u)});
    files.push_back({attendance + "bt_slot_a.bmp", EventPlate(58, 60, 0xFFFFE08Au, 0xFFE04A3Au)});
    files.push_back({attendance + "bt_slot_b.bmp", EventPlate(58, 60, 0xFFFFF4CCu, 0xFFE04A3Au)});
    files.push_back({attendance + "bt_slot_press.bmp", EventPlate(58, 60, 0xFFE0C06Au, 0xFFA02A1Au)});
    files.push_back({attendance + "bt_slot_off.tga", Stamp(0xFF3A6AC0u, false)});
    files.push_back({attendance + "bt_slot_complete.tga", Stamp(0xFFD03A3Au, true)});
    files.push_back({attendance + "btn_ad_off.bmp", EventPlate(8, 8, 0xFFB0B0B0u)});
    files.push_back({attendance + "btn_ad_on.bmp", EventPlate(8, 8, 0xFF4A7AD0u)});
    files.push_back({attendance + "ad_lanterns.bmp", Banner(0xFF6A5AA4u, 0xFF8A7AC4u, "Lantern night: see the page")});
    files.push_back({attendance + "ad_meadow.bmp", Banner(0xFF5A9A6Au, 0xFF7ABA8Au, "Meadow goods in the shop")});

    // The social-posting window's buttons (normal, under the mouse, pressed), its notice
    // pictures and the comment box's thumb.
    const std::string sns = ui + "sns\\";
    const std::pair<const char*, uint32_t> snsButtons[] = {
        {"btn_capture", 0xFF8AB4E0u}, {"btn_capturePart", 0xFF8AD0B4u}, {"btn_send", 0xFFE0B46Au}};
    // The three stand side by side at one width, wide enough for their words, and low
    // enough to stay inside the button bar, under the picture in the corner above it.
    for (const auto& [name, fill] : snsButtons)
    {
        files.push_back({sns + name + "_normal.bmp", EventPlate(44, 17, fill)});
        files.push_back({sns + name + "_over.bmp", EventPlate(44, 17, fill | 0x00202020u)});
        files.push_back({sns + name + "_press.bmp", EventPlate(44, 17, fill & 0xFFD0D0D0u)});
    }
    files.push_back({sns + "ico_caution.bmp", CautionSign(14)});
    files.push_back({sns + "img_ruroze1.bmp", Puffling(30, 26, 0xFFE8A0B0u)});
    files.push_back({sns + "img_ruroze2.bmp", Puffling(24, 22, 0xFFA0C8E8u)});
    files.push_back({sns + "scrollBar.bmp", EventPlate(3, 12, 0xFFD6673Au)});

    // The macro reporter's active box (plain and ticked), its disabled OK button and the
    // remove button of a listed row.
    files.push_back({ui + "btn_q_active.bmp", EventPlate(42, 20, 0xFFD8DCE4u)});
    files.push_back({ui + "btn_q_active_a.bmp", EventPlate(42, 20, 0xFF8AB4E0u, 0xFF2A4A8Au)});
    files.push_back({ui + "btn_ok_c.bmp", EventPlate(42, 20, 0xFFD8D8D8u, 0xFF909090u)});
    files.push_back({ui + "basic_interface\\que_close_on.bmp", EventPlate(11, 11, 0xFFE08A7Au)});
    files.push_back({ui + "basic_interface\\que_close_off.bmp", EventPlate(11, 11, 0xFFC04A3Au)});
    return files;
}

std::vector<SampleData::File> SampleEventArt::CaptchaFiles()
{
    return {{"captcha/K7QX.bmp", CaptchaPicture("K7QX", 2)}, {"captcha/r4vn.BMP", CaptchaPicture("R4VN", 3)}};
}
