#include "platform/fs/DiskFile.h"

#include "tests/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using platform::DiskFile;
using Disposition = platform::DiskFile::Disposition;

TEST(DiskFileTest, WritesReadsSeeksAndReportsAShortRead)
{
    TempFolder dir;
    platform::Path::Options here{dir.Path(), false};
    DiskFile file;
    ASSERT_TRUE(file.Open("Out.bin", DiskFile::kWrite, Disposition::CreateAlways, here));
    EXPECT_TRUE(file.Write("0123456789", 10));
    EXPECT_EQ(file.Size(), 10);
    file.Close();
    EXPECT_FALSE(file.IsOpen());

    ASSERT_TRUE(file.Open("OUT.BIN", DiskFile::kRead, Disposition::OpenExisting, here));
    char buffer[8] = {};
    size_t got = 0;
    EXPECT_TRUE(file.Read(buffer, 4, &got));
    EXPECT_EQ(got, 4u);
    EXPECT_EQ(std::string(buffer, 4), "0123");

    uint64_t position = 0;
    EXPECT_TRUE(file.Seek(-3, DiskFile::Origin::End, &position));
    EXPECT_EQ(position, 7u);
    EXPECT_FALSE(file.Read(buffer, 8, &got)); // only three bytes are left
    EXPECT_EQ(got, 3u);
    EXPECT_EQ(std::string(buffer, 3), "789");
    EXPECT_FALSE(file.Seek(-1, DiskFile::Origin::Begin));
    EXPECT_FALSE(file.Write("x", 1)); // opened for reading only
}

TEST(DiskFileTest, DispositionsAndRefusals)
{
    TempFolder dir;
    platform::Path::Options here{dir.Path(), false};
    dir.Write("exists.txt", "abc");
    std::filesystem::create_directory(dir / "folder");
    DiskFile file;
    EXPECT_FALSE(file.Open("missing.txt", DiskFile::kRead, Disposition::OpenExisting, here));
    EXPECT_FALSE(file.Open("EXISTS.TXT", DiskFile::kWrite, Disposition::CreateNew, here));
    EXPECT_FALSE(file.Open("folder", DiskFile::kRead, Disposition::OpenExisting, here));
    EXPECT_FALSE(file.Open("..\\escape.txt", DiskFile::kWrite, Disposition::CreateAlways, here));
    EXPECT_FALSE(file.Open("exists.txt", 0, Disposition::OpenExisting, here));

    ASSERT_TRUE(file.Open("exists.txt", DiskFile::kReadWrite, Disposition::OpenAlways, here));
    EXPECT_EQ(file.Size(), 3);
    ASSERT_TRUE(file.Open("Exists.txt", DiskFile::kWrite, Disposition::CreateAlways, here));
    EXPECT_EQ(file.Size(), 0);
    EXPECT_EQ(file.HostPath(), dir / "exists.txt");
}

// A handle that holds the exclusive lock keeps every other handle from it, in this
// process too, until it closes; a closed file cannot be locked.
TEST(DiskFileTest, ExclusiveLockHoldsUntilTheHolderCloses)
{
    TempFolder dir;
    platform::Path::Options here{dir.Path(), false};
    DiskFile holder;
    EXPECT_FALSE(holder.LockExclusive());
    ASSERT_TRUE(holder.Open("Locked.bin", DiskFile::kReadWrite, Disposition::CreateAlways, here));
    ASSERT_TRUE(holder.LockExclusive());
    EXPECT_TRUE(holder.LockExclusive());
    DiskFile other;
    ASSERT_TRUE(other.Open("Locked.bin", DiskFile::kRead, Disposition::OpenExisting, here));
    EXPECT_FALSE(other.LockExclusive());
    holder.Close();
    EXPECT_TRUE(other.LockExclusive());
}
