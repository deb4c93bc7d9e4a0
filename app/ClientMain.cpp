#include "app/ClientMain.h"
#include "app/CClientConfig.h"
#include "app/CCommandLine.h"
#include "app/CModeMgr.h"
#include "app/CSkinMgr.h"
#include "app/CSoundMgr.h"
#include "app/CUnhandledExceptionHandler.h"
#include "app/MainWindow.h"
#include "app/ManagerSingletons.h"
#include "app/StaleSaveTemporaries.h"
#include "app/login/CLoginMode.h"
#include "app/login/CLoginSession.h"
#include "app/login/LoginConfig.h"
#include "app/net/CConnection.h"
#include "app/net/CVelConnection.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/shell/CShellHooks.h"
#include "foundation/shell/ErrorBox.h"
#include "foundation/shell/SaveFailures.h"

#include "foundation/file/CByteReader.h"
#include "foundation/file/CFileMgr.h"
#include "foundation/math/DegreeTables.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/fs/FileDigest.h"
#include "platform/fs/FileFind.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/Path.h"
#include "platform/fs/ReplacementFile.h"
#include "platform/registry/Registry.h"
#include "platform/system/Process.h"
#include "platform/system/Shell.h"
#include "platform/ui/DisplayLoss.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageQueue.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace
{

constexpr const char* kSetupKey = "Software\\Orbanet Soft\\Tarnsetup Quil";
// The retired server whose attendance file start-up removes.
constexpr const char* kRetiredServer = "Aurelia";

bool g_replay = false;

bool ReadDword(const std::string& key, const char* name, uint32_t& out)
{
    uint32_t type = 0;
    std::vector<uint8_t> data;
    if (platform::Registry::Instance().QueryValue(platform::kHiveLocalMachine, key, name, &type, &data) !=
            platform::kRegSuccess ||
        type != platform::kRegDword || data.size() < 4)
        return false;
    return CByteReader(data.data(), data.size()).U32At(0, out);
}

void WriteDwordIfMissing(const std::string& key, const char* name, uint32_t value)
{
    uint32_t existing;
    if (ReadDword(key, name, existing))
        return;
    const uint8_t data[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                             static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    platform::Registry::Instance().SetValue(platform::kHiveLocalMachine, key, name, platform::kRegDword, data, 4);
}

void MakeFolder(const char* name)
{
    if (!platform::FileSystem::IsDirectory(name))
        platform::FileSystem::MakeDirectory(name);
}

// Window settings of the options until the session's option store provides them.
void LoadWindowOptions()
{
    const std::string& key = g_clientConfig.registryKey;
    uint32_t v;
    if (ReadDword(key, "WIDTH", v) && v >= 320 && v <= 8192)
        g_windowOptions.screenWidth = static_cast<int>(v);
    if (ReadDword(key, "HEIGHT", v) && v >= 200 && v <= 8192)
        g_windowOptions.screenHeight = static_cast<int>(v);
    if (ReadDword(key, "ISFULLSCREENMODE", v))
        g_windowOptions.fullScreen = v != 0;
    if (ReadDword(key, "Window_XPos", v))
        g_windowOptions.windowX = static_cast<int>(v);
    if (ReadDword(key, "Window_YPos", v))
        g_windowOptions.windowY = static_cast<int>(v);
    if (ReadDword(key, "Window_Width", v))
        g_windowOptions.savedWidth = static_cast<int>(v);
    if (ReadDword(key, "Window_Height", v))
        g_windowOptions.savedHeight = static_cast<int>(v);
}

// The settings store is written last; a store that cannot be written is one more failed
// save for the exit to tell.
void FlushSettingsStore()
{
    platform::Registry& store = platform::Registry::Instance();
    const bool saved = store.Flush();
    SaveFailures::Note(store.FilePath(), saved, platform::ReplacementFile::LastError());
}

// The user's files whose last save failed, each named on standard error; true when
// there were none.
bool AllSaved(std::vector<SaveFailures::Failure>& failures)
{
    failures = SaveFailures::Take();
    for (const SaveFailures::Failure& f : failures)
    {
        std::fprintf(stderr, "velkaris: %s\n", SaveFailures::Line(f).c_str());
        TraceStep(("not saved: " + f.file).c_str());
    }
    return failures.empty();
}

// Ends the program in its teardown order; the exit code: 0, or kSaveFailedExitCode after
// one box that names every file not saved.
int Shutdown()
{
    TraceStep("shutdown");
    const auto& win = g_shellHooks.windows;
    if (win.freeWallpaper)
        win.freeWallpaper();
    TraceStep("free wallpaper");
    if (CVelConnection* c = InstanceCVelConnection())
        c->Disconnect();
    CConnection::Cleanup();
    TraceStep("close connection");
    if (win.removeAllWindows)
        win.removeAllWindows();
    if (win.saveWindowInfo)
        win.saveWindowInfo();
    TraceStep("remove windows");
    if (g_shellHooks.data.saveNavigationSettings)
        g_shellHooks.data.saveNavigationSettings();
    TraceStep("save navigation settings");
    if (g_shellHooks.session.saveOptions)
        g_shellHooks.session.saveOptions();
    TraceStep("save options");
    if (g_shellHooks.data.destroyMapInfo)
        g_shellHooks.data.destroyMapInfo();
    TraceStep("destroy map information");
    if (g_shellHooks.resources.unloadAll)
        g_shellHooks.resources.unloadAll();
    if (g_shellHooks.render.releaseTextures)
        g_shellHooks.render.releaseTextures();
    TraceStep("release resources");
    const auto& r = g_shellHooks.render;
    if (r.saveDeviceChoice)
        r.saveDeviceChoice();
    if (r.destroyRenderer)
        r.destroyRenderer();
    if (r.shutdown)
        r.shutdown();
    TraceStep("release renderer");
    // Drain pending messages once, as a frame would.
    PumpWindowMessages();
    TraceStep("drain messages");
    DestroyMainWindow();
    TraceStep("destroy window");
    DestroyManagerSingletons();
    TraceStep("destroy managers");
    if (g_shellHooks.session.shutdown)
        g_shellHooks.session.shutdown();
    TraceStep("release session");
    CSoundMgr::DestroyInstance();
    TraceStep("destroy sound");
    CUnhandledExceptionHandler::Remove();
    TraceStep("remove crash handler");
    g_skinMgr.DeleteTempFolder();
    if (g_exitWebPageFlag)
        platform::Shell::OpenUrl(kServiceHomePage);
    FlushSettingsStore();
    // Each message a window asked for that had no text of its own (and showed "NO MSG").
    for (const int id : MsgStringsAskedWithoutText())
        TraceStep(("message " + std::to_string(id) + " had no text").c_str());
    std::vector<SaveFailures::Failure> failures;
    if (!AllSaved(failures))
    {
        ShowErrorBox(SaveFailures::Describe(failures).c_str());
        TraceStep("exit");
        return kSaveFailedExitCode;
    }
    TraceStep("exit");
    return 0;
}

// How long a lost display waits for the web service to take the settings saves.
constexpr int kDisplayLossWebWaitMs = 1000;
constexpr int kDisplayLossWebStepMs = 50;

// The settings saves to the web service that leaving asks for, given a short time to be
// taken; what is still under way then is lost with the program.
void SendWebSavesBeforeEnding()
{
    const auto& web = g_shellHooks.web;
    if (!web.requestSaveAndClose)
        return;
    web.requestSaveAndClose(g_modeMgr.GetGameMode() != nullptr);
    for (int waited = 0; web.pendingRequests && web.pendingRequests() > 0 && waited < kDisplayLossWebWaitMs;
         waited += kDisplayLossWebStepMs)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(kDisplayLossWebStepMs));
        if (web.processResponses)
            web.processResponses(1000);
    }
}

