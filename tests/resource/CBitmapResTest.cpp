#include "resource/BmpDecode.h"
#include "resource/CBitmapRes.h"
#include "resource/CGifRes.h"
#include "resource/CResMgr.h"
#include "resource/GifDecode.h"
#include "resource/TgaDecode.h"
#include "tests/support/ManualClock.h"

#include "platform/codec/JpegCodec.h"
#include "platform/codec/JpegEncoder.h"
#include "platform/time/Clock.h"
#include "tests/resource/ResourceFolderTest.h"
#include "tests/support/ByteSink.h"
#include "tests/support/GifWriter.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/PngWriter.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{

bool LoadAs(CBitmapRes& res, const char* name, const std::vector<uint8_t>& bytes, int flag = 0)
{
    return res.LoadFromMemory(name, bytes.data(), bytes.size(), flag);
}

TEST(BitmapTest, Bmp24ReadsPaddedRowsBottomFirst)
{
    const std::vector<uint32_t> argb{0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F,
                                     0x101112, 0x131415, 0x161718, 0x191A1B, 0x1C1D1E};
    CBitmapRes res;
    ASSERT_TRUE(LoadAs(res, "a.bmp", fixtures::Bmp24(5, 2, argb)));
    EXPECT_EQ(res.GetWidth(), 5);
    EXPECT_EQ(res.GetHeight(), 2);
    EXPECT_FALSE(res.HasAlpha());
    EXPECT_EQ(res.GetPixel(0, 0), 0xFF010203u);
    EXPECT_EQ(res.GetPixel(4, 1), 0xFF1C1D1Eu);
    EXPECT_EQ(res.GetPixel(-1, 0), 0xFF0000u);
    EXPECT_EQ(res.GetPixel(5, 0), 0xFF0000u);
}

TEST(BitmapTest, Bmp8UsesTheColoursUsedPalette)
{
    CBitmapRes res;
    const std::vector<uint8_t> bytes = fixtures::Bmp8(2, 1, {1, 20}, {0x000000, 0xFF8000}, 16);
    ASSERT_TRUE(LoadAs(res, "a.BMP", bytes));
    EXPECT_EQ(res.GetPixel(0, 0), 0xFFFF8000u);
    // An index past the palette's entries reads black rather than past the table.
    EXPECT_EQ(res.GetPixel(1, 0), 0xFF000000u);
}

TEST(BitmapTest, BmpRefusals)
{
    const std::vector<uint8_t> good = fixtures::Bmp24(2, 2, std::vector<uint32_t>(4, 0x123456));
    auto with = [&](size_t offset, std::vector<uint8_t> patch) {
        std::vector<uint8_t> b = good;
        for (size_t i = 0; i < patch.size(); ++i)
            b[offset + i] = patch[i];
        return b;
    };
    std::vector<uint8_t> cut = good;
    cut.resize(good.size() - 1);
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
        int flag;
    };
    const Case cases[] = {
        {"no BM", with(0, {'X'}), 0},
        {"16 bits", with(28, {16}), 0},
        {"larger header", with(10, {58}), 0},
        {"pixels cut", cut, 0},
        {"zero width", with(18, {0}), 0},
        {"emblem not 24x24", good, 1},
        {"more than 256 colours", fixtures::Bmp8(1, 1, {0}, {}, 300), 0},
        {"packed container cut short",
         std::vector<uint8_t>{'V', 'a', 'r', 'n', 'o', 'k', 'e', 'l', 't', 'r', 'i', 'p', 1, 2, 3, 4, 0}, 0},
    };
    for (const Case& c : cases)
    {
        CBitmapRes res;
        EXPECT_FALSE(LoadAs(res, "x.bmp", c.bytes, c.flag)) << c.what;
    }
    for (size_t n = 0; n < good.size(); ++n)
    {
        DecodedImage image;
        EXPECT_FALSE(DecodeBmp(good.data(), n, false, image)) << n;
    }
}

