// The display lost under a client on the sample map while it records a replay: the client
// on the sample data against the local servers and web service, on a virtual X display,
// enters the map, starts recording and has a member in its party list; then the X server
// ends, or the client's window is destroyed from outside (as a window manager that crashed
// or a killed session leaves it). The client ends with the display-loss exit code, and
// what the user would miss is written on the way out: the recording is finished under its
// name, the chat layout and the party list are saved, and the settings saves reach the web
// service.
//
// Run by its own test entry (display_loss_on_map), not by tools_tests.
#include "tests/support/ChildProcess.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/tools/SampleClientRun.h"

#include "game/replay/CReplayMgr.h"
#include "platform/ui/DisplayLoss.h"
#include "session/CSessionMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// Frames on the map before the recording starts, and frames recorded before the child
// says it is ready for the display to go.
constexpr int kLossSettleFrames = 30;
constexpr int kLossRecordedFrames = 20;
// The party member the player keeps in its party list, and the value kept with it.
constexpr int kLossMemberAccount = 2000102;
constexpr int kLossMemberValue = 7;

std::string LossLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The files under the folder whose name is the given one in any case.
std::vector<fs::path> LossFilesNamed(const std::string& folder, const std::string& name)
{
    std::vector<fs::path> found;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && LossLower(it->path().filename().string()) == LossLower(name))
            found.push_back(it->path());
    return found;
}

std::string LossReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DisplayLossOnMapChild, RunsTheClientWhenTheDisplayLossTestStartsIt)
{
    if (!SampleClientRun::ChildFolder())
        GTEST_SKIP() << "started by the display loss test only";
    static const std::string folder = SampleClientRun::ChildFolder();
    static int frames = 0;
    SampleClientRun::ChildMain([](CGameMode& mode) {
        ++frames;
        if (frames == kLossSettleFrames)
        {
            // The player starts recording and has a member in the party list.
            const int started = mode.StartReplayRecording();
            g_sessionMgr.AddMiniPartyEntry(kLossMemberAccount, kLossMemberValue);
            std::ofstream(folder + "/child.txt", std::ios::app) << "recording " << started << "\n";
        }
        if (frames == kLossSettleFrames + kLossRecordedFrames)
            std::ofstream(folder + "/child.txt", std::ios::app) << "ready\n";
        // The client runs on until the display goes.
        return false;
    });
}

// Destroys every shown top-level window of the display, and waits for the display server
// to have done it: what a window manager's kill or `xdotool windowclose` does.
bool LossDestroyWindows(const std::string& displayName, const fs::path& folder)
{
    static constexpr const char* kDestroy =
        "from Xlib import X, display\n"
        "d = display.Display()\n"
        "n = 0\n"
        "for w in d.screen().root.query_tree().children:\n"
        "    if w.get_attributes().map_state == X.IsViewable:\n"
        "        w.destroy()\n"
        "        n += 1\n"
        "d.sync()\n"
        "print(n)\n";
    ChildProcess::Setup setup;
    setup.environment = {{"DISPLAY", displayName}};
    setup.output = (folder / "destroy.out").string();
    setup.error = (folder / "destroy.err").string();
    setup.noInput = true;
    ChildProcess destroyer;
    return destroyer.Exec({"/usr/bin/python3", "-c", kDestroy}, setup) && destroyer.Wait(60) &&
           destroyer.ExitCode() == 0 && std::atoi(LossReadAll(folder / "destroy.out").c_str()) > 0;
}

// How the display goes from under the client.
enum class LossWay
{
    ServerEnds,
    WindowDestroyed,
};