// The display went away in the middle of a frame: nothing can be drawn or closed any
// more, so only what the user would miss is written (the replay being recorded, the chat
// layout, the party list, window places, options, the web-kept settings, the settings
// store), and the program ends without its teardown (platform::DisplayLoss).
void SaveOnDisplayLoss()
{
    TraceStep("display lost");
    if (g_shellHooks.session.saveWithoutDisplay)
        g_shellHooks.session.saveWithoutDisplay();
    const auto& win = g_shellHooks.windows;
    if (win.saveWindowInfo)
        win.saveWindowInfo();
    if (g_shellHooks.data.saveNavigationSettings)
        g_shellHooks.data.saveNavigationSettings();
    if (g_shellHooks.session.saveOptions)
        g_shellHooks.session.saveOptions();
    SendWebSavesBeforeEnding();
    FlushSettingsStore();
    std::vector<SaveFailures::Failure> failures;
    AllSaved(failures);
    TraceStep("saved after display loss");
}

} // namespace

void TraceStep(const char* step)
{
    const char* path = std::getenv("VELKARIS_TRACE");
    if (!path || !*path)
        return;
    if (FILE* f = std::fopen(path, "a"))
    {
        std::fprintf(f, "%s\n", step);
        std::fclose(f);
    }
}

int LoginStartState(int serviceType, int serverType)
{
    switch (serviceType)
    {
    case 0:
        return 0;
    case 4:
    case 8:
    case 9:
    case 12:
        return 1;
    case 6:
        return serverType == 0 ? 1 : (serverType == 5 ? 2 : 0);
    case 2:
    case 3:
    case 19:
        return 2;
    default:
        return serverType == 0 || serverType == 5 ? 2 : 0;
    }
}