// The program's own container: 24 bits as two planes read top row first, 8 bits with a
// palette in two byte planes and padded bitmap rows read bottom row first.
TEST(BitmapTest, PackedContainerHoldsBothDepths)
{
    const std::vector<uint32_t> argb{0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0, 0x0A0B0C};
    CBitmapRes wide;
    ASSERT_TRUE(LoadAs(wide, "a.bmp", fixtures::PackedBmp24(3, 2, argb)));
    ASSERT_EQ(std::make_pair(wide.GetWidth(), wide.GetHeight()), std::make_pair(3, 2));
    EXPECT_FALSE(wide.HasAlpha());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(wide.GetPixel(i % 3, i / 3), 0xFF000000u | argb[static_cast<size_t>(i)]) << i;

    CBitmapRes indexed;
    ASSERT_TRUE(LoadAs(indexed, "b.bmp", fixtures::PackedBmp8(5, 2, {1, 0, 2, 1, 9, 2, 2, 1, 0, 0},
                                                              {0x000000, 0x123456, 0xFF00FF}, 3)));
    EXPECT_EQ(indexed.GetWidth(), 5);
    EXPECT_EQ(indexed.GetPixel(0, 0), 0xFF123456u);
    EXPECT_EQ(indexed.GetPixel(2, 0), 0xFFFF00FFu);
    EXPECT_EQ(indexed.GetPixel(4, 0), 0xFF000000u); // past the three entries
    EXPECT_EQ(indexed.GetPixel(2, 1), 0xFF123456u);
    EXPECT_EQ(indexed.GetPixel(4, 1), 0xFF000000u);
    CBitmapRes full;
    ASSERT_TRUE(LoadAs(full, "c.bmp", fixtures::PackedBmp8(1, 1, {200}, std::vector<uint32_t>(256, 0x00FF00), 0)));
    EXPECT_EQ(full.GetPixel(0, 0), 0xFF00FF00u);

    // Emblems must be 24 x 24 here too; other depth codes and cut data are refused.
    CBitmapRes emblem;
    EXPECT_TRUE(LoadAs(emblem, "e.bmp", fixtures::PackedBmp24(24, 24, std::vector<uint32_t>(576, 0x010203)), 1));
    EXPECT_FALSE(LoadAs(emblem, "e.bmp", fixtures::PackedBmp24(24, 23, std::vector<uint32_t>(552, 0x010203)), 1));
    std::vector<uint8_t> depth2 = fixtures::PackedBmp24(3, 2, argb);
    depth2[16] = 2;
    EXPECT_FALSE(LoadAs(wide, "a.bmp", depth2));
    for (const std::vector<uint8_t>& good :
         {fixtures::PackedBmp24(3, 2, argb), fixtures::PackedBmp8(5, 2, std::vector<uint8_t>(10, 1), {0x1}, 2)})
        for (size_t n = 0; n < good.size(); ++n)
        {
            DecodedImage image;
            EXPECT_FALSE(DecodeBmp(good.data(), n, false, image)) << n;
        }
}

TEST(BitmapTest, NegativeHeightIsReadTopFirst)
{
    std::vector<uint8_t> bytes = fixtures::Bmp24(1, 2, {0x111111, 0x222222});
    bytes[22] = 0xFE; // height -2
    bytes[23] = bytes[24] = bytes[25] = 0xFF;
    CBitmapRes res;
    ASSERT_TRUE(LoadAs(res, "a.bmp", bytes));
    EXPECT_EQ(res.GetPixel(0, 0), 0xFF222222u);
}

TEST(BitmapTest, TgaTypesAndDepths)
{
    CBitmapRes res24;
    ASSERT_TRUE(LoadAs(res24, "a.tga", fixtures::Tga(2, 1, 24, {0x80102030, 0x00405060})));
    EXPECT_EQ(res24.GetPixel(0, 0), 0xFF102030u);
    EXPECT_EQ(res24.GetPixel(1, 0), 0xFF405060u);
    EXPECT_TRUE(res24.HasAlpha());
    CBitmapRes res32;
    ASSERT_TRUE(LoadAs(res32, "a.tga", fixtures::Tga(1, 2, 32, {0x80102030, 0x00405060})));
    EXPECT_EQ(res32.GetPixel(0, 0), 0x80102030u);
    EXPECT_EQ(res32.GetPixel(0, 1), 0x00405060u);

    // A run packet 0x83 repeats its pixel 4 times, then a raw packet of 2; crossing rows.
    CBitmapRes rle;
    ASSERT_TRUE(LoadAs(rle, "a.tga", fixtures::TgaRle(3, 2, 24, {0x83, 1, 2, 3, 0x01, 4, 5, 6, 7, 8, 9})));
    EXPECT_EQ(rle.GetPixel(0, 1), 0xFF030201u); // bottom row, first pixel
    EXPECT_EQ(rle.GetPixel(0, 0), 0xFF030201u); // the run went on into the next row
    EXPECT_EQ(rle.GetPixel(2, 0), 0xFF090807u);
}

