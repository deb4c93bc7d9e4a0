#include "controls/gauges/UIBarGraph2.h"
#include "tests/controls/BitmapFolder.h"
#include "tests/controls/ControlFixture.h"
#include "tests/controls/SurfacePixel.h"
#include "controls/gauges/UIBarGraph4.h"
#include "controls/gauges/UIBarGraphHomun.h"
#include "controls/gauges/UIBarGraphPlayer.h"
#include "controls/gauges/UIINT64BarGraph.h"
#include "controls/gauges/UIPetInfoBarGraph.h"

#include <gtest/gtest.h>

namespace
{

class BarGraphTest : public ControlFixture
{
protected:
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const TextDraw& d : text.draws)
            out.push_back(d.text);
        return out;
    }
};

} // namespace

TEST_F(BarGraphTest, DefaultsOfEveryBar)
{
    UIBarGraph2 flat;
    EXPECT_EQ(flat.m_percent, 0.0f);
    EXPECT_EQ(flat.m_vertical, 0);
    EXPECT_EQ(flat.m_emptyRed, 142);
    EXPECT_EQ(flat.m_fillBlue, 143);
    UIINT64BarGraph wide;
    EXPECT_EQ(wide.m_curValue, 0);
    EXPECT_EQ(wide.m_maxValue, 0);
    UIPetInfoBarGraph pet;
    EXPECT_EQ(pet.m_percent, 0);
    UIBarGraphHomun homun;
    EXPECT_FALSE(homun.m_current);
    EXPECT_FALSE(homun.m_maximum);
}

TEST_F(BarGraphTest, FlatBarTruncatesThePercentAndWritesItAlsoAtZero)
{
    UIBarGraph2 bar;
    bar.Create(102, 20);
    bar.SetPercent(24.9f);
    bar.OnDraw();
    EXPECT_EQ(SurfacePixel(bar, 0, 0), 0x00FFFFu) << "the cyan frame";
    EXPECT_EQ(SurfaceRun(bar, 5, 1, 101, 0x2A4B8F), 24) << "trunc(100 x 0.249)";
    ASSERT_FALSE(text.draws.empty());
    EXPECT_EQ(text.draws.back().text, " 24%");
    EXPECT_EQ(text.draws.back().colour, 0x00FFFFu) << "yellow";
    EXPECT_EQ(text.draws.back().height, 16);
    bar.SetPercent(0.0f);
    bar.OnDraw();
    EXPECT_EQ(text.draws.back().text, "  0%");
    EXPECT_EQ(SurfaceRun(bar, 5, 1, 101, 0x8E8E8E), 100);

    bar.m_vertical = 1;
    bar.SetPercent(50.0f);
    const size_t drawn = text.draws.size();
    bar.OnDraw();
    EXPECT_EQ(SurfacePixel(bar, 5, 19), 0x2A4B8Fu) << "rises from the bottom";
    EXPECT_EQ(SurfacePixel(bar, 5, 9), 0x8E8E8Eu);
    EXPECT_EQ(text.draws.size(), drawn) << "no text when vertical";
}

TEST_F(BarGraphTest, WideBarDrawsNothingForNonsenseValues)
{
    struct Case
    {
        int64_t cur, max;
        bool draws;
    };
    const Case cases[] = {{5, 4, false}, {1, UIINT64BarGraph::kNoBar, false}, {0, 0, true}, {1, 3, true}};
    for (const Case& c : cases)
    {
        UIINT64BarGraph bar;
        bar.Create(20, 6);
        bar.ClearDC(0x123456);
        bar.m_curValue = c.cur;
        bar.m_maxValue = c.max;
        bar.OnDraw();
        EXPECT_EQ(SurfacePixel(bar, 0, 0) != 0x563412u, c.draws) << c.cur << "/" << c.max;
    }
}