int RelaunchProgram(const char* programFile)
{
    if (!programFile || !*programFile)
        return -1;
    const std::string host = platform::Path::ToHost(programFile);
    if (host.empty())
        return -1;
    std::vector<std::string> args;
    if (g_commandLine.HasLauncherData())
    {
        args = {g_commandLine.Token(), g_commandLine.UserId(), std::string(1, g_commandLine.FlagChar()),
                g_commandLine.Edition()};
    }
    return platform::Process::Spawn(host, args);
}

int DeletePath(const std::string& path, int depth, bool isFile)
{
    if (isFile)
    {
        platform::FileSystem::SetReadOnly(path, false);
        platform::FileSystem::RemoveFile(path);
        return 0;
    }
    static const std::string kAll = "\\*.*";
    const bool hasPattern = path.size() >= kAll.size() && path.compare(path.size() - kAll.size(), kAll.size(), kAll) == 0;
    const std::string folder = hasPattern ? path.substr(0, path.size() - kAll.size()) : path;
    if (!platform::FileSystem::IsDirectory(folder))
    {
        if (depth > 0)
            platform::FileSystem::RemoveDirectory(folder);
        return -1;
    }
    for (const platform::FileFind::Entry& entry : platform::FileFind::List(folder + kAll))
    {
        const std::string inside = folder + "\\" + entry.name;
        if (entry.readOnly)
            platform::FileSystem::SetReadOnly(inside, false);
        // A folder inside goes whole; a link is removed, never followed.
        if (entry.directory)
            platform::FileSystem::DeleteTree(inside);
        else
            platform::FileSystem::RemoveFile(inside);
    }
    // The folder named is emptied; it goes itself only below the top.
    if (depth >= 1)
        platform::FileSystem::RemoveDirectory(folder);
    return 0;
}

bool CheckRegistrySettings()
{
    auto& reg = platform::Registry::Instance();
    const std::string& key = g_clientConfig.registryKey;
    // No setup tool runs here: missing settings get their defaults.
    if (!reg.KeyExists(platform::kHiveLocalMachine, kSetupKey))
        reg.CreateKey(platform::kHiveLocalMachine, kSetupKey);
    if (!reg.KeyExists(platform::kHiveLocalMachine, key))
        reg.CreateKey(platform::kHiveLocalMachine, key);
    WriteDwordIfMissing(key, "SOUNDMODE", 1);
    WriteDwordIfMissing(key, "DIGITALRATETYPE", 0);
    WriteDwordIfMissing(key, "DIGITALBITSTYPE", 0);
    if (!reg.KeyExists(platform::kHiveLocalMachine, key))
        return false;
    uint32_t v;
    if (ReadDword(key, "SOUNDMODE", v))
        g_soundSettings.soundMode = v <= 2 ? static_cast<int>(v) : 1;
    if (ReadDword(key, "SPEAKERTYPE", v))
        g_soundSettings.speakerType = static_cast<int>(v);
    if (ReadDword(key, "DIGITALRATETYPE", v))
        g_soundSettings.digitalRateType = static_cast<int>(v);
    if (ReadDword(key, "DIGITALBITSTYPE", v))
        g_soundSettings.digitalBitsType = static_cast<int>(v);
    g_soundSettings.numSampleType = ReadDword(key, "NUMSAMPLETYPE", v) ? static_cast<int>(v) : 2;
    return true;
}