TEST(BitmapTest, TgaRefusals)
{
    std::vector<uint8_t> mapped = fixtures::Tga(1, 1, 24, {0});
    mapped[1] = 1;
    std::vector<uint8_t> typed = fixtures::Tga(1, 1, 24, {0});
    typed[2] = 3;
    // Headers that claim the largest image over a few bytes of pixels: refused from the
    // data size, before room for four billion pixels is made.
    std::vector<uint8_t> huge = fixtures::Tga(1, 1, 24, {0});
    huge[12] = huge[13] = huge[14] = huge[15] = 0xFF;
    std::vector<uint8_t> hugeRuns = fixtures::TgaRle(1, 1, 24, {0xFF, 1, 2, 3, 0xFF, 1, 2, 3});
    hugeRuns[12] = hugeRuns[13] = hugeRuns[14] = hugeRuns[15] = 0xFF;
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"colour map", mapped},
        {"type 3", typed},
        {"run past the image", fixtures::TgaRle(2, 1, 24, {0x82, 1, 2, 3})},
        {"raw past the image", fixtures::TgaRle(1, 1, 24, {0x01, 1, 2, 3, 4, 5, 6})},
        {"data cut", fixtures::TgaRle(2, 1, 24, {0x81, 1, 2})},
        {"larger than its pixels", huge},
        {"larger than its runs", hugeRuns},
    };
    for (const Case& c : cases)
    {
        CBitmapRes res;
        EXPECT_FALSE(LoadAs(res, "x.tga", c.bytes)) << c.what;
    }
    const std::vector<uint8_t> good = fixtures::Tga(2, 2, 32, std::vector<uint32_t>(4, 7));
    for (size_t n = 0; n < good.size(); ++n)
    {
        DecodedImage image;
        EXPECT_FALSE(DecodeTga(good.data(), n, image)) << n;
    }
}

TEST(BitmapTest, JpegMagentaKeyBecomesTransparentGrey)
{
    // Flat 8 x 8 blocks survive compression closely enough for the key test.
    std::vector<uint8_t> bgr;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            for (uint8_t v : x < 8 ? std::vector<uint8_t>{255, 0, 255} : std::vector<uint8_t>{200, 90, 40})
                bgr.push_back(v);
    std::vector<uint8_t> jpeg;
    ASSERT_TRUE(platform::JpegEncoder::EncodeBgr(16, 8, bgr.data(), 16 * 3, jpeg, 100));
    CBitmapRes res;
    ASSERT_TRUE(LoadAs(res, "a.jpg", jpeg));
    EXPECT_EQ(res.GetWidth(), 16);
    EXPECT_EQ(res.GetPixel(2, 2), 0x000A0A0Au);
    const uint32_t other = res.GetPixel(13, 5);
    EXPECT_EQ(other >> 24, 0xFFu);
    EXPECT_NEAR(static_cast<int>(other >> 16 & 0xFF), 40, 6);
    EXPECT_NEAR(static_cast<int>(other & 0xFF), 200, 6);
    EXPECT_FALSE(res.HasAlpha());

    for (size_t n : {size_t{0}, size_t{10}, jpeg.size() / 2})
    {
        CBitmapRes cut;
        std::vector<uint8_t> part(jpeg.begin(), jpeg.begin() + n);
        // A cut stream either fails or decodes the part it has; it never reads past it.
        LoadAs(cut, "a.jpg", part);
    }
    CBitmapRes garbage;
    EXPECT_FALSE(LoadAs(garbage, "a.jpg", std::vector<uint8_t>(64, 0x5A)));
}

