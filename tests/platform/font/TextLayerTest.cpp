#include "platform/font/NDeviceContext.h"
#include "platform/font/NDibSection.h"
#include "platform/font/NEotFile.h"
#include "platform/font/NFontLibrary.h"
#include "platform/text/CodePage.h"
#include "tests/support/DescriptorsUsedUp.h"
#include "tests/support/EotFixture.h"
#include "tests/support/PrivateFace.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

// Present in builds with the leak checker (AddressSanitizer) only.
extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace
{

// Draws into a 32-bit DIB, or nothing when dib is null.
void SelectBitmap(platform::NDeviceContext& dc, platform::NDibSection* dib)
{
    if (!dib)
    {
        dc.SetTarget(nullptr, 0, 0, 0, 0);
        return;
    }
    dc.SetTarget(reinterpret_cast<uint8_t*>(dib->Bits()), dib->Pitch(), dib->Width(), dib->Height(), 32);
}

struct InkBox
{
    int32_t left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    int count = 0;
    bool Empty() const { return count == 0; }
};

// Pixels that differ from the background value.
InkBox Ink(const platform::NDibSection& dib, uint32_t background)
{
    InkBox box;
    for (int32_t y = 0; y < dib.Height(); ++y)
        for (int32_t x = 0; x < dib.Width(); ++x)
            if (dib.Bits()[y * dib.Width() + x] != background)
            {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x + 1);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y + 1);
                ++box.count;
            }
    return box;
}

std::shared_ptr<platform::NFont> Font(const char* face, int32_t height, int32_t charset = 0,
                                      int32_t weight = 400, bool italic = false)
{
    return platform::NFontLibrary::Instance().CreateFont(
        platform::NFontRequest{face, height, weight, italic, charset});
}

void Fill(platform::NDibSection& dib, uint32_t value)
{
    std::fill(dib.Bits(), dib.Bits() + dib.Width() * dib.Height(), value);
}

} // namespace

TEST(DibSectionTest, RefusesSidesThatAreNotPositiveOrTooLarge)
{
    const int32_t cases[][2] = {{0, 10}, {10, 0}, {-1, 5}, {5, -1}, {platform::NDibSection::kMaxSide + 1, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(platform::NDibSection::Create(c[0], c[1]), nullptr) << c[0] << "x" << c[1];
    auto dib = platform::NDibSection::Create(3, 2);
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->Pitch(), 12);
    EXPECT_EQ(dib->Bits()[5], 0u);
}

TEST(FontLibraryTest, WindowsFacesAreAnsweredByInstalledStandIns)
{
    auto& lib = platform::NFontLibrary::Instance();
    EXPECT_TRUE(lib.HasFace("Gulim"));
    EXPECT_TRUE(lib.HasFace("굴림"));
    EXPECT_TRUE(lib.HasFace("arial"));
    EXPECT_TRUE(lib.HasFace("Tahoma"));
    EXPECT_FALSE(lib.HasFace("No Such Face Anywhere"));
    EXPECT_FALSE(lib.HasFace(""));

    auto gulim = Font("Gulim", 12, 129);
    ASSERT_TRUE(gulim);
    EXPECT_NE(gulim->Family().find("Nanum"), std::string::npos) << gulim->Family();
    // A face nobody has still gives the charset's default font.
    EXPECT_TRUE(Font("No Such Face Anywhere", 12, 0));
}

// A fuzzing engine checks for leaks between inputs, while the program runs: fontconfig's
// start-up on the first font question must not look like one.
TEST(FontLibraryTest, FontconfigsStartIsNoLeakToACheckWhileTheProgramRuns)
{
    if (!__lsan_do_recoverable_leak_check)
        GTEST_SKIP() << "this build has no leak checker";
    EXPECT_TRUE(platform::NFontLibrary::Instance().HasFace("arial"));
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
}

TEST(FontLibraryTest, HeightFollowsTheCellAndCharacterSignRule)
{
    for (int32_t h : {10, 12, 15, 24})
    {
        auto cell = Font("Arial", h);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->CellHeight(), h);
        auto character = Font("Arial", -h);
        ASSERT_TRUE(character);
        // The em is h pixels, so the cell with its ascent and descent is taller.
        EXPECT_GT(character->CellHeight(), h);
    }
}

