#include "app/ClientMain.h"
#include "app/CCommandLine.h"
#include "app/ManagerSingletons.h"
#include "app/login/CLoginSession.h"
#include "app/login/LoginConfig.h"
#include "data/navigation/CNavigationMgr.h"
#include "entry/ClientServices.h"
#include "foundation/shell/CShellHooks.h"

#include "../support/ChildProcess.h"
#include "../support/DPakFixture.h"
#include "../support/ScopeExit.h"
#include "../support/ScopedTempFolder.h"
#include "../support/ScopedWorkingFolder.h"
#include "tests/support/MessageBoxAccess.h"
#include "tests/support/RegistryAccess.h"

#include "platform/fs/FileDigest.h"
#include "platform/fs/Path.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace
{

constexpr const char* kClientInfo = "<clientinfo><servicetype>america</servicetype><servertype>primary</servertype>"
                                    "<connection><address>127.0.0.1</address><port>1</port></connection>"
                                    "</clientinfo>";

std::vector<uint8_t> Dword(uint32_t v)
{
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
            static_cast<uint8_t>(v >> 24)};
}

// A program folder with the client information inside a generated "data.dpk" and a
// settings store that gives the window size.
class StartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DPakFixture pak;
        pak.Add("sclientinfo.xml", std::string_view(kClientInfo), 0);
        ASSERT_TRUE(pak.WriteTo(folder / "data.dpk"));
        platform::Registry store;
        ASSERT_TRUE(TestAccess<platform::Registry>::Load(store, folder / "registry.json"));
        const char* key = "Software\\Orbanet Soft\\Velkaris Quil";
        const auto w = Dword(800), h = Dword(600);
        ASSERT_EQ(store.CreateKey(platform::kHiveLocalMachine, key), platform::kRegSuccess);
        store.SetValue(platform::kHiveLocalMachine, key, "WIDTH", platform::kRegDword, w.data(), w.size());
        store.SetValue(platform::kHiveLocalMachine, key, "HEIGHT", platform::kRegDword, h.data(), h.size());
        ASSERT_TRUE(TestAccess<platform::Registry>::Save(store));
    }

    // Runs the client in a child process inside the folder; before is run in the child
    // first. Returns the exit code (128 + signal when a signal ended it).
    int Run(const std::vector<std::string>& args, const std::function<void()>& before = nullptr,
            const char* audioDriver = "dummy")
    {
        const std::string trace = folder / "trace.txt";
        std::remove(trace.c_str());
        ChildProcess client;
        ChildProcess::Setup setup;
        setup.name = "the client";
        setup.folder = folder.Path();
        setup.environment = {{"VELKARIS_TRACE", trace},
                             {"VELKARIS_REGISTRY_FILE", folder / "registry.json"},
                             {"VELKARIS_RUN_FRAMES", "5"},
                             {"SDL_AUDIODRIVER", audioDriver},
                             {"VELKARIS_HEADLESS", "1"}};
        client.Fork(
            [&]
            {
                TestAccess<platform::Registry>::Load(platform::Registry::Instance(),
                                                     folder / "registry.json");
                TestAccess<platform::MessageBox>::SetHook(
                    [](const platform::MessageBox::Shown& box)
                    {
                        TraceStep(("box " + box.title + ": " + box.text).c_str());
                        return 0;
                    });
                WireClientServices();
                if (before)
                    before();
                std::vector<std::string> all = {"velkaris"};
                all.insert(all.end(), args.begin(), args.end());
                std::vector<char*> argv;
                for (std::string& a : all)
                    argv.push_back(a.data());
                argv.push_back(nullptr);
                return ClientMain(static_cast<int>(all.size()), argv.data());
            },
            setup);
        if (!client.Wait(600))
            client.Kill();
        std::ifstream in(trace);
        std::stringstream ss;
        ss << in.rdbuf();
        lines.clear();
        std::string line;
        while (std::getline(ss, line))
            lines.push_back(line);
        return client.ExitCode();
    }
    bool Traced(const std::string& line) const
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    ScopedTempFolder folder;
    std::vector<std::string> lines;
};

} // namespace