void SwapAiFolders()
{
    using platform::FileSystem;
    if (!FileSystem::IsDirectory("AI_patch") || !FileSystem::IsDirectory("AI"))
        return;
    if (FileSystem::Exists("AI_backup"))
        FileSystem::DeleteTree("AI_backup");
    FileSystem::Rename("AI", "AI_backup");
    FileSystem::Rename("AI_patch", "AI");
}

std::string ArchiveProblem(const std::string& archive, const std::string& reason)
{
    if (!platform::FileSystem::Exists(archive))
        return "The game data archive " + archive + " is missing: the client cannot start without it.";
    return "The game data archive " + archive + " cannot be read (" + (reason.empty() ? "damaged" : reason) +
           "): the client cannot start. Install the game data again.";
}

bool ApplyLauncherUpdate()
{
    using platform::FileSystem;
    const std::string& update = g_clientConfig.updateFile;
    const std::string& launcher = g_clientConfig.launcherFile;
    if (update.empty() || !FileSystem::Exists(update))
        return false;
    const std::string hash = platform::FileDigest::Sha256Hex(platform::Path::ToHost(update));
    if (g_clientConfig.launcherUpdateHash.empty() || hash != g_clientConfig.launcherUpdateHash)
    {
        ShowErrorBox(("The update of " + launcher + " does not match its published checksum and is not applied.")
                         .c_str());
        return false;
    }
    char text[512];
    if (g_serviceType == 12)
        std::snprintf(text, sizeof text, "%s foi modificada. Clique em Ok para continuar.", launcher.c_str());
    else
        std::snprintf(text, sizeof text, "%s is changed. Press ok to restart", launcher.c_str());
    if (platform::MessageBox::Show(text, "Alert", platform::MB_OKCANCEL | platform::MB_ICONINFORMATION) !=
        platform::IDOK)
        return false;
    // Moved over the launcher in one step: a failed move leaves the old launcher in
    // place rather than none at all.
    if (!FileSystem::ReplaceFile(update, launcher))
        return false;
    RelaunchProgram(launcher.c_str());
    return true;
}

void CopyLoginConfig()
{
    g_loginConfig.LoadFromClientConfig();
    g_loginConfig.homePage = kServiceHomePage;

    // Launcher data and the "pc" word go to the login session; the command line forgets
    // its copy of the token.
    g_loginSession.launcherDataPresent = g_commandLine.HasLauncherData();
    g_loginSession.launcherUserId = g_commandLine.UserId();
    g_loginSession.pcFlag = g_commandLine.IsPc();
    std::memset(g_loginSession.signInToken, 0, sizeof g_loginSession.signInToken);
    std::strncpy(g_loginSession.signInToken, g_commandLine.Token().c_str(), sizeof g_loginSession.signInToken - 1);
    g_commandLine.ClearToken();
    g_loginServices.replay = g_commandLine.IsReplay();
}