void ExpectSavedWhenTheDisplayGoes(LossWay way)
{
    SampleClientRun run;
    ASSERT_EQ(run.Error(), "");
    fs::create_directories(run.Folder() / "display");
    VirtualDisplay display(run.Folder() / "display", static_cast<int>(SampleClientRun::kScreenWidth),
                           static_cast<int>(SampleClientRun::kScreenHeight));
    if (display.Name().empty())
        GTEST_SKIP() << "no virtual X server here: " << display.Report();
    ASSERT_TRUE(run.Start("DisplayLossOnMapChild.*", display.Name()));

    // Within the time limit of the test's own entry: the way in of a sanitizer build on a
    // loaded machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(600);
    while (run.Read("child.txt").find("ready\n") == std::string::npos && run.Running() &&
           std::chrono::steady_clock::now() < deadline)
    {
        run.Requests();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ASSERT_NE(run.Read("child.txt").find("ready\n"), std::string::npos)
        << "the client did not reach the map\n" << run.Read("trace.txt") << run.Read("steps.txt");
    EXPECT_NE(run.Read("child.txt").find("recording " + std::to_string(CReplayMgr::OPEN_DONE) + "\n"),
              std::string::npos)
        << run.Read("child.txt");
    // What is saved later must be written by the way out: none of it is there now.
    for (const char* name : {"ChatWndInfo_U.lua", "MiniPartyInfo.lua"})
        for (const fs::path& path : LossFilesNamed(run.Folder().Path(), name))
            fs::remove(path);
    const fs::path replays = run.Folder() / "Replay";
    std::vector<std::string> before;
    for (const fs::directory_entry& entry : fs::directory_iterator(replays))
        before.push_back(entry.path().filename().string());
    const size_t requestsBefore = run.Requests().size();

    if (way == LossWay::ServerEnds)
        display.Stop();
    else
        ASSERT_TRUE(LossDestroyWindows(display.Name(), run.Folder().Path()))
            << LossReadAll(run.Folder() / "destroy.err");
    int status = 0;
    ASSERT_TRUE(run.Wait(120, status)) << "the client did not end when its display did\n" << run.Read("trace.txt");
    const std::string trace = run.Read("trace.txt");
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << trace;
    EXPECT_EQ(WEXITSTATUS(status), platform::DisplayLoss::kExitCode) << trace;
    EXPECT_NE(trace.find("saved after display loss"), std::string::npos) << trace;

    // The recording: one file under a replay's name, finished, where only a file being
    // written stood before.
    std::vector<fs::path> after;
    for (const fs::directory_entry& entry : fs::directory_iterator(replays))
        after.push_back(entry.path());
    ASSERT_EQ(after.size(), 1u) << "the replay folder holds " << after.size() << " files";
    EXPECT_EQ(after[0].extension(), ".rrf") << after[0];
    EXPECT_EQ(std::count(before.begin(), before.end(), after[0].filename().string()), 0)
        << "the recording had its name before it was finished";
    EXPECT_GT(fs::file_size(after[0]), 0u);

    const std::vector<fs::path> layouts = LossFilesNamed(run.Folder().Path(), "ChatWndInfo_U.lua");
    EXPECT_EQ(layouts.size(), 1u) << "the chat layout was not written";
    const std::vector<fs::path> parties = LossFilesNamed(run.Folder().Path(), "MiniPartyInfo.lua");
    ASSERT_EQ(parties.size(), 1u) << "the party list was not written";
    EXPECT_NE(LossReadAll(parties[0]).find("," + std::to_string(kLossMemberAccount) + "," + std::to_string(kLossMemberValue) + "}"),
              std::string::npos)
        << LossReadAll(parties[0]);

    // The settings saves the way out asks for reached the web service.
    const std::string requests = run.Requests().substr(requestsBefore);
    EXPECT_NE(requests.find("web: /userconfig/save"), std::string::npos) << requests;
    EXPECT_NE(requests.find("web: /charconfig/save"), std::string::npos) << requests;
}

TEST(DisplayLossOnMap, TheRecordingChatLayoutPartyListAndWebSavesAreWrittenWhenTheDisplayEnds)
{
    ExpectSavedWhenTheDisplayGoes(LossWay::ServerEnds);
}

TEST(DisplayLossOnMap, TheSameIsWrittenWhenTheWindowIsDestroyedFromOutside)
{
    ExpectSavedWhenTheDisplayGoes(LossWay::WindowDestroyed);
}

} // namespace
