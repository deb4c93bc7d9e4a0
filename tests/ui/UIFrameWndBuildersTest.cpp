// The chrome frame windows build from name patterns: bar tiling per width, the title-bar
// buttons, state and numbered buttons, check boxes, text measuring and splitting.
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "platform/text/CodePage.h"
#include "tests/controls/BitmapFolder.h"
#include "tests/controls/SurfacePixel.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/UIFrameWnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

const std::string kBasic = "유저인터페이스/basic_interface/";

// Tells the checks made to this window apart.
class CheckProbeFrame : public UIFrameWnd
{
public:
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d) override
    {
        if (msg == 6)
            notices.push_back({static_cast<int>(a), static_cast<int>(b)});
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
    std::vector<std::pair<int, int>> notices;
};

class UIFrameWndBuildersTest : public UIManagerFixture
{
protected:
    UIFrameWndBuildersTest()
    {
        frame.Create(120, 90);
        frame.ClearDC(0x000000);
    }

    // Pixels of the colour along a row.
    int CountAlongRow(int y, uint32_t colour) const
    {
        int count = 0;
        for (int x = 0; x < frame.m_width; ++x)
            count += SurfacePixel(frame, x, y) == colour ? 1 : 0;
        return count;
    }

    BitmapFolder folder;
    CheckProbeFrame frame;
};

// Ends of 5 and 6 pixels around tiles of 10: the tiles over a span s = width - 11 are
// s / 10 cut towards zero and one more for a rest, so a short span still gets one tile
// and a shortfall of a whole tile none.
struct TileCase
{
    int width;
    int tiles;
};
const TileCase kTileCases[] = {
    {0, 11},  // the window's 120: 109 = ten tiles and a part
    {40, 3},  // 29
    {31, 2},  // 20: whole tiles only
    {11, 0},  // the ends touch
    {8, 1},   // 3 short: one tile under the overlapping ends
    {1, 0},   // a whole tile short: none
};

} // namespace

TEST_F(UIFrameWndBuildersTest, BarsTileTheSpanBetweenTheirEndsPerWidth)
{
    ASSERT_TRUE(folder.Add(kBasic + "titlebar_left.bmp", 5, 17, 0x110000));
    ASSERT_TRUE(folder.Add(kBasic + "titlebar_mid.bmp", 10, 17, 0x220000));
    ASSERT_TRUE(folder.Add(kBasic + "titlebar_right.bmp", 6, 17, 0x330000));
    ASSERT_TRUE(folder.Add(kBasic + "btnbar_left.bmp", 5, 20, 0x440000));
    ASSERT_TRUE(folder.Add(kBasic + "btnbar_mid.bmp", 10, 20, 0x550000));
    ASSERT_TRUE(folder.Add(kBasic + "btnbar_right.bmp", 6, 20, 0x660000));
    for (const TileCase& c : kTileCases)
    {
        SCOPED_TRACE(c.width);
        frame.ClearDC(0x000000);
        EXPECT_EQ(frame.DrawTitleBar(false, "", c.width), 17);
        // Tiles are drawn last, so every tile shows whole (the frame is wide enough).
        EXPECT_EQ(CountAlongRow(0, 0x220000), c.tiles * 10);
        EXPECT_EQ(frame.DrawButtonBar(0, c.width, 1), 20);
        EXPECT_EQ(CountAlongRow(89, 0x550000), c.tiles * 10);
        EXPECT_EQ(CountAlongRow(69, 0x550000), 0) << "one row of the left end's height";
    }
}

