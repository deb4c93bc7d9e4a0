#include "3dlib/CDCBitmap.h"
#include "3dlib/CEmbedFont.h"
#include "3dlib/CFontMgr.h"
#include "3dlib/CTextDC.h"
#include "platform/font/NEotFile.h"
#include "platform/font/NFontLibrary.h"
#include "platform/text/CodePage.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/DescriptorsUsedUp.h"
#include "tests/support/EotFixture.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/PrivateFace.h"
#include "tests/support/ScriptedEotDecoder.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{

// A "System/Font" folder with the nine files, each wrapping an installed Latin font.
void WriteAllFonts(const std::string& root, const char* skip = nullptr, uint32_t flags = 0)
{
    std::filesystem::create_directories(root + "/System/Font");
    const auto wrapped = EotFixture::Wrap(EotFixture::InstalledLatinFont(), flags);
    for (const char* name : kEmbeddedFontFiles)
    {
        if (!skip || std::string(name) != skip)
        {
            ASSERT_TRUE(EotFixture::WriteFile(root + "/System/Font/" + name, wrapped));
        }
    }
}

struct Loader
{
    Loader() { CreateEmbeddedFontLoader(); }
    ~Loader()
    {
        DestroyEmbeddedFontLoader();
        for (const char* name : kEmbeddedFontFiles)
            platform::NFontLibrary::Instance().RemovePrivateFont(name);
        g_fontMgr.Clear();
    }
};

} // namespace

TEST(EmbedFontTest, MissingFileIsReportedWithItsPathAndFailsTheStartUp)
{
    TempFolder folder;
    WriteAllFonts(folder.Path(), "RixKid_10.eot");
    Loader loader;
    testsupport::MessageBoxRecorder boxes;
    EXPECT_FALSE(LoadEmbeddedFonts(0, folder.Path()));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const std::string& text = boxes.Boxes()[0].text;
    EXPECT_NE(text.find("RixKid_10.eot"), std::string::npos) << text;
    // The program writes the text in its code page; the box shows it converted.
    EXPECT_NE(text.find("파일 없음!"), std::string::npos) << text;
    EXPECT_NE(text.find("Font"), std::string::npos) << text;
    EXPECT_NE(kMissingFontExitCode, 0);

    int32_t handle = 7;
    EXPECT_EQ(LoadEmbeddedFontFile(&handle, "RixKid_10.eot", folder.Path()), kMissingFontFile);
    EXPECT_EQ(handle, 0);
}

TEST(EmbedFontTest, OtherServicesLookForNothing)
{
    TempFolder empty;
    Loader loader;
    testsupport::MessageBoxRecorder boxes;
    EXPECT_TRUE(LoadEmbeddedFonts(1, empty.Path()));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(EmbedFontTest, LoadedFacesServeTheFontCacheByFileName)
{
    TempFolder folder;
    WriteAllFonts(folder.Path());
    Loader loader;
    ASSERT_TRUE(LoadEmbeddedFonts(0, folder.Path()));
    EXPECT_TRUE(platform::NFontLibrary::Instance().HasFace("RixNHCgogo_10.eot"));
    auto font = g_fontMgr.GetFont(22, 12, 129, false, false);
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->File().empty()); // from the private font, not a system file
}

TEST(EmbedFontTest, UnreadableFontLoadsAsStandInWithoutEndingTheProgram)
{
    TempFolder folder;
    WriteAllFonts(folder.Path(), nullptr, platform::NEotFile::kFlagCompressed);
    // Compressed data that would crash its decoder: the program goes on with a stand-in.
    ASSERT_TRUE(EotFixture::WriteFile(folder.Path() + "/System/Font/RixKid_10.eot",
                                      EotFixture::DamagedCompressed(true)));
    Loader loader;
    testsupport::MessageBoxRecorder boxes;
    // The file opens, so the load succeeds; its font is unwrapped when first asked for.
    int32_t handle = 0;
    EXPECT_EQ(LoadEmbeddedFontFile(&handle, "RixMagic_10.eot", folder.Path()), 1);
    EXPECT_NE(handle, 0);
    EXPECT_TRUE(LoadEmbeddedFonts(0, folder.Path()));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_FALSE(platform::NFontLibrary::Instance().HasFace("RixMagic_10.eot"));
    auto font = g_fontMgr.GetFont(27, 12, 129, false, false);
    ASSERT_TRUE(font);
    EXPECT_FALSE(font->File().empty());
    EXPECT_FALSE(platform::NFontLibrary::Instance().HasFace("RixKid_10.eot"));
    auto kid = g_fontMgr.GetFont(26, 12, 129, false, false);
    ASSERT_TRUE(kid);
    EXPECT_FALSE(kid->File().empty());

    // Without a loader only the file is checked.
    DestroyEmbeddedFontLoader();
    EXPECT_EQ(LoadEmbeddedFontFile(&handle, "RixMagic_10.eot", folder.Path()), 0);
}

