// The sample's button pictures carry their captions: the ones a newcomer meets from the
// first notice to the game menu have one in every state, each caption's ink stands in
// the middle of its picture (a pressed state a pixel lower and to the right), and the
// status window's back carries the names of its values.
#include "tools/sampledata/SampleCaptions.h"
#include "tools/sampledata/SampleData.h"
#include "tools/sampledata/SampleLabelArt.h"

#include "platform/text/CodePage.h"
#include "windows/skills/UIHotkeyGuideWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{

struct CaptionPicture
{
    int width = 0, height = 0;
    std::vector<uint32_t> rgb; // top row first
};

uint32_t CaptionRead32(const std::vector<uint8_t>& b, size_t at)
{
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 | static_cast<uint32_t>(b[at + 2]) << 16 |
           static_cast<uint32_t>(b[at + 3]) << 24;
}

// The sample writes its bitmaps bottom row first, 24 bits a pixel.
CaptionPicture CaptionDecode(const std::vector<uint8_t>& b)
{
    CaptionPicture p;
    if (b.size() < 54 || b[28] != 24)
        return p;
    const size_t offset = CaptionRead32(b, 10);
    p.width = static_cast<int>(CaptionRead32(b, 18));
    p.height = static_cast<int>(CaptionRead32(b, 22));
    const size_t stride = (static_cast<size_t>(p.width) * 3 + 3) & ~size_t{3};
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
        {
            const uint8_t* px = b.data() + offset + static_cast<size_t>(p.height - 1 - y) * stride + x * 3;
            p.rgb.push_back(static_cast<uint32_t>(px[0]) | static_cast<uint32_t>(px[1]) << 8 |
                            static_cast<uint32_t>(px[2]) << 16);
        }
    return p;
}

// The box of the pixels of the caption inks (dark, light and the disabled grey).
struct InkBox
{
    int count = 0, left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};

InkBox InkOf(const CaptionPicture& p, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1)
{
    InkBox box;
    x1 = x1 < 0 ? p.width : x1;
    y1 = y1 < 0 ? p.height : y1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
        {
            const uint32_t c = p.rgb[static_cast<size_t>(y * p.width + x)];
            if (c != 0x202830u && c != 0xF4F4F4u && c != 0x8A8A8Au && c != 0x404858u)
                continue;
            ++box.count;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x);
            box.bottom = std::max(box.bottom, y);
        }
    return box;
}

std::string CaptionLower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return s;
}

class SampleCaptionsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        for (SampleData::File& f : SampleData::ArchiveFiles())
            s_files.emplace(CaptionLower(f.name), std::move(f.bytes));
    }
    static void TearDownTestSuite() { s_files.clear(); }

    static std::string Ui(const std::string& name)
    {
        return CaptionLower("data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\" + name);
    }

    // The picture is in the sample, named for the caption, and has the caption drawn.
    static void ExpectCaptioned(const std::string& picture, const char* caption)
    {
        SCOPED_TRACE(picture);
        EXPECT_EQ(SampleCaptions::CaptionOf(Ui(picture)), caption);
        const auto found = s_files.find(Ui(picture));
        ASSERT_NE(found, s_files.end());
        EXPECT_GT(InkOf(CaptionDecode(found->second)).count, 4) << "no caption drawn";
    }

    static std::map<std::string, std::vector<uint8_t>> s_files;
};

std::map<std::string, std::vector<uint8_t>> SampleCaptionsTest::s_files;

