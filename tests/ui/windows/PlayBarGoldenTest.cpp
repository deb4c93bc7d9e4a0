// Play bar windows as the running client draws them on a virtual X display at 800 x 600,
// without their art (the plain look): the replay selection window over an empty replay
// folder and the memorial dungeon window waiting in its queue, compared with a golden
// picture. Skipped where no virtual X server can be started.
#include "game/mode/MemorialDunState.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

constexpr const char* kPlayBarGoldenReady = "play_bar_golden_ready";

class PlayBarGoldenMode : public GoldenScreenMode
{
public:
    PlayBarGoldenMode() : GoldenScreenMode(kPlayBarGoldenReady) {}

    // The windows go up on the first frame. (The client's screen is larger than the
    // picture, which shows its top left 800 x 600, so the memorial window is placed
    // inside that part.)
    void OnUpdate() override
    {
        if (!m_placed)
        {
            m_placed = true;
            g_windowMgr.MakeWindow(WID_SELECT_REPLAY_DATA);
            MemorialDunState::SetQueued("Hollow Spire", 3);
            g_windowMgr.m_switches.memorialDunX = 440;
            g_windowMgr.m_switches.memorialDunY = 20;
            g_windowMgr.MakeWindow(WID_MEMORIAL_DUN);
        }
        GoldenScreenMode::OnUpdate();
    }

protected:
    void Place() override {}

private:
    bool m_placed = false;
};

} // namespace

TEST(PlayBarGolden, TheReplaySelectionAndMemorialWindowsMatchTheGoldenPicture)
{
    DPakFixture pak;
    ExpectClientScreenMatchesGolden(
        800, 600, pak, []() -> CMode* { return new PlayBarGoldenMode; }, kPlayBarGoldenReady,
        (std::filesystem::path(__FILE__).parent_path() / "golden" / "play_bars.png").string(),
        "play_bars_failure.png");
}
