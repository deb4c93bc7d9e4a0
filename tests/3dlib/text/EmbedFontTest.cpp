#include "3dlib/CEmbedFont.h"
#include "3dlib/CFontMgr.h"
#include "platform/font/NEotFile.h"
#include "platform/font/NFontLibrary.h"
#include "platform/text/CodePage.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/EotFixture.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>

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
    int32_t handle = 0;
    EXPECT_EQ(LoadEmbeddedFontFile(&handle, "RixMagic_10.eot", folder.Path()), 0);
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
