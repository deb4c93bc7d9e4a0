#include "tests/support/GoldenFrame.h"

#include "platform/gfx/NMemoryPresentTarget.h"
#include "platform/gfx/NPngFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

void ExpectMatchesGolden(const platform::NMemoryPresentTarget& frame, const std::string& path)
{
    if (std::getenv("VELKARIS_UPDATE_GOLDEN"))
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(frame.SavePng(path));
    }
    std::vector<uint32_t> golden;
    int32_t w = 0, h = 0;
    ASSERT_TRUE(platform::NPngFile::Load(path, golden, w, h)) << path;
    ASSERT_EQ(w, frame.FrameWidth());
    ASSERT_EQ(h, frame.FrameHeight());
    size_t off = 0, far = 0;
    for (size_t i = 0; i < golden.size(); ++i)
    {
        int worst = 0;
        for (int shift = 0; shift < 24; shift += 8)
            worst = std::max(worst, std::abs(static_cast<int>((golden[i] >> shift) & 0xFF) -
                                             static_cast<int>((frame.Frame()[i] >> shift) & 0xFF)));
        off += worst > 0;
        far += worst > 2;
    }
    EXPECT_EQ(far, 0u) << path;
    EXPECT_LE(off, golden.size() / 1000) << path;
}
