#include "platform/codec/JpegEncoder.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/JpegReadBack.h"

#include <gtest/gtest.h>

using platform::JpegEncoder;

TEST(JpegEncoderTest, BgrRowsWithPaddingDecodeToTheSamePicture)
{
    // 20 x 10, left half blue, right half red, rows padded to 70 bytes.
    const int32_t w = 20, h = 10;
    const size_t stride = 70;
    std::vector<uint8_t> rows(stride * h, 0xAB);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
        {
            uint8_t* p = &rows[y * stride + x * 3];
            p[0] = x < 10 ? 255 : 0; // blue
            p[1] = 0;
            p[2] = x < 10 ? 0 : 255; // red
        }
    TempFolder folder;
    const std::string path = folder.Path() + "/shot.jpg";
    ASSERT_TRUE(JpegEncoder::WriteBgr(path, w, h, rows.data(), stride));
    JpegPicture picture;
    ASSERT_TRUE(ReadJpegFile(path, picture));
    EXPECT_EQ(picture.width, w);
    EXPECT_EQ(picture.height, h);
    EXPECT_TRUE(NearColour(picture.At(2, 5), 0x0000FF)) << std::hex << picture.At(2, 5);
    EXPECT_TRUE(NearColour(picture.At(17, 5), 0xFF0000)) << std::hex << picture.At(17, 5);
}

TEST(JpegEncoderTest, RefusesBadSizesStridesAndUnwritablePaths)
{
    std::vector<uint8_t> rows(300, 0);
    std::vector<uint8_t> out;
    EXPECT_FALSE(JpegEncoder::EncodeBgr(0, 1, rows.data(), 3, out));
    EXPECT_FALSE(JpegEncoder::EncodeBgr(1, -1, rows.data(), 3, out));
    EXPECT_FALSE(JpegEncoder::EncodeBgr(10, 1, rows.data(), 29, out));
    EXPECT_FALSE(JpegEncoder::EncodeBgr(10, 1, nullptr, 30, out));
    EXPECT_TRUE(JpegEncoder::EncodeBgr(10, 10, rows.data(), 30, out));
    EXPECT_FALSE(JpegEncoder::WriteBgr("/nonexistent-folder/x.jpg", 10, 10, rows.data(), 30));
}
