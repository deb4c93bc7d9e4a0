#include "app/CSkinMgr.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/shell/CShellHooks.h"

#include "../support/ScopedTempFolder.h"
#include "../support/ZipFixture.h"

#include "platform/fs/Path.h"
#include "platform/system/ZipExtract.h"
#include "tests/app/CSkinMgrAccess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace
{

// Runs each test inside a fresh program folder.
class SkinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previous = std::filesystem::current_path().string();
        std::filesystem::current_path(folder.Path());
        platform::Path::ForgetAll();
        g_shellHooks = CShellHooks{};
    }
    void TearDown() override
    {
        std::filesystem::current_path(previous);
        platform::Path::ForgetAll();
        g_shellHooks = CShellHooks{};
        g_serviceType = 0;
    }
    ScopedTempFolder folder;
    std::string previous;
};

} // namespace

TEST_F(SkinTest, ListsFolderAndZipSkinsAndSkipsOtherFiles)
{
    testsupport::ZipFixture zip;
    zip.Add("colorchip.bmp", "BM");
    ASSERT_TRUE(folder.Write("skin/Blue/a.bmp", std::string("x")));
    ASSERT_TRUE(folder.Write("skin/Red.ZIP", zip.Bytes()));
    ASSERT_TRUE(folder.Write("skin/readme.txt", std::string("x")));
    ASSERT_TRUE(folder.Write("skin/noext", std::string("x")));
    CSkinMgr skins;
    skins.m_currentName = "red";
    skins.ReadSkinList();
    ASSERT_EQ(skins.GetCount(), 2);
    std::set<std::string> names{skins.GetName(0), skins.GetName(1)};
    EXPECT_EQ(names, (std::set<std::string>{"Blue", "Red"}));
    for (int i = 0; i < 2; ++i)
    {
        const std::string name = skins.GetName(i);
        EXPECT_EQ(TestAccess<CSkinMgr>::IsZip(skins, i), name == "Red");
        EXPECT_EQ(skins.GetPath(i), name == "Red" ? std::string("..\\..\\_tmpskin_\\Red\\")
                                                  : std::string("..\\..\\skin\\Blue\\"));
    }
    // "red" is not "Red": nothing is selected.
    EXPECT_EQ(skins.GetCurrentIndex(), -1);
    EXPECT_STREQ(skins.GetCurrentName(), "<Basic Skin>");
    EXPECT_STREQ(skins.GetCurrentPath(), "<Basic Skin>");
}

TEST_F(SkinTest, SelectingAnotherSkinFlushesBitmapsAndAZipSkinUnpacksOnce)
{
    testsupport::ZipFixture zip;
    zip.Add("colorchip.bmp", std::string(100, 'c'));
    zip.Add("sub/btn.bmp", "stored", true);
    ASSERT_TRUE(folder.Write("skin/Red.zip", zip.Bytes()));
    int unloads = 0;
    g_shellHooks.resources.unloadType = [&](const std::string& ext) { unloads += ext == "bmp"; };
    CSkinMgr skins;
    skins.m_currentName = "Red";
    skins.ReadSkinList();
    ASSERT_EQ(skins.GetCurrentIndex(), 0);
    skins.SetCurrentIndex(0);
    EXPECT_EQ(unloads, 0);
    skins.SetCurrentIndex(-1);
    skins.SetCurrentIndex(0);
    EXPECT_EQ(unloads, 2);
    skins.SetCurrentIndex(5); // out of range: ignored
    EXPECT_EQ(skins.GetCurrentIndex(), 0);

    skins.EnsureUnpacked();
    EXPECT_TRUE(TestAccess<CSkinMgr>::IsUnpacked(skins, 0));
    EXPECT_EQ(folder.Read("_tmpskin_/Red/colorchip.bmp").size(), 100u);
    EXPECT_EQ(folder.Read("_tmpskin_/Red/sub/btn.bmp").size(), 6u);
    skins.DeleteTempFolder();
    EXPECT_FALSE(folder.Exists("_tmpskin_"));
}

TEST_F(SkinTest, ColourChipOutsideTheBitmapIsRed)
{
    CSkinMgr skins;
    g_shellHooks.resources.bitmapPixel = [](const std::string&, int x, int y, uint32_t& rgb) {
        if (x < 0 || y < 0 || x >= 4 || y >= 4)
            return false;
        rgb = 0x123456;
        return true;
    };
    int r, g, b;
    skins.GetColorChip(1, 1, r, g, b);
    EXPECT_EQ(r, 0x12);
    EXPECT_EQ(g, 0x34);
    EXPECT_EQ(b, 0x56);
    skins.GetColorChip(9, 1, r, g, b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 0);
}