int ClientMain(int argc, char** argv)
{
    TraceStep("start");
    g_commandLine.ParseArgs(argc, argv);

    // The main archive is opened for writing only by a merge that brings something in.
    // Start-up has no source to merge, so it leaves the user's archive untouched (and
    // creates none where it is missing).
    g_currentDirectory = platform::Path::CurrentHostDirectory();
    DeletePath(std::string("system\\CheckAttendance_") + kRetiredServer + ".lub", 0, true);
    StaleSaveTemporaries::Remove("");

    if (!CUnhandledExceptionHandler::Install(nullptr))
    {
        ShowErrorBox("minidump install fail");
        return 1;
    }
    g_replay = g_commandLine.IsReplay();
    if (g_shellHooks.session.setStateFlag)
        g_shellHooks.session.setStateFlag(18, g_commandLine.Has1vqc1() ? 1 : 0);

    // Without a readable archive every later step fails on its own (scripts, tables,
    // pictures), each with a box of its own: name the archive once and stop.
    if (!g_fileMgr.AddPak("data.dpk"))
    {
        ShowErrorBox(ArchiveProblem("data.dpk", g_fileMgr.GetPakError("data.dpk")).c_str());
        CUnhandledExceptionHandler::Remove();
        return 1;
    }
    if (!g_clientConfig.LoadClientInfo(g_commandLine.ClientInfoFile().c_str(), g_commandLine.Edition(),
                                       g_commandLine.AccountFileGiven()))
    {
        ShowErrorBox(g_clientConfig.clientInfoError.c_str());
        CUnhandledExceptionHandler::Remove();
        return 1;
    }
    platform::MessageQueue::Instance().SetCodePage(static_cast<uint32_t>(g_clientConfig.codePage));
    TraceStep("client info");

    if (!g_commandLine.HasRunToken())
    {
        ShowErrorBox(g_clientConfig.launcherHint.c_str());
        CUnhandledExceptionHandler::Remove();
        return 0;
    }
    SwapAiFolders();
    if (ApplyLauncherUpdate())
    {
        CUnhandledExceptionHandler::Remove();
        return 0;
    }
    if (g_shellHooks.session.reset)
        g_shellHooks.session.reset();
    CheckRegistrySettings();
    MakeFolder("savedata");
    if (g_shellHooks.render.resetFrameBase)
        g_shellHooks.render.resetFrameBase();

    if (!CSoundMgr::CreateInstance())
    {
        ShowErrorBox("Audio System Init Failed");
        CUnhandledExceptionHandler::Remove();
        return 1;
    }
    TraceStep("sound");
    if (g_shellHooks.session.init)
        g_shellHooks.session.init();
    CopyLoginConfig();
    if (g_shellHooks.resources.loadNameTable)
        g_shellHooks.resources.loadNameTable("resNameTable.txt");

    LoadWindowOptions();
    platform::DisplayLoss::SetHandler(SaveOnDisplayLoss);
    if (!CreateMainWindow(g_clientConfig.windowTitle.c_str()))
        return 1;
    TraceStep(("window " + std::to_string(g_mainWindow.ClientWidth()) + "x" +
               std::to_string(g_mainWindow.ClientHeight()))
                  .c_str());
    if (g_shellHooks.render.init && g_shellHooks.render.init(0) < 0)
    {
        ShowErrorBox("Cannot init d3d OR dpk file has problem.");
        return 1;
    }
    const FactoryResult factory = CreateManagerSingletons();
    if (!factory.ok)
    {
        platform::MessageBox::Show(factory.text, "ERROR", platform::MB_OK);
        return 1;
    }
    TraceStep("managers");
    if (g_shellHooks.render.createRenderer)
        g_shellHooks.render.createRenderer();
    if (!g_replay)
    {
        if (!CConnection::Startup())
            return 1;
        TraceStep("network");
    }
    g_mainWindow.FocusKeyboard();
    if (g_windowOptions.fullScreen)
        g_mainWindow.ShowSystemCursor(false);
    const int screenW = g_shellHooks.render.screenWidth ? g_shellHooks.render.screenWidth() : g_mainWindow.ClientWidth();
    const int screenH =
        g_shellHooks.render.screenHeight ? g_shellHooks.render.screenHeight() : g_mainWindow.ClientHeight();
    if (g_shellHooks.windows.setScreenSize)
        g_shellHooks.windows.setScreenSize(screenW, screenH);
    if (g_shellHooks.windows.loadWindowInfo)
        g_shellHooks.windows.loadWindowInfo();
    if (g_shellHooks.resources.preloadModel)
        g_shellHooks.resources.preloadModel("model\\3dmob\\guildflag90_1.gr2");
    g_skinMgr.ReadSkinList();
    BuildDegreeTables();
    g_loginStartState = g_replay ? 29 : LoginStartState(g_serviceType, g_serverType);
    MakeFolder("memo");
    if (g_shellHooks.data.loadNavigationSettings)
        g_shellHooks.data.loadNavigationSettings();
    TraceStep("navigation settings");
    MakeFolder("Replay");
    MakeFolder("Navigationdata");
    TraceStep(("login start state " + std::to_string(g_loginStartState)).c_str());
    TraceStep("mode loop");
    g_modeMgr.Run(CModeMgr::MODE_LOGIN, "login.rsw");
    TraceStep("mode loop ended");
    return Shutdown();
}