TEST_F(SampleCaptionsTest, TheNewcomersButtonsSayWhatTheyDoInEveryState)
{
    // The first notice, the server list and the message boxes; the login window; the
    // game menu; character making's small buttons; the menu bar's icons.
    const struct
    {
        const char* picture;
        const char* caption;
    } cases[] = {
        {"btn_ok.bmp", "OK"},
        {"btn_ok_a.bmp", "OK"},
        {"btn_ok_b.bmp", "OK"},
        {"btn_cancel_b.bmp", "Cancel"},
        {"login_interface\\bt_start_normal.bmp", "Login"},
        {"login_interface\\bt_close2_press.bmp", "x"},
        {"esc_01a.bmp", "Character select"},
        {"esc_09c.bmp", "Quit the game"},
        {"esc_02b.bmp", "Back to the game"},
        {"make_character_ver2\\bt_female_over.bmp", "Female"},
        {"make_character_ver2\\bt_leftTurn_normal.bmp", "<"},
        {"replay_interface\\replay_start_a.bmp", "Play"},
        {"UIRenewal\\MenuIcon\\bt_skill_normal.bmp", "Skill"},
        {"UIRenewal\\MenuIcon\\bt_repute_old_disabled.bmp", "Fame"},
        // The world view's close and search buttons, and a combo box's drop button.
        {"basic_interface\\world_close_off.bmp", "x"},
        {"navigation_interface\\NaviSearch_A.bmp", "Find"},
        {"basic_interface\\txtbox_btn_a.bmp", "v"},
    };
    for (const auto& c : cases)
        ExpectCaptioned(c.picture, c.caption);
    // Buttons whose caption the client writes itself carry none of their own, and other
    // pictures none at all.
    for (const char* none : {"login_interface\\bt_join_normal.bmp", "login_interface\\bt_close_normal.bmp",
                             "make_character_ver2\\bt_make_normal.bmp", "win_msgbox.bmp"})
        EXPECT_EQ(SampleCaptions::CaptionOf(Ui(none)), "") << none;
}

TEST_F(SampleCaptionsTest, NumberedStatesAndTheSmallerWindowsButtonsCarryTheirCaptions)
{
    // The basic window's row and the mail and achievement buttons name their states by
    // number; a name that ends in a digit of its own keeps its own caption; the bank's
    // and the storage's buttons, the storage's category boxes.
    const struct
    {
        std::string picture;
        const char* caption;
    } cases[] = {
        {"basic_interface\\info1.bmp", "Equip"},
        {"basic_interface\\option3.bmp", "Opt"},
        {"replay_interface\\rec2.bmp", "Rec"},
        {"basic_interface\\rodexsystem\\renewal\\mail_3.bmp", "Mail"},
        {"VQ_menu_icon\\achievement_1.bmp", "Goal"},
        {"bank\\btn_withdraw_press.bmp", "Withdraw"},
        {"bank\\btn_1000mil_out.bmp", "+10M"},
        {"bt_search_over.bmp", "Find"},
        {platform::AcpLiteral("basic_interface\\카드-2.bmp"), "Card"},
    };
    for (const auto& c : cases)
        ExpectCaptioned(c.picture, c.caption);
    // A whole name that ends in a digit wins over the same name read as a numbered state.
    EXPECT_EQ(SampleCaptions::CaptionOf(Ui("cashshop\\bt_arrowl2.bmp")), "<<");
}

TEST_F(SampleCaptionsTest, EveryCaptionStandsInTheMiddleOfItsPicture)
{
    int captioned = 0;
    for (const auto& [name, bytes] : s_files)
    {
        const std::string caption = SampleCaptions::CaptionOf(name);
        if (caption.empty())
            continue;
        ++captioned;
        SCOPED_TRACE(name + " \"" + caption + "\"");
        const CaptionPicture p = CaptionDecode(bytes);
        const InkBox ink = InkOf(p);
        ASSERT_GT(ink.count, 0);
        // Within the picture with a pixel to spare, and centred to a pixel or two (the
        // pressed state sits one lower and to the right).
        EXPECT_GE(ink.left, 1);
        EXPECT_LE(ink.right, p.width - 2);
        EXPECT_LE(std::abs((ink.left + ink.right + 1) - p.width), 4);
        EXPECT_LE(std::abs((ink.top + ink.bottom + 1) - p.height), 4);
    }
    EXPECT_GT(captioned, 300);
}

