// A client whose window is made smaller to fit a small display: the size the player chose
// stays the one the settings keep, so the next start on a larger display opens at it again.
#include "tests/support/ClientOnDisplay.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/VirtualDisplay.h"
#include "tools/sampledata/SampleData.h"

#include <gtest/gtest.h>

#include <string>

TEST(WindowFit, AWindowFittedToTheDisplayLeavesTheChosenSizeInTheSettings)
{
    ScopedTempFolder fb;
    VirtualDisplay display(fb.Path(), 800, 600);
    if (display.Name().empty())
        GTEST_SKIP() << "no virtual X server here";

    DPakFixture pak;
    ClientOnDisplay::AddClientInfo(pak);
    // The option module among them, which writes the settings at the end.
    for (const SampleData::File& file : SampleData::StartUpArchiveFiles())
        pak.Add(file.name, file.bytes, 0);
    ClientOnDisplay client(display, pak, 1600, 900);
    ASSERT_TRUE(client.Started());
    ASSERT_TRUE(client.WaitForFirstFrame(120)) << client.Trace();
    // 1600 x 900 does not fit: the window is the largest usual size that does.
    EXPECT_NE(client.Trace().find("window 800x600\n"), std::string::npos) << client.Trace();

    client.Stop(120);
    int status = 0;
    ASSERT_TRUE(client.WaitEnded(1, status));
    const std::string options = client.ReadFile("savedata/OptionInfo.lua");
    ASSERT_NE(options.find("OptionInfoList[\"ISFULLSCREENMODE\"] = 0\r\n"), std::string::npos) << options;
    EXPECT_NE(options.find("OptionInfoList[\"WIDTH\"] = 1600\r\n"), std::string::npos) << options;
    EXPECT_NE(options.find("OptionInfoList[\"HEIGHT\"] = 900\r\n"), std::string::npos) << options;
}
