#include "tools/sampledata/SampleLabelArt.h"

#include "tools/sampledata/SampleCaptions.h"

#include "platform/text/CodePage.h"
#include "tests/support/ImageWriters.h"
#include "windows/skills/UIHotkeyGuideWnd.h"

#include <algorithm>
#include <string>

namespace
{

constexpr uint32_t kLabelBack = 0xFFE4E8F0u;
constexpr uint32_t kLabelInk = 0x404858u;
constexpr int kLabelSize = 11;

struct Label
{
    int x, y;
    const char* text;
};

// The status window's back is drawn 17 pixels down (under the title bar): each name
// stands on the row of its value, to the left of where the value is written (the stats
// from x 36, the pairs and single values right-aligned at x 189 and 275).
const Label kStatusLabels[] = {
    {4, 6, "STR"},      {4, 22, "AGI"},    {4, 38, "VIT"},   {4, 54, "INT"},    {4, 70, "DEX"},
    {4, 86, "LUK"},     {108, 5, "Atk"},   {108, 21, "Matk"}, {108, 37, "Hit"},  {108, 53, "Crit"},
    {194, 5, "Def"},    {194, 21, "Mdef"}, {194, 37, "Flee"}, {194, 53, "Aspd"}, {194, 69, "Points"},
    {194, 85, "Guild"},
};
// The expanded back adds the traits and their values below a band.
const Label kTraitLabels[] = {
    {4, 127, "POW"},     {4, 143, "STA"},      {4, 159, "WIS"},      {4, 175, "SPL"},  {4, 191, "CON"},
    {4, 207, "CRT"},     {108, 126, "P.Atk"},  {108, 142, "S.Matk"}, {108, 158, "H.Plus"},
    {108, 174, "C.Rate"}, {194, 126, "Res"},   {194, 142, "Mres"},   {194, 190, "Points"},
};

std::vector<uint8_t> StatusBack(int height, bool traits)
{
    constexpr int kWidth = 280;
    std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * height, kLabelBack);
    for (const Label& l : kStatusLabels)
        SampleCaptions::Write(pixels, kWidth, l.x, l.y, l.text, kLabelInk, kLabelSize);
    if (traits)
        for (const Label& l : kTraitLabels)
            SampleCaptions::Write(pixels, kWidth, l.x, l.y, l.text, kLabelInk, kLabelSize);
    return fixtures::Bmp24(kWidth, height, pixels);
}

// An upright strip of `count` equal tabs, edged and split; the chosen tab light, the
// others grey.
std::vector<uint32_t> TabStrip(int width, int height, int count, int chosen)
{
    const int slice = height / count;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const int tab = std::min(y / slice, count - 1);
            const bool edge = x == 0 || x == width - 1 || y == 0 || y == height - 1 || (y % slice == 0 && tab > 0);
            pixels[static_cast<size_t>(y * width + x)] = edge ? 0xFF506880u : tab == chosen ? kLabelBack : 0xFFB8C0CCu;
        }
    return pixels;
}

// The command list's strip of two tabs, 20 x 89: the switches above, the commands below,
// each word's letters stacked down its half.
std::vector<uint8_t> CommandTabs(int chosen)
{
    constexpr int kWidth = 20, kHeight = 89, kHalf = kHeight / 2;
    const char* const words[] = {"SET", "CMD"};
    std::vector<uint32_t> pixels = TabStrip(kWidth, kHeight, 2, chosen);
    for (int half = 0; half < 2; ++half)
        for (int i = 0; i < 3; ++i)
            SampleCaptions::Write(pixels, kWidth, 6, half * kHalf + 6 + 12 * i, std::string(1, words[half][i]), kLabelInk,
                                  kLabelSize);
    return fixtures::Bmp24(kWidth, kHeight, pixels);
}

// The storage's strip of its eight categories, 20 x 235 beside the item rows: each word
// written along its 29-pixel tab, reading upwards.
std::vector<uint8_t> StorageTabs(int chosen)
{
    constexpr int kWidth = 20, kHeight = 235, kCount = 8, kSlice = kHeight / kCount;
    const char* const words[kCount] = {"Use", "Cash", "Arm", "Wpn", "Cos", "Amm", "Card", "Etc"};
    std::vector<uint32_t> pixels = TabStrip(kWidth, kHeight, kCount, chosen);
    for (int tab = 0; tab < kCount; ++tab)
    {
        // The word lies in a band as long as the tab, then turns a quarter left into it.
        const uint32_t back = tab == chosen ? kLabelBack : 0xFFB8C0CCu;
        std::vector<uint32_t> band(static_cast<size_t>(kSlice) * kWidth, back);
        SampleCaptions::Write(band, kSlice, 2, 4, words[tab], kLabelInk, 9);
        for (int by = 1; by < kWidth - 1; ++by)
            for (int bx = 1; bx < kSlice - 1; ++bx)
            {
                const uint32_t ink = band[static_cast<size_t>(by * kSlice + bx)];
                if (ink != back)
                    pixels[static_cast<size_t>((tab * kSlice + kSlice - 1 - bx) * kWidth + by)] = ink;
            }
    }
    return fixtures::Bmp24(kWidth, kHeight, pixels);
}

