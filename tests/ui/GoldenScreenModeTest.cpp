// The golden screen tests' mode: its frame clock and its stop on the ready frame, without
// a display (no login windows draw here).
#include "foundation/shell/AppGlobals.h"
#include "platform/time/Clock.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/ScopedWorkingFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace
{

constexpr const char* kReady = "scene_ready";

class TwoScenes : public GoldenScreenMode
{
public:
    TwoScenes() : GoldenScreenMode(kReady, 2) {}
    int placed = 0;
    std::vector<int> scenes;

protected:
    void Place() override { ++placed; }
    void PlaceScene(int scene) override { scenes.push_back(scene); }
};

// The updates until a scene's ready file: the clock moves one frame step per update, and
// the file comes with the last of the scene's frames.
void RunSceneFrames(TwoScenes& mode, uint32_t from, const std::string& readyFile)
{
    for (int frame = 1; frame <= GoldenScreenMode::kFramesToReady; ++frame)
    {
        EXPECT_FALSE(std::filesystem::exists(readyFile)) << "before frame " << frame;
        mode.OnUpdate();
        EXPECT_EQ(platform::Clock::Milliseconds(), from + GoldenScreenMode::kFrameMs * static_cast<uint32_t>(frame));
    }
    EXPECT_TRUE(std::filesystem::exists(readyFile));
}

} // namespace

TEST(GoldenScreenMode, TheClockMovesAFrameStepPerFrameAndStandsStillWhileTheReadyFrameIsRead)
{
    ScopedTempFolder folder;
    ScopedWorkingFolder inside(folder.Path());
    ASSERT_TRUE(inside.Entered());
    TwoScenes mode;
    mode.OnInit("");
    EXPECT_EQ(mode.placed, 1);
    const uint32_t start = platform::Clock::Milliseconds();
    // On a whole second, so that a blink starts each run in the same phase.
    EXPECT_EQ(start % 1000, 0u);
    RunSceneFrames(mode, start, GoldenScreenMode::ReadyFile(kReady, 0));
    const uint32_t ready = platform::Clock::Milliseconds();
    // Until the test says the screen is read, no frame is drawn and no time passes.
    for (int i = 0; i < 3; ++i)
        mode.OnUpdate();
    EXPECT_EQ(platform::Clock::Milliseconds(), ready);
    EXPECT_TRUE(mode.scenes.empty());
    std::ofstream(GoldenScreenMode::GoOnFile(kReady, 0)) << "read";
    RunSceneFrames(mode, ready, GoldenScreenMode::ReadyFile(kReady, 1));
    EXPECT_EQ(mode.scenes, std::vector<int>{1});
    // The last scene stands until the client is closed; the close ends the loop, and the
    // fade after it runs on the wall clock again.
    mode.OnUpdate();
    EXPECT_EQ(platform::Clock::Milliseconds(), ready + GoldenScreenMode::kFrameMs * GoldenScreenMode::kFramesToReady);
    g_quitFlag.store(1);
    EXPECT_EQ(mode.OnRun(), 1);
    g_quitFlag.store(0);
    EXPECT_EQ(mode.scenes, std::vector<int>{1});
}
