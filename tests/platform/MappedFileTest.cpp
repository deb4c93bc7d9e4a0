#include "platform/fs/MappedFile.h"

#include "tests/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

using platform::MappedFile;

TEST(MappedFileTest, ViewsOnlyRangesInsideTheFile)
{
    TempFolder dir;
    dir.Write("Data.dpk", "0123456789");
    MappedFile map;
    ASSERT_TRUE(map.Open("data.dpk", {dir.Path(), false}));
    EXPECT_EQ(map.Size(), 10u);
    const uint8_t* all = map.View(0, 10);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(std::memcmp(all, "0123456789", 10), 0);
    EXPECT_EQ(map.View(4, 6), all + 4);
    EXPECT_EQ(map.View(10, 0), all + 10);

    struct Range
    {
        uint64_t offset;
        uint64_t length;
    };
    const Range outside[] = {{0, 11}, {10, 1}, {11, 0}, {4, 7}, {1, UINT64_MAX}, {UINT64_MAX, 2}};
    for (const auto& r : outside)
        EXPECT_EQ(map.View(r.offset, r.length), nullptr) << r.offset << "+" << r.length;

    map.Close();
    EXPECT_FALSE(map.IsOpen());
    EXPECT_EQ(map.View(0, 0), nullptr);
}

TEST(MappedFileTest, RefusesEmptyAndMissingFilesAndFolders)
{
    TempFolder dir;
    dir.Write("empty.bin", "");
    dir.Write("sub/x", "1");
    MappedFile map;
    EXPECT_FALSE(map.Open("empty.bin", {dir.Path(), false}));
    EXPECT_FALSE(map.Open("missing.bin", {dir.Path(), false}));
    EXPECT_FALSE(map.Open("sub", {dir.Path(), false}));
    EXPECT_FALSE(map.IsOpen());
}