TEST_F(StartupTest, StartsEntersTheLoginModeAndShutsDownInOrder)
{
    EXPECT_EQ(Run({"1vel1"}), 0);
    // Between the start of the mode loop and the first frame the login mode loads the
    // common sprites, which this program folder lacks. The options ask for the opening
    // video unless told otherwise: after the first frame it starts, and as this folder has no
    // video file, the player says it cannot be read and the video window closes.
    const std::vector<std::string> tail = {
        "first frame",
        "window 304 made at 0,0 800x600",
        "box Error: The video cannot be read: No such file or directory.",
        "window 304 closed",
        "mode loop ended",  "shutdown",        "free wallpaper",      "close connection",
        "remove windows",   "save navigation settings", "save options", "destroy map information", "release resources", "release renderer",  "drain messages",
        "destroy window",   "destroy managers", "release session", "destroy sound",       "remove crash handler",
        "exit"};
    // This folder has no message table: the messages asked for are named as having no
    // text just before the exit, and are no step of their own.
    std::vector<std::string> steps;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(steps), [](const std::string& line) {
        return line.size() < 12 || line.compare(line.size() - 12, 12, " had no text") != 0;
    });
    ASSERT_GE(steps.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(steps.end() - static_cast<long>(tail.size()), steps.end()), tail);
    const auto loop = std::find(steps.begin(), steps.end(), "mode loop");
    EXPECT_LT(loop, steps.end() - static_cast<long>(tail.size()));
    EXPECT_TRUE(Traced("window 800x600")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(Traced("render system 1"));
    EXPECT_TRUE(Traced("network"));
    EXPECT_TRUE(Traced("login start state 2")); // service 1, primary server
    // The mode the loop runs, with the state it starts in.
    EXPECT_TRUE(Traced("mode login state 2"));
    // No skinned-model runtime here: the guild-flag preload fails once, the start-up goes on.
    EXPECT_TRUE(Traced("skinned model not preloaded: model\\3dmob\\guildflag90_1.gr2"));
    EXPECT_TRUE(folder.Exists("savedata"));
    EXPECT_TRUE(folder.Exists("memo"));
    EXPECT_TRUE(folder.Exists("Replay"));
    EXPECT_TRUE(folder.Exists("Navigationdata"));
}

// The route's icon set chosen in one run is written at shutdown and read again at the next
// start-up, before the login mode runs.
TEST_F(StartupTest, TheNavigationSettingsSurviveARestart)
{
    const auto traceIconSetOnLoad = [] {
        const auto load = g_shellHooks.data.loadNavigationSettings;
        ASSERT_TRUE(load);
        g_shellHooks.data.loadNavigationSettings = [load] {
            load();
            TraceStep(("icon set " + std::to_string(g_navigationMgr.GetIconSet())).c_str());
        };
    };
    EXPECT_EQ(Run({"1vel1"}, [&] {
                  traceIconSetOnLoad();
                  g_navigationMgr.SetViewIconSet(5);
              }),
              0);
    EXPECT_TRUE(Traced("icon set 5")) << ::testing::PrintToString(lines);
    EXPECT_EQ(Run({"1vel1"}, traceIconSetOnLoad), 0);
    const auto loaded = std::find(lines.begin(), lines.end(), "icon set 5");
    ASSERT_NE(loaded, lines.end()) << ::testing::PrintToString(lines);
    EXPECT_LT(loaded, std::find(lines.begin(), lines.end(), "mode loop"));
}

// The back-end is the one the settings file names (DirectX 7 when it names none), chosen
// in the graphics settings: a value of the same name in the settings store is not read.
TEST_F(StartupTest, TheBackEndIsTheOneTheSettingsFileNames)
{
    platform::Registry store;
    ASSERT_TRUE(TestAccess<platform::Registry>::Load(store, folder / "registry.json"));
    const auto directX9 = Dword(2);
    store.SetValue(platform::kHiveLocalMachine, "Software\\Orbanet Soft\\Velkaris Quil", "RENDERSYSTEM",
                   platform::kRegDword, directX9.data(), directX9.size());
    ASSERT_TRUE(TestAccess<platform::Registry>::Save(store));
    EXPECT_EQ(Run({"1vel1"}), 0);
    EXPECT_TRUE(Traced("render system 1")) << ::testing::PrintToString(lines);
}

TEST_F(StartupTest, WithoutARunTokenTheLauncherIsNamedAndTheClientEnds)
{
    EXPECT_EQ(Run({"pc"}), 0);
    EXPECT_TRUE(Traced("box Error: Please run VelkarisLauncher"));
    EXPECT_FALSE(Traced("window 800x600"));
}