TEST(BitmapTest, JpegWhoseDataRunOutOrPastThePixelLimitIsRefused)
{
    std::vector<uint8_t> bgr(64 * 64 * 3);
    for (size_t i = 0; i < bgr.size(); ++i)
        bgr[i] = static_cast<uint8_t>(i * 31);
    std::vector<uint8_t> jpeg;
    ASSERT_TRUE(platform::JpegEncoder::EncodeBgr(64, 64, bgr.data(), 64 * 3, jpeg, 90));
    // The decoder would fill the rest of a cut image with grey rows of nothing.
    std::vector<uint8_t> cut(jpeg.begin(), jpeg.end() - 40);
    // The same data under a frame header claiming 9000 x 9000 pixels.
    std::vector<uint8_t> huge = jpeg;
    size_t frame = 0;
    while (frame + 9 < huge.size() && !(huge[frame] == 0xFF && huge[frame + 1] == 0xC0))
        ++frame;
    ASSERT_LT(frame + 9, huge.size());
    huge[frame + 5] = huge[frame + 7] = 9000 >> 8;
    huge[frame + 6] = huge[frame + 8] = 9000 & 0xFF;
    for (const auto& bytes : {cut, huge})
    {
        int32_t width = 0;
        int32_t height = 0;
        std::vector<uint8_t> bgr;
        EXPECT_FALSE(platform::JpegCodec::DecodeBgr(bytes.data(), bytes.size(), width, height, bgr));
        EXPECT_TRUE(bgr.empty());
    }
    CBitmapRes whole;
    EXPECT_TRUE(LoadAs(whole, "a.jpg", jpeg));
}

TEST(BitmapTest, PngKeepsAlphaAndExpandsGrey)
{
    CBitmapRes rgba;
    ASSERT_TRUE(LoadAs(rgba, "a.png", fixtures::PngRgba(2, 1, {1, 2, 3, 4, 5, 6, 7, 8})));
    EXPECT_TRUE(rgba.HasAlpha());
    EXPECT_EQ(rgba.GetPixel(0, 0), 0x04010203u);
    EXPECT_EQ(rgba.GetPixel(1, 0), 0x08050607u);
    CBitmapRes grey;
    ASSERT_TRUE(LoadAs(grey, "a.png", fixtures::PngGrey(1, 1, {77})));
    EXPECT_EQ(grey.GetPixel(0, 0), 0xFF4D4D4Du);
    const std::vector<uint8_t> good = fixtures::PngRgba(2, 2, std::vector<uint8_t>(16, 9));
    for (size_t n = 0; n < good.size(); n += 3)
    {
        CBitmapRes cut;
        std::vector<uint8_t> part(good.begin(), good.begin() + n);
        EXPECT_FALSE(LoadAs(cut, "a.png", part)) << n;
    }
}

TEST(BitmapTest, UnknownExtensionShowsABox)
{
    testsupport::MessageBoxRecorder boxes;
    CBitmapRes res;
    EXPECT_FALSE(LoadAs(res, "a.xyz", {1, 2, 3}));
    EXPECT_FALSE(LoadAs(res, "noextension", {1, 2, 3}));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Unsupport fileformat!");
}

TEST(BitmapTest, TintedCopies)
{
    CBitmapRes res;
    ASSERT_TRUE(LoadAs(res, "a.bmp", fixtures::Bmp24(3, 1, {0x0A0B0C, 0xFF00FF, 0xC8C8FF})));
    struct Case
    {
        int kind;
        uint32_t dark;
        uint32_t light;
    };
    const Case cases[] = {
        {1, 0xFF787878, 0xFFDADADA}, {0, 0xFF646464, 0xFFDADADA}, {2, 0xFFC86464, 0xFFC8DADA},
        {3, 0xFF64C864, 0xFFDAC8DA}, {4, 0xFF6464C8, 0xFFDADAC8},
    };
    for (const Case& c : cases)
    {
        res.FreeTintedCopy();
        ASSERT_TRUE(res.MakeTintedCopy(c.kind));
        EXPECT_FALSE(res.MakeTintedCopy(c.kind));
        EXPECT_EQ(res.GetTintedCopy()[0], c.dark) << c.kind;
        EXPECT_EQ(res.GetTintedCopy()[1], 0xFFFF00FFu) << c.kind;
        EXPECT_EQ(res.GetTintedCopy()[2], c.light) << c.kind;
    }
}

