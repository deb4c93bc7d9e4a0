#include "tools/sampledata/SampleRefineArt.h"

#include "platform/text/CodePage.h"
#include "tests/support/ImageWriters.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{

constexpr int kRefineBackWidth = 262, kRefineBackHeight = 302;

// Palette entries of the backgrounds.
enum RefineInk : uint8_t
{
    BACK = 0,
    RIM = 1,
    CELL = 2,
    SLOT = 3,
    ACCENT = 4,
    GLOW = 5,
    BAND = 6,
};

struct RefineCanvas
{
    RefineCanvas() : pixels(static_cast<size_t>(kRefineBackWidth) * kRefineBackHeight, BACK) {}
    void Rect(int x, int y, int w, int h, uint8_t ink)
    {
        for (int row = std::max(y, 0); row < std::min(y + h, kRefineBackHeight); ++row)
            for (int col = std::max(x, 0); col < std::min(x + w, kRefineBackWidth); ++col)
                pixels[static_cast<size_t>(row) * kRefineBackWidth + static_cast<size_t>(col)] = ink;
    }
    void Frame(int x, int y, int w, int h, uint8_t ink)
    {
        Rect(x, y, w, 1, ink);
        Rect(x, y + h - 1, w, 1, ink);
        Rect(x, y, 1, h, ink);
        Rect(x + w - 1, y, 1, h, ink);
    }
    std::vector<uint8_t> pixels;
};

// One background: the chance band, the five material cells, the big material and
// blessing slots, the item slot and the button well; frame by frame a light runs along
// the band under the cells and, while processing, a ring grows round the item slot.
std::vector<uint8_t> RefineBackground(uint32_t accent, int frame, int frames, bool ring, bool blessingCell)
{
    RefineCanvas c;
    c.Rect(0, 0, kRefineBackWidth, 28, BAND);
    c.Frame(0, 0, kRefineBackWidth, 28, RIM);
    for (int cell = 0; cell < 5; ++cell)
    {
        const bool blessing = cell == 4 && blessingCell;
        c.Rect(10 + 49 * cell, 38, 47, 53, blessing ? GLOW : CELL);
        c.Frame(10 + 49 * cell, 38, 47, 53, RIM);
    }
    const int run = (kRefineBackWidth - 20) * (frame + 1) / std::max(frames, 1);
    c.Rect(10, 96, run, 4, ACCENT);
    for (int x : {80, 160})
    {
        c.Rect(x, 133, 25, 25, SLOT);
        c.Frame(x, 133, 25, 25, RIM);
    }
    if (ring)
    {
        const int grow = 2 + frame;
        c.Rect(108 - grow, 184 - grow, 47 + 2 * grow, 47 + 2 * grow, GLOW);
    }
    c.Rect(108, 184, 47, 47, SLOT);
    c.Frame(108, 184, 47, 47, ACCENT);
    c.Rect(4, 244, 254, 54, BAND);
    c.Frame(4, 244, 254, 54, RIM);
    // back, rim, cell, slot, the stage's accent, its glow, the bands (RGB)
    const uint32_t glow = ((accent >> 1) & 0x7F7F7Fu) + 0x808080u;
    return fixtures::Bmp8(kRefineBackWidth, kRefineBackHeight, c.pixels,
                          {0xEEF2F8u, 0x5A6C8Cu, 0xDDE5F2u, 0xC8D2E4u, accent, glow, 0xD4DEEEu}, 7);
}

// The grade enchant window: a title band, the item's panel on the left with the chance
// plate, and the bottom bar with the cost field.
std::vector<uint8_t> GradeBackground()
{
    std::vector<uint32_t> pixels(400u * 330u, 0xFFEEF0F6u);
    auto rect = [&pixels](int x, int y, int w, int h, uint32_t colour)
    {
        for (int row = y; row < y + h && row < 330; ++row)
            for (int col = x; col < x + w && col < 400; ++col)
                pixels[static_cast<size_t>(row) * 400 + static_cast<size_t>(col)] = colour;
    };
    rect(0, 0, 400, 38, 0xFF5A6C8Cu);
    rect(12, 44, 126, 240, 0xFFDDE3EEu);
    rect(39, 84, 74, 34, 0xFF8A6A3Au);
    rect(0, 286, 400, 44, 0xFFD4DCEAu);
    rect(230, 298, 84, 22, 0xFFFFFFFFu);
    return fixtures::Bmp24(400, 330, pixels);
}