TEST_F(StartupTest, AFailingManagerShowsItsNameAndEndsWithAnError)
{
    EXPECT_EQ(Run({"1vel1"}, [] { FindManagerStep("CEffectMgr")->create = [] { return false; }; }), 1);
    EXPECT_TRUE(Traced("box ERROR: CEffectMgr::CreateInstance()"));
    EXPECT_FALSE(Traced("mode loop"));
}

TEST_F(StartupTest, ReplayStartsWithoutTheNetwork)
{
    EXPECT_EQ(Run({"Replay", "1vel1", "-t:abc", "id", "F", "Ed"}), 0);
    EXPECT_FALSE(Traced("network"));
    EXPECT_TRUE(Traced("login start state 29"));
    EXPECT_TRUE(Traced("exit"));
}

TEST_F(StartupTest, AudioFailureEndsWithAnError)
{
    EXPECT_EQ(Run({"1vel1"}, nullptr, "no-such-driver"), 1);
    EXPECT_TRUE(Traced("box Error: Audio System Init Failed"));
}

// A save that fails on the way out (here the settings store, whose name a folder took
// meanwhile) is named with its reason in one box, and the exit code says so.
TEST_F(StartupTest, AFileThatCouldNotBeSavedAtExitIsNamedAndTheExitCodeSaysSo)
{
    const std::string store = folder / "registry.json";
    EXPECT_EQ(Run({"1vel1"},
                  [&]
                  {
                      std::filesystem::remove(store);
                      std::filesystem::create_directories(store + "/taken");
                  }),
              kSaveFailedExitCode);
    EXPECT_TRUE(Traced("not saved: " + store)) << ::testing::PrintToString(lines);
    const auto box = std::find(lines.begin(), lines.end(), "box Error: This could not be saved:");
    ASSERT_NE(box, lines.end()) << ::testing::PrintToString(lines);
    ASSERT_NE(box + 1, lines.end());
    EXPECT_EQ(box[1], store + ": " + std::strerror(EISDIR));
    EXPECT_TRUE(Traced("exit"));
}

TEST_F(StartupTest, AnUpdateFileThatDoesNotMatchThePinnedHashIsRefused)
{
    ASSERT_TRUE(folder.Write("VelkarisLauncher", std::string("old")));
    ASSERT_TRUE(folder.Write("VelkarisLauncher.update", std::string("#!/bin/sh\nexit 0\n")));
    EXPECT_EQ(Run({"1vel1"}), 0);
    EXPECT_TRUE(Traced("exit"));
    EXPECT_EQ(folder.Read("VelkarisLauncher").size(), 3u);
    EXPECT_TRUE(folder.Exists("VelkarisLauncher.update"));
}