fixtures::GifWriter TwoFrames()
{
    fixtures::GifWriter w;
    w.width = 2;
    w.height = 2;
    w.background = 3;
    w.colors = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0, 0, 0, 0x777777};
    w.loopCount = 0;
    fixtures::GifWriter::Frame a;
    a.width = 2;
    a.height = 1;
    a.indexes = {1, 2};
    a.control = true;
    a.delay = 5;
    fixtures::GifWriter::Frame b;
    b.width = 2;
    b.height = 2;
    b.indexes = {7, 7, 2, 1};
    b.control = true;
    b.delay = 20;
    b.transparent = true;
    b.transparentIndex = 7;
    w.frames = {a, b};
    return w;
}

TEST(GifTest, ComposesFramesOverThePreviousOne)
{
    DecodedGif gif;
    const std::vector<uint8_t> bytes = TwoFrames().Bytes();
    ASSERT_TRUE(DecodeGif(bytes.data(), bytes.size(), false, gif));
    ASSERT_EQ(gif.frames.size(), 2u);
    EXPECT_EQ(gif.loopCount, 0u);
    // First frame: the image over the background colour.
    EXPECT_EQ(gif.frames[0].pixels, (std::vector<uint32_t>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF0000FF}));
    EXPECT_EQ(gif.frames[0].delay, 10); // raised from 5
    // Second frame: index 7 is transparent, the first frame shows through.
    EXPECT_EQ(gif.frames[1].pixels, (std::vector<uint32_t>{0xFFFF0000, 0xFF00FF00, 0xFF00FF00, 0xFFFF0000}));
    EXPECT_EQ(gif.frames[1].delay, 20);
}

// Extension blocks are skipped by their sub-block lengths, whatever bytes the data hold:
// a comment holding a zero, an image separator and a trailer byte hides no image and
// ends nothing. The looping block stores its count plus one.
TEST(GifTest, ExtensionBlocksAreSkippedByTheirLengths)
{
    fixtures::GifWriter w = TwoFrames();
    w.loopCount = 2;
    w.extensions = {0x21, 0xFE, 4, 'a', 0x00, 0x3B, 0x2C, 1, 0x00, 0x00, 0x21, 0x01, 3, 0x00, 0x00, 0x3B, 0x00};
    const std::vector<uint8_t> bytes = w.Bytes();
    DecodedGif gif;
    ASSERT_TRUE(DecodeGif(bytes.data(), bytes.size(), false, gif));
    EXPECT_EQ(gif.loopCount, 3u);
    DecodedGif plain;
    const std::vector<uint8_t> plainBytes = TwoFrames().Bytes();
    ASSERT_TRUE(DecodeGif(plainBytes.data(), plainBytes.size(), false, plain));
    ASSERT_EQ(gif.frames.size(), 2u);
    EXPECT_EQ(gif.frames[0].pixels, plain.frames[0].pixels);
    EXPECT_EQ(gif.frames[1].pixels, plain.frames[1].pixels);
}

// Images reaching past the canvas keep only what lands on it, row by row of their own
// width; an image wholly below it changes nothing.
TEST(GifTest, ImagesPastTheCanvasAreCut)
{
    fixtures::GifWriter w = TwoFrames();
    fixtures::GifWriter::Frame past;
    past.left = 1;
    past.top = 1;
    past.width = 3;
    past.height = 3;
    past.indexes = {2, 0, 0, 0, 0, 0, 0, 0, 0};
    fixtures::GifWriter::Frame below;
    below.top = 5;
    below.width = 2;
    below.height = 2;
    below.indexes = {1, 1, 1, 1};
    w.frames = {w.frames[0], past, below};
    const std::vector<uint8_t> bytes = w.Bytes();
    DecodedGif gif;
    ASSERT_TRUE(DecodeGif(bytes.data(), bytes.size(), false, gif));
    ASSERT_EQ(gif.frames.size(), 3u);
    EXPECT_EQ(gif.frames[1].pixels, (std::vector<uint32_t>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF00FF00}));
    EXPECT_EQ(gif.frames[2].pixels, gif.frames[1].pixels);
}

