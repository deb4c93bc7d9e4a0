#include "platform/fs/ReplacementFile.h"

#include "tests/platform/TempFolder.h"
#include "tests/support/LeftTemporaries.h"
#include "tests/support/RefusedFileSteps.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using platform::FileRights;
using platform::ReplacementFile;

namespace
{

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> ReplacementNames(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t Rights(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

} // namespace

TEST(ReplacementFileTest, TheOldFileStaysWholeUntilTheNewOneIsCommitted)
{
    TempFolder dir;
    const std::string target = dir / "options.lua";
    dir.Write("options.lua", "old content");
    struct stat before;
    ASSERT_EQ(stat(target.c_str(), &before), 0);

    ReplacementFile file;
    ASSERT_TRUE(file.Open(target));
    EXPECT_TRUE(file.Write("new ", 4));
    EXPECT_EQ(ReadAll(target), "old content"); // a crash now loses nothing
    EXPECT_TRUE(file.Write("content", 7));
    ASSERT_TRUE(file.Commit());

    EXPECT_EQ(ReadAll(target), "new content");
    struct stat after;
    ASSERT_EQ(stat(target.c_str(), &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino);
    EXPECT_EQ(ReplacementNames(dir.Path()), std::vector<std::string>{"options.lua"});
    EXPECT_FALSE(file.Commit()); // nothing is left to commit
}

TEST(ReplacementFileTest, AnUncommittedReplacementLeavesNoTrace)
{
    TempFolder dir;
    dir.Write("kept.txt", "kept");
    {
        ReplacementFile file;
        ASSERT_TRUE(file.Open(dir / "kept.txt"));
        EXPECT_TRUE(file.Write("lost", 4));
        EXPECT_EQ(ReplacementNames(dir.Path()).size(), 2u); // the new content sits beside the old
    }
    EXPECT_EQ(ReadAll(dir / "kept.txt"), "kept");
    EXPECT_EQ(ReplacementNames(dir.Path()), std::vector<std::string>{"kept.txt"});

    ReplacementFile file;
    ASSERT_TRUE(file.Open(dir / "kept.txt"));
    file.Discard();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Write("x", 1));
    EXPECT_EQ(ReplacementNames(dir.Path()), std::vector<std::string>{"kept.txt"});
}

TEST(ReplacementFileTest, RefusesWhatCannotBeReplacedAndLeavesItAsItWas)
{
    TempFolder dir;
    EXPECT_FALSE(ReplacementFile::WriteWhole(dir / "missing/file.txt", "x"));
    EXPECT_FALSE(ReplacementFile::WriteWhole("", "x"));
    EXPECT_FALSE(ReplacementFile::WriteWhole(dir.Path() + "/", "x"));

    std::filesystem::create_directory(dir / "folder");
    dir.Write("folder/inside.txt", "inside");
    EXPECT_FALSE(ReplacementFile::WriteWhole(dir / "folder", "x"));
    EXPECT_EQ(ReadAll(dir / "folder/inside.txt"), "inside");
    EXPECT_EQ(ReplacementNames(dir.Path()), std::vector<std::string>{"folder"});
}

TEST(ReplacementFileTest, ANewFileGetsTheRightsAskedFor)
{
    TempFolder dir;
    const mode_t mask = umask(022);
    umask(mask);
    ASSERT_TRUE(ReplacementFile::WriteWhole(dir / "shared.txt", "s"));
    EXPECT_EQ(Rights(dir / "shared.txt"), 0666u & ~mask);
    ASSERT_TRUE(ReplacementFile::WriteWhole(dir / "private.txt", "p", FileRights::OwnerOnly));
    EXPECT_EQ(Rights(dir / "private.txt"), 0600u);
    // Replacing a shared file with private content leaves no reader behind.
    ASSERT_TRUE(ReplacementFile::WriteWhole(dir / "shared.txt", "secret", FileRights::OwnerOnly));
    EXPECT_EQ(Rights(dir / "shared.txt"), 0600u);
}

// The user's own rights on a file survive the next save: a file narrowed to the owner
// is not widened, one opened to the group stays open; owner-only content never widens.
TEST(ReplacementFileTest, AReplacedFileKeepsTheRightsItHad)
{
    TempFolder dir;
    struct Case
    {
        mode_t before;
        FileRights rights;
        mode_t after;
    } cases[] = {{0600, FileRights::Shared, 0600},
                 {0640, FileRights::Shared, 0640},
                 {0664, FileRights::Shared, 0664},
                 {0644, FileRights::OwnerOnly, 0600},
                 {0400, FileRights::OwnerOnly, 0400}};
    for (const Case& c : cases)
    {
        const std::string path = dir / "saved.txt";
        ASSERT_TRUE(ReplacementFile::WriteWhole(path, "old"));
        ASSERT_EQ(chmod(path.c_str(), c.before), 0);
        ASSERT_TRUE(ReplacementFile::WriteWhole(path, "new", c.rights));
        EXPECT_EQ(ReadAll(path), "new");
        EXPECT_EQ(Rights(path), c.after) << std::oct << c.before;
        std::filesystem::remove(path);
    }
}

TEST(ReplacementFileTest, ALinkInTheTargetsPlaceIsReplacedNotFollowed)
{
    TempFolder dir;
    dir.Write("elsewhere.txt", "not ours");
    std::filesystem::create_symlink(dir / "elsewhere.txt", dir / "saved.txt");
    ASSERT_TRUE(ReplacementFile::WriteWhole(dir / "saved.txt", "ours"));
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "saved.txt"));
    EXPECT_EQ(ReadAll(dir / "saved.txt"), "ours");
    EXPECT_EQ(ReadAll(dir / "elsewhere.txt"), "not ours");
}

