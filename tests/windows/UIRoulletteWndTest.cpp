// The roulette's spin (its laps, slowing down, and the stop on the server's column) and
// the roulette window (269) over it.
#include "windows/events/UIRoulletteWnd.h"

#include "contents/CRouletteData.h"
#include "contents/CRoulletteMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UISpriteButton.h"
#include "controls/text/UIStaticText.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "tests/effect/primitive/PrimTestRenderer.h"
#include "tests/support/BalloonRecorder.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/ui/ModalAnswerMode.h"
#include "tests/ui/UIManagerFixture.h"
#include "tests/windows/UIWindowPacketsAccess.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/events/EventWindows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{

struct Step
{
    int lap;
    uint32_t wait;
    bool operator==(const Step&) const = default;
};

// Runs a spin to its end one millisecond at a time: the wait before every step, by lap.
std::vector<Step> RunSpin(CRoulletteMgr& spin, testsupport::ManualClock& clock)
{
    std::vector<Step> steps;
    uint32_t last = clock.Now();
    for (int ms = 0; ms < 20000 && spin.IsSpinning(); ++ms)
    {
        clock.Advance(1);
        const int before = spin.Steps();
        const int lap = spin.Laps();
        spin.Advance(clock.Now());
        if (spin.Steps() == before + 1)
        {
            steps.push_back({lap, clock.Now() - last});
            last = clock.Now();
        }
    }
    return steps;
}

std::vector<Step> Expected(int stepsPerLap, int lastLapSteps)
{
    const uint32_t waits[] = {35, 46, 61, 81, 108, 144, 192, 257};
    std::vector<Step> out;
    for (int lap = 0; lap < 8; ++lap)
        for (int i = 0; i < (lap < 7 ? stepsPerLap : lastLapSteps); ++i)
            out.push_back({lap, waits[lap]});
    return out;
}

