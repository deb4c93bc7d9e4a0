#pragma once

// The client on the sample data against the local servers and the sample web service, in
// a child process of its own: the test program starts itself again with a filter that
// names the test's child half, which calls SampleClientRun::ChildMain. The client logs in
// at the keyboard as the sample run does and enters the sample map, where the test's
// script runs once a frame. It runs headless, or on a virtual X display when one is named.
#include "tests/tools/SampleLoginPlayer.h"
#include "tools/localserver/LocalServers.h"
#include "tools/localserver/SampleWebService.h"
#include "tools/sampledata/SampleData.h"
#include "tools/sampledata/SampleLua.h"

#include "app/ClientMain.h"
#include "entry/ClientServices.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/MessageBoxAccess.h"
#include "tests/support/RegistryAccess.h"
#include "tests/support/ScopedTempFolder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

class SampleClientRun
{
public:
    static constexpr const char* kFolderVar = "VELKARIS_SAMPLE_CLIENT_FOLDER";
    static constexpr const char* kSignInVar = "VELKARIS_SAMPLE_CLIENT_SIGN_IN";
    static constexpr const char* kDisplayVar = "VELKARIS_SAMPLE_CLIENT_DISPLAY";
    // The client's screen: small, so that a frame of the sanitizer build draws quickly.
    static constexpr uint32_t kScreenWidth = 1024, kScreenHeight = 768;

    // The sample data, the settings that name the web service and the client-info file
    // in a fresh folder; the servers listen but serve only once the child is started.
    SampleClientRun()
    {
        std::ostringstream err;
        if (!SampleData::Write(m_folder.Path(), err))
        {
            m_error = err.str();
            return;
        }
        const SampleData::File settings = SampleLua::SettingsWithWebService(m_web.BaseAddress());
        if (!m_servers.Listening() || !m_web.Listening())
            m_error = "the local servers cannot listen";
        else if (!m_folder.Write("sclientinfo.xml", m_servers.ClientInfo()) ||
                 !m_folder.Write(settings.name, std::string(settings.bytes.begin(), settings.bytes.end())))
            m_error = "cannot write into " + m_folder.Path();
    }

    ~SampleClientRun() { m_child.Kill(); }

    SampleClientRun(const SampleClientRun&) = delete;
    SampleClientRun& operator=(const SampleClientRun&) = delete;

    // Empty when the folder and the servers are ready.
    const std::string& Error() const { return m_error; }
    const ScopedTempFolder& Folder() const { return m_folder; }
    LocalServers& Servers() { return m_servers; }

    // Starts the child half (the gtest filter of its test) and then the servers. An
    // empty display runs the client headless.
    bool Start(const std::string& childFilter, const std::string& display = {})
    {
        ChildProcess::Setup setup;
        setup.name = "the client on the sample data";
        setup.environment = {
            {kFolderVar, m_folder.Path()}, {kSignInVar, m_servers.SignInAddress()}, {kDisplayVar, display}};
        if (!m_child.ExecTests(childFilter, setup))
            return false;
        m_servers.Start();
        m_web.Start();
        return true;
    }

    bool Running() { return m_child.Running(); }

    // Waits for the child to end, taking the servers' request lines meanwhile; killed at
    // the limit (false then). Its wait status is kept in status.
    bool Wait(int seconds, int& status)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (Running() && std::chrono::steady_clock::now() < deadline)
        {
            TakeRequests();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        const bool ended = !Running();
        m_child.Kill();
        TakeRequests();
        status = m_child.Status();
        return ended;
    }

    // Every request the map, character, account and web servers saw, a line each.
    const std::string& Requests()
    {
        TakeRequests();
        return m_requests;
    }

