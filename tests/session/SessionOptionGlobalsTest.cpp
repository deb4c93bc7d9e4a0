// The options of a start-up reach the parts of the client that keep them, and saving
// writes what those parts hold at the time.
#include "StartupFixture.h"
#include "3dlib/CTexMgr.h"
#include "3dlib/DisplaySettings.h"
#include "app/CSkinMgr.h"
#include "app/CSoundMgr.h"
#include "app/MainWindow.h"
#include "resource/SpriteReduction.h"
#include "3dlib/ViewGlobals.h"
#include "session/CPingLog.h"

#include "tests/session/CPingLogAccess.h"

#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedWorkingFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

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

// "PingLog" in the option file turns the ping log on (it is off otherwise): every map entry
// writes its block, every tick answer its line, and each block empties the pending list;
// saving keeps the option as it is.
TEST_F(SessionStartup, ThePingLogOptionLogsEveryMapEntryAndTickAnswer)
{
    ScopedRestore display(g_displaySettings);
    ScopedRestore window(g_windowOptions);
    ScopedRestore skin(g_skinMgr.m_currentName);
    ScopedRestore divisor(g_textureDetailDivisor);
    ScopedRestore halfWidth(g_spriteHalfWidth);
    ScopedRestore halfHeight(g_spriteHalfHeight);
    ScopeExit zoom([] { SetCameraZoomOut(false); });
    CPingLog& log = CPingLog::Instance();
    ScopeExit off([&log] {
        log.SetOn(false);
        TestAccess<CPingLog>::Reset(log);
    });
    ScopedWorkingFolder inFolder(data.Folder().Path());
    ASSERT_TRUE(inFolder.Entered());
    const struct
    {
        const char* file;
        bool on;
    } cases[] = {
        {"", false},
        {"OptionInfoList[\"PingLog\"] = 0\r\n", false},
        {"OptionInfoList[\"PingLog\"] = 1\r\n", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        std::filesystem::remove(std::filesystem::path(data.Folder().Path()) / CPingLog::kFileName);
        data.Write("SaveData\\OptionInfo.lua", c.file);
        session = std::make_unique<CSessionMgr>();
        session->SetHost(&host);
        session->m_workingFolder = data.Folder().Path();
        session->Init();
        TestAccess<CPingLog>::Reset(log);

        log.NoteRequest(1000);
        log.NoteRequest(2500);
        log.NoteAnswer(1040);
        log.NoteMapEntry("Velkaris", "127.0.0.1", "harbour");
        log.NoteAnswer(2600); // the entry forgot the request of 2500: no line
        log.NoteRequest(5000);
        log.NoteRequest(6000);
        log.NoteAnswer(5030);
        log.NoteAnswer(6090);

        std::ifstream in(std::string(data.Folder().Path()) + "/" + CPingLog::kFileName);
        if (!c.on)
        {
            EXPECT_FALSE(in.is_open());
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        static const std::regex expected("      0\\.00\t        40\n"
                                         "\nserver:Velkaris\nip:127\\.0\\.0\\.1\nmap:harbour\\.gat\n"
                                         "time:[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]\\d \\d\\d:\\d\\d:\\d\\d \\d{4}\n\n\n"
                                         "      0\\.00\t        30\n"
                                         "      1\\.00\t        90\n");
        EXPECT_TRUE(std::regex_match(text.str(), expected)) << text.str();
        EXPECT_EQ(log.Pending(), 0u);

        ASSERT_TRUE(session->SaveOptions());
        const std::vector<uint8_t> bytes = data.Folder().Read("SaveData/OptionInfo.lua");
        const std::string saved(bytes.begin(), bytes.end());
        EXPECT_NE(saved.find("OptionInfoList[\"PingLog\"] = 1"), std::string::npos) << saved;
    }
}

// A saved file of the data folder that is no file of the client's (a link planted to the
// user's shell settings, a file damaged past reading) stays as it is: the options are
// saved beside it, and standard error says so once a run. The shell settings file is
// neither replaced through the link nor by a save after the link is gone.
TEST_F(SessionStartup, ASavedFileThatDidNotLoadStaysAndTheOptionsGoBesideIt)
{
    namespace fs = std::filesystem;
    const fs::path folder = data.Folder().Path();
    const std::optional<std::string> home =
        std::getenv("HOME") ? std::optional<std::string>(std::getenv("HOME")) : std::nullopt;
    ScopeExit restoreHome(
        [&]
        {
            if (home)
                setenv("HOME", home->c_str(), 1);
            else
                unsetenv("HOME");
        });
    fs::create_directories(folder / "home");
    setenv("HOME", (folder / "home").c_str(), 1);
    const std::string bashrc = "alias ll='ls -l'\nexport PATH=\"$HOME/bin:$PATH\"\n";
    const std::string damaged = "OptionInfoList[\"WIDTH\"] = \x01\x02 {{\n";
    const struct
    {
        const char* what;
        bool link;
    } cases[] = {{"a link to the shell settings", true}, {"a damaged file", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const fs::path options = folder / "SaveData/OptionInfo.lua";
        fs::remove(options);
        fs::remove(folder / "SaveData/OptionInfo.lua.new");
        ASSERT_TRUE(data.Write("home\\.bashrc", bashrc));
        if (c.link)
            fs::create_symlink(folder / "home/.bashrc", options);
        else
            ASSERT_TRUE(data.Write("SaveData\\OptionInfo.lua", damaged));

        session = std::make_unique<CSessionMgr>();
        session->SetHost(&host);
        session->m_workingFolder = folder.string();
        session->Init();
        testing::internal::CaptureStderr();
        ASSERT_TRUE(session->SaveOptions());
        ASSERT_TRUE(session->SaveOptions());
        const std::string said = testing::internal::GetCapturedStderr();

        const std::vector<uint8_t> shell = data.Folder().Read("home/.bashrc");
        EXPECT_EQ(std::string(shell.begin(), shell.end()), bashrc);
        EXPECT_EQ(fs::is_symlink(options), c.link);
        if (!c.link)
        {
            const std::vector<uint8_t> kept = data.Folder().Read("SaveData/OptionInfo.lua");
            EXPECT_EQ(std::string(kept.begin(), kept.end()), damaged);
        }
        const std::vector<uint8_t> beside = data.Folder().Read("SaveData/OptionInfo.lua.new");
        EXPECT_NE(std::string(beside.begin(), beside.end()).find("OptionInfoList[\"WIDTH\"] = "),
                  std::string::npos);
        const std::string line =
            "velkaris: " + options.string() +
            " did not load as a file of this client, so it is kept as it is; the client saves "
            "it as " +
            options.string() + ".new\n";
        EXPECT_EQ(said, line) << "said once";
    }
    // Without the check at load, the link is still replaced rather than followed.
    fs::remove(folder / "SaveData/OptionInfo.lua");
    fs::create_symlink(folder / "home/.bashrc", folder / "SaveData/OptionInfo.lua");
    EXPECT_EQ(session->SaveFileTarget((folder / "SaveData/OptionInfo.lua").string()),
              (folder / "SaveData/OptionInfo.lua").string() + ".new");
    session->m_unloadedSaveFiles.clear();
    ASSERT_TRUE(session->SaveOptions());
    const std::vector<uint8_t> shell = data.Folder().Read("home/.bashrc");
    EXPECT_EQ(std::string(shell.begin(), shell.end()), bashrc);
    EXPECT_FALSE(fs::is_symlink(folder / "SaveData/OptionInfo.lua"));
}

// The volumes of the option file are what the player hears: the music volume and its
// limit, the effects in 2D and in 3D, each within the sound range. Saving writes the limit
// and the 2D effect volume the settings window left.
TEST_F(SessionStartup, TheSavedVolumesAreHeardAndTheSettingsVolumesSaved)
{
    ASSERT_TRUE(CSoundMgr::CreateInstance());
    ScopeExit sound([] { CSoundMgr::DestroyInstance(); });
    data.Write("SaveData\\OptionInfo.lua",
               "OptionInfoList[\"Bgm_Volume\"] = 200\r\nOptionInfoList[\"Effect_Volume\"] = 60\r\n");
    session->Init();
    EXPECT_EQ(g_soundMgr->GetStreamVolume(), 127);
    EXPECT_EQ(g_soundMgr->GetStreamVolumeLimit(), 127);
    EXPECT_EQ(g_soundMgr->GetSoundVolume(), 60);
    EXPECT_EQ(g_soundMgr->Get3DSoundVolume(), 60);

    g_soundMgr->SetStreamVolumeLimit(30);
    g_soundMgr->SetSoundVolume(20);
    g_soundMgr->Set3DSoundVolume(90);
    ASSERT_TRUE(session->SaveOptions());
    const std::vector<uint8_t> bytes = data.Folder().Read("SaveData/OptionInfo.lua");
    const std::string saved(bytes.begin(), bytes.end());
    EXPECT_NE(saved.find("OptionInfoList[\"Bgm_Volume\"] = 30\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("OptionInfoList[\"Effect_Volume\"] = 20\r\n"), std::string::npos) << saved;
}