// The launcher's update, matching the checksum the client information pins: the "Alert"
// box asks; OK puts the update in the launcher's place, starts it with the launcher's
// data and ends the client at once with 0; Cancel leaves both files and starts as usual.
TEST_F(StartupTest, APinnedLauncherUpdateIsAppliedOnOkAndLeftOnCancel)
{
    const std::string script = "#!/bin/sh\necho \"$@\" > relaunched.tmp && mv relaunched.tmp relaunched.txt\n";
    for (const int answer : {platform::IDOK, platform::IDCANCEL})
    {
        SCOPED_TRACE(answer == platform::IDOK ? "OK" : "Cancel");
        std::filesystem::remove(folder / "relaunched.txt");
        ASSERT_TRUE(folder.Write("VelkarisLauncher", std::string("old")));
        ASSERT_TRUE(folder.Write("VelkarisLauncher.update", script));
        std::filesystem::permissions(folder / "VelkarisLauncher.update", std::filesystem::perms::owner_all);
        const std::string hash = platform::FileDigest::Sha256Hex(folder / "VelkarisLauncher.update");
        ASSERT_EQ(hash.size(), 64u);
        std::string info = kClientInfo;
        info.insert(info.find("</clientinfo>"), "<launcherupdatehash>" + hash + "</launcherupdatehash>");
        DPakFixture pak;
        pak.Add("sclientinfo.xml", std::string_view(info), 0);
        ASSERT_TRUE(pak.WriteTo(folder / "data.dpk"));

        const int code = Run({"1vel1", "-t:tok", "player7", "x", "basic"}, [answer] {
            TestAccess<platform::MessageBox>::SetHook([answer](const platform::MessageBox::Shown& box) {
                TraceStep(("box " + box.title + ": " + box.text).c_str());
                return box.title == "Alert" ? answer : 0;
            });
        });
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(Traced("box Alert: VelkarisLauncher is changed. Press ok to restart"))
            << ::testing::PrintToString(lines);
        if (answer == platform::IDOK)
        {
            EXPECT_FALSE(Traced("sound")) << "the client ends before the rest of the start-up";
            EXPECT_FALSE(folder.Exists("VelkarisLauncher.update"));
            const std::vector<uint8_t> launcher = folder.Read("VelkarisLauncher");
            EXPECT_EQ(std::string(launcher.begin(), launcher.end()), script);
            // The new launcher runs in the client's folder with the launcher's data.
            for (int i = 0; i < 500 && !folder.Exists("relaunched.txt"); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const std::vector<uint8_t> args = folder.Read("relaunched.txt");
            EXPECT_EQ(std::string(args.begin(), args.end()), "tok player7 x basic\n");
        }
        else
        {
            EXPECT_TRUE(Traced("window 800x600")) << ::testing::PrintToString(lines);
            EXPECT_TRUE(Traced("exit"));
            EXPECT_EQ(folder.Read("VelkarisLauncher").size(), 3u);
            EXPECT_TRUE(folder.Exists("VelkarisLauncher.update"));
            EXPECT_FALSE(folder.Exists("relaunched.txt"));
        }
    }
}

// A missing, cut or zeroed archive and a damaged client-information file each end the
// start-up with one box that names the file, an error exit, and every file as it was.
TEST_F(StartupTest, BrokenDataIsNamedOnceAndLeavesTheFilesAsTheyWere)
{
    auto archiveWith = [](const std::string& clientInfo) {
        DPakFixture pak;
        pak.Add("sclientinfo.xml", std::string_view(clientInfo), 0);
        return pak.Build();
    };
    std::string junk;
    uint32_t seed = 12345;
    for (int i = 0; i < 600; ++i)
    {
        seed = seed * 1103515245u + 12345u;
        junk.push_back(static_cast<char>(seed >> 24));
    }
    const std::string info(kClientInfo);
    struct Case
    {
        const char* what;
        std::function<void(ScopedTempFolder&)> spoil;
        const char* named; // in the one box
        const char* reason;
    };
    const Case cases[] = {
        {"missing archive", [](ScopedTempFolder& f) { std::remove((f / "data.dpk").c_str()); }, "data.dpk",
         "missing"},
        {"cut archive",
         [](ScopedTempFolder& f) {
             auto bytes = f.Read("data.dpk");
             bytes.resize(bytes.size() / 2);
             ASSERT_TRUE(f.Write("data.dpk", bytes));
         },
         "data.dpk", "cannot be read"},
        {"zeroed archive",
         [](ScopedTempFolder& f) {
             auto bytes = f.Read("data.dpk");
             std::fill(bytes.begin(), bytes.end(), 0);
             ASSERT_TRUE(f.Write("data.dpk", bytes));
         },
         "data.dpk", "not an archive"},
        {"junk client information", [&](ScopedTempFolder& f) { ASSERT_TRUE(f.Write("data.dpk", archiveWith(junk))); },
         "sclientinfo.xml", "\"clientinfo\""},
        {"cut client information",
         [&](ScopedTempFolder& f) { ASSERT_TRUE(f.Write("data.dpk", archiveWith(info.substr(0, info.size() / 2)))); },
         "sclientinfo.xml", "no end"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SetUp();
        c.spoil(folder);
        const bool hadArchive = folder.Exists("data.dpk");
        const auto archive = folder.Read("data.dpk");
        const auto registry = folder.Read("registry.json");
        EXPECT_EQ(Run({"1vel1"}), 1);
        std::vector<std::string> boxes;
        for (const std::string& line : lines)
            if (line.rfind("box ", 0) == 0)
                boxes.push_back(line);
        ASSERT_EQ(boxes.size(), 1u) << ::testing::PrintToString(lines);
        EXPECT_NE(boxes[0].find(c.named), std::string::npos) << boxes[0];
        EXPECT_NE(boxes[0].find(c.reason), std::string::npos) << boxes[0];
        EXPECT_FALSE(Traced("client info"));
        EXPECT_EQ(folder.Exists("data.dpk"), hadArchive);
        EXPECT_EQ(folder.Read("data.dpk"), archive);
        EXPECT_EQ(folder.Read("registry.json"), registry);
        EXPECT_FALSE(folder.Exists("savedata"));
    }
}

// The launcher's data and the PC edition of the command line reach the login.
TEST(StartupRules, TheLoginTakesTheLauncherDataAndThePcEdition)
{
    const CCommandLine savedLine = g_commandLine;
    const CLoginSession savedSession = g_loginSession;
    const LoginConfig savedConfig = g_loginConfig;
    ScopeExit restore([&] {
        g_commandLine = savedLine;
        g_loginSession = savedSession;
        g_loginConfig = savedConfig;
    });
    for (const bool pc : {false, true})
    {
        g_commandLine = CCommandLine{};
        // The launcher's data: "-t:" and the token, the user id, the flag and the edition,
        // each after a blank.
        g_commandLine.Parse(pc ? "1vel1 pc -t:tok player7 x basic" : "1vel1 -t:tok player7 x basic");
        CopyLoginConfig();
        EXPECT_EQ(g_loginSession.pcFlag, pc);
        EXPECT_TRUE(g_loginSession.launcherDataPresent);
        EXPECT_EQ(g_loginSession.launcherUserId, "player7");
        EXPECT_STREQ(g_loginSession.signInToken, "tok");
    }
}

TEST(StartupRules, LoginStartStateTable)
{
    struct Case
    {
        int service, server, state;
    } cases[] = {{0, 5, 0}, {4, 1, 1}, {12, 0, 1}, {6, 0, 1}, {6, 5, 2}, {6, 1, 0},
                 {2, 1, 2}, {19, 2, 2}, {1, 0, 2}, {1, 5, 2}, {1, 1, 0}, {20, 2, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(LoginStartState(c.service, c.server), c.state) << c.service << "/" << c.server;
}

TEST(StartupRules, AiFolderSwapNeedsBothFolders)
{
    ScopedTempFolder folder;
    ScopeExit forgetFolders([] { platform::Path::ForgetAll(); });
    ScopedWorkingFolder inFolder(folder.Path());
    ASSERT_TRUE(inFolder.Entered());
    platform::Path::ForgetAll();
    ASSERT_TRUE(folder.Write("AI_patch/new.lua", std::string("n")));
    SwapAiFolders();
    EXPECT_TRUE(folder.Exists("AI_patch/new.lua"));
    ASSERT_TRUE(folder.Write("AI/old.lua", std::string("o")));
    ASSERT_TRUE(folder.Write("AI_backup/older.lua", std::string("x")));
    SwapAiFolders();
    EXPECT_TRUE(folder.Exists("AI/new.lua"));
    EXPECT_TRUE(folder.Exists("AI_backup/old.lua"));
    EXPECT_FALSE(folder.Exists("AI_backup/older.lua"));
    EXPECT_FALSE(folder.Exists("AI_patch"));
}

// A folder deleted at depth 0 is emptied and stays; below that, or at depth 1, it goes
// too. A folder that is not there answers -1.
TEST(StartupRules, DeletingAFolderKeepsItOnlyAtTheTop)
{
    ScopedTempFolder folder;
    ScopeExit forgetFolders([] { platform::Path::ForgetAll(); });
    ScopedWorkingFolder inFolder(folder.Path());
    ASSERT_TRUE(inFolder.Entered());
    platform::Path::ForgetAll();
    ASSERT_TRUE(folder.Write("cache/a.bin", std::string("a")));
    ASSERT_TRUE(folder.Write("cache/deep/b.bin", std::string("b")));
    ASSERT_TRUE(folder.Write("cache/deep/deeper/c.bin", std::string("c")));
    EXPECT_EQ(DeletePath("cache", 0, false), 0);
    EXPECT_TRUE(folder.Exists("cache"));
    EXPECT_FALSE(folder.Exists("cache/a.bin"));
    EXPECT_FALSE(folder.Exists("cache/deep"));

    ASSERT_TRUE(folder.Write("cache/d.bin", std::string("d")));
    EXPECT_EQ(DeletePath("cache\\*.*", 1, false), 0);
    EXPECT_FALSE(folder.Exists("cache"));
    EXPECT_EQ(DeletePath("cache", 0, false), -1);
}