    std::string Read(const std::string& name) const
    {
        std::ifstream in(m_folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The folder the child half runs in, or null when this process is no child of a run.
    static const char* ChildFolder() { return std::getenv(kFolderVar); }

    // The child half: the client's main in the sample folder, logged in at the keyboard;
    // on the map, script runs once a frame until it answers true, and the client quits.
    // Boxes are answered at once and noted in boxes.txt; the client traces its steps
    // into trace.txt. prepare runs once the client's services are wired.
    [[noreturn]] static void ChildMain(std::function<bool(CGameMode&)> script, std::function<void()> prepare = {})
    {
        const char* folder = ChildFolder();
        const char* signIn = std::getenv(kSignInVar);
        if (!folder || !signIn)
            _exit(100);
        RunClient(folder, signIn, std::getenv(kDisplayVar), std::move(script), std::move(prepare));
    }

    // The client's main in the folder, signing in at that address, on the X display
    // named (headless for none); what ChildMain runs.
    [[noreturn]] static void RunClient(const std::string& folder, const std::string& signIn, const char* display,
                                       std::function<bool(CGameMode&)> script, std::function<void()> prepare = {},
                                       std::function<void()> ended = {})
    {
        if (chdir(folder.c_str()) != 0)
            _exit(100);
        if (display)
        {
            setenv("DISPLAY", display, 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            unsetenv("VELKARIS_HEADLESS");
        }
        else
        {
            setenv("VELKARIS_HEADLESS", "1", 1);
            setenv("SDL_VIDEODRIVER", "dummy", 1);
        }
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("VELKARIS_AGENCY", signIn.c_str(), 1);
        setenv("VELKARIS_REGISTRY_FILE", (folder + "/registry.json").c_str(), 1);
        setenv("VELKARIS_TRACE", (folder + "/trace.txt").c_str(), 1);
        auto& registry = platform::Registry::Instance();
        TestAccess<platform::Registry>::Load(registry, folder + "/registry.json");
        const char* key = "Software\\Orbanet Soft\\Velkaris Quil";
        registry.CreateKey(platform::kHiveLocalMachine, key);
        // The scripts play on a map without the tip box: the tips-at-start-up setting is off.
        for (const auto& [name, value] : {std::pair{"WIDTH", kScreenWidth}, std::pair{"HEIGHT", kScreenHeight},
                                          std::pair{"SHOWTIPSATSTARTUP", uint32_t{0}}})
        {
            const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                                      static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
            registry.SetValue(platform::kHiveLocalMachine, key, name, platform::kRegDword, bytes, sizeof bytes);
        }
        TestAccess<platform::MessageBox>::SetHook([folder](const platform::MessageBox::Shown& box) {
            std::ofstream(folder + "/boxes.txt", std::ios::app) << box.title << ": " << box.text << "\n";
            return platform::IDOK;
        });
        WireClientServices();
        static SampleRunPlayer* player = new SampleRunPlayer(*g_loginServices.windows, folder + "/steps.txt", false);
        g_loginServices.windows = player;
        if (prepare)
            prepare();
        static std::function<bool(CGameMode&)>* run = new std::function<bool(CGameMode&)>(std::move(script));
        auto inner = g_gameModeHooks.processInput;
        g_gameModeHooks.processInput = [inner](CGameMode& mode) {
            if (inner)
                inner(mode);
            if ((*run)(mode))
                g_modeMgr.Quit();
        };
        std::string name = "velkaris", token = "1vel1", account = "/account:sclientinfo.xml";
        char* argv[] = {name.data(), token.data(), account.data(), nullptr};
        const int code = ClientMain(3, argv);
        if (ended)
            ended();
        std::fflush(nullptr);
        _exit(code);
    }

private:
    void TakeRequests()
    {
        for (const std::string& line : m_servers.TakeRequests())
            m_requests += line + "\n";
        for (const std::string& line : m_web.TakeRequests())
            m_requests += line + "\n";
    }

    ScopedTempFolder m_folder;
    LocalServers m_servers;
    SampleWebService m_web{LocalServers::kWebToken, m_folder / "webservice.json"};
    std::string m_error;
    std::string m_requests;
    // Ended before the servers and the folder go.
    ChildProcess m_child;
};