uint32_t Bits(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace

TEST(RoulletteSpin, SevenSlowingLapsThenTheStopOnTheResultColumn)
{
    // The clock wraps during the spin: the waits are unsigned differences.
    testsupport::ManualClock clock(0xFFFFF000u);
    struct Case
    {
        int stage, column, stepsPerLap, lastLapSteps, endX;
    };
    for (const Case& c : {Case{0, 3, 8, 5, 281}, Case{6, 0, 2, 2, 389}, Case{0, 8, 8, 0, 461}, Case{3, 0, 5, 5, 281}})
    {
        CRoulletteMgr spin;
        ASSERT_TRUE(spin.StartSpin(c.stage, c.column, 100, 50));
        EXPECT_EQ(spin.HighlightLeft(), 461.0f - 18 + 100);
        EXPECT_EQ(RunSpin(spin, clock), Expected(c.stepsPerLap, c.lastLapSteps)) << c.stage << "," << c.column;
        EXPECT_FALSE(spin.IsSpinning());
        EXPECT_TRUE(spin.IsFinished());
        EXPECT_EQ(spin.HighlightLeft(), static_cast<float>(c.endX - 18 + 100));
        EXPECT_EQ(c.endX, CRoulletteMgr::CellX(c.stage, c.column));
    }
}

TEST(RoulletteSpin, ARunLeavesTheRowOnlyLeftwardsAndEveryLapStartsAtTheRight)
{
    testsupport::ManualClock clock(1000);
    CRoulletteMgr spin;
    ASSERT_TRUE(spin.StartSpin(4, 1, 0, 0));
    float lowest = 1e9f;
    int lapsSeen = 0;
    while (spin.IsSpinning())
    {
        clock.Advance(1);
        const int lap = spin.Laps();
        spin.Advance(clock.Now());
        lowest = std::min(lowest, spin.HighlightLeft());
        if (spin.Laps() != lap)
        {
            ++lapsSeen;
            EXPECT_EQ(spin.HighlightLeft(), 461.0f - 18);
        }
    }
    EXPECT_EQ(lapsSeen, 7);
    EXPECT_EQ(lowest, static_cast<float>(CRoulletteMgr::CellX(4, 0) - 18)); // never past the row's first cell
}

TEST(RoulletteSpin, ResultsOffTheBoardStartNothing)
{
    testsupport::ManualClock clock(0);
    for (const auto& [stage, column, ok] :
         std::vector<std::tuple<int, int, bool>>{{0, 0, true}, {0, 8, true}, {6, 2, true}, {6, 3, false},
                                                 {7, 0, false}, {-1, 0, false}, {2, -1, false}, {0, 9, false}})
    {
        CRoulletteMgr spin;
        EXPECT_EQ(spin.StartSpin(stage, column, 0, 0), ok) << stage << "," << column;
        EXPECT_EQ(spin.IsSpinning(), ok);
    }
}

TEST(RoulletteSpin, TheHighlightSquareAndTheSmallScreenShift)
{
    const auto topOn = [](int width, int height) {
        PrimTestRenderer renderer(width, height);
        CRoulletteMgr spin;
        spin.PlaceHighlight(281, 341, 10, 20);
        return spin.Highlight();
    };
    const CRoulletteMgr::Quad wide = topOn(1024, 768);
    const CRoulletteMgr::Quad small = topOn(800, 600);
    // Left, bottom, right, top: two triangles of a 36 x 36 square centred 17 below the row.
    const float expected[6][2] = {{273, 396}, {309, 396}, {309, 360}, {273, 396}, {309, 360}, {273, 360}};
    for (size_t i = 0; i < 6; ++i)
    {
        EXPECT_EQ(wide[i].x, expected[i][0]);
        EXPECT_EQ(wide[i].y, expected[i][1]);
        EXPECT_EQ(small[i].y, expected[i][1] + 6); // the cell and the window each 3 lower
        EXPECT_EQ(wide[i].diffuse, 0x44FFFFFFu);
        EXPECT_EQ(Bits(wide[i].z), 0x358637BDu);
        EXPECT_EQ(Bits(wide[i].rhw), 0x3F7FFFEFu);
    }
}

TEST(RoulletteSpin, RenderQueuesTheSquareEveryFrameAndResetClearsIt)
{
    testsupport::ManualClock clock(0);
    PrimTestRenderer renderer(1024, 768);
    CRoulletteMgr spin;
    spin.SetResult(2, false, false);
    ASSERT_TRUE(spin.StartSpin(1, 2, 0, 0));
    spin.Render();
    ASSERT_EQ(renderer.QueuedCount(), 1u);
    EXPECT_EQ(renderer.Queued()[0]->vertexCount, 6);
    spin.ResetSpin();
    EXPECT_FALSE(spin.IsSpinning());
    EXPECT_EQ(spin.Highlight()[0].diffuse, 0u);
    EXPECT_EQ(spin.ResultColumn(), 2); // the result stays
}

namespace
{

class RoulletteWindow : public UIManagerFixture
{
protected:
    using Bytes = std::vector<uint8_t>;

    RoulletteWindow()
        : clock(5000)
    {
        EventWindows::RegisterWindowClasses();
        TestAccess<UIWindowPackets>::SetSink([this](const Bytes& packet) { sent.push_back(packet); });
    }
    ~RoulletteWindow() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        TestAccess<UIWindowPackets>::SetSink(nullptr);
        UnregisterWindowClasses(EventWindows::RegisterWindowClasses);
    }
    UIRoulletteWnd* Open() { return dynamic_cast<UIRoulletteWnd*>(g_windowMgr.MakeWindow(WID_ROULLETTE)); }
    void Finish(int stage, int column, bool miss)
    {
        g_roulletteMgr.ResetSpin();
        g_roulletteMgr.SetStage(stage);
        g_roulletteMgr.SetResult(column, true, miss);
    }

    testsupport::ManualClock clock;
    ScopedRestore<CRouletteData> board{*g_rouletteData, CRouletteData()};
    ScopedRestore<CRoulletteMgr> spin{g_roulletteMgr, CRoulletteMgr()};
    std::vector<Bytes> sent;
};

} // namespace