TEST_F(BarGraphTest, WideBarTakesSplitHalvesAndShowsATruncatedShare)
{
    UIINT64BarGraph bar;
    bar.SetValue(0x00000001u, 1, 0x00000003u, 3);
    EXPECT_EQ(bar.m_curValue, (int64_t{1} << 32) + 1);
    EXPECT_EQ(bar.m_maxValue, (int64_t{3} << 32) + 3);
    auto* window = Open(5, 40, 60, 100, 100);
    auto* child = new UIINT64BarGraph;
    child->Create(50, 6);
    child->Move(10, 20);
    window->AddChild(child);
    std::vector<std::string> shown;
    for (int64_t cur : {1, 2})
    {
        child->m_curValue = cur;
        child->m_maxValue = 3;
        child->OnMouseHover(0, 0);
    }
    // The mode records no balloon text; the fixture's balloon hook does.
    ASSERT_EQ(balloons.size(), 2u);
    EXPECT_EQ(balloons[0].text, "33.3 %");
    EXPECT_EQ(balloons[1].text, "66.6 %");

    // The fill turns red below a quarter, unless the owner keeps red off.
    g_shellHooks.resources.bitmapPixel = [](const std::string&, int x, int y, uint32_t& rgb)
    {
        rgb = x == 26 && y == 2 ? 0x101010 : x == 30 && y == 2 ? 0x808080 : 0x0000FF;
        return true;
    };
    struct Case
    {
        int64_t cur, max;
        uint8_t noLow;
        int red, blue; // pixels of the fill on row 1, 48 inside
    } cases[] = {{24, 100, 0, 11, 0}, {25, 100, 0, 0, 12}, {24, 100, 1, 0, 11}};
    for (const Case& c : cases)
    {
        child->m_curValue = c.cur;
        child->m_maxValue = c.max;
        child->m_noLowColor = c.noLow;
        child->OnDraw();
        EXPECT_EQ(SurfaceRun(*child, 1, 1, 49, 0xFF0000), c.red) << c.cur << " " << int{c.noLow};
        EXPECT_EQ(SurfaceRun(*child, 1, 1, 49, 0x0000FF), c.blue) << c.cur << " " << int{c.noLow};
    }
}

TEST_F(BarGraphTest, CallableBarsWithoutCallablesDrawNothing)
{
    UIBarGraphHomun homun;
    homun.Create(108, 12);
    homun.ClearDC(0x123456);
    homun.OnDraw();
    UIBarGraphPlayer player;
    player.Create(108, 12);
    player.ClearDC(0x123456);
    player.OnDraw();
    EXPECT_EQ(SurfacePixel(homun, 3, 3), 0x563412u);
    EXPECT_EQ(SurfacePixel(player, 3, 3), 0x563412u);
    EXPECT_TRUE(text.draws.empty());

    homun.SetSource([] { return int64_t{0}; }, [] { return int64_t{10}; });
    player.SetSource([] { return int64_t{0}; }, [] { return int64_t{5000000000}; });
    homun.OnDraw();
    EXPECT_TRUE(text.draws.empty()) << "the homunculus bar writes nothing at 0";
    player.OnDraw();
    ASSERT_EQ(text.draws.size(), 1u);
    EXPECT_EQ(text.draws[0].text, "  0  /  5000000000");
}

