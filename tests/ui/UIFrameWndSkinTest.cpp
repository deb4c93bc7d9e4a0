// The skin frames, item icons with their amounts and the value box windows draw.
#include "foundation/data/ITEM_RECORD.h"
#include "platform/text/CodePage.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "tests/controls/BitmapFolder.h"
#include "tests/controls/SurfacePixel.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/UIFrameWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

// Item 501 has the pictures "known" and "unknown".
class SkinItemHost : public CSessionHost
{
public:
    bool GetItemResNames(int itemId, std::string* identified, std::string* unidentified) override
    {
        if (itemId != 501)
            return false;
        *identified = "known";
        *unidentified = "unknown";
        return true;
    }
};

class UIFrameWndSkinTest : public UIManagerFixture
{
protected:
    UIFrameWndSkinTest() : savedHost(&g_sessionMgr.Host())
    {
        g_sessionMgr.SetHost(&host);
        frame.Create(120, 90);
        frame.ClearDC(0x000000);
        item.SetItemId(501);
    }
    ~UIFrameWndSkinTest() override { g_sessionMgr.SetHost(savedHost); }

    // The eight system-box pictures, each 14 x 14 in its own colour, and the inside's.
    void AddSysbox(const std::string& prefix = "유저인터페이스/sysbox_")
    {
        for (const auto& [part, colour] : parts)
            ASSERT_TRUE(folder.Add(prefix + part + ".bmp", 14, 14, colour));
    }
    // The texts drawn with their places and colours.
    std::vector<TextDraw> Draws() const { return text.draws; }

    const std::vector<std::pair<std::string, uint32_t>> parts = {
        {"mu", 0x100000}, {"md", 0x200000}, {"lm", 0x300000}, {"rm", 0x400000},
        {"lu", 0x500000}, {"ru", 0x600000}, {"ld", 0x700000}, {"rd", 0x800000}};
    SkinItemHost host;
    CSessionHost* savedHost;
    BitmapFolder folder;
    UIFrameWnd frame;
    ITEM_RECORD item;
};

} // namespace

TEST_F(UIFrameWndSkinTest, TheSystemBoxTilesItsEdgesOnTheGridAndFillsTheInside)
{
    AddSysbox();
    frame.DrawFrameSkin(10, 10, 40, 40); // one tile on each edge
    EXPECT_EQ(SurfacePixel(frame, 10, 10), 0x500000u) << "top left corner";
    EXPECT_EQ(SurfacePixel(frame, 24, 10), 0x100000u) << "the top edge's one tile";
    EXPECT_EQ(SurfacePixel(frame, 49, 10), 0x600000u) << "top right corner";
    EXPECT_EQ(SurfacePixel(frame, 10, 24), 0x300000u);
    EXPECT_EQ(SurfacePixel(frame, 49, 24), 0x400000u);
    EXPECT_EQ(SurfacePixel(frame, 24, 49), 0x200000u);
    EXPECT_EQ(SurfacePixel(frame, 10, 49), 0x700000u);
    EXPECT_EQ(SurfacePixel(frame, 49, 49), 0x800000u);
    EXPECT_EQ(SurfacePixel(frame, 50, 50), 0x000000u) << "nothing beyond the box";

    // 0 x 0 is the whole window; 120 - 28 = 92 = 6 tiles and a part: 7 along the top.
    frame.ClearDC(0x000000);
    frame.DrawFrameSkin(0, 0, 0, 0);
    EXPECT_EQ(SurfacePixel(frame, 119, 89), 0x800000u);
    EXPECT_EQ(SurfacePixel(frame, 14 + 14 * 6 + 7, 0), 0x100000u) << "the seventh tile";
    EXPECT_EQ(SurfacePixel(frame, 14 + 14 * 6 + 8, 0), 0x600000u) << "its rest lies under the corner";
}

TEST_F(UIFrameWndSkinTest, NamedFramesCountTilesFromTheWidthLessTheCorners)
{
    // N(L) = (L - 28) / 14, one more for a remainder: 28 draws no edge tile, 20 one.
    struct Case
    {
        int width;
        bool topTile;
    } cases[] = {{28, false}, {20, true}, {42, true}, {14, false}};
    // Corners of 4 x 4 pixels, so that the edge tiles show beside them.
    const std::string prefix = "유저인터페이스/frame_";
    for (const auto& [part, colour] : parts)
    {
        const int side = part.size() == 2 && part[0] != 'm' && part[1] != 'm' ? 4 : 14;
        ASSERT_TRUE(folder.Add(prefix + part + ".bmp", side, side, colour));
    }
    ASSERT_TRUE(folder.Add(prefix + "bg.bmp", 14, 14, 0x0000AA));
    const std::string name = platform::AcpLiteral("유저인터페이스\\frame_");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.width);
        frame.ClearDC(0x000000);
        frame.DrawSkinFrame(name.c_str(), 0, 0, c.width, 60, 0);
        bool top = false;
        for (int x = 0; x < c.width + 14; ++x)
            top = top || SurfacePixel(frame, x, 0) == 0x100000u;
        EXPECT_EQ(top, c.topTile);
    }
    frame.ClearDC(0x000000);
    frame.DrawSkinFrame(name.c_str(), 0, 0, 56, 56, 1);
    EXPECT_EQ(SurfacePixel(frame, 20, 20), 0x0000AAu) << "the background tiles the inside";
}