// The grade wheel: a ring whose bright mark stands a third further round in each frame.
std::vector<uint8_t> GradeWheel(int frame)
{
    constexpr int kSize = 48;
    std::vector<uint32_t> pixels(kSize * kSize, 0xFFFF00FFu);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            const int dx = x - kSize / 2, dy = y - kSize / 2;
            const int d2 = dx * dx + dy * dy;
            if (d2 > 23 * 23 || d2 < 14 * 14)
                continue;
            const int sector = dy < 0 ? (dx < 0 ? 0 : 1) : (dx < 0 ? 2 : 1);
            const bool mark =
                (sector == 0 && frame == 1) || (sector == 1 && frame == 2) || (sector == 2 && frame == 3);
            pixels[static_cast<size_t>(y) * kSize + static_cast<size_t>(x)] =
                mark ? 0xFFF0C040u : 0xFF6A7EA8u;
        }
    return fixtures::Bmp24(kSize, kSize, pixels);
}

std::string Numbered(const char* format, const char* look, int frame)
{
    char name[96];
    if (look)
        std::snprintf(name, sizeof name, format, look, frame);
    else
        std::snprintf(name, sizeof name, format, frame);
    return name;
}

} // namespace

std::vector<SampleData::File> SampleRefineArt::Files()
{
    std::vector<SampleData::File> files;
    const std::string folder =
        "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\refining_renewal\\";
    auto add = [&](const std::string& name, std::vector<uint8_t> bytes) {
        files.push_back({folder + name, std::move(bytes)});
    };
    constexpr uint32_t kWaitBlue = 0x5A7ED0u, kReadyBlue = 0x3A62C8u, kBlessedGold = 0xD0A030u,
                       kProcessOrange = 0xE07A30u, kSuccessGreen = 0x30A860u, kFailRed = 0xC8383Au;
    for (int f = 0; f < 4; ++f)
        add(Numbered("bg_refining_wait_%02d.bmp", nullptr, f),
            RefineBackground(kWaitBlue, f, 4, false, false));
    for (int f = 0; f < 3; ++f)
    {
        add(Numbered("bg_refining%s_ready_%02d.bmp", "A", f),
            RefineBackground(kBlessedGold, f, 3, false, true));
        add(Numbered("bg_refining%s_ready_%02d.bmp", "B", f),
            RefineBackground(kReadyBlue, f, 3, false, false));
    }
    for (int f = 0; f <= 8; ++f)
    {
        add(Numbered("bg_refining%s_process_%02d.bmp", "A", f),
            RefineBackground(kBlessedGold, f, 14, true, true));
        add(Numbered("bg_refining%s_process_%02d.bmp", "B", f),
            RefineBackground(kProcessOrange, f, 14, true, false));
    }
    for (int f = 9; f < 14; ++f)
        add(Numbered("bg_refining_process_%02d.bmp", nullptr, f),
            RefineBackground(kProcessOrange, f, 14, true, false));
    for (int f = 0; f < 17; ++f)
        add(Numbered("bg_refining_success_%02d.bmp", nullptr, f),
            RefineBackground(kSuccessGreen, f, 17, f < 13, false));
    for (int f = 0; f < 20; ++f)
        add(Numbered("bg_refining_fail_%02d.bmp", nullptr, f),
            RefineBackground(kFailRed, f, 20, f < 18, false));

    add("bt_refining_normal.bmp", fixtures::FramedBmp(96, 44, 0xFFB8CCF0u, 0xFF3A4E7Au));
    add("bt_refining_press.bmp", fixtures::FramedBmp(96, 44, 0xFF94AEDEu, 0xFF3A4E7Au));
    add("bt_refining_disable.bmp", fixtures::FramedBmp(96, 44, 0xFFD4D8E0u, 0xFF9098A8u));
    for (const char* button : {"return", "again"})
        for (const char* look : {"success", "fail"})
        {
            const bool success = look[0] == 's';
            const std::string base = std::string("bt_refining_") + button + "_" + look;
            add(base + "_normal.bmp",
                fixtures::FramedBmp(100, 48, success ? 0xFFF0D890u : 0xFFC8D4EAu, 0xFF5A4E2Au));
            add(base + "_press.bmp",
                fixtures::FramedBmp(100, 48, success ? 0xFFD8BC6Cu : 0xFFA8B8D8u, 0xFF5A4E2Au));
        }
    for (int cell = 0; cell < 5; ++cell)
    {
        std::vector<uint32_t> frame(47u * 53u, 0xFFFF00FFu);
        for (int y = 0; y < 53; ++y)
            for (int x = 0; x < 47; ++x)
                if (x < 2 || y < 2 || x >= 45 || y >= 51)
                    frame[static_cast<size_t>(y) * 47 + static_cast<size_t>(x)] = 0xFF2A6AE0u;
        add(Numbered("slot_select_blue%d.bmp", nullptr, cell), fixtures::Bmp24(47, 53, frame));
        if (cell == 4)
        {
            for (uint32_t& p : frame)
                if (p != 0xFFFF00FFu)
                    p = 0xFFD03030u;
            add("slot_select_red.bmp", fixtures::Bmp24(47, 53, frame));
        }
    }
    add("ico_notice.bmp", fixtures::FramedBmp(14, 14, 0xFFF0C040u, 0xFF806020u));

    const std::string grade =
        "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\grade_enchant\\";
    auto addGrade = [&](const std::string& name, std::vector<uint8_t> bytes) {
        files.push_back({grade + name, std::move(bytes)});
    };
    addGrade("bg_grade_enchant.bmp", GradeBackground());
    addGrade("btn_material.bmp", fixtures::FramedBmp(236, 38, 0xFFF2F4F8u, 0xFF8090A8u));
    addGrade("btn_material_over.bmp", fixtures::FramedBmp(236, 38, 0xFFE4ECF8u, 0xFF5070A8u));
    addGrade("btn_material_pick.bmp", fixtures::FramedBmp(236, 38, 0xFFD4E2F8u, 0xFF2A5AC8u));
    addGrade("btn_start.bmp", fixtures::FramedBmp(96, 30, 0xFFE0B050u, 0xFF705020u));
    addGrade("btn_start_over.bmp", fixtures::FramedBmp(96, 30, 0xFFF0C870u, 0xFF705020u));
    addGrade("btn_start_press.bmp", fixtures::FramedBmp(96, 30, 0xFFC89838u, 0xFF705020u));
    addGrade("btn_start_disable.bmp", fixtures::FramedBmp(96, 30, 0xFFD0D0D0u, 0xFF909090u));
    for (const char* way : {"up", "down"})
    {
        const std::string base = std::string("btn_chance_") + way;
        addGrade(base + ".bmp", fixtures::FramedBmp(14, 14, 0xFFC8D8F0u, 0xFF506880u));
        addGrade(base + "_over.bmp", fixtures::FramedBmp(14, 14, 0xFFE8F0FFu, 0xFF506880u));
        addGrade(base + "_pick.bmp", fixtures::FramedBmp(14, 14, 0xFFA8C0E8u, 0xFF506880u));
    }
    addGrade("caution.bmp", fixtures::FramedBmp(12, 12, 0xFFF0C040u, 0xFF806020u));
    addGrade("btn_unbroken.bmp", fixtures::FramedBmp(28, 28, 0xFFF4F4F4u, 0xFF8090A8u));
    for (int frame = 1; frame <= 5; ++frame)
        addGrade("bg_gradeitem" + std::to_string(frame) + ".bmp",
                 fixtures::FramedBmp(100, 90, 0xFFF8E8B0u - 0x080800u * static_cast<uint32_t>(frame),
                                     0xFFB08830u));
    for (int frame = 1; frame <= 3; ++frame)
        addGrade("gradewheel" + std::to_string(frame) + ".bmp", GradeWheel(frame));
    return files;
}