TEST_F(UIFrameWndBuildersTest, TitleBarButtonsStandAtTheirPlacesWithTheirIdsAndPictures)
{
    for (const char* name : {"sys_base", "sys_close", "sys_mini"})
    {
        ASSERT_TRUE(folder.Add(kBasic + name + "_off.bmp", 11, 11, 0x101010));
        ASSERT_TRUE(folder.Add(kBasic + name + "_on.bmp", 11, 11, 0x202020));
    }
    ASSERT_TRUE(folder.Add(kBasic + "big_sys_close_off.bmp", 20, 18, 0x101010));
    ASSERT_TRUE(folder.Add(kBasic + "big_sys_close_on.bmp", 20, 18, 0x202020));
    const std::string basic = platform::AcpLiteral("유저인터페이스\\basic_interface\\");
    struct Case
    {
        const char* what;
        std::function<UIBitmapButton*()> add;
        int x, y, id, width, height;
        std::string picture;
        std::string toolTip;
    } cases[] = {
        {"system", [&] { return frame.AddSystemButton(); }, 3, 3, WID_NONE, 11, 11, "sys_base", ""},
        {"close", [&] { return frame.AddCloseButton("Esc", 0); }, 106, 3, 196, 11, 11, "sys_close", "Esc"},
        {"close 80", [&] { return frame.AddCloseButton("Esc", 80); }, 66, 3, 196, 11, 11, "sys_close", "Esc"},
        {"big close", [&] { return frame.AddBigCloseButton("x", 0); }, 100, 0, 196, 20, 18, "big_sys_close", "x"},
        {"mini", [&] { return frame.AddMiniButton("_", 0); }, 92, 3, 197, 11, 11, "sys_mini", "_"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const size_t before = frame.m_children.size();
        UIBitmapButton* button = c.add();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(frame.m_children.size(), before + 1);
        EXPECT_EQ(button->m_parent, &frame);
        EXPECT_EQ((std::vector<int>{button->m_x, button->m_y, button->m_id, button->m_width, button->m_height}),
                  (std::vector<int>{c.x, c.y, c.id, c.width, c.height}));
        EXPECT_EQ(button->m_bitmapNames[0], basic + c.picture + "_off.bmp");
        EXPECT_EQ(button->m_bitmapNames[1], basic + c.picture + "_on.bmp");
        EXPECT_EQ(button->m_bitmapNames[2], basic + c.picture + "_on.bmp");
        EXPECT_EQ(button->m_toolTip, c.toolTip);
    }
}

TEST_F(UIFrameWndBuildersTest, StateAndNumberedButtonsTakeTheirNamePatterns)
{
    ASSERT_TRUE(folder.Add("유저인터페이스/shop/buy_out.bmp", 40, 20, 0x101010));
    const std::string ui = platform::AcpLiteral("유저인터페이스\\");

    EXPECT_EQ(frame.AddStateButton(120, 0, 0, nullptr, "tip"), nullptr);
    EXPECT_EQ(frame.AddNumberedButton(121, 0, 0, nullptr, "tip", true), nullptr);
    EXPECT_TRUE(frame.m_children.empty()) << "no base name: nothing is made";

    UIBitmapButton* state = frame.AddStateButton(120, 7, 9, "shop\\buy", "Buy");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->m_bitmapNames[0], ui + "shop\\buy_out.bmp");
    EXPECT_EQ(state->m_bitmapNames[1], "") << "a missing picture leaves its state unnamed";
    EXPECT_EQ((std::vector<int>{state->m_x, state->m_y, state->m_id, state->m_width, state->m_height}),
              (std::vector<int>{7, 9, 120, 40, 20}));
    EXPECT_EQ(state->m_toolTip, "Buy");

    ASSERT_TRUE(folder.Add("유저인터페이스/btn_ok_1.bmp", 30, 16, 0x101010));
    ASSERT_TRUE(folder.Add("유저인터페이스/btn_ok_2.bmp", 30, 16, 0x202020));
    ASSERT_TRUE(folder.Add("유저인터페이스/btn_ok_3.bmp", 30, 16, 0x303030));
    UIBitmapButton* numbered = frame.AddNumberedButton(121, 2, 4, "btn_ok", "OK", true);
    ASSERT_NE(numbered, nullptr);
    EXPECT_EQ(numbered->m_bitmapNames[2], ui + "btn_ok_3.bmp");
    EXPECT_EQ((std::vector<int>{numbered->m_width, numbered->m_height, numbered->m_id}),
              (std::vector<int>{30, 16, 121}));
    // Without the folder flag the name is taken as it stands.
    UIBitmapButton* bare = frame.AddNumberedButton(122, 0, 0, (ui + "btn_ok").c_str(), "", false);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->m_bitmapNames[0], ui + "btn_ok_1.bmp");
    EXPECT_EQ(bare->m_width, 30);
}