TEST(GifTest, LzwHandlesGrowingCodesAndRefusesBadOnes)
{
    // Minimum size 2: clear 4, then 1, 6 and 7 (each one past the table), end 5.
    fixtures::ByteSink bits;
    uint32_t acc = 0;
    int n = 0;
    auto put = [&](int code, int width) {
        acc |= static_cast<uint32_t>(code) << n;
        n += width;
        while (n >= 8)
        {
            bits.U8(static_cast<uint8_t>(acc));
            acc >>= 8;
            n -= 8;
        }
    };
    put(4, 3);
    put(1, 3);
    put(6, 3); // "1 1"
    put(7, 3); // "1 1 1"; the table reaches 8 and codes grow to 4 bits
    put(5, 4);
    if (n)
        bits.U8(static_cast<uint8_t>(acc));
    uint8_t out[8] = {};
    ASSERT_TRUE(DecodeGifLzw(bits.bytes.data(), bits.bytes.size(), 2, out, 8));
    EXPECT_EQ(std::vector<uint8_t>(out, out + 7), (std::vector<uint8_t>{1, 1, 1, 1, 1, 1, 0}));

    // More output than the image holds is cut, never written past it.
    uint8_t small[2] = {};
    EXPECT_TRUE(DecodeGifLzw(bits.bytes.data(), bits.bytes.size(), 2, small, 2));

    const uint8_t farCode[] = {0x3C, 0x00}; // clear then code 7 before the table has it
    uint8_t any[4] = {};
    EXPECT_FALSE(DecodeGifLzw(farCode, sizeof farCode, 2, any, 4));
    std::vector<uint8_t> trailing = fixtures::GifLzwLiterals({1, 2}, 2);
    trailing.push_back(0);
    trailing.push_back(0);
    EXPECT_FALSE(DecodeGifLzw(trailing.data(), trailing.size(), 2, any, 4));
}

TEST(GifTest, RefusesImagesPastThePixelLimitBeforeMakingRoomForThem)
{
    // One image claiming four billion pixels over a few bytes of data.
    fixtures::GifWriter huge = TwoFrames();
    huge.frames[0].width = 0xFFFF;
    huge.frames[0].height = 0xFFFF;
    // Broken images that are each within the limit but together past it.
    fixtures::GifWriter many = TwoFrames();
    fixtures::GifWriter::Frame broken;
    broken.width = 4096;
    broken.height = 4096;
    broken.indexes = {12, 12}; // not a literal of the 3-bit table: refused by the decompressor
    many.frames.insert(many.frames.begin(), kGifMaxTotalPixels / (4096 * 4096) + 1, broken);
    for (const fixtures::GifWriter& w : {huge, many})
    {
        const std::vector<uint8_t> bytes = w.Bytes();
        DecodedGif gif;
        EXPECT_FALSE(DecodeGif(bytes.data(), bytes.size(), false, gif));
    }
    // Below the limit broken images are dropped and the file goes on.
    fixtures::GifWriter few = TwoFrames();
    few.frames.insert(few.frames.begin(), 2, broken);
    const std::vector<uint8_t> bytes = few.Bytes();
    DecodedGif gif;
    ASSERT_TRUE(DecodeGif(bytes.data(), bytes.size(), false, gif));
    EXPECT_EQ(gif.frames.size(), 2u);
}

