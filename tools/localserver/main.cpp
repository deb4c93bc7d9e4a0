// The local servers of the sample data: localserver <data folder>
// Writes the folder's client-info file with the account server's port and
// "localserver.ready" (the sign-in address) once every server listens, then serves until
// it is stopped (SIGTERM / SIGINT) or its parent process ends. Every request the servers
// receive goes as one line into "localserver.requests" in the folder (RequestLog), begun
// anew at each start. With VELKARIS_NPCS_STAND=1 in its environment the guide and the
// monster stay where they first stand, which makes them easy to click by hand (the fight
// with the monster goes on as ever). What the player made and earned (the characters, the
// money, the bag) is kept in "localserver.sqlite" in the folder (SampleSaveFile), read at
// the start and written whenever it changes; without that file the servers start afresh.
#include "tools/localserver/LocalServers.h"
#include "tools/localserver/SampleSaveFile.h"
#include "tools/localserver/SampleWebService.h"
#include "tools/sampledata/SampleLua.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>
#include <unistd.h>

namespace
{

volatile std::sig_atomic_t g_localServerStop = 0;

void LocalServerOnSignal(int)
{
    g_localServerStop = 1;
}

bool LocalServerWrite(const std::filesystem::path& path, const std::string& text)
{
    const std::filesystem::path temp = path.string() + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush())
            return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

// The walkers walk unless VELKARIS_NPCS_STAND is "1".
bool LocalServerNpcsWalk()
{
    const char* stand = std::getenv("VELKARIS_NPCS_STAND");
    return !stand || std::strcmp(stand, "1") != 0;
}

// VELKARIS_ADMIN "1" lists the player's account as an administrator in the client-info
// file, so that the client offers its administrator menus (the chat-ban log).
bool LocalServerAdmin()
{
    const char* admin = std::getenv("VELKARIS_ADMIN");
    return admin && std::strcmp(admin, "1") == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: localserver <data folder>\n";
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    // VELKARIS_KEYPAD_CODE (four digits) makes the character server ask for it as the
    // second password.
    const char* keypad = std::getenv("VELKARIS_KEYPAD_CODE");
    LocalServers servers(keypad ? keypad : "");
    if (!servers.Listening())
    {
        std::cerr << "localserver: cannot listen on 127.0.0.1\n";
        return 1;
    }
    // The web service keeps what the client saves beside the data, for the next run.
    SampleWebService web(LocalServers::kWebToken, folder / "webservice.json");
    if (!web.Listening())
    {
        std::cerr << "localserver: cannot listen on 127.0.0.1 for the web service\n";
        return 1;
    }
    SampleSaveFile save((folder / SampleSaveFile::kFileName).string());
    save.TakeUp(servers, std::cerr);
    std::signal(SIGTERM, LocalServerOnSignal);
    std::signal(SIGINT, LocalServerOnSignal);
    servers.Start();
    web.Start();
    const SampleData::File settings = SampleLua::SettingsWithWebService(web.BaseAddress());
    std::filesystem::create_directories((folder / settings.name).parent_path());
    const std::filesystem::path ready = folder / "localserver.ready";
    std::filesystem::remove(ready);
    std::ofstream requests(folder / "localserver.requests", std::ios::trunc);
    if (!requests || !LocalServerWrite(folder / "sclientinfo.xml", servers.ClientInfo(LocalServerAdmin())) ||
        !LocalServerWrite(folder / settings.name, std::string(settings.bytes.begin(), settings.bytes.end())) ||
        !LocalServerWrite(ready, servers.SignInAddress() + "\n"))
    {
        std::cerr << "localserver: cannot write into " << folder.string() << "\n";
        return 1;
    }
    std::cout << "localserver: sign-in " << servers.SignInAddress() << ", account 127.0.0.1:" << servers.AccountPort()
              << ", web service " << web.BaseAddress() << " (sample pages: /web "
              << web.BaseAddress().substr(web.BaseAddress().find("//") + 2) << "/sample/)"
              << std::endl;
    const pid_t parent = getppid();
    const bool walk = LocalServerNpcsWalk();
    while (!g_localServerStop && getppid() == parent)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        servers.Tick(walk);
        for (const std::string& line : servers.TakeRequests())
            requests << line << "\n";
        for (const std::string& line : web.TakeRequests())
            requests << line << "\n";
        requests.flush();
        save.KeepChanges(servers, std::cerr);
    }
    save.KeepChanges(servers, std::cerr);
    std::filesystem::remove(ready);
    return 0;
}