TEST_F(SampleCaptionsTest, TheStatusWindowsBackNamesItsValues)
{
    // The stat names stand left of where the values are written (x 36), on their rows;
    // the expanded back adds the trait names below.
    const CaptionPicture plain = CaptionDecode(s_files[Ui("statuswnd\\w_statwin_bg.bmp")]);
    const CaptionPicture expanded = CaptionDecode(s_files[Ui("statuswnd\\w_ex_statwin_bg.bmp")]);
    ASSERT_EQ(plain.width, 280);
    ASSERT_EQ(expanded.height, 224);
    for (int row = 0; row < 6; ++row)
        EXPECT_GT(InkOf(plain, 0, 6 + 16 * row, 34, 20 + 16 * row).count, 6) << "stat row " << row;
    EXPECT_EQ(InkOf(plain, 0, 120, 280, 124).count, 0);
    for (int row = 0; row < 6; ++row)
        EXPECT_GT(InkOf(expanded, 0, 127 + 16 * row, 34, 141 + 16 * row).count, 6) << "trait row " << row;
}

// The storage's upright strip: 20 x 235 beside the item rows, a word on each of its
// eight 29-pixel tabs, the chosen tab light and the others grey.
TEST_F(SampleCaptionsTest, TheStorageTabsCarryAWordOnEachTabAndLightTheChosenOne)
{
    constexpr int kSlice = 235 / 8;
    for (int chosen = 0; chosen < 8; ++chosen)
    {
        const std::string name = "basic_interface\\tab_item_0" + std::to_string(chosen + 1) + ".bmp";
        SCOPED_TRACE(name);
        const CaptionPicture p = CaptionDecode(s_files[Ui(name)]);
        ASSERT_EQ(p.width, 20);
        ASSERT_EQ(p.height, 235);
        for (int tab = 0; tab < 8; ++tab)
        {
            EXPECT_GT(InkOf(p, 1, tab * kSlice + 1, 19, (tab + 1) * kSlice - 1).count, 6) << "tab " << tab;
            // A pixel of the tab's back, left of its word.
            const uint32_t back = p.rgb[static_cast<size_t>((tab * kSlice + kSlice - 2) * p.width + 2)];
            EXPECT_EQ(back, tab == chosen ? 0xE4E8F0u : 0xB8C0CCu) << "tab " << tab;
        }
    }
}

// A text button is drawn from a left end, 6-pixel middles and a right end: the middle is
// edged along its top and bottom only, so that a row of them makes one face, not stripes.
TEST_F(SampleCaptionsTest, TheTextButtonsMiddlesJoinWithoutStripes)
{
    std::set<uint32_t> faces;
    for (const char* state : {"out", "over", "press", "disable"})
    {
        const std::string stem = std::string("basic_interface\\btn_") + state + "_";
        SCOPED_TRACE(stem);
        const CaptionPicture left = CaptionDecode(s_files[Ui(stem + "left.bmp")]);
        const CaptionPicture mid = CaptionDecode(s_files[Ui(stem + "mid.bmp")]);
        const CaptionPicture right = CaptionDecode(s_files[Ui(stem + "right.bmp")]);
        ASSERT_EQ(mid.width, 6);
        ASSERT_EQ(mid.height, 20);
        const uint32_t face = mid.rgb[static_cast<size_t>(10 * 6 + 3)];
        for (int y = 3; y < 17; ++y)
            for (int x = 0; x < 6; ++x)
                EXPECT_EQ(mid.rgb[static_cast<size_t>(y * 6 + x)], face) << x << "," << y;
        EXPECT_NE(mid.rgb[0], face) << "the top edge";
        EXPECT_NE(left.rgb[static_cast<size_t>(10 * left.width)], face) << "the left end's outer edge";
        EXPECT_EQ(left.rgb[static_cast<size_t>(10 * left.width + left.width - 1)], face);
        EXPECT_NE(right.rgb[static_cast<size_t>(10 * right.width + right.width - 1)], face);
        EXPECT_EQ(right.rgb[static_cast<size_t>(10 * right.width)], face);
        faces.insert(face);
    }
    EXPECT_EQ(faces.size(), 4u) << "each state has a face of its own";
    // The item windows' borders repeat a tile downwards: every row of it is the same, the
    // outer side edged and the inner side not.
    for (const char* side : {"left", "right"})
    {
        const CaptionPicture tile = CaptionDecode(s_files[Ui(std::string("basic_interface\\itemwin_") + side + ".bmp")]);
        SCOPED_TRACE(side);
        ASSERT_EQ(tile.width, 20);
        for (int y = 1; y < tile.height; ++y)
            for (int x = 0; x < tile.width; ++x)
                EXPECT_EQ(tile.rgb[static_cast<size_t>(y * 20 + x)], tile.rgb[static_cast<size_t>(x)]) << x << "," << y;
        const bool left = side[0] == 'l';
        EXPECT_NE(tile.rgb[left ? 0u : 19u], tile.rgb[left ? 19u : 0u]);
    }
}