TEST_F(BarGraphTest, PointerBarReadsItsOwnersValuesAtEveryDraw)
{
    int32_t cur = 5, max = 3;
    // The skin's chip: a dark frame, a grey inside and a blue fill.
    g_shellHooks.resources.bitmapPixel = [](const std::string&, int x, int y, uint32_t& rgb)
    {
        rgb = x == 26 && y == 2 ? 0x101010 : x == 30 && y == 2 ? 0x808080 : 0x0000FF;
        return true;
    };
    auto* window = Open(5, 40, 60, 100, 100);
    auto* bar = new UIBarGraph4;
    bar->Create(22, 6);
    window->AddChild(bar);
    bar->ClearDC(0x123456);
    bar->OnDraw();
    EXPECT_EQ(SurfacePixel(*bar, 0, 0), 0x563412u) << "no pointers: nothing at all";
    bar->SetSource(&cur, &max);
    bar->OnDraw();
    EXPECT_EQ(SurfacePixel(*bar, 0, 0), 0x563412u) << "current above maximum: nothing at all";
    bar->OnMouseHover(0, 0);
    EXPECT_TRUE(balloons.empty());

    struct Case
    {
        int32_t cur, max;
        uint8_t noLow;
        int red, blue; // pixels of the fill on row 1
    };
    // 20 pixels inside: 10 % fills 2 in red unless the owner keeps red off.
    // Red stops at a quarter: 24 % is red, 25 % already the chip's colour.
    const Case cases[] = {{1, 10, 0, 2, 0},   {1, 10, 1, 0, 2}, {0, 0, 0, 0, 0},
                          {5, 10, 0, 0, 10}, {24, 100, 0, 4, 0}, {1, 4, 0, 0, 5}};
    for (const Case& c : cases)
    {
        cur = c.cur;
        max = c.max;
        bar->m_noLowColor = c.noLow;
        bar->OnDraw();
        EXPECT_EQ(SurfacePixel(*bar, 0, 0), 0x101010u) << "the frame is drawn";
        EXPECT_EQ(SurfaceRun(*bar, 1, 1, 21, 0xFF0000), c.red) << c.cur << "/" << c.max << " " << int{c.noLow};
        EXPECT_EQ(SurfaceRun(*bar, 1, 1, 21, 0x0000FF), c.blue) << c.cur << "/" << c.max << " " << int{c.noLow};
        EXPECT_EQ(SurfaceRun(*bar, 1, 1, 21, 0x808080), 20 - c.red - c.blue);
    }
    cur = 2;
    max = 3;
    bar->OnMouseHover(0, 0);
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_EQ(balloons[0].text, "66.6 %");
}

TEST_F(BarGraphTest, PictureBarLaysItsPiecesOutPixelByPixel)
{
    BitmapFolder folder;
    const std::string dir = "유저인터페이스/basic_interface/";
    struct Piece
    {
        const char* name;
        int width;
        uint32_t rgb;
    };
    const Piece pieces[] = {{"gze_bg_left", 4, 0x101010}, {"gze_bg_mid", 1, 0x202020}, {"gze_bg_right", 4, 0x303030},
                            {"gzeblue_left", 4, 0x0000A0}, {"gzeblue_mid", 1, 0x0000B0}, {"gzeblue_right", 4, 0x0000C0},
                            {"gzered_left", 4, 0xA00000},  {"gzered_mid", 1, 0xB00000},  {"gzered_right", 4, 0xC00000}};
    for (const Piece& p : pieces)
        ASSERT_TRUE(folder.Add(dir + p.name + ".bmp", p.width, 12, p.rgb));

    struct Case
    {
        int64_t current;
        int rightX; // where the right piece of the fill starts
        uint32_t mid, right;
    };
    // 108 wide: trunc(100 x share) middle pieces from x 4, the right piece after them.
    const Case cases[] = {{50, 54, 0x0000B0, 0x0000C0}, {20, 24, 0xB00000, 0xC00000}};
    for (const Case& c : cases)
    {
        UIBarGraphHomun bar;
        bar.Create(108, 12);
        bar.SetSource([&] { return c.current; }, [] { return int64_t{100}; });
        bar.OnDraw();
        EXPECT_EQ(SurfacePixel(bar, c.rightX - 1, 5), c.mid) << c.current;
        EXPECT_EQ(SurfacePixel(bar, c.rightX, 5), c.right) << c.current;
        EXPECT_EQ(SurfacePixel(bar, c.rightX + 4, 5), 0x202020u) << "the background after the fill";
        EXPECT_EQ(SurfacePixel(bar, 105, 5), 0x303030u) << "the background's right piece at the end";
    }
}
