// The client whose X display goes away under it (the server ended, the session closed):
// it writes what the user would miss and ends with its own exit code, rather than running
// its teardown from inside the X library's exit over managers still in a frame.
#include "platform/ui/DisplayLoss.h"
#include "data/navigation/CNavigationMgr.h"
#include "game/replay/CReplayStream.h"
#include "platform/registry/Registry.h"
#include "tests/support/ClientOnDisplay.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/RegistryAccess.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace
{

// The route's icon set the player chose before the display went.
constexpr uint8_t kIconSet = 5;

} // namespace

TEST(DisplayLoss, TheClientSavesItsWindowPlacesAndEndsWithItsOwnCodeWhenTheDisplayEnds)
{
    ScopedTempFolder fb;
    VirtualDisplay display(fb.Path(), 800, 600);
    if (display.Name().empty())
        GTEST_SKIP() << "no virtual X server here";

    DPakFixture pak;
    ClientOnDisplay::AddClientInfo(pak);
    // A recording is under way when the display goes: it is finished and put in place. The
    // route's icon set was changed: it is saved with the settings.
    ClientOnDisplay client(display, pak, 800, 600,
                           []
                           {
                               g_navigationMgr.SetViewIconSet(kIconSet);
                               std::error_code error;
                               std::filesystem::create_directories("Replay", error);
                               CReplayStream& stream = *CReplayStream::GetInstance();
                               stream.ResetHeader();
                               if (!stream.Open("Replay\\cut.rrf", CReplayStream::OPEN_WRITE) ||
                                   stream.FlushFile(CReplayStream::FLUSH_START) != 1)
                                   return;
                               stream.MarkPacketStreamStart();
                               stream.StartClock();
                               stream.SetMode(CReplayStream::MODE_RECORDING);
                           });
    ASSERT_TRUE(client.Started());

    // Frames reach the display once the first one has.
    ASSERT_TRUE(client.WaitForFirstFrame(60)) << client.Trace();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // The window places are written to the settings only when the client ends.
    ASSERT_EQ(client.ReadFile("registry.json").find("M_CHATWNDHEIGHT"), std::string::npos);

    display.Stop();
    int status = 0;
    ASSERT_TRUE(client.WaitEnded(60, status)) << client.Trace();
    const std::string trace = client.Trace();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << trace;
    EXPECT_EQ(WEXITSTATUS(status), platform::DisplayLoss::kExitCode) << trace;
    EXPECT_NE(trace.find("saved after display loss"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("shutdown"), std::string::npos) << "the teardown ran\n" << trace;
    EXPECT_NE(client.ReadFile("registry.json").find("M_CHATWNDHEIGHT"), std::string::npos)
        << "the window places were not saved";
    platform::Registry saved;
    ASSERT_TRUE(TestAccess<platform::Registry>::Load(saved, client.Folder() / "registry.json"));
    uint32_t type = 0;
    std::vector<uint8_t> iconSet;
    EXPECT_EQ(saved.QueryValue(platform::kHiveLocalMachine,
                               "Software\\Orbanet Soft\\Velkaris Quil\\Navigation", "ViewIcon", &type,
                               &iconSet),
              platform::kRegSuccess)
        << "the navigation settings were not saved";
    EXPECT_EQ(iconSet, (std::vector<uint8_t>{kIconSet, 0, 0, 0}));
    std::vector<std::string> replays;
    for (const auto& entry : std::filesystem::directory_iterator(client.Folder() / "Replay"))
        replays.push_back(entry.path().filename().string());
    EXPECT_EQ(replays, std::vector<std::string>{"cut.rrf"}) << "the recording was not finished";
}
