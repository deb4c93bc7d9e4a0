#include "controls/gauges/UIGage.h"
#include "controls/gauges/UIMonsterGage.h"
#include "controls/gauges/UIPcGage.h"
#include "controls/gauges/UIPlayerGage.h"
#include "controls/gauges/UIRechargeGage.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "tests/controls/ControlFixture.h"
#include "tests/controls/SurfacePixel.h"

#include <gtest/gtest.h>

namespace
{

constexpr uint32_t kGageGreen = 0x16EA25;   // 22, 234, 37
constexpr uint32_t kGageRed = 0xEA1616;     // 234, 22, 22
constexpr uint32_t kGageBlue = 0x1D65DB;    // 29, 101, 219
constexpr uint32_t kGageGrey = 0x444444;    // 68, 68, 68
constexpr uint32_t kGageFrame = 0x14199B;   // 20, 25, 155
constexpr uint32_t kGagePink = 0xFFE4E1;    // 255, 228, 225
constexpr uint32_t kGageOrange = 0xFFC060;  // 255, 192, 96

class GageTest : public ControlFixture
{
};

} // namespace

TEST_F(GageTest, GaugesHaveTheirPaletteAndPassEveryClickThrough)
{
    UIPcGage pc;
    UIMonsterGage monster;
    UIRechargeGage recharge;
    UIPlayerGage player;
    for (UIGage* g : std::initializer_list<UIGage*>{&pc, &monster, &recharge, &player})
        EXPECT_FALSE(g->CanHitTest());
    EXPECT_EQ(pc.m_borderColor, UIGage::Rgb(20, 25, 155));
    EXPECT_EQ(pc.m_fourthColor, UIGage::Rgb(255, 192, 96));
    EXPECT_EQ(monster.m_borderColor, UIGage::Rgb(16, 24, 156));
    EXPECT_EQ(monster.m_emptyColor, UIGage::Rgb(66, 65, 66));
    EXPECT_EQ(monster.m_hpColor, UIGage::Rgb(255, 0, 231));
    EXPECT_EQ(monster.m_hpLowColor, UIGage::Rgb(255, 255, 0));
    EXPECT_EQ(monster.m_spShown, 1);
    EXPECT_EQ(monster.m_lowThreshold, 25);
    EXPECT_EQ(recharge.m_maxValue, 100);
    EXPECT_TRUE(player.WantsCharacterRefresh());
}

TEST_F(GageTest, PcGaugeFillsItsShareAndTurnsRedBelowAQuarter)
{
    struct Case
    {
        int cur, max;
        int filled; // pixels of the fill colour on row 1
        uint32_t colour;
    };
    // 62 wide: the fill is trunc(62 x p / 100 - 2).
    const Case cases[] = {
        {50, 100, 29, kGageGreen}, {24, 100, 12, kGageRed}, {100, 100, 60, kGageGreen}, {0, 100, 0, kGageGreen}, {5, 0, 0, kGageGreen},
    };
    for (const Case& c : cases)
    {
        UIPcGage g;
        g.Create(62, 5);
        g.SetHp(c.cur, c.max);
        g.OnDraw();
        EXPECT_EQ(SurfaceRun(g, 1, 1, 61, c.colour), c.filled) << c.cur << "/" << c.max;
        EXPECT_EQ(SurfacePixel(g, 0, 0), kGageFrame);
        if (c.filled == 0)
        {
            EXPECT_EQ(SurfaceRun(g, 1, 1, 61, kGageGrey), 60) << "an empty bar";
        }
    }
}

TEST_F(GageTest, SpellPointsAddASecondRowAndGrowAThinGauge)
{
    UIPcGage g;
    g.Create(62, 5);
    g.SetSp(10, 0);
    EXPECT_EQ(g.m_spShown, 0) << "a maximum of 0 leaves the bar off";
    g.SetHp(100, 100);
    g.SetSp(50, 100);
    EXPECT_EQ(g.m_spShown, 1);
    EXPECT_EQ(g.m_height, 9);
    g.OnDraw();
    for (int y : {1, 2, 3})
        EXPECT_EQ(SurfaceRun(g, y, 1, 61, kGageGreen), 60) << y;
    EXPECT_EQ(SurfacePixel(g, 1, 4), kGageFrame) << "the frame runs between the rows";
    for (int y : {5, 6, 7})
        EXPECT_EQ(SurfaceRun(g, y, 1, 61, kGageBlue), 29) << y;
}