// A file of the client's settings folder that the user made a link to a file of their own
// folders stays a link and its file takes the new content; a link that leads out of them
// (into a sibling folder whose name begins with the home folder's among them), nowhere or
// to a folder, and every link outside the settings folder (the data folder's saved files),
// is replaced by the file itself, and what it led to stays as it was.
TEST(ReplacementFileTest, ALinkOfTheSettingsFolderToAFileInTheUsersFoldersIsFollowedAndAnyOtherIsReplaced)
{
    TempFolder dir;
    const std::optional<std::string> home =
        std::getenv("HOME") ? std::optional<std::string>(std::getenv("HOME")) : std::nullopt;
    const std::optional<std::string> config = std::getenv("XDG_CONFIG_HOME")
                                                  ? std::optional<std::string>(std::getenv("XDG_CONFIG_HOME"))
                                                  : std::nullopt;
    setenv("HOME", (dir / "home").c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    std::filesystem::create_directories(dir / "home/dotfiles");
    std::filesystem::create_directories(dir / "home/.config/velkaris");
    std::filesystem::create_directories(dir / "home/folder");
    std::filesystem::create_directories(dir / "home/game/SaveData");
    std::filesystem::create_directories(dir / "home/.config/velkaris2");
    std::filesystem::create_directories(dir / "home2");
    dir.Write("home/dotfiles/store.json", "old");
    dir.Write("outside.json", "not ours");
    dir.Write("home/.bashrc", "export PATH\n");
    dir.Write("home2/store.json", "not ours either");
    const struct
    {
        const char* what;
        std::string link, to;
        bool followed;
    } cases[] = {
        {"a file in the home folder", "home/.config/velkaris/a.json", dir / "home/dotfiles/store.json", true},
        {"a relative link in the home folder", "home/.config/velkaris/b.json", "../../dotfiles/store.json",
         true},
        {"a file out of the user's folders", "home/.config/velkaris/c.json", dir / "outside.json", false},
        {"a link through the home folder to outside", "home/.config/velkaris/d.json",
         dir / "home/../outside.json", false},
        {"nothing", "home/.config/velkaris/e.json", dir / "home/missing.json", false},
        {"a folder", "home/.config/velkaris/f.json", dir / "home/folder", false},
        {"a sibling of the home folder", "home/.config/velkaris/g.json", dir / "home2/store.json", false},
        {"a data folder's saved file", "home/game/SaveData/OptionInfo.lua", dir / "home/.bashrc", false},
        {"a folder beside the settings folder", "home/.config/velkaris2/h.json",
         dir / "home/dotfiles/store.json", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::filesystem::create_symlink(c.to, dir / c.link);
        const std::string content = std::string("new for ") + c.what;
        ASSERT_TRUE(ReplacementFile::WriteWhole(dir / c.link, content));
        EXPECT_EQ(std::filesystem::is_symlink(dir / c.link), c.followed);
        EXPECT_EQ(ReadAll(dir / c.link), content);
        if (c.followed)
        {
            EXPECT_EQ(ReadAll(dir / "home/dotfiles/store.json"), content);
        }
    }
    EXPECT_EQ(ReadAll(dir / "outside.json"), "not ours");
    EXPECT_EQ(ReadAll(dir / "home2/store.json"), "not ours either");
    EXPECT_EQ(ReadAll(dir / "home/dotfiles/store.json"), "new for a relative link in the home folder");
    EXPECT_EQ(ReadAll(dir / "home/.bashrc"), "export PATH\n");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "home/folder"));
    EXPECT_EQ(ReplacementNames(dir / "home/dotfiles"), std::vector<std::string>{"store.json"}) << "no temporary left";

    if (home)
        setenv("HOME", home->c_str(), 1);
    else
        unsetenv("HOME");
    if (config)
        setenv("XDG_CONFIG_HOME", config->c_str(), 1);
}