TEST_F(RoulletteWindow, StartOnlyWhileReadyCollectOnlyAfterAFinishedSpin)
{
    UIRoulletteWnd* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_width, 640);
    EXPECT_EQ(window->m_height, 497);
    window->SendMsg(nullptr, 6, UIRoulletteWnd::kStartId);
    window->SendMsg(nullptr, 6, UIRoulletteWnd::kStartId); // no answer yet: nothing more
    window->SendMsg(nullptr, 6, UIRoulletteWnd::kCollectId);
    EXPECT_EQ(sent, (std::vector<Bytes>{{0x1F, 0x0A}}));

    Finish(2, 3, false);
    window->SendMsg(nullptr, 6, UIRoulletteWnd::kCollectId);
    EXPECT_EQ(sent.back(), (Bytes{0x21, 0x0A, 0x00}));
}

TEST_F(RoulletteWindow, TheCountersShowInTheirLabelsCutWhenTooWide)
{
    UIRoulletteWnd* window = Open();
    ASSERT_NE(window, nullptr);
    g_rouletteData->m_counters = {7, 25, 123456};
    window->OnDraw();
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i)
    {
        const UIStaticText* label = window->CounterText(i);
        EXPECT_EQ(std::make_pair(label->m_x, label->m_y), std::make_pair(575, 134 + 84 * i));
        EXPECT_EQ(std::make_pair(label->m_width, label->m_height), std::make_pair(25, 12));
        shown.push_back(label->m_shownText);
    }
    // Six digits of 6 pixels do not fit in 25.
    EXPECT_EQ(shown, (std::vector<std::string>{"7", "25", "1..."}));
    EXPECT_EQ(window->CounterText(2)->m_fullText, "123456");
}

TEST_F(RoulletteWindow, CellsAreLookedUpInTheOrderTheirListGaveThem)
{
    // One item on two stages, then a second prize on the cell of the first.
    const auto add = [](int stage, int column, uint32_t item, int amount) {
        g_rouletteData->AddPrize((uint64_t{item} << 32) | CRouletteData::MakePrizeKey(stage, column), amount);
    };
    add(0, 5, 701, 1);
    add(1, 0, 701, 5);
    add(0, 5, 702, 2);
    // The server reports 701: the first cell holding it, one of it.
    EXPECT_EQ(CRoulletteMgr::PrizeOfItem(701).count, 1);
    // The hovered cell is the first of its place; the won prize the last.
    UIRoulletteWnd* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->HitTestPrize(5 * 36 + 170, 350).GetItemId(), 701);
    Finish(0, 5, false);
    EXPECT_EQ(g_roulletteMgr.WonPrize().GetItemId(), 702);
    EXPECT_EQ(g_roulletteMgr.WonPrize().count, 2);
}

TEST_F(RoulletteWindow, HoveringAPrizeShowsItsNameAboveItsCell)
{
    BalloonRecorder balloons;
    std::vector<std::pair<int, int>> places;
    g_shellHooks.windows.moveBalloon = [&places](int, int x, int y) {
        places.emplace_back(x, y);
        return 1;
    };
    g_shellHooks.render.screenWidth = [] { return 1024; };
    g_shellHooks.render.screenHeight = [] { return 768; };
    ModalAnswerMode mode(0);
    g_rouletteData->AddPrize((uint64_t{701} << 32) | CRouletteData::MakePrizeKey(1, 2), 4);
    UIRoulletteWnd* window = Open();
    ASSERT_NE(window, nullptr);
    // The window stands at (192, 144); the balloon of cell (1, 2) at (263, 290) in it.
    window->OnMouseHover(280, 317);
    // Without the item tables the display name is the id's text.
    EXPECT_EQ(balloons.texts, std::vector<std::string>{"701"});
    EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{192 + 263, 144 + 290}}));
    // The won prize's box shows nothing before the spin finished.
    window->OnMouseHover(200, 150);
    EXPECT_EQ(balloons.texts.size(), 1u);
}

TEST_F(RoulletteWindow, CloseIsRefusedWhileTheSpinRuns)
{
    Open();
    ASSERT_TRUE(g_roulletteMgr.StartSpin(0, 1, 0, 0));
    g_windowMgr.GetWindow(WID_ROULLETTE)->SendMsg(nullptr, 6, UIRoulletteWnd::kCloseButtonId);
    ASSERT_NE(g_windowMgr.GetWindow(WID_ROULLETTE), nullptr);
    g_roulletteMgr.ResetSpin();
    g_windowMgr.GetWindow(WID_ROULLETTE)->SendMsg(nullptr, 6, UIRoulletteWnd::kCloseButtonId);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ROULLETTE), nullptr);
}