// The hotkey guide prints every key's label on the keyboard picture: the sample's picture
// has a key under each of the 101 caps (Enter and Shift twice), rim and face.
TEST_F(SampleCaptionsTest, TheHotkeyGuidesBackHasAKeyUnderEveryLabel)
{
    const CaptionPicture back = CaptionDecode(s_files[Ui("hotkey_guide\\bg_shortcuts.bmp")]);
    ASSERT_EQ(back.width, 934);
    ASSERT_EQ(back.height, 498);
    const std::vector<SKeyCap> caps = SampleLabelArt::KeyboardCaps();
    EXPECT_EQ(caps.size(), 101u);
    const auto at = [&](int x, int y) { return back.rgb[static_cast<size_t>(y * back.width + x)]; };
    for (const SKeyCap& cap : caps)
    {
        EXPECT_EQ(at(cap.x, cap.y), 0x8090A8u) << cap.x << "," << cap.y;
        EXPECT_EQ(at(cap.x + cap.width / 2, cap.y + cap.height / 2), 0xF4F6FAu) << cap.x << "," << cap.y;
    }
    EXPECT_EQ(at(10, 20), 0xD0DCE8u) << "between the keys, the plate";
}

} // namespace

// The status panel and the experience strip of the new look: their fill pictures stay
// out from under the texts drawn over them.
TEST_F(SampleCaptionsTest, TheHudsFillsLeaveItsNumbersAndCaptionsClear)
{
    // The strip is 1004 wide; "Base Lv." stands from x 432 (half less 70), "Job Lv."
    // ends at 572 (half plus 10, 60 wide). The base fill ends at its own width, the job
    // fill starts at the strip's width less its own.
    constexpr int kStrip = 1004, kBaseCaptionLeft = kStrip / 2 - 70, kJobCaptionRight = kStrip / 2 + 10 + 60;
    for (const char* fill : {"gze_exp_base.bmp", "gze_exp_job.bmp"})
    {
        SCOPED_TRACE(fill);
        const CaptionPicture p = CaptionDecode(s_files[Ui(std::string("UIRenewal\\ExpBar\\") + fill)]);
        ASSERT_GT(p.width, 0);
        EXPECT_LE(p.width, kBaseCaptionLeft);
        EXPECT_GE(kStrip - p.width, kJobCaptionRight);
    }
    // The HP highlight lies at y 35 of the panel, the HP numbers' labels reach down to
    // y 36: its top two rows are the transparent key, the rows below are drawn.
    const CaptionPicture deco = CaptionDecode(s_files[Ui("UIRenewal\\BasicInfo\\gze_hp_deco.bmp")]);
    ASSERT_EQ(deco.width, 100);
    ASSERT_EQ(deco.height, 5);
    for (int y = 0; y < deco.height; ++y)
        for (int x : {0, 50, 99})
            EXPECT_EQ(deco.rgb[static_cast<size_t>(y * deco.width + x)] == 0xFF00FFu, y < 2) << x << "," << y;
}