TEST_F(GageTest, PlayerGaugeNeverOverflowsAndSkipsUnsetSources)
{
    UIPlayerGage g;
    g.Create(62, 13);
    g.OnDraw();
    EXPECT_EQ(SurfaceRun(g, 1, 0, 62, kGageFrame), 62) << "no sources: only the frame";

    int64_t hp = 500, hpMax = 100;
    g.SetSourceA([&] { return hp; }, [&] { return hpMax; });
    g.SetSourceB([] { return int64_t{0}; }, [] { return int64_t{0}; });
    g.OnDraw();
    EXPECT_EQ(SurfaceRun(g, 1, 1, 61, kGageGreen), 60) << "over the maximum: full, not longer";
    EXPECT_EQ(SurfacePixel(g, 61, 1), kGageFrame);
    EXPECT_EQ(SurfaceRun(g, 5, 1, 61, kGageGrey), 60);

    hp = 10;
    g.SetSourceD([] { return int64_t{30}; }, [] { return int64_t{60}; });
    g.OnDraw();
    EXPECT_EQ(SurfaceRun(g, 1, 1, 61, kGageRed), 6);
    EXPECT_EQ(SurfaceRun(g, 9, 1, 61, kGageOrange), 30) << "the fourth pair in the default mode";

    g.m_mode = 7;
    g.OnDraw();
    EXPECT_EQ(SurfaceRun(g, 1, 0, 62, kGageFrame), 62) << "mode 7 wants the third pair";
    g.SetSourceC([] { return int64_t{60}; }, [] { return int64_t{60}; });
    g.OnDraw();
    EXPECT_EQ(SurfaceRun(g, 1, 1, 61, kGagePink), 60);
}

TEST_F(GageTest, RechargeGaugeFillsGreenOnly)
{
    UIRechargeGage g;
    g.Create(62, 5);
    g.SetValue(10, 100);
    g.OnDraw();
    EXPECT_EQ(SurfaceRun(g, 1, 1, 61, kGageGreen), 4) << "trunc(62 x 10 / 100 - 2), never red";
    g.SetValue(10, 0);
    g.OnDraw();
    EXPECT_EQ(SurfaceRun(g, 1, 1, 61, kGageGrey), 60);
}

TEST_F(GageTest, MonsterGaugeScalesTheInnerWidth)
{
    UIMonsterGage g;
    g.Create(62, 5);
    g.SetHp(50, 100);
    g.OnDraw();
    EXPECT_EQ(SurfaceRun(g, 1, 1, 61, 0xFF00E7), 30) << "trunc(60 x 50 / 100)";
    g.SetHp(20, 100);
    g.OnDraw();
    EXPECT_EQ(SurfaceRun(g, 1, 1, 61, 0xFFFF00), 12);
    g.SetHp(249, 1000);
    g.OnDraw();
    EXPECT_EQ(SurfaceRun(g, 1, 1, 61, 0xFFFF00), 14) << "24.9 % is low, the share is not truncated";
    g.SetHp(250, 1000);
    g.OnDraw();
    EXPECT_EQ(SurfaceRun(g, 1, 1, 61, 0xFF00E7), 15) << "25 % is not";
}

// A game mode whose player stands in a state of the test's choice.
class GageStateHost : public CSessionHost
{
public:
    bool IsGameMode() override { return true; }
    bool GetLocalPlayerState(int* state) override
    {
        *state = playerState;
        return true;
    }
    int playerState = 0;
};

// While the player is in state 3 a monster's gauge shows nothing but the key colour; in
// any other state it shows its bar.
TEST_F(GageTest, MonsterGaugeHidesWhileThePlayerIsInStateThree)
{
    GageStateHost host;
    g_sessionMgr.SetHost(&host);
    struct Restore
    {
        ~Restore() { g_sessionMgr.SetHost(nullptr); }
    } restore;
    UIMonsterGage g;
    g.Create(62, 5);
    g.SetHp(50, 100);
    for (const int state : {0, 3, 2})
    {
        host.playerState = state;
        g.OnDraw();
        const bool hidden = state == 3;
        EXPECT_EQ(SurfaceRun(g, 1, 1, 61, 0xFF00E7), hidden ? 0 : 30) << "state " << state;
        EXPECT_EQ(SurfaceRun(g, 0, 0, 62, 0xFF00FF), hidden ? 62 : 0) << "state " << state;
    }
}