TEST_F(RoulletteWindow, TheStartRowFollowsTheCountersAndTheLastSpin)
{
    struct Case
    {
        int c1, c2, c3;
        bool finished, miss;
        int stage, offset;
    };
    for (const Case& c : {Case{50, 10, 0, false, false, 0, 2}, Case{50, 9, 0, false, false, 0, 4},
                          Case{9, 9, 0, false, false, 0, 0}, Case{50, 10, 1, false, false, 0, 0},
                          Case{0, 0, 0, true, false, 3, 1}, Case{0, 0, 0, true, true, 3, 0},
                          Case{0, 0, 0, true, false, 6, 0}})
    {
        g_rouletteData->m_counters = {c.c1, c.c2, c.c3};
        g_roulletteMgr.SetStage(c.stage);
        g_roulletteMgr.SetResult(0, c.finished, c.miss);
        EXPECT_EQ(UIRoulletteWnd::GetStartStageOffset(), c.offset) << c.c1 << " " << c.c2 << " " << c.c3;
    }
}

TEST_F(RoulletteWindow, ButtonsStandWhereTheStateAllows)
{
    UIRoulletteWnd* window = Open();
    ASSERT_NE(window, nullptr);
    const auto at = [](const UIWindow* b) { return std::make_pair(b->m_x, b->m_y); };
    const std::pair<int, int> out{-100, -100};
    window->LayoutButtons();
    EXPECT_EQ(at(window->StartButton()), out); // no points
    g_rouletteData->m_counters = {10, 0, 0};
    window->LayoutButtons();
    EXPECT_EQ(at(window->StartButton()), std::make_pair(339, 398));
    EXPECT_EQ(at(window->CollectButton()), out);
    ASSERT_TRUE(g_roulletteMgr.StartSpin(0, 1, 0, 0));
    window->LayoutButtons();
    EXPECT_EQ(at(window->StartButton()), out);
    // On the top stage a finished spin shows only the prize button.
    g_rouletteData->m_counters = {0, 0, 0};
    Finish(6, 1, false);
    window->StartButton()->Move(-100, -100);
    window->LayoutButtons();
    EXPECT_EQ(at(window->CollectButton()), std::make_pair(203, 398));
    EXPECT_EQ(at(window->StartButton()), out);
    Finish(5, 1, false);
    window->LayoutButtons();
    EXPECT_EQ(at(window->StartButton()), std::make_pair(339, 398));
}

TEST_F(RoulletteWindow, PrizesAreFoundByTheirCellBox)
{
    g_rouletteData->AddPrize((uint64_t{701} << 32) | CRouletteData::MakePrizeKey(1, 2), 4);
    UIRoulletteWnd* window = Open();
    ASSERT_NE(window, nullptr);
    // Cell (1, 2): x 266 .. 293, y 304 .. 330, both ends inside.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{266, 304}, {293, 330}, {280, 317}})
    {
        EXPECT_EQ(window->HitTestPrize(x, y).GetItemId(), 701) << x << "," << y;
        EXPECT_EQ(window->HitStage(), 1);
        EXPECT_EQ(window->HitColumn(), 2);
    }
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{265, 317}, {294, 317}, {280, 303}, {280, 331}})
        EXPECT_EQ(window->HitTestPrize(x, y).GetItemId(), 0) << x << "," << y;
    // The won prize is offered only once the spin finished.
    window->OnRBtnDown(200, 150);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_COLLECTION), nullptr);
}