TEST(ReplacementFileTest, ANewFileNeverTakesThePlaceOfOneAlreadyThere)
{
    TempFolder dir;
    dir.Write("kept.ebm", "first");
    EXPECT_FALSE(ReplacementFile::WriteWholeNew(dir / "kept.ebm", "second"));
    EXPECT_EQ(ReadAll(dir / "kept.ebm"), "first");
    EXPECT_TRUE(ReplacementFile::WriteWholeNew(dir / "fresh.ebm", "third"));
    EXPECT_EQ(ReadAll(dir / "fresh.ebm"), "third");
    // Neither attempt leaves its temporary file behind.
    EXPECT_EQ(ReplacementNames(dir.Path()), (std::vector<std::string>{"fresh.ebm", "kept.ebm"}));
}

// vfat, exFAT and some network mounts refuse hard links: a new file still takes its
// name, by a rename that never replaces or else by an exclusive copy, and still never
// takes the place of a file that is there; an error that is not a missing feature fails.
TEST(ReplacementFileTest, ANewFileIsPlacedWhereTheFileSystemHasNoHardLinks)
{
    struct Case
    {
        int linkError, renameError;
        bool placed;
    } cases[] = {{EPERM, 0, true},          {EOPNOTSUPP, 0, true}, {ENOSYS, EINVAL, true},
                 {EPERM, EOPNOTSUPP, true}, {EPERM, ENOSYS, true}, {EACCES, 0, false},
                 {EPERM, EACCES, false},    {EXDEV, 0, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "link " << c.linkError << " rename " << c.renameError);
        TempFolder dir;
        dir.Write("kept.rrf", "first");
        RefusedFileSteps refused(c.linkError, c.renameError);
        EXPECT_FALSE(ReplacementFile::WriteWholeNew(dir / "kept.rrf", "second"));
        EXPECT_EQ(ReadAll(dir / "kept.rrf"), "first");
        EXPECT_EQ(ReplacementFile::WriteWholeNew(dir / "fresh.rrf", "third", FileRights::OwnerOnly),
                  c.placed);
        if (c.placed)
        {
            EXPECT_EQ(ReadAll(dir / "fresh.rrf"), "third");
            EXPECT_EQ(Rights(dir / "fresh.rrf"), 0600u);
            EXPECT_EQ(ReplacementNames(dir.Path()), (std::vector<std::string>{"fresh.rrf", "kept.rrf"}));
        }
        else
            EXPECT_EQ(ReplacementNames(dir.Path()), std::vector<std::string>{"kept.rrf"});
    }
}