TEST_F(SkinTest, ResolveUIPathOutsideTheGameMode)
{
    EXPECT_STREQ(ResolveUIPath(""), "");
    const char* path = "0123456789ABCDEbutton.bmp";
    EXPECT_EQ(ResolveUIPath(path), path);
    g_serviceType = 1;
    g_shellHooks.resources.exists = [](const std::string& name) { return name == "UI\\button.bmp"; };
    EXPECT_STREQ(ResolveUIPath(path), "UI\\button.bmp");
    g_shellHooks.language.localizedPath = [](const std::string& p) { return "eng\\" + p; };
    g_shellHooks.resources.exists = [](const std::string& name) { return name.rfind("eng\\", 0) == 0; };
    EXPECT_EQ(std::string(ResolveUIPath(path)), std::string("eng\\") + path);
}

TEST_F(SkinTest, ZipEntriesThatCouldLeaveTheTargetAreRefused)
{
    struct Case
    {
        const char* label;
        testsupport::ZipFixture zip;
    };
    std::vector<Case> cases(7);
    cases[0].label = "parent";
    cases[0].zip.Add("../evil.txt", "x");
    cases[1].label = "absolute";
    cases[1].zip.Add("/tmp/evil.txt", "x");
    cases[2].label = "drive";
    cases[2].zip.Add("C:\\evil.txt", "x");
    cases[3].label = "symlink";
    cases[3].zip.AddSymlink("link", "/etc");
    cases[4].label = "backslash parent";
    cases[4].zip.Add("a\\..\\..\\evil.txt", "x");
    cases[5].label = "parent among empty and dot components";
    cases[5].zip.Add("a//.//../../evil.txt", "x");
    cases[6].label = "NUL inside a component";
    cases[6].zip.Add(std::string("a/ev\0il/x.txt", 13), "x");
    for (Case& c : cases)
    {
        ASSERT_TRUE(folder.Write("bad.zip", c.zip.Bytes()));
        std::filesystem::create_directories(folder / "out");
        std::string error;
        EXPECT_FALSE(platform::ZipExtract::Extract(folder / "bad.zip", folder / "out", &error)) << c.label;
        EXPECT_FALSE(error.empty()) << c.label;
        EXPECT_FALSE(folder.Exists("evil.txt")) << c.label;
        EXPECT_FALSE(folder.Exists("out/link")) << c.label;
    }
}

TEST_F(SkinTest, BrokenZipsAreRefusedWithoutWritingOutside)
{
    testsupport::ZipFixture zip;
    zip.Add("a.bmp", std::string(1000, 'a'));
    std::vector<uint8_t> good = zip.Bytes();
    std::filesystem::create_directories(folder / "out");
    // Every truncation, and a flipped data byte (checksum).
    for (size_t cut = 0; cut < good.size(); cut += 7)
    {
        std::vector<uint8_t> bytes(good.begin(), good.begin() + static_cast<long>(cut));
        ASSERT_TRUE(folder.Write("t.zip", bytes));
        EXPECT_FALSE(platform::ZipExtract::Extract(folder / "t.zip", folder / "out")) << cut;
    }
    std::vector<uint8_t> flipped = good;
    flipped[40] ^= 0xFF;
    ASSERT_TRUE(folder.Write("f.zip", flipped));
    EXPECT_FALSE(platform::ZipExtract::Extract(folder / "f.zip", folder / "out"));
    // A link planted in the target is not followed.
    std::filesystem::create_directories(folder / "elsewhere");
    std::filesystem::create_directory_symlink(folder / "elsewhere", folder / "out2");
    std::filesystem::create_directories(folder / "real");
    std::filesystem::create_directory_symlink(folder / "elsewhere", folder / "real/sub");
    testsupport::ZipFixture nested;
    nested.Add("sub/x.bmp", "x");
    ASSERT_TRUE(folder.Write("n.zip", nested.Bytes()));
    EXPECT_FALSE(platform::ZipExtract::Extract(folder / "n.zip", folder / "real"));
    EXPECT_FALSE(folder.Exists("elsewhere/x.bmp"));
    ASSERT_TRUE(folder.Write("g.zip", good));
    EXPECT_TRUE(platform::ZipExtract::Extract(folder / "g.zip", folder / "out"));
    EXPECT_EQ(folder.Read("out/a.bmp").size(), 1000u);
}