TEST_F(GageTest, PercentagesOfHugeValuesDoNotOverflow)
{
    // 30,000,000 x 100 passes the 32-bit range; the share must still be 50 and 100.
    struct Case
    {
        int cur, max;
        int filled;
    };
    const Case cases[] = {{15000000, 30000000, 29}, {30000000, 30000000, 60}, {2000000000, 2100000000, 56}};
    for (const Case& c : cases)
    {
        UIPcGage pc;
        pc.Create(62, 5);
        pc.SetHp(c.cur, c.max);
        pc.OnDraw();
        EXPECT_EQ(SurfaceRun(pc, 1, 1, 61, kGageGreen), c.filled) << c.cur << "/" << c.max;

        UIPcGage both;
        both.Create(62, 9);
        both.SetHp(c.cur, c.max);
        both.SetSp(c.cur, c.max);
        both.OnDraw();
        EXPECT_EQ(SurfaceRun(both, 5, 1, 61, kGageBlue), c.filled) << "spell points " << c.cur;

        UIRechargeGage recharge;
        recharge.Create(62, 5);
        recharge.SetValue(c.cur, c.max);
        recharge.OnDraw();
        EXPECT_EQ(SurfaceRun(recharge, 1, 1, 61, kGageGreen), c.filled) << "recharge " << c.cur;
    }
}

TEST_F(GageTest, EmptySpellPointsAndMissingSourcesLeaveTheRowsEmpty)
{
    UIPcGage both;
    both.Create(62, 9);
    both.SetSpVisible(1);
    both.SetHp(80, 100);
    both.OnDraw();
    EXPECT_EQ(SurfaceRun(both, 1, 1, 61, kGageGrey), 60) << "no spell point maximum: both rows stay empty";
    EXPECT_EQ(SurfaceRun(both, 5, 1, 61, kGageGrey), 60);

    UIPlayerGage player;
    player.Create(62, 13);
    player.m_mode = 8;
    player.SetSourceA([] { return int64_t{60}; }, [] { return int64_t{60}; });
    player.SetSourceB([] { return int64_t{60}; }, [] { return int64_t{60}; });
    player.OnDraw();
    EXPECT_EQ(SurfaceRun(player, 1, 0, 62, kGageFrame), 62) << "mode 8 wants all three pairs";
    player.m_mode = 13;
    player.SetSourceB({}, {});
    player.OnDraw();
    EXPECT_EQ(SurfaceRun(player, 1, 1, 61, kGageGreen), 60) << "mode 13 draws the first pair alone";
    EXPECT_EQ(SurfaceRun(player, 5, 0, 62, kGageFrame), 62);
}

// With every pair set, each display mode shows its own rows: 9 and 10 leave out the fourth
// pair that the default mode adds, 13 and 14 show the first pair alone.
TEST_F(GageTest, EachPlayerGaugeModeShowsItsOwnRows)
{
    struct Case
    {
        int mode;
        bool second, third, fourth;
    } cases[] = {
        {0, true, false, true}, {8, true, true, false},   {9, true, false, false},
        {10, true, false, false}, {13, false, false, false}, {14, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        UIPlayerGage g;
        g.Create(62, 13);
        g.m_mode = c.mode;
        const auto full = [] { return int64_t{60}; };
        g.SetSourceA(full, full);
        g.SetSourceB(full, full);
        g.SetSourceC(full, full);
        g.SetSourceD(full, full);
        g.OnDraw();
        EXPECT_EQ(SurfaceRun(g, 1, 1, 61, kGageGreen), 60) << "the first pair";
        EXPECT_EQ(SurfaceRun(g, 5, 1, 61, kGageBlue), c.second ? 60 : 0);
        // The third row is the third pair in mode 8 and the fourth pair in the others.
        EXPECT_EQ(SurfaceRun(g, 9, 1, 61, kGagePink), c.third ? 60 : 0);
        EXPECT_EQ(SurfaceRun(g, 9, 1, 61, kGageOrange), c.fourth ? 60 : 0);
    }
}
