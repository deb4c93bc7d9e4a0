#include "tests/support/ScreenGolden.h"

#include "platform/gfx/NPngFile.h"
#include "app/CModeMgr.h"
#include "tests/support/ClientOnDisplay.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenMessageTable.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ScopedTempFolder.h"
#include "tools/sampledata/SampleData.h"
#include "tools/sampledata/SampleLua.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace
{

constexpr int kReadyLimitSeconds = 300;
constexpr const char* kAmericanSettings = "data\\LuaFiles514\\Lua Files\\service_usa\\ExternalSettings_usa.lua";

} // namespace

bool ReadScreenWhenReady(ClientOnDisplay& client, VirtualDisplay& display, const std::string& readyFile,
                         ScreenImage& screen, std::string& why)
{
    const std::filesystem::path ready = client.Folder() / readyFile;
    // The limit only ends a client that hangs: a busy machine may slow its start-up a lot.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kReadyLimitSeconds);
    while (!std::filesystem::exists(ready) && client.Running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!std::filesystem::exists(ready))
    {
        why = "the client never got ready\n" + display.Report() + "\n" + client.Trace();
        return false;
    }
    // The mode writes the ready file after the frame reached the screen, and draws no
    // more until the screen is read.
    for (int i = 0; i < 20; ++i)
    {
        if (screen.Read(display.FrameBuffer(), &why))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    why += (client.Running() ? "" : "; the client has ended") + std::string("\n") + display.Report() + "\n" +
           client.Trace();
    return false;
}

void ExpectScreenMatchesGolden(const ScreenImage& screen, const std::string& goldenPath,
                               const std::string& failurePng)
{
    if (std::getenv("VELKARIS_UPDATE_GOLDEN"))
    {
        std::filesystem::create_directories(std::filesystem::path(goldenPath).parent_path());
        ASSERT_TRUE(screen.SavePng(goldenPath));
    }
    std::vector<uint32_t> golden;
    int32_t w = 0, h = 0;
    ASSERT_TRUE(platform::NPngFile::Load(goldenPath, golden, w, h)) << goldenPath;
    ASSERT_EQ(w, screen.width);
    ASSERT_EQ(h, screen.height);
    size_t off = 0;
    for (size_t i = 0; i < golden.size(); ++i)
    {
        int worst = 0;
        for (int shift = 0; shift < 24; shift += 8)
            worst = std::max(worst, std::abs(static_cast<int>((golden[i] >> shift) & 0xFF) -
                                             static_cast<int>((screen.pixels[i] >> shift) & 0xFF)));
        off += worst > 24;
    }
    if (off > golden.size() / 100)
        screen.SavePng(failurePng);
    EXPECT_LE(off, golden.size() / 100) << off << " pixels differ";
}

namespace
{

void RunClientScenes(int width, int height, DPakFixture& data, CMode* (*makeMode)(), const std::string& readyFile,
                     const std::vector<std::string>& goldenPaths, const std::vector<std::string>& failurePngs)
{
    ScopedTempFolder fb;
    VirtualDisplay display(fb.Path(), width, height);
    if (display.Name().empty())
        GTEST_SKIP() << "no virtual X server here";

    ClientOnDisplay::AddClientInfo(data);
    for (const SampleData::File& file : SampleData::StartUpArchiveFiles())
        if (!data.Has(file.name))
            data.Add(file.name, file.bytes, 0);
    // The client-info file names the American service, as the sample does: the sample's
    // settings script serves the test too.
    for (const SampleData::File& file : SampleLua::Files())
        if (file.name == kAmericanSettings && !data.Has(kAmericanSettings))
            data.Add(kAmericanSettings, file.bytes, 0);
    if (!data.Has(fixtures::kMessageTableName))
        data.Add(fixtures::kMessageTableName,
                 std::string_view(fixtures::MessageTableText(fixtures::GoldenMessageTexts())), 0);
    ClientOnDisplay client(display, data, width, height,
                           [makeMode] { g_modeMgr.SetFactory(CModeMgr::MODE_LOGIN, makeMode); });
    ASSERT_TRUE(client.Started());

    for (size_t scene = 0; scene < goldenPaths.size(); ++scene)
    {
        const int index = static_cast<int>(scene);
        ScreenImage screen;
        std::string why;
        ASSERT_TRUE(ReadScreenWhenReady(client, display, GoldenScreenMode::ReadyFile(readyFile, index), screen, why))
            << "scene " << scene << ": " << why;
        ExpectScreenMatchesGolden(screen, goldenPaths[scene], failurePngs[scene]);
        std::ofstream(client.Folder() / GoldenScreenMode::GoOnFile(readyFile, index)) << "read";
    }
    // The test's data holds what start-up reads: every box would be a file or a script
    // function looked for in vain, work done for nothing on every start.
    EXPECT_EQ(client.StartUpBoxes(), "") << "the client's start-up showed message boxes";
}

} // namespace

void ExpectClientScreenMatchesGolden(int width, int height, DPakFixture& data, CMode* (*makeMode)(),
                                     const std::string& readyFile, const std::string& goldenPath,
                                     const std::string& failurePng)
{
    RunClientScenes(width, height, data, makeMode, readyFile, {goldenPath}, {failurePng});
}

void ExpectClientScreensMatchGoldens(int width, int height, DPakFixture& data, CMode* (*makeMode)(),
                                     const std::string& readyFile, const std::vector<std::string>& goldenPaths)
{
    std::vector<std::string> failures;
    for (const std::string& golden : goldenPaths)
        failures.push_back(std::filesystem::path(golden).stem().string() + "_failure.png");
    RunClientScenes(width, height, data, makeMode, readyFile, goldenPaths, failures);
}