namespace
{

// The pixels a text leaves on a fresh canvas in the given face, one per pixel: 1 where it
// drew.
std::vector<uint8_t> Drawn(int32_t face, const char* text)
{
    auto canvas = std::unique_ptr<CDCBitmap>(CreateDCBitmap(240, 32, true));
    CTextDC dc(canvas.get());
    dc.SetFont(face, 22, false, false);
    dc.SetTextColor(0xFFFFFF);
    dc.TextOut(2, 2, text, static_cast<int32_t>(std::strlen(text)));
    std::vector<uint8_t> drawn(canvas->width * canvas->height);
    for (size_t i = 0; i < drawn.size(); ++i)
        drawn[i] = canvas->bits[i] != CDC::kKey ? 1 : 0;
    return drawn;
}

// Asks for the face until its own font draws it (not a system file); false when it does
// not within a minute, however often it is asked.
bool ComesInItsOwnFont(int32_t face)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;)
    {
        const auto font = g_fontMgr.GetFont(face, 12, 129, false, false);
        if (font && font->File().empty())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace

// A font file of random bytes (or one cut inside its header) is said on standard error
// at start-up, naming the file and that its face is drawn in a stand-in; no box, and the
// start goes on.
TEST(EmbedFontTest, AFileThatIsNoFontIsSaidWithItsPathAndItsFaceDrawsInAStandIn)
{
    static constexpr uint8_t kNoise[] = {0x13, 0x9f, 0x00, 0x42, 0x77, 0x01, 0xfe, 0x65, 0x20, 0x5c, 0xaa, 0x10,
                                         0x13, 0x9f, 0x00, 0x42, 0x77, 0x01, 0xfe, 0x65, 0x20, 0x5c, 0xaa, 0x10,
                                         0x13, 0x9f, 0x00, 0x42, 0x77, 0x01, 0xfe, 0x65, 0x20, 0x5c, 0xaa, 0x10,
                                         0x13, 0x9f, 0x00, 0x42, 0x77, 0x01, 0xfe, 0x65, 0x20, 0x5c, 0xaa, 0x10};
    const std::vector<uint8_t> sound = EotFixture::Wrap(EotFixture::InstalledLatinFont());
    const struct
    {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* why;
    } cases[] = {
        {"random bytes", std::vector<uint8_t>(std::begin(kNoise), std::end(kNoise)), "not an embedded font file"},
        {"cut in its header", std::vector<uint8_t>(sound.begin(), sound.begin() + 20),
         "embedded font header is truncated"},
        {"cut in its font", std::vector<uint8_t>(sound.begin(), sound.begin() + sound.size() / 2),
         "embedded font sizes do not match the file"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        WriteAllFonts(folder.Path());
        const std::string path = folder.Path() + "/System/Font/RixKid_10.eot";
        ASSERT_TRUE(EotFixture::WriteFile(path, c.bytes));
        Loader loader;
        testsupport::MessageBoxRecorder boxes;
        testing::internal::CaptureStderr();
        EXPECT_TRUE(LoadEmbeddedFonts(0, folder.Path()));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, "font file " + path + ": " + c.why + "; the face RixKid_10.eot is drawn in a stand-in face\n");
        EXPECT_TRUE(boxes.Boxes().empty());
        auto kid = g_fontMgr.GetFont(26, 12, 129, false, false);
        ASSERT_TRUE(kid);
        EXPECT_FALSE(kid->File().empty()) << "the face must be drawn in an installed stand-in";
        // The sound files beside it load as their own faces.
        EXPECT_TRUE(ComesInItsOwnFont(27));
    }
}

// Two MicroType Express fonts as web-font kits ship them (one also XOR-obscured): the
// loader's file decodes in the decoder's own process, declares its family, and the face
// of that file name draws text with the decoded glyphs, not with a stand-in's.
TEST(EmbedFontTest, CompressedFontsDecodeAndDrawWithTheirOwnGlyphs)
{
    const struct
    {
        const char* file;
        uint32_t flags;
        const char* family;
        const char* faceFile;
        int32_t face;
    } cases[] = {
        {"fonts/source-sans-pro-v11-latin-regular/source-sans-pro-v11-latin-regular.eot",
         platform::NEotFile::kFlagCompressed, "Source Sans Pro", "RixKid_10.eot", 26},
        {"fonts/latolatin-regular-2.015/LatoLatin-Regular.eot",
         platform::NEotFile::kFlagCompressed | platform::NEotFile::kFlagXorObscured, "LatoLatin", "RixMagic_10.eot",
         27},
    };
    const char* const text = "Quick Agz 0&9";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        const std::vector<uint8_t> eot = testsupport::ReadTestData(c.file);
        ASSERT_GT(eot.size(), 36u);
        const uint32_t flags = static_cast<uint32_t>(eot[12] | eot[13] << 8 | eot[14] << 16 | eot[15] << 24);
        ASSERT_EQ(flags, c.flags);

        // The decoded font is a font of its own family.
        std::vector<uint8_t> font;
        std::string error;
        ASSERT_TRUE(EotFixture::Unwrap(eot, font, error)) << error;
        TempFolder folder;
        ASSERT_TRUE(EotFixture::WriteFile(folder.Path() + "/decoded.ttf", font));
        EXPECT_EQ(platform::NFontLibrary::Instance().FamilyNameOfFile(folder.Path() + "/decoded.ttf"), c.family);

        Loader loader;
        const std::vector<uint8_t> standIn = Drawn(c.face, text);
        g_fontMgr.Clear();
        std::filesystem::create_directories(folder.Path() + "/System/Font");
        ASSERT_TRUE(EotFixture::WriteFile(folder.Path() + "/System/Font/" + c.faceFile, eot));
        testsupport::MessageBoxRecorder boxes;
        int32_t handle = 0;
        ASSERT_EQ(LoadEmbeddedFontFile(&handle, c.faceFile, folder.Path()), 1);
        // The decode runs beside the frames; the face takes its own font once it is done.
        ASSERT_TRUE(ComesInItsOwnFont(c.face));
        EXPECT_TRUE(boxes.Boxes().empty());
        ASSERT_TRUE(testsupport::DrawsPrivateFace(c.faceFile));
        auto face = g_fontMgr.GetFont(c.face, 22, 0, false, false);
        ASSERT_TRUE(face);
        EXPECT_TRUE(face->File().empty()) << "drawn from the decoded font, not from an installed file";
        // Each glyph has ink.
        face->ForEachGlyph(u"QAgz&9", [](const platform::NFont::Glyph& glyph, int32_t) {
            int ink = 0;
            for (uint8_t pixel : glyph.ink)
                ink += pixel;
            EXPECT_GT(ink, 4) << glyph.advance;
        });
        const std::vector<uint8_t> drawn = Drawn(c.face, text);
        EXPECT_GT(std::count(drawn.begin(), drawn.end(), 1), 100);
        EXPECT_NE(drawn, standIn) << "the stand-in's glyphs";
    }
}