// A cell of a given height is split between ascent and descent as the face splits its
// own (read here from a large em, good to a 500th): the baseline stands at the nearest
// pixel, never a pixel low, in the Latin and the Korean stand-ins.
TEST(FontLibraryTest, TheCellsBaselineStandsWhereTheFaceSplitsItToTheNearestPixel)
{
    for (const char* face : {"Arial", "Gulim", "Verdana"})
    {
        auto large = Font(face, -512);
        ASSERT_TRUE(large);
        const double share = static_cast<double>(large->Ascent()) / large->CellHeight();
        for (int32_t h = 8; h <= 24; ++h)
        {
            auto cell = Font(face, h);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->Ascent() + cell->Descent(), h) << face << " " << h;
            EXPECT_LE(std::abs(cell->Ascent() - share * h), 0.52) << face << " " << h;
        }
    }
}

// The status panel's HP and SP numbers: the English service's font of 11 + 3 (a 14-pixel
// cell) drawn a pixel into their 12-pixel labels keeps every row of the digits.
TEST(DeviceContextTest, DigitsDrawnAPixelIntoATwelvePixelLabelKeepTheirBottomRow)
{
    auto ink = [](int32_t targetHeight) {
        auto dib = platform::NDibSection::Create(120, targetHeight);
        Fill(*dib, 0xFFFFFFFF);
        platform::NDeviceContext dc;
        SelectBitmap(dc, dib.get());
        dc.SelectFont(Font("Arial", 14));
        dc.SetBkMode(platform::NDeviceContext::kTransparent);
        dc.TextOut(1, 1, u"0123456789");
        return Ink(*dib, 0xFFFFFFFF);
    };
    const InkBox whole = ink(30);
    ASSERT_FALSE(whole.Empty());
    const InkBox label = ink(12);
    EXPECT_LE(whole.bottom, 12);
    EXPECT_EQ(label.count, whole.count);
}

TEST(DeviceContextTest, DrawsLatinInkInsideTheCellWithAlphaZero)
{
    auto dib = platform::NDibSection::Create(200, 40);
    Fill(*dib, 0xFFFFFFFF);
    platform::NDeviceContext dc;
    SelectBitmap(dc, dib.get());
    dc.SelectFont(Font("Arial", 15));
    dc.SetBkMode(platform::NDeviceContext::kTransparent);
    dc.SetTextColor(0x0000FF); // red as COLORREF
    ASSERT_TRUE(dc.TextOut(10, 5, u"Hello"));

    const InkBox box = Ink(*dib, 0xFFFFFFFF);
    ASSERT_FALSE(box.Empty());
    const platform::NTextSize size = dc.GetTextExtent(u"Hello");
    EXPECT_GE(box.left, 10);
    EXPECT_LE(box.right, 10 + size.cx + 1);
    EXPECT_GE(box.top, 5);
    EXPECT_LE(box.bottom, 5 + size.cy);
    for (int32_t i = 0; i < 200 * 40; ++i)
    {
        if (dib->Bits()[i] != 0xFFFFFFFF)
        {
            EXPECT_EQ(dib->Bits()[i], 0x00FF0000u);
        }
    }
}

TEST(DeviceContextTest, OpaqueModeFillsTheWholeCellTransparentModeDoesNot)
{
    auto dib = platform::NDibSection::Create(120, 30);
    platform::NDeviceContext dc;
    SelectBitmap(dc, dib.get());
    dc.SelectFont(Font("Arial", 14));
    dc.SetTextColor(0x000000);
    dc.SetBkColor(0x00FF00);
    const platform::NTextSize size = dc.GetTextExtent(u"ab c");

    Fill(*dib, 0xFF123456);
    dc.SetBkMode(platform::NDeviceContext::kOpaque);
    dc.TextOut(3, 4, u"ab c");
    int background = 0;
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 120; ++x)
        {
            const uint32_t p = dib->Bits()[y * 120 + x];
            const bool inCell = x >= 3 && x < 3 + size.cx && y >= 4 && y < 4 + size.cy;
            if (!inCell)
                EXPECT_EQ(p, 0xFF123456u) << x << "," << y;
            else
            {
                EXPECT_TRUE(p == 0x0000FF00u || p == 0u) << std::hex << p;
                background += p == 0x0000FF00u;
            }
        }
    EXPECT_GT(background, 0);

    Fill(*dib, 0xFF123456);
    dc.SetBkMode(platform::NDeviceContext::kTransparent);
    dc.TextOut(3, 4, u"ab c");
    for (int32_t i = 0; i < 120 * 30; ++i)
        EXPECT_NE(dib->Bits()[i], 0x0000FF00u);
}

