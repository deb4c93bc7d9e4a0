#include "3dlib/CDCBitmap.h"
#include "tests/ui/FakeText.h"
#include "tests/ui/UITestWindows.h"

#include <gtest/gtest.h>

namespace
{

constexpr uint32_t kRed = 0x0000FF; // COLORREF

bool Set(const UIWindow& w, int x, int y)
{
    return w.m_surface->bits[static_cast<size_t>(y) * w.m_surface->width + x] != UIWindow::kTransparentKey;
}

int CountSet(const UIWindow& w)
{
    int n = 0;
    for (int y = 0; y < w.m_height; ++y)
        for (int x = 0; x < w.m_width; ++x)
            n += Set(w, x, y);
    return n;
}

} // namespace

TEST(UIWindowDrawTest, RectanglesAreClippedToTheCanvas)
{
    ProbeWindow w(0, 0, 10, 8);
    w.FillRect(-3, 2, 5, 2, kRed);
    EXPECT_TRUE(Set(w, 0, 2));
    EXPECT_TRUE(Set(w, 1, 3));
    EXPECT_FALSE(Set(w, 2, 2));
    w.FillRect(8, 0, 10, 1, kRed);
    EXPECT_TRUE(Set(w, 9, 0));
    EXPECT_EQ(CountSet(w), 4 + 2);
    EXPECT_EQ(w.m_surface->bits[2 * 10] & 0xFFFFFF, 0xFF0000u) << "COLORREF red is ARGB red";

    ProbeWindow one(0, 0, 5, 5);
    one.DrawRectFrame(2, 2, 1, 1, kRed);
    EXPECT_EQ(CountSet(one), 1);
    EXPECT_TRUE(Set(one, 2, 2));
}

TEST(UIWindowDrawTest, RoundRectanglesCutTheirCorners)
{
    ProbeWindow w(0, 0, 12, 12);
    w.DrawRoundRect(1, 1, 8, 8, kRed);
    EXPECT_FALSE(Set(w, 1, 1));
    EXPECT_FALSE(Set(w, 2, 1));
    EXPECT_TRUE(Set(w, 4, 1));
    EXPECT_TRUE(Set(w, 2, 2));
    EXPECT_TRUE(Set(w, 8, 4)) << "right edge";
    EXPECT_FALSE(Set(w, 8, 8)) << "bottom-right corner cut";
    // The whole outline of the 8 x 8 box at (1, 1): edges that stop three pixels short of
    // each corner, each corner closed by three pixels, nothing else.
    const char* const expected[12] = {
        "............", "....##......", "..##..##....", "..#....#....", ".#......#...", ".#......#...",
        "..#....#....", "..##..##....", "....##......", "............", "............", "............",
    };
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(Set(w, x, y), expected[y][x] == '#') << x << ", " << y;

    ProbeWindow filled(0, 0, 12, 12);
    filled.FillRoundRect(1, 1, 8, 8, kRed);
    EXPECT_TRUE(Set(filled, 4, 4));
    EXPECT_FALSE(Set(filled, 1, 1));
}

TEST(UIWindowDrawTest, TrianglesFillThePixelsWhoseCentresLieInside)
{
    ProbeWindow w(0, 0, 10, 10);
    w.FillTriangle(0, 0, 8, 0, 0, 8, kRed);
    EXPECT_TRUE(Set(w, 0, 0));
    EXPECT_TRUE(Set(w, 6, 0));
    EXPECT_TRUE(Set(w, 0, 6));
    EXPECT_FALSE(Set(w, 7, 7));
    EXPECT_FALSE(Set(w, 8, 0));
    // Row y holds the centres left of the hypotenuse: 7 - y pixels.
    EXPECT_EQ(CountSet(w), 28);
}

TEST(UIWindowDrawTest, MoneyColoursFollowTheThresholds)
{
    struct Case
    {
        int64_t amount;
        uint32_t colour;
        int64_t second;
    } cases[] = {
        {1000000000, 0x7F00FF, 0x0000FF}, {999999999, 0x64C8C8, 0x000000}, {10000000, 0x0000FF, -1},
        {1000000, 0x00FF00, 0x000000},    {100000, 0xFF0000, -1},          {50000, 0xFF1EFF, -1},
        {1000, 0x00FFFF, 0x0000FF},       {100, 0xFFFF00, 0xFF0000},       {10, 0xC800C8, 0xFF0000},
        {9, 0xFFFF00, 0x000000},          {-5, 0xFFFF00, 0x000000},
    };
    for (const Case& c : cases)
    {
        const UIMoneyColors m = UIWindow::GetMoneyColor(c.amount);
        EXPECT_EQ(m.colour, c.colour) << c.amount;
        EXPECT_EQ(m.second, c.second) << c.amount;
    }
}

TEST(UIWindowDrawTest, MoneyTextGetsARimOnlyWithASecondColour)
{
    FakeText text;
    ProbeWindow w(0, 0, 100, 20);
    w.DrawMoneyText(50000, "50,000", 10, 2);
    ASSERT_EQ(text.draws.size(), 1u);
    EXPECT_EQ(text.draws[0].colour, 0xFF1EFFu);
    w.DrawMoneyText(1000, "1,000", 10, 2);
    ASSERT_EQ(text.draws.size(), 3u);
    EXPECT_EQ(text.draws[1].x, 10);
    EXPECT_EQ(text.draws[2].x, 9);
    EXPECT_EQ(text.draws[2].colour, 0x0000FFu);
}

TEST(UIWindowDrawTest, NothingIsDrawnWithoutACanvas)
{
    FakeText text;
    UIWindow w;
    w.FillRect(0, 0, 5, 5, kRed);
    w.DrawRoundRect(0, 0, 8, 8, kRed);
    w.FillTriangle(0, 0, 5, 0, 0, 5, kRed);
    w.TextOutA(0, 0, "x", 0, 0, 12, 0, false, false);
    EXPECT_TRUE(text.draws.empty());
    EXPECT_EQ(w.GetTextWidth("abc", 0, 0, 12, false, false), 0);
}
