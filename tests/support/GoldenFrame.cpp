#include "tests/support/GoldenFrame.h"

#include "platform/gfx/NMemoryPresentTarget.h"
#include "platform/gfx/NPngFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace GoldenFrame
{

void ExpectPixelsMatch(const std::vector<uint32_t>& frame, int32_t width, int32_t height, const std::string& path,
                       const std::vector<GoldenSkip>& skip = {}, size_t farAllowed = 0)
{
    std::vector<uint32_t> golden;
    int32_t w = 0, h = 0;
    ASSERT_TRUE(platform::NPngFile::Load(path, golden, w, h)) << path;
    ASSERT_EQ(w, width);
    ASSERT_EQ(h, height);
    ASSERT_EQ(golden.size(), frame.size());
    size_t off = 0, far = 0;
    const auto skipped = [&](size_t i) {
        const int x = static_cast<int>(i % static_cast<size_t>(width));
        const int y = static_cast<int>(i / static_cast<size_t>(width));
        return std::any_of(skip.begin(), skip.end(), [&](const GoldenSkip& r) {
            return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
        });
    };
    for (size_t i = 0; i < golden.size(); ++i)
    {
        if (!skip.empty() && skipped(i))
            continue;
        int worst = 0;
        for (int shift = 0; shift < 24; shift += 8)
            worst = std::max(worst, std::abs(static_cast<int>((golden[i] >> shift) & 0xFF) -
                                             static_cast<int>((frame[i] >> shift) & 0xFF)));
        off += worst > 0;
        far += worst > 2;
    }
    EXPECT_LE(far, farAllowed) << path;
    EXPECT_LE(off, golden.size() / 1000 + farAllowed) << path;
    // A frame that differs is kept in the working folder for a look beside its golden.
    if (far > farAllowed || off > golden.size() / 1000 + farAllowed)
    {
        const std::string kept = "failed_" + std::filesystem::path(path).filename().string();
        if (platform::NPngFile::Save(kept, frame, width, height))
            std::fprintf(stderr, "the frame drawn is kept as %s\n", std::filesystem::absolute(kept).string().c_str());
    }
}

} // namespace GoldenFrame

void ExpectMatchesGolden(const platform::NMemoryPresentTarget& frame, const std::string& path)
{
    if (std::getenv("VELKARIS_UPDATE_GOLDEN"))
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(platform::NPngFile::Save(path, frame.Frame(), frame.FrameWidth(), frame.FrameHeight()));
    }
    GoldenFrame::ExpectPixelsMatch(frame.Frame(), frame.FrameWidth(), frame.FrameHeight(), path);
}

void ExpectPngMatchesGolden(const std::string& framePath, const std::string& path, const std::vector<GoldenSkip>& skip,
                            size_t farAllowed)
{
    if (std::getenv("VELKARIS_UPDATE_GOLDEN"))
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::filesystem::copy_file(framePath, path, std::filesystem::copy_options::overwrite_existing);
    }
    std::vector<uint32_t> frame;
    int32_t w = 0, h = 0;
    ASSERT_TRUE(platform::NPngFile::Load(framePath, frame, w, h)) << framePath;
    GoldenFrame::ExpectPixelsMatch(frame, w, h, path, skip, farAllowed);
}