TEST_F(UIFrameWndBuildersTest, ACheckBoxIsMadeTickedWithItsPicturesAndAdded)
{
    const std::string ui = platform::AcpLiteral("유저인터페이스\\");
    UICheckBox* box = frame.AddCheckBox(230, 12, 12, "", 15, 25, true, "Show");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_parent, &frame);
    EXPECT_EQ(box->m_checkedName, ui + "checkbox_1.bmp");
    EXPECT_EQ(box->m_uncheckedName, ui + "checkbox_0.bmp");
    EXPECT_EQ((std::vector<int>{box->m_x, box->m_y, box->m_id, box->m_width, box->m_height, box->GetCheck()}),
              (std::vector<int>{15, 25, 230, 12, 12, 1}));
    EXPECT_EQ(box->m_toolTip, "Show");
    EXPECT_TRUE(frame.notices.empty()) << "the state is set before the box has a parent to tell";
    box->SetCheck(0);
    EXPECT_EQ(frame.notices, (std::vector<std::pair<int, int>>{{230, 0}}));
}

TEST_F(UIFrameWndBuildersTest, SplittingBreaksAtTheWidthAndLineFeedsAndKeepsDoubleByteCharactersWhole)
{
    // The fixed metrics: a single-byte character is 6 pixels, a double-byte one 12.
    const auto acp = [](const char* utf8) { return platform::AcpLiteral(utf8); };
    struct Case
    {
        std::string text;
        int maxWidth;
        bool split;
        std::vector<std::string> lines;
    } cases[] = {
        {"abcdef", 36, false, {"abcdef"}},              // exactly the width: one line
        {"abcdefg", 36, true, {"abcdef", "g"}},
        {acp("가나다라"), 30, true, {acp("가나"), acp("다라")}},
        {"abcde" + acp("가"), 36, true, {"abcde", acp("가")}}, // the pair would straddle
        {"a" + acp("가나다"), 30, true, {"a" + acp("가나"), acp("다")}},
        {"ab\n\ncd", 12, true, {"ab", "", "cd"}},        // an empty line between two feeds
        {"abcdefgh", 5, true, {"a", "b", "c", "d", "e", "f", "g", "h"}}, // wider than a line
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        std::vector<std::string> lines{"kept"};
        EXPECT_EQ(frame.SplitTextToLines(c.text, c.maxWidth, &lines), c.split);
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(lines, expected) << "lines are appended";
    }
}

TEST_F(UIFrameWndBuildersTest, MeasuringTakesTheFirstBytesAndScalingTheScreenHeight)
{
    const std::string text = "abc" + platform::AcpLiteral("가");
    const int three = 3;
    EXPECT_EQ(frame.MeasureStringWidth(text, &three), 18);
    EXPECT_EQ(frame.MeasureStringWidth(text, nullptr), 30);
    // The fixture's screen is 768 high: 200 x 768 / 480 = 320, 7 gives 11.2, cut to 11.
    EXPECT_EQ(ScaleToScreenHeight(200), 320);
    EXPECT_EQ(ScaleToScreenHeight(7), 11);
}

TEST_F(UIFrameWndBuildersTest, AGarmentWithoutARobeOrFilesDrawsNothing)
{
    for (const int robe : {0, -1, 3})
    {
        SCOPED_TRACE(robe);
        frame.DrawRobeSprite(0, 0, robe, 40, 40, false, 0, 0);
        frame.DrawRobeSprite(0, 0, robe, 40, 40, true, 0, 0);
        EXPECT_EQ(CountAlongRow(40, 0x000000), frame.m_width);
        EXPECT_TRUE(frame.m_spriteQuads.empty());
    }
}