TEST_F(UIFrameWndSkinTest, AmountsStandRightOfTheIconUntilTheyAreLongAndAreOutlinedInWhite)
{
    ASSERT_TRUE(folder.Add("유저인터페이스/item/known.bmp", 24, 24, 0x00CC00));
    ASSERT_TRUE(folder.Add("유저인터페이스/item/unknown.bmp", 24, 24, 0xCC0000));
    struct Case
    {
        int count;
        int textX; // where the black amount stands, -1 for none
    } cases[] = {{5, 14}, {999, 14}, {1500, 0}, {0, -1}, {-1, -1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        text.draws.clear();
        item.count = c.count;
        frame.DrawItemIconWithCount(0, 0, &item, true, false);
        const std::vector<TextDraw> draws = Draws();
        if (c.textX < 0)
        {
            EXPECT_TRUE(draws.empty());
            continue;
        }
        ASSERT_EQ(draws.size(), 5u);
        const TextDraw& black = draws.back();
        EXPECT_EQ(black.x, c.textX);
        EXPECT_EQ(black.y, 15);
        EXPECT_EQ(black.colour & 0xFFFFFF, 0u);
        EXPECT_EQ(black.height, 11);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(draws[i].colour & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(draws[0].x, c.textX + 1);
        EXPECT_EQ(draws[1].x, c.textX - 1);
    }
    EXPECT_EQ(SurfacePixel(frame, 3, 3), 0x00CC00u) << "the caller's flag shows the identified picture";

    // The tinted one shows -1, goes by the caller's flag alone; compact is black at +16, +20.
    text.draws.clear();
    item.identified = true;
    item.count = -1;
    frame.DrawItemIconTintedWithCount(1, 30, 0, &item, false, true);
    ASSERT_EQ(Draws().size(), 1u);
    EXPECT_EQ(Draws()[0].text, "-1");
    EXPECT_EQ(Draws()[0].x, 46);
    EXPECT_EQ(Draws()[0].y, 20);
    const uint32_t grey = SurfacePixel(frame, 33, 3);
    EXPECT_EQ(grey & 0xFF, (grey >> 8) & 0xFF) << "grey, from the unidentified red picture";
    EXPECT_NE(grey, 0u);
    // The grey copy is made once and drawn again on every later drawing.
    frame.ClearDC(0x000000);
    frame.DrawItemIconTintedWithCount(1, 30, 0, &item, false, true);
    EXPECT_EQ(SurfacePixel(frame, 33, 3), grey);

    // A missing picture draws nothing.
    frame.ClearDC(0x000000);
    item.SetItemId(502);
    item.count = 0;
    frame.DrawItemIconWithCount(0, 0, &item, true, false);
    EXPECT_EQ(SurfacePixel(frame, 3, 3), 0u);
}

TEST_F(UIFrameWndSkinTest, TheValueBoxCentresLabelAndValue)
{
    frame.DrawValueBox(5, 5, "Str", 42, 0x0000FF, 0x00FF00);
    EXPECT_EQ(SurfacePixel(frame, 5, 5), 0xFF0000u) << "the frame colour (COLORREF red)";
    EXPECT_EQ(SurfacePixel(frame, 6, 6), 0x00FF00u);
    EXPECT_EQ(SurfacePixel(frame, 74, 20), 0xFF0000u);
    const std::vector<TextDraw> draws = Draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].text, "Str:42");
    EXPECT_EQ(draws[0].x, 5 + (70 - FakeText::Width("Str:42", 12, false)) / 2);
    EXPECT_EQ(draws[0].y, 7);
}