TEST(ReplacementFileTest, TheFirstFreeNameIsTakenWithoutHardLinks)
{
    for (int renameError : {0, EINVAL})
    {
        TempFolder dir;
        dir.Write("rec0.rrf", "taken");
        RefusedFileSteps refused(EPERM, renameError);
        ReplacementFile file;
        ASSERT_TRUE(file.Open(dir / "rec0.rrf"));
        ASSERT_TRUE(file.Write("recorded", 8));
        ASSERT_TRUE(file.CommitNewFirstFree(
            [&](int attempt) { return dir / ("rec" + std::to_string(attempt) + ".rrf"); }, 3));
        EXPECT_EQ(file.CommittedPath(), dir / "rec1.rrf");
        EXPECT_EQ(ReadAll(dir / "rec0.rrf"), "taken");
        EXPECT_EQ(ReadAll(dir / "rec1.rrf"), "recorded");
        EXPECT_EQ(ReplacementNames(dir.Path()), (std::vector<std::string>{"rec0.rrf", "rec1.rrf"}));
    }
}

// A start removes the temporaries that killed writers of its files left: only names as a
// replacement makes them, for the targets asked for, long unwritten, of a process gone.
TEST(ReplacementFileTest, StaleTemporariesOfTheGivenTargetsAreRemovedAndNothingElse)
{
    using fixtures::kGoneProcessId;
    using fixtures::TemporaryOf;
    TempFolder dir;
    constexpr long kOld = ReplacementFile::kStaleTemporaryAgeSeconds + 60;
    const long self = static_cast<long>(::getpid());
    const struct
    {
        std::string name;
        long age;
        bool removed;
    } cases[] = {
        {TemporaryOf("settings.json", kGoneProcessId, 3), kOld, true},
        {TemporaryOf("settings.json", kGoneProcessId, 4), 0, false},           // still being written
        {TemporaryOf("settings.json", kGoneProcessId, 5), kOld - 120, false},   // not old enough
        {TemporaryOf("settings.json", self), kOld, false},                      // its process runs
        {TemporaryOf("other.json", kGoneProcessId), kOld, false},               // not asked for
        {"settings.json." + std::to_string(kGoneProcessId) + ".x.tmp", kOld, false},
        {"settings.json.tmp", kOld, false},
        {"settings.json.0.0.tmp", kOld, false},
        {TemporaryOf("settings.json", kGoneProcessId) + "~", kOld, false},
        {"settings.json", kOld, false},
    };
    for (const auto& c : cases)
        ASSERT_TRUE(fixtures::LeaveFile(dir / c.name, c.age)) << c.name;
    // A folder and a link of the pattern are never removed.
    std::filesystem::create_directory(dir / TemporaryOf("settings.json", kGoneProcessId, 7));
    std::filesystem::create_symlink(dir / "settings.json", dir / TemporaryOf("settings.json", kGoneProcessId, 8));

    EXPECT_EQ(ReplacementFile::RemoveStaleTemporaries(
                  dir.Path(), [](std::string_view target) { return target == "settings.json"; }),
              1);
    for (const auto& c : cases)
        EXPECT_EQ(std::filesystem::exists(dir / c.name), !c.removed) << c.name;
    EXPECT_TRUE(std::filesystem::is_directory(dir / TemporaryOf("settings.json", kGoneProcessId, 7)));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / TemporaryOf("settings.json", kGoneProcessId, 8)));
    EXPECT_EQ(ReplacementFile::RemoveStaleTemporaries(dir / "missing", [](std::string_view) { return true; }), 0);
}
