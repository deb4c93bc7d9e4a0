// A screen read from the virtual display is kept as a PNG (the played runs' screenshots, a
// screen golden made anew or its failed frame): every pixel keeps its red, green and blue
// in its place, and the picture is opaque.
#include "platform/gfx/NPngFile.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{

TEST(ScreenImagePng, KeepsEachPixelsRedGreenAndBlueWhereTheScreenHadThem)
{
    ScreenImage screen;
    screen.width = 3;
    screen.height = 2;
    // Each channel alone, a mixed colour whose three bytes differ, white and black; the
    // second row holds what the first row does not, so a row read as the other fails.
    screen.pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0x000000};
    ScopedTempFolder folder;
    ASSERT_TRUE(screen.SavePng(folder / "screen.png"));

    std::vector<uint32_t> argb;
    int32_t width = 0, height = 0;
    ASSERT_TRUE(platform::NPngFile::Load(folder / "screen.png", argb, width, height));
    ASSERT_EQ(width, 3);
    ASSERT_EQ(height, 2);
    ASSERT_EQ(argb.size(), screen.pixels.size());
    for (size_t i = 0; i < argb.size(); ++i)
    {
        EXPECT_EQ(argb[i] & 0xFFFFFFu, screen.pixels[i]) << "pixel " << i;
        EXPECT_EQ(argb[i] >> 24, 0xFFu) << "pixel " << i;
    }
}

} // namespace