TEST_F(UIFrameWndSkinTest, TheTitleBarTilesBetweenItsEndsAndWritesTheTitleOverAWhiteCopy)
{
    const std::string basic = "유저인터페이스/basic_interface/";
    ASSERT_TRUE(folder.Add(basic + "titlebar_left.bmp", 5, 17, 0x110000));
    ASSERT_TRUE(folder.Add(basic + "titlebar_mid.bmp", 10, 17, 0x220000));
    ASSERT_TRUE(folder.Add(basic + "titlebar_right.bmp", 6, 17, 0x330000));
    ASSERT_TRUE(folder.Add(basic + "sys_base_off.bmp", 11, 11, 0x440000));
    // 120 - 5 - 6 = 109: ten tiles and a part, so eleven, the last running on to the end.
    EXPECT_EQ(frame.DrawTitleBar(true, "Ledger", 0), 17);
    EXPECT_EQ(SurfacePixel(frame, 0, 16), 0x110000u);
    EXPECT_EQ(SurfacePixel(frame, 5, 0), 0x220000u);
    EXPECT_EQ(SurfacePixel(frame, 5 + 10 * 10 + 4, 0), 0x220000u) << "the eleventh tile";
    EXPECT_EQ(SurfacePixel(frame, 119, 0), 0x330000u);
    EXPECT_EQ(SurfacePixel(frame, 0, 17), 0x000000u) << "nothing below the bar";
    EXPECT_EQ(SurfacePixel(frame, 3, 3), 0x440000u) << "the system icon";
    const std::vector<TextDraw> draws = Draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].text, "Ledger");
    EXPECT_EQ(draws[0].colour & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ((std::pair{draws[0].x, draws[0].y}), (std::pair{19, 4}));
    EXPECT_EQ(draws[1].colour & 0xFFFFFF, 0u);
    EXPECT_EQ((std::pair{draws[1].x, draws[1].y}), (std::pair{18, 3}));

    // A narrower width stops the bar there.
    frame.ClearDC(0x000000);
    frame.DrawTitleBar(false, "", 40);
    EXPECT_EQ(SurfacePixel(frame, 39, 0), 0x330000u);
    EXPECT_EQ(SurfacePixel(frame, 40, 0), 0x000000u);
    EXPECT_EQ(SurfacePixel(frame, 3, 3), 0x110000u) << "no icon asked for";
}

TEST_F(UIFrameWndSkinTest, WithoutItsMiddlePictureTheTitleBarHasNoHeight)
{
    EXPECT_EQ(frame.DrawTitleBar(false, "Ledger", 0), 0);
    const std::vector<TextDraw> draws = Draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].y, -13);
    EXPECT_EQ(draws[1].y, -14);
}

TEST_F(UIFrameWndSkinTest, ButtonBarRowsStackUpFromTheBottomInTheirDesignsPictures)
{
    const std::string basic = "유저인터페이스/basic_interface/";
    ASSERT_TRUE(folder.Add(basic + "btnbar_left2.bmp", 4, 21, 0x110000));
    ASSERT_TRUE(folder.Add(basic + "btnbar_mid2.bmp", 8, 20, 0x220000));
    ASSERT_TRUE(folder.Add(basic + "btnbar_right2.bmp", 4, 21, 0x330000));
    ASSERT_TRUE(folder.Add(basic + "btnbar_mid.bmp", 8, 20, 0x990000)); // the plain design's
    EXPECT_EQ(frame.DrawButtonBar(2, 0, 0), 20) << "no rows: nothing drawn, the tile's height";
    EXPECT_EQ(SurfacePixel(frame, 0, 89), 0x000000u);

    EXPECT_EQ(frame.DrawButtonBar(2, 0, 2), 20);
    for (const int y : {88, 69, 48})
    {
        SCOPED_TRACE(y);
        EXPECT_EQ(SurfacePixel(frame, 0, y), 0x110000u);
        EXPECT_EQ(SurfacePixel(frame, 60, y), 0x220000u);
        EXPECT_EQ(SurfacePixel(frame, 119, y), 0x330000u);
    }
    EXPECT_EQ(SurfacePixel(frame, 0, 47), 0x000000u) << "two rows of the left end's height";
    EXPECT_EQ(frame.DrawButtonBar(3, 0, 1), 0) << "a design without its pictures";
}

TEST_F(UIFrameWndSkinTest, ABodyPictureStandsBelowTheTitleBar)
{
    ASSERT_TRUE(folder.Add("유저인터페이스/bank/bg_bank.bmp", 30, 20, 0x0000AA));
    frame.DrawBody(17, 0, platform::AcpLiteral("유저인터페이스\\bank\\bg_bank.bmp").c_str());
    EXPECT_EQ(SurfacePixel(frame, 0, 16), 0x000000u);
    EXPECT_EQ(SurfacePixel(frame, 0, 17), 0x0000AAu);
    EXPECT_EQ(SurfacePixel(frame, 29, 36), 0x0000AAu);
    EXPECT_EQ(SurfacePixel(frame, 30, 17), 0x000000u);
}