TEST(DeviceContextTest, ExtentsGrowWithLengthAndBoldIsNotNarrower)
{
    platform::NDeviceContext dc;
    dc.SelectFont(Font("Tahoma", 12));
    int32_t previous = 0;
    for (const char16_t* text : {u"W", u"Wi", u"Win", u"Wind", u"Window"})
    {
        const platform::NTextSize size = dc.GetTextExtent(text);
        EXPECT_GT(size.cx, previous) << std::u16string(text).size();
        EXPECT_EQ(size.cy, 12);
        previous = size.cx;
    }
    EXPECT_EQ(dc.GetTextExtent(u"").cx, 0);

    platform::NDeviceContext bold;
    bold.SelectFont(Font("Tahoma", 12, 0, 700));
    EXPECT_GE(bold.GetTextExtent(u"Window").cx, previous);
}

TEST(DeviceContextTest, KoreanTextFromCodePage949IsMeasuredAndDrawn)
{
    const std::string bytes = platform::CodePage::FromUtf8("안녕하세요", 949);
    ASSERT_EQ(bytes.size(), 10u);
    const std::u16string wide = platform::CodePage::ToUtf16(bytes, 949);

    auto dib = platform::NDibSection::Create(160, 30);
    platform::NDeviceContext dc;
    SelectBitmap(dc, dib.get());
    dc.SelectFont(Font("굴림", 12, 129));
    dc.SetBkMode(platform::NDeviceContext::kTransparent);
    dc.SetTextColor(0xFFFFFF);
    const platform::NTextSize one = dc.GetTextExtent(wide.substr(0, 1));
    const platform::NTextSize all = dc.GetTextExtent(wide);
    EXPECT_GT(one.cx, 0);
    EXPECT_GE(all.cx, 5 * one.cx - 5);
    dc.TextOut(0, 0, wide);
    const InkBox box = Ink(*dib, 0);
    ASSERT_FALSE(box.Empty());
    // Hangul has ink in every syllable: the ink spans most of the measured width.
    EXPECT_GT(box.right - box.left, all.cx * 3 / 4);
}

TEST(DeviceContextTest, AbcWidthsAddUpToTheAdvance)
{
    platform::NDeviceContext dc;
    dc.SelectFont(Font("Arial", 16, 0, 400, true));
    platform::NAbcWidth abc[3];
    ASSERT_TRUE(dc.GetCharAbcWidths(U'a', U'c', abc));
    for (int i = 0; i < 3; ++i)
    {
        const char16_t ch[] = {static_cast<char16_t>(u'a' + i), 0};
        EXPECT_GT(abc[i].b, 0u);
        EXPECT_EQ(abc[i].a + static_cast<int32_t>(abc[i].b) + abc[i].c, dc.GetTextExtent(ch).cx);
    }
    EXPECT_FALSE(dc.GetCharAbcWidths(U'c', U'a', abc));
}

TEST(DeviceContextTest, TextPartlyOutsideTheTargetIsClippedAndNothingWithoutFontOrTarget)
{
    auto dib = platform::NDibSection::Create(20, 10);
    platform::NDeviceContext dc;
    EXPECT_FALSE(dc.TextOut(0, 0, u"x"));
    SelectBitmap(dc, dib.get());
    EXPECT_FALSE(dc.TextOut(0, 0, u"x"));
    dc.SelectFont(Font("Arial", 24));
    dc.SetBkMode(platform::NDeviceContext::kOpaque);
    for (auto [x, y] : {std::pair{-15, -12}, std::pair{15, 6}, std::pair{-1000, 0}, std::pair{0, 1000}})
        EXPECT_TRUE(dc.TextOut(x, y, u"WWW"));
}

TEST(DeviceContextTest, DrawsIntoSixteenBitPixels)
{
    std::vector<uint16_t> pixels(64 * 20, 0);
    platform::NDeviceContext dc;
    dc.SetTarget(reinterpret_cast<uint8_t*>(pixels.data()), 128, 64, 20, 16);
    dc.SelectFont(Font("Arial", 14));
    dc.SetBkMode(platform::NDeviceContext::kTransparent);
    dc.SetTextColor(0x0000FF);
    dc.TextOut(0, 0, u"Hi");
    int red = 0;
    for (uint16_t p : pixels)
    {
        EXPECT_TRUE(p == 0 || p == 0xF800) << p;
        red += p == 0xF800;
    }
    EXPECT_GT(red, 0);
}

