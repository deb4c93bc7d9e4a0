#include "entry/GameModeWiring.h"

#include "app/MainWindow.h"
#include "foundation/shell/CShellHooks.h"
#include "game/mode/CFramePacer.h"
#include "platform/time/Clock.h"
#include "platform/ui/WindowMessages.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

// A client brought back to the front runs its next frame from then: the time it spent in
// the background is not caught up in one burst of ticks.
TEST(GameModeWiring, ComingBackToTheFrontDoesNotCatchUpTheTimeAway)
{
    ScopedRestore hooks(g_shellHooks);
    ScopedRestore pacer(g_framePacer);
    testsupport::ManualClock clock(1000);
    WireGameMode();
    g_framePacer.SetCatchUp(true);
    g_framePacer.ResetFrameClock();
    clock.Advance(5000);
    MainWndProc(platform::WindowMsg{platform::WM_NCACTIVATE, 1, 0, 0, 0});
    clock.Advance(35);
    EXPECT_EQ(g_framePacer.GetFrameTicks(), 2);
}