// Every kept frame is a whole canvas: a small file of tiny frames over a wide canvas is
// refused once its frames outgrow what the file's size allows; the same frames after an
// image that fills the file are kept.
TEST(GifTest, KeptFramesAreHeldToWhatTheFileCanCarry)
{
    fixtures::GifWriter wide = TwoFrames();
    wide.width = 2048;
    wide.height = 1024; // two frames of it fit the base, three do not
    fixtures::GifWriter three = wide;
    three.frames.push_back(wide.frames[0]);
    fixtures::GifWriter::Frame filled;
    filled.width = 2048;
    filled.height = 64;
    filled.indexes.assign(size_t{2048} * 64, 1);
    fixtures::GifWriter heavy = three;
    heavy.frames.insert(heavy.frames.begin(), filled);
    const struct
    {
        const char* what;
        const fixtures::GifWriter& gif;
        size_t frames;
    } cases[] = {
        {"two tiny frames", wide, 2}, {"three tiny frames", three, 0}, {"after a filled image", heavy, 4}};
    for (const auto& c : cases)
    {
        const std::vector<uint8_t> bytes = c.gif.Bytes();
        DecodedGif gif;
        EXPECT_EQ(DecodeGif(bytes.data(), bytes.size(), false, gif), c.frames > 0)
            << c.what << " " << bytes.size();
        if (c.frames > 0)
        {
            EXPECT_EQ(gif.frames.size(), c.frames) << c.what;
        }
    }
    EXPECT_EQ(GifFramePixelBudget(0), kGifFrameBasePixels);
    EXPECT_EQ(GifFramePixelBudget(SIZE_MAX), kGifMaxTotalPixels);
}

TEST(GifTest, RefusesBadFiles)
{
    fixtures::GifWriter noTrailer = TwoFrames();
    noTrailer.trailer = false;
    fixtures::GifWriter noFrames = TwoFrames();
    noFrames.frames.clear();
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
        bool emblem;
    };
    const Case cases[] = {
        {"no trailer", noTrailer.Bytes(), false},
        {"no frames", noFrames.Bytes(), false},
        {"not 24 x 24 for an emblem", TwoFrames().Bytes(), true},
        {"not a GIF", std::vector<uint8_t>(20, 'G'), false},
    };
    for (const Case& c : cases)
    {
        DecodedGif gif;
        EXPECT_FALSE(DecodeGif(c.bytes.data(), c.bytes.size(), c.emblem, gif)) << c.what;
    }
    const std::vector<uint8_t> good = TwoFrames().Bytes();
    for (size_t n = 0; n < good.size(); ++n)
    {
        DecodedGif gif;
        EXPECT_FALSE(DecodeGif(good.data(), n, false, gif)) << n;
    }
}

class GifResTest : public ResourceFolderTest
{
};

TEST_F(GifResTest, StepsFramesByTheirDelaysThroughTheManager)
{
    testsupport::ManualClock clock(1000);
    ASSERT_TRUE(WriteData("texture/spin.gif", TwoFrames().Bytes()));
    auto* gif = dynamic_cast<CGifRes*>(CResMgr::GetInstance()->Get("spin.gif"));
    ASSERT_NE(gif, nullptr);
    EXPECT_TRUE(gif->IsAnimated());
    EXPECT_EQ(gif->GetPixel(0, 1), 0xFF0000FFu);
    clock.Advance(99);
    CResMgr::GetInstance()->UpdateAnimated();
    EXPECT_FALSE(gif->HasChanged());
    clock.Advance(1);
    CResMgr::GetInstance()->UpdateAnimated();
    EXPECT_TRUE(gif->HasChanged());
    EXPECT_EQ(gif->GetCurrentFrame(), 1);
    EXPECT_EQ(gif->GetPixel(0, 1), 0xFF00FF00u);
    clock.Advance(200);
    CResMgr::GetInstance()->UpdateAnimated();
    EXPECT_EQ(gif->GetCurrentFrame(), 0);
}

TEST_F(GifResTest, OneFrameIsNotAnimatedAndOtherDataGoByExtension)
{
    fixtures::GifWriter one = TwoFrames();
    one.frames.resize(1);
    CGifRes gif;
    const std::vector<uint8_t> bytes = one.Bytes();
    ASSERT_TRUE(gif.LoadFromMemory("a.gif", bytes.data(), bytes.size(), 0));
    EXPECT_FALSE(gif.IsAnimated());
    CGifRes bmp;
    EXPECT_TRUE(LoadAs(bmp, "a.bmp", fixtures::Bmp24(1, 1, {0x010203})));
    EXPECT_FALSE(LoadAs(bmp, "a.gif", fixtures::Bmp24(1, 1, {0x010203})));
    gif.MakeBlank(2, 3);
    EXPECT_EQ(gif.GetWidth(), 2);
    EXPECT_EQ(gif.GetPixel(1, 2), 0xFFFFFFFFu);
}

} // namespace