TEST(EmbedFontTest, AFaceWhoseDecoderHangsIsDrawnInAStandInAndInItsOwnFontOnceDecoded)
{
    TempFolder folder;
    WriteAllFonts(folder.Path(), nullptr, platform::NEotFile::kFlagCompressed);
    Loader loader;
    // Every decoder hangs until released, then answers the plain font.
    testsupport::ScriptedEotDecoder decoder(EotFixture::InstalledLatinFont());
    ASSERT_TRUE(LoadEmbeddedFonts(0, folder.Path()));
    // Each face is answered while its decoder hangs: by a stand-in, for now.
    for (int32_t face = CFontMgr::kFirstEmbeddedFace; face < CFontMgr::kFirstEmbeddedFace + 9; ++face)
    {
        const auto font = g_fontMgr.GetFont(face, 12, 129, false, false);
        ASSERT_TRUE(font) << face;
        EXPECT_FALSE(font->File().empty()) << face;
        EXPECT_TRUE(platform::NFontLibrary::Instance().IsPending(CFontMgr::EmbeddedFaceName(face))) << face;
    }
    decoder.Release();
    for (int32_t face = CFontMgr::kFirstEmbeddedFace; face < CFontMgr::kFirstEmbeddedFace + 9; ++face)
        EXPECT_TRUE(ComesInItsOwnFont(face)) << face;
}

TEST(EmbedFontTest, AFaceAskedForWhileNoDescriptorIsLeftIsUnwrappedWhenThereAreAgain)
{
    TempFolder folder;
    WriteAllFonts(folder.Path());
    // One compressed file among the plain ones: its decoder needs a pipe.
    testsupport::ScriptedEotDecoder decoder(EotFixture::InstalledLatinFont());
    decoder.Release();
    ASSERT_TRUE(EotFixture::WriteFile(
        folder.Path() + "/System/Font/RixKid_10.eot",
        EotFixture::Wrap(EotFixture::InstalledLatinFont(), platform::NEotFile::kFlagCompressed)));
    Loader loader;
    ASSERT_TRUE(LoadEmbeddedFonts(0, folder.Path()));
    // The system's fonts and another embedded face are known before the descriptors run
    // out (the sanitizers, too, need a descriptor to check a type they first meet).
    ASSERT_TRUE(g_fontMgr.GetFont(0, 12, 129, false, false));
    EXPECT_TRUE(ComesInItsOwnFont(20));
    {
        testsupport::DescriptorsUsedUp none;
        // Neither file can be read nor its decoder started: no font of theirs yet.
        for (const int32_t face : {22, 26})
        {
            const auto font = g_fontMgr.GetFont(face, 12, 129, false, false);
            EXPECT_TRUE(!font || !font->File().empty()) << face;
        }
    }
    EXPECT_TRUE(ComesInItsOwnFont(22));
    EXPECT_TRUE(ComesInItsOwnFont(26));
}