TEST_F(RoulletteWindow, TheSpriteModesAnimatedButtonsStandInWhileTheMouseRestsOnTheButtons)
{
    const auto at = [](const UIWindow* w) { return std::make_pair(w->m_x, w->m_y); };
    const std::pair<int, int> out{-100, -100};
    UIRoulletteWnd* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->StartSprite(), nullptr) << "without the sprite mode the plain buttons alone";
    g_windowMgr.DeleteWindow(WID_ROULLETTE);
    g_windowMgr.ProcessInput();
    sent.clear();

    // The options' sprite mode is 2 unless the player changed it.
    CLuaBridge lua;
    std::unique_ptr<CSessionOptions> savedOptions = std::move(g_sessionMgr.m_options);
    g_sessionMgr.m_options = std::make_unique<CSessionOptions>(lua);
    ScopeExit restoreOptions([&savedOptions] { g_sessionMgr.m_options = std::move(savedOptions); });
    ModalAnswerMode mode(0);
    window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->StartSprite(), nullptr);
    struct Sprite
    {
        UISpriteButton* button;
        const char* spr;
        const char* act;
        int width, height;
    };
    for (const Sprite& c : {Sprite{window->StartSprite(), "roullette\\Start.spr", "roullette\\Start.act", 99, 99},
                            Sprite{window->PrizeSprite(), "roullette\\GetWinPrize.spr", "roullette\\GetWinPrize.act",
                                   99, 99},
                            Sprite{window->ArrowSprite(), "roullette\\stageArrow.spr", "roullette\\stageArrow.act",
                                   35, 40}})
    {
        EXPECT_EQ(c.button->m_sprName, c.spr);
        EXPECT_EQ(c.button->m_actName, c.act);
        EXPECT_EQ(std::make_pair(c.button->m_width, c.button->m_height), std::make_pair(c.width, c.height)) << c.spr;
        EXPECT_EQ(at(c.button), out) << c.spr;
        EXPECT_EQ(c.button->m_animate, 1) << c.spr;
    }

    // The mouse on the start button (the control cursor shows): the animated start button
    // over it, the arrow two rows up, where ten points of the second kind start.
    g_rouletteData->m_counters = {50, 10, 0};
    mode.SetCursor(2);
    window->StartButton()->m_state = 1;
    window->OnProcess();
    EXPECT_EQ(at(window->StartSprite()), std::make_pair(339, 398));
    EXPECT_EQ(window->StartSprite()->m_toolTip, MsgStr(2684));
    EXPECT_EQ(at(window->ArrowSprite()), std::make_pair(480, 257));
    EXPECT_EQ(window->StartButton()->m_state, 0) << "put back every frame: the arrow blinks";
    // A press on it sends the start request and leaves the plain button pressed.
    window->StartSprite()->OnLBtnDown(5, 5);
    window->OnProcess();
    EXPECT_EQ(sent, (std::vector<Bytes>{{0x1F, 0x0A}}));
    EXPECT_EQ(at(window->StartSprite()), out);
    EXPECT_EQ(window->StartSprite()->m_toolTip, "");
    EXPECT_EQ(window->StartButton()->m_state, 2);

    // A finished spin: the prize sprite over the prize button sends the collect request.
    Finish(3, 2, false);
    window->LayoutButtons();
    window->CollectButton()->m_state = 1;
    window->OnProcess();
    EXPECT_EQ(at(window->PrizeSprite()), std::make_pair(203, 398));
    EXPECT_EQ(window->PrizeSprite()->m_toolTip, MsgStr(2683));
    window->PrizeSprite()->OnLBtnDown(5, 5);
    window->OnProcess();
    EXPECT_EQ(sent.back(), (Bytes{0x21, 0x0A, 0x00}));
    EXPECT_EQ(at(window->PrizeSprite()), out);
    EXPECT_EQ(window->CollectButton()->m_state, 2);

    // Off the controls every sprite goes.
    window->StartButton()->m_state = 1;
    g_rouletteData->m_ready = 1;
    window->OnProcess();
    EXPECT_EQ(at(window->ArrowSprite()), std::make_pair(480, 297 - 3 * 40)) << "the row above the last hit";
    mode.SetCursor(0);
    window->OnProcess();
    for (const UIWindow* sprite : {static_cast<const UIWindow*>(window->StartSprite()),
                                   static_cast<const UIWindow*>(window->PrizeSprite()),
                                   static_cast<const UIWindow*>(window->ArrowSprite())})
        EXPECT_EQ(at(sprite), out);
    g_windowMgr.SetCapture(nullptr);
}