// The hotkey guide's back, 934 x 498: a plate with every key of the keyboard drawn
// where the guide prints the key's label, so the labels stand on keys.
std::vector<uint8_t> KeyboardBack()
{
    constexpr int kWidth = 934, kHeight = 498;
    std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight, 0xFFD0DCE8u);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (x < 2 || y < 2 || x >= kWidth - 2 || y >= kHeight - 2)
                pixels[static_cast<size_t>(y) * kWidth + x] = 0xFF506880u;
    for (const SKeyCap& cap : SampleLabelArt::KeyboardCaps())
        for (int y = cap.y; y < cap.y + cap.height - 1 && y < kHeight; ++y)
            for (int x = cap.x; x < cap.x + cap.width - 1 && x < kWidth; ++x)
            {
                const bool rim = x == cap.x || y == cap.y || x == cap.x + cap.width - 2 || y == cap.y + cap.height - 2;
                pixels[static_cast<size_t>(y) * kWidth + x] = rim ? 0xFF8090A8u : 0xFFF4F6FAu;
            }
    return fixtures::Bmp24(kWidth, kHeight, pixels);
}

// The menu bar's toggle, 70 x 62 in the bar's bottom right corner over the last icon's
// cell: clear (the key colour) but for a small button with its word in the corner, so
// the last icon's caption stays in sight.
std::vector<uint8_t> MenuToggle(uint32_t fill)
{
    constexpr int kWidth = 70, kHeight = 62, kLeft = 24, kTop = 40;
    std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight, 0xFFFF00FFu);
    for (int y = kTop; y < kHeight; ++y)
        for (int x = kLeft; x < kWidth; ++x)
        {
            const bool edge = x == kLeft || y == kTop || x == kWidth - 1 || y == kHeight - 1;
            pixels[static_cast<size_t>(y * kWidth + x)] = edge ? 0xFF34507Au : fill;
        }
    SampleCaptions::Write(pixels, kWidth, kLeft + 7, kTop + 4, "Menu", kLabelInk, kLabelSize);
    return fixtures::Bmp24(kWidth, kHeight, pixels);
}

} // namespace

std::vector<SKeyCap> SampleLabelArt::KeyboardCaps()
{
    std::vector<SKeyCap> caps;
    for (const SKeyboardKey& key : UIHotkeyGuideWnd::Keyboard())
        for (const SKeyCap& cap : key.caps)
            if (cap.visible)
                caps.push_back(cap);
    return caps;
}

namespace
{

// The character selection's information panel, at (809, 26) of its window: a title strip
// with its name, and the name of each of the twelve lines the window writes from x 868
// (59 in the panel), the map at the top (window y 116) and the others 17 pixels apart from
// window y 133. Tall enough for the last line's letters, short of the buttons at y 322.
std::vector<uint8_t> CharacterInfoPanel()
{
    constexpr int kWidth = 170, kHeight = 296, kTop = 26;
    constexpr uint32_t kEdge = 0xFF506880u;
    std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight, 0xFFE8ECF4u);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (x < 2 || y < 2 || x >= kWidth - 2 || y >= kHeight - 2 || y < 18)
                pixels[static_cast<size_t>(y) * kWidth + x] = kEdge;
    SampleCaptions::Write(pixels, kWidth, 8, 3, "Character", 0xFFFFFFu, 12);
    // A rule under the map's line, between the place and the character's values.
    for (int x = 6; x < kWidth - 6; ++x)
        pixels[static_cast<size_t>(116 - kTop + 16) * kWidth + x] = 0xFFB8C4D4u;
    const char* const names[] = {"Job", "Level", "Exp", "HP", "SP", "STR", "AGI", "VIT", "INT", "DEX", "LUK"};
    SampleCaptions::Write(pixels, kWidth, 8, 116 - kTop - 1, "Map", kLabelInk, kLabelSize);
    for (int k = 0; k < 11; ++k)
        SampleCaptions::Write(pixels, kWidth, 8, 133 + 17 * k - kTop - 1, names[k], kLabelInk, kLabelSize);
    return fixtures::Bmp24(kWidth, kHeight, pixels);
}

} // namespace

std::vector<SampleData::File> SampleLabelArt::Files()
{
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    return {{ui + "statuswnd\\w_statwin_bg.bmp", StatusBack(124, false)},
            {ui + "statuswnd\\w_ex_statwin_bg.bmp", StatusBack(224, true)},
            {ui + "basic_interface\\tab_cmd_01.bmp", CommandTabs(0)},
            {ui + "basic_interface\\tab_cmd_02.bmp", CommandTabs(1)},
            {ui + "hotkey_guide\\bg_shortcuts.bmp", KeyboardBack()},
            {ui + "select_character_ver3\\img_info.bmp", CharacterInfoPanel()},
            {ui + "basic_interface\\tab_item_01.bmp", StorageTabs(0)},
            {ui + "basic_interface\\tab_item_02.bmp", StorageTabs(1)},
            {ui + "basic_interface\\tab_item_03.bmp", StorageTabs(2)},
            {ui + "basic_interface\\tab_item_04.bmp", StorageTabs(3)},
            {ui + "basic_interface\\tab_item_05.bmp", StorageTabs(4)},
            {ui + "basic_interface\\tab_item_06.bmp", StorageTabs(5)},
            {ui + "basic_interface\\tab_item_07.bmp", StorageTabs(6)},
            {ui + "basic_interface\\tab_item_08.bmp", StorageTabs(7)},
            // The mark of a switch that is off, beside the messenger's mark of one on.
            {ui + "basic_interface\\grp_offline.bmp", fixtures::FramedBmp(14, 14, 0xFFA0A0A0u, 0xFF606060u)},
            {ui + "UIRenewal\\MenuIcon\\bt_menu_normal.bmp", MenuToggle(0xFFD0DCE8u)},
            {ui + "UIRenewal\\MenuIcon\\bt_menu_over.bmp", MenuToggle(0xFFF0F4F8u)},
            {ui + "UIRenewal\\MenuIcon\\bt_menu_press.bmp", MenuToggle(0xFFB0C0D4u)}};
}
