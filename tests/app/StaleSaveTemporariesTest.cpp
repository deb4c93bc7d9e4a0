#include "app/StaleSaveTemporaries.h"

#include "platform/fs/ReplacementFile.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/LeftTemporaries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A start removes the whole replays, chat exports, saved settings and emblems that saves
// killed before their commit left in the program's folders, and leaves every other file
// there alone.
TEST(StaleSaveTemporaries, AStartRemovesTheKilledSavesOfItsOwnFilesOnly)
{
    using fixtures::kGoneProcessId;
    using fixtures::TemporaryOf;
    TempFolder dir;
    constexpr long kOld = platform::ReplacementFile::kStaleTemporaryAgeSeconds + 60;
    const struct
    {
        std::string name;
        long age;
        bool removed;
    } cases[] = {
        {TemporaryOf("Replay/VelkarisReplay_0001.rrf", kGoneProcessId), kOld, true},
        {TemporaryOf("Replay/Field Day.RRF", kGoneProcessId, 2), kOld, true},
        {TemporaryOf("Chat/Meadow_001.txt", kGoneProcessId), kOld, true},
        {TemporaryOf("Whisper/Aster.txt", kGoneProcessId), kOld, true},
        {TemporaryOf("Report/Brindle.txt", kGoneProcessId), kOld, true},
        {TemporaryOf("SaveData/OptionInfo.lua", kGoneProcessId), kOld, true},
        {TemporaryOf("SaveData/ChatWndInfo_U.lua", kGoneProcessId, 3), kOld, true},
        {TemporaryOf("_tmpEmblem/Alpha_5_2147483648.ebm", kGoneProcessId), kOld, true},
        {TemporaryOf("SaveData/OptionInfo.lua", kGoneProcessId, 4), 0, false},
        {TemporaryOf("SaveData/notes.txt", kGoneProcessId), kOld, false},
        {"SaveData/OptionInfo.lua", kOld, false},
        {TemporaryOf("Replay/VelkarisReplay_0002.rrf", kGoneProcessId), 0, false},
        {TemporaryOf("Replay/notes.txt", kGoneProcessId), kOld, false},
        {TemporaryOf("Chat/layout.json", kGoneProcessId), kOld, false},
        {TemporaryOf("Other/Meadow.txt", kGoneProcessId), kOld, false},
        {TemporaryOf("Meadow.txt", kGoneProcessId), kOld, false},
        {"Replay/VelkarisReplay_0001.rrf", kOld, false},
        {"Chat/Meadow_001.txt", kOld, false},
    };
    for (const auto& c : cases)
        ASSERT_TRUE(fixtures::LeaveFile(dir / c.name, c.age)) << c.name;
    EXPECT_EQ(StaleSaveTemporaries::Remove(dir.Path()), 8);
    for (const auto& c : cases)
        EXPECT_EQ(std::filesystem::exists(dir / c.name), !c.removed) << c.name;
    EXPECT_EQ(StaleSaveTemporaries::Remove(dir.Path()), 0);
}