TEST(EotFileTest, UnwrapsPlainAndObscuredDataAndRefusesBrokenHeaders)
{
    const std::vector<uint8_t> font = {1, 2, 3, 4, 5, 6, 7};
    std::vector<uint8_t> out;
    std::string error;
    ASSERT_TRUE(EotFixture::Unwrap(EotFixture::Wrap(font), out, error)) << error;
    EXPECT_EQ(out, font);
    ASSERT_TRUE(
        EotFixture::Unwrap(EotFixture::Wrap(font, platform::NEotFile::kFlagXorObscured), out, error));
    EXPECT_EQ(out, font);

    struct Case
    {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> broken;
    const auto good = EotFixture::Wrap(font);
    broken.push_back({"compressed", EotFixture::Wrap(font, platform::NEotFile::kFlagCompressed)});
    // Both make libeot itself read out of bounds: the decoding must not take the caller with it.
    broken.push_back({"compressed blocks before their start", EotFixture::DamagedCompressed()});
    broken.push_back({"compressed blocks of noise", EotFixture::DamagedCompressed(true)});
    broken.push_back({"truncated header", {good.begin(), good.begin() + 20}});
    broken.push_back({"cut data", {good.begin(), good.end() - 1}});
    auto badMagic = good;
    badMagic[34] = 0;
    broken.push_back({"bad magic", badMagic});
    auto hugeData = good;
    hugeData[7] = 0x7F;
    broken.push_back({"data larger than the file", hugeData});
    broken.push_back({"empty", {}});
    // Compressed data on which the system's decoder reads past its buffers (found by the
    // font fuzz target): refused, the client goes on.
    std::vector<uint8_t> overread(136, 0);
    const uint8_t head[] = {0x88, 0, 0, 0, 0x28, 0, 0, 0, 0, 0, 1, 0, 0xff, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                            0, 0, 1, 0, 0x90, 1, 0, 0, 0, 0, 0x4c, 0x50};
    std::copy(std::begin(head), std::end(head), overread.begin());
    overread[89] = 1;
    overread[97] = 1;
    const std::string tail = "t, only bytes behi\xf1" "d the header";
    std::copy(tail.begin(), tail.end(), overread.end() - static_cast<std::ptrdiff_t>(tail.size()));
    broken.push_back({"compressed data the decoder reads past", overread});
    for (const Case& c : broken)
    {
        EXPECT_FALSE(EotFixture::Unwrap(c.bytes, out, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST(EotFileTest, ACompressedFileWhoseDecoderCannotBeStartedIsNotTakenForDamaged)
{
    const std::vector<uint8_t> compressed = EotFixture::DamagedCompressed(true);
    std::vector<uint8_t> out;
    std::string error;
    {
        // Without a descriptor to spare the decoder has no pipe to answer through.
        testsupport::DescriptorsUsedUp none;
        EXPECT_FALSE(EotFixture::Unwrap(compressed, out, error));
        platform::NEotFile eot{std::vector<uint8_t>(compressed)};
        EXPECT_EQ(eot.Poll(0), platform::NEotFile::State::Failed);
        EXPECT_TRUE(eot.NotStarted());
    }
    EXPECT_EQ(error.find("damaged"), std::string::npos) << error;
    EXPECT_NE(error.find("cannot be started"), std::string::npos) << error;
    // With descriptors again the same data is tried, and found damaged.
    platform::NEotFile eot{std::vector<uint8_t>(compressed)};
    while (eot.Poll(1000) == platform::NEotFile::State::Running)
    {
    }
    EXPECT_FALSE(eot.NotStarted());
    EXPECT_NE(eot.Error().find("damaged"), std::string::npos) << eot.Error();
}

TEST(FontLibraryTest, PrivateFontIsFoundByItsGivenFamilyName)
{
    const auto bytes = EotFixture::InstalledLatinFont();
    ASSERT_FALSE(bytes.empty());
    auto& lib = platform::NFontLibrary::Instance();
    testsupport::AddPrivateFontBytes("Broken_10.eot", {1, 2, 3});
    EXPECT_FALSE(lib.HasFace("Broken_10.eot"));
    testsupport::AddPrivateFontBytes("Private_10.eot", bytes);
    EXPECT_TRUE(lib.HasFace("private_10.EOT"));
    auto font = Font("Private_10.eot", -13);
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->File().empty());
    EXPECT_TRUE(lib.RemovePrivateFont("Private_10.eot"));
    EXPECT_FALSE(lib.HasFace("Private_10.eot"));
}

TEST(FontLibraryTest, FontSourceIsReadOnceWhenItsFamilyIsFirstAskedFor)
{
    const auto bytes = EotFixture::InstalledLatinFont();
    ASSERT_FALSE(bytes.empty());
    using FontRead = platform::NFontLibrary::FontRead;
    auto& lib = platform::NFontLibrary::Instance();
    int goodReads = 0, brokenReads = 0, emptyReads = 0;
    lib.AddPrivateFontSource("Later_10.eot", [&](int, std::vector<uint8_t>& out, std::string&) {
        ++goodReads;
        out = bytes;
        return FontRead::Ready;
    });
    lib.AddPrivateFontSource("LaterBroken_10.eot", [&](int, std::vector<uint8_t>& out, std::string&) {
        ++brokenReads;
        out = {1, 2, 3};
        return FontRead::Ready;
    });
    lib.AddPrivateFontSource("LaterMissing_10.eot", [&](int, std::vector<uint8_t>&, std::string& error) {
        ++emptyReads;
        error = "the file cannot be read";
        return FontRead::Failed;
    });
    EXPECT_EQ(goodReads + brokenReads + emptyReads, 0);

    // Any of the questions makes the family; the bytes are read once.
    auto font = Font("later_10.EOT", -13);
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->File().empty());
    EXPECT_TRUE(lib.HasFace("Later_10.eot"));
    EXPECT_TRUE(testsupport::DrawsPrivateFace("Later_10.eot"));
    EXPECT_FALSE(lib.IsPending("Later_10.eot"));
    EXPECT_EQ(goodReads, 1);

    // Bytes that are no font, or none, leave the family unknown: a stand-in draws.
    EXPECT_FALSE(testsupport::DrawsPrivateFace("LaterBroken_10.eot"));
    EXPECT_FALSE(lib.HasFace("LaterMissing_10.eot"));
    auto standIn = Font("LaterBroken_10.eot", -13);
    ASSERT_TRUE(standIn);
    EXPECT_FALSE(standIn->File().empty());
    EXPECT_EQ(brokenReads, 1);
    EXPECT_EQ(emptyReads, 1);

    // A family taken away before it was asked for is never read.
    int removedReads = 0;
    lib.AddPrivateFontSource("Removed_10.eot", [&](int, std::vector<uint8_t>& out, std::string&) {
        ++removedReads;
        out = bytes;
        return FontRead::Ready;
    });
    EXPECT_TRUE(lib.RemovePrivateFont("Removed_10.eot"));
    EXPECT_FALSE(lib.HasFace("Removed_10.eot"));
    EXPECT_EQ(removedReads, 0);
    EXPECT_TRUE(lib.RemovePrivateFont("Later_10.eot"));
}

TEST(FontLibraryTest, AFamilyWhoseBytesAreStillComingIsDrawnInAStandInWithoutWaitingOnThem)
{
    const auto bytes = EotFixture::InstalledLatinFont();
    ASSERT_FALSE(bytes.empty());
    using FontRead = platform::NFontLibrary::FontRead;
    auto& lib = platform::NFontLibrary::Instance();
    std::vector<int> waits;
    bool ready = false;
    lib.AddPrivateFontSource("Slow_10.eot", [&](int waitMs, std::vector<uint8_t>& out, std::string&) {
        waits.push_back(waitMs);
        if (!ready)
            return FontRead::Later;
        out = bytes;
        return FontRead::Ready;
    });
    // The first question waits a share of a frame for the bytes, later ones not at all.
    auto standIn = Font("Slow_10.eot", -13);
    ASSERT_TRUE(standIn);
    EXPECT_FALSE(standIn->File().empty());
    EXPECT_FALSE(testsupport::DrawsPrivateFace("Slow_10.eot"));
    EXPECT_TRUE(lib.IsPending("Slow_10.eot"));
    EXPECT_EQ(waits, (std::vector<int>{platform::NFontLibrary::kFirstAskWaitMs, 0, 0}));
    ready = true;
    EXPECT_FALSE(lib.IsPending("Slow_10.eot"));
    auto own = Font("Slow_10.eot", -13);
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->File().empty());
    EXPECT_EQ(waits.size(), 4u);
    EXPECT_TRUE(lib.RemovePrivateFont("Slow_10.eot"));
}