// The options of a start-up reach the parts of the client that keep them, and saving
// writes what those parts hold at the time.
#include "StartupFixture.h"
#include "3dlib/CTexMgr.h"
#include "3dlib/DisplaySettings.h"
#include "app/CSkinMgr.h"
#include "app/MainWindow.h"
#include "resource/SpriteReduction.h"
#include "3dlib/ViewGlobals.h"

#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedWorkingFolder.h"

#include <filesystem>

TEST_F(SessionStartup, OptionsReachTheirKeepersAndSaveTheLiveValues)
{
    ScopedRestore display(g_displaySettings);
    ScopedRestore window(g_windowOptions);
    ScopedRestore skin(g_skinMgr.m_currentName);
    ScopedRestore divisor(g_textureDetailDivisor);
    ScopedRestore halfWidth(g_spriteHalfWidth);
    ScopedRestore halfHeight(g_spriteHalfHeight);
    ScopeExit zoom([] { SetCameraZoomOut(false); });
    // The skins installed beside the program; the list is emptied again at the end.
    const std::string night = "Night\nOptionInfoList[\"WIDTH\"] = 1";
    ASSERT_TRUE(data.Write("skin\\Blue \"Sky\"\\a.bmp", "x"));
    ASSERT_TRUE(data.Write("skin\\" + night + "\\a.bmp", "x"));
    ScopedWorkingFolder inFolder(data.Folder().Path());
    ASSERT_TRUE(inFolder.Entered());
    ScopeExit skins([this] {
        std::filesystem::remove_all(std::filesystem::path(data.Folder().Path()) / "skin");
        g_skinMgr.ReadSkinList();
    });

    data.Write("SaveData\\OptionInfo.lua", "OptionInfoList[\"WIDTH\"] = 1024\r\nOptionInfoList[\"HEIGHT\"] = 768\r\n"
                                            "OptionInfoList[\"SPRITEMODE\"] = 1\r\nOptionInfoList[\"TEXTUREMODE\"] = 0\r\n"
                                            "OptionInfoList[\"SkinName\"] = \"Blue \\\"Sky\\\"\"\r\n"
                                            "OptionInfoList[\"Window_XPos\"] = 40\r\nOptionInfoList[\"Window_YPos\"] = 30\r\n"
                                            "OptionInfoList[\"/zoom\"] = 1\r\nOptionInfoList[\"Simplicity_SkillList\"] = 1\r\n");
    g_spriteHalfWidth = 1;
    session->Init();
    EXPECT_EQ(g_displaySettings.width, 1024);
    EXPECT_EQ(g_displaySettings.height, 768);
    EXPECT_EQ(g_windowOptions.screenWidth, 1024);
    EXPECT_EQ(g_windowOptions.windowX, 40);
    EXPECT_EQ(g_windowOptions.windowY, 30);
    EXPECT_EQ(g_spriteHalfHeight, 1);
    EXPECT_EQ(g_spriteHalfWidth, 1) << "sprite mode 1 leaves the width reduction as it was";
    EXPECT_EQ(g_textureDetailDivisor, 4);
    EXPECT_FLOAT_EQ(g_maxCameraDistance, kMaxCameraDistanceZoomOut);
    EXPECT_EQ(g_skinMgr.m_currentName, "Blue \"Sky\"");
    EXPECT_EQ(session->m_isSimpleSkillWnd, 1);
    g_skinMgr.ReadSkinList();
    ASSERT_STREQ(g_skinMgr.GetCurrentName(), "Blue \"Sky\"");

    // The graphics settings window and the skin list change the live values; saving
    // writes those, and the next start reads them back.
    g_displaySettings.width = 1280;
    g_displaySettings.height = 720;
    ASSERT_EQ(g_skinMgr.GetCount(), 2);
    g_skinMgr.SetCurrentIndex(g_skinMgr.GetName(0) == night ? 0 : 1);
    session->m_isSimpleSkillWnd = 0;
    ASSERT_TRUE(session->SaveOptions());

    session = std::make_unique<CSessionMgr>();
    session->SetHost(&host);
    session->m_workingFolder = data.Folder().Path();
    session->Init();
    EXPECT_EQ(g_displaySettings.width, 1280);
    EXPECT_EQ(g_displaySettings.height, 720);
    const std::vector<uint8_t> bytes = data.Folder().Read("SaveData/OptionInfo.lua");
    const std::string saved(bytes.begin(), bytes.end());
    EXPECT_NE(saved.find("OptionInfoList[\"OLD_WIDTH\"] = 1280"), std::string::npos) << saved;
    EXPECT_NE(saved.find("OptionInfoList[\"Window_XPos\"] = 40"), std::string::npos) << saved;
    EXPECT_EQ(g_skinMgr.m_currentName, night) << "the skin chosen in the settings window";
    EXPECT_EQ(session->m_isSimpleSkillWnd, 0);

    // The basic interface chosen again is saved by its own name.
    g_skinMgr.ReadSkinList();
    g_skinMgr.SetCurrentIndex(-1);
    ASSERT_TRUE(session->SaveOptions());
    const std::vector<uint8_t> basic = data.Folder().Read("SaveData/OptionInfo.lua");
    EXPECT_NE(std::string(basic.begin(), basic.end()).find("OptionInfoList[\"SkinName\"] = \"<Basic Skin>\""),
              std::string::npos);
}

TEST_F(SessionStartup, TheMouseExclusiveOptionConfinesTheCursor)
{
    ScopedRestore window(g_windowOptions);
    const struct
    {
        const char* file;
        bool confined;
    } cases[] = {
        {"", true},
        {"OptionInfoList[\"MouseExclusive\"] = 0\r\nOptionInfoList[\"LockMouse\"] = 1\r\n", false},
        {"OptionInfoList[\"MouseExclusive\"] = 1\r\nOptionInfoList[\"LockMouse\"] = 0\r\n", true},
    };
    for (const auto& c : cases)
    {
        data.Write("SaveData\\OptionInfo.lua", c.file);
        session = std::make_unique<CSessionMgr>();
        session->SetHost(&host);
        session->m_workingFolder = data.Folder().Path();
        session->Init();
        EXPECT_EQ(g_windowOptions.mouseLock, c.confined) << c.file;
    }
}
