#include "tests/support/ClientOnDisplay.h"

#include "app/CModeMgr.h"
#include "app/ClientMain.h"
#include "app/login/CLoginMode.h"
#include "entry/ClientServices.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "tests/support/VirtualDisplay.h"
#include "tools/sampledata/SampleData.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

constexpr const char* kStartUpBoxesFile = "start_up_boxes.txt";

std::vector<uint8_t> Dword(uint32_t v)
{
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
            static_cast<uint8_t>(v >> 24)};
}

bool WriteRegistry(const std::string& path, int width, int height)
{
    platform::Registry store;
    if (!store.Load(path))
        return false;
    const char* key = "Software\\Orbanet Soft\\Velkaris Quil";
    const auto w = Dword(static_cast<uint32_t>(width)), h = Dword(static_cast<uint32_t>(height));
    if (store.CreateKey(platform::kHiveLocalMachine, key) != platform::kRegSuccess)
        return false;
    store.SetValue(platform::kHiveLocalMachine, key, "WIDTH", platform::kRegDword, w.data(), w.size());
    store.SetValue(platform::kHiveLocalMachine, key, "HEIGHT", platform::kRegDword, h.data(), h.size());
    // The screens compared hold no tip box: the tips-at-start-up setting is off.
    const auto off = Dword(0);
    store.SetValue(platform::kHiveLocalMachine, key, "SHOWTIPSATSTARTUP", platform::kRegDword, off.data(),
                   off.size());
    return store.Save();
}

} // namespace

ClientOnDisplay::ClientOnDisplay(const VirtualDisplay& display, const DPakFixture& data, int width,
                                 int height, std::function<void()> prepare)
{
    const std::string registry = m_folder / "registry.json";
    if (!data.WriteTo(m_folder / "data.dpk") || !WriteRegistry(registry, width, height))
        return;
    // The data scripts the managers read from the disk at start-up: without them each
    // start shows a box for every one.
    for (const SampleData::File& script : SampleData::StartUpScripts())
        if (!m_folder.Write(script.name, script.bytes))
            return;
    std::fflush(nullptr);
    m_pid = fork();
    if (m_pid != 0)
        return;
    if (chdir(m_folder.Path().c_str()) != 0)
        _exit(100);
    setenv("DISPLAY", display.Name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("VELKARIS_HEADLESS");
    setenv("VELKARIS_REGISTRY_FILE", registry.c_str(), 1);
    setenv("VELKARIS_RUN_FRAMES", "100000", 1);
    setenv("VELKARIS_TRACE", (m_folder / "trace.txt").c_str(), 1);
    platform::Registry::Instance().Load(registry);
    // A box window on the display would wait for a click. Each box of start-up (before
    // the first mode begins) is noted in the folder, for the test to see what start-up
    // missed.
    const std::string boxes = m_folder / kStartUpBoxesFile;
    platform::MessageBox::SetHook([boxes](const platform::MessageBox::Shown& box) {
        if (g_modeMgr.GetCurMode() != nullptr)
            return platform::IDOK;
        if (std::FILE* file = std::fopen(boxes.c_str(), "a"))
        {
            std::fprintf(file, "%s\n", platform::MessageBox::ReportLine(box.text, box.title).c_str());
            std::fclose(file);
        }
        return platform::IDOK;
    });
    WireClientServices();
    // A first start's options ask for the intro video, which would cover the login screen
    // these tests look at.
    g_loginServices.startOpeningVideo = nullptr;
    if (prepare)
        prepare();
    std::string name = "velkaris", token = "1vel1";
    char* argv[] = {name.data(), token.data(), nullptr};
    const int code = ClientMain(2, argv);
    std::fflush(nullptr);
    _exit(code);
}

bool ClientOnDisplay::Running()
{
    if (m_pid <= 0 || m_reaped)
        return false;
    m_reaped = waitpid(m_pid, &m_status, WNOHANG) == m_pid;
    return !m_reaped;
}

bool ClientOnDisplay::WaitEnded(int seconds, int& status)
{
    for (int i = 0; i < seconds * 10 && Running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    status = m_status;
    return m_pid > 0 && m_reaped;
}

ClientOnDisplay::~ClientOnDisplay()
{
    if (!Running())
        return;
    // Closed like the window would be, and killed when it does not end in time.
    kill(m_pid, SIGTERM);
    for (int i = 0; i < 50 && Running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (Running())
    {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
}

std::string ClientOnDisplay::Trace() const
{
    std::ifstream trace(m_folder / "trace.txt");
    return {std::istreambuf_iterator<char>(trace), {}};
}

std::string ClientOnDisplay::StartUpBoxes() const
{
    std::ifstream boxes(m_folder / kStartUpBoxesFile);
    return {std::istreambuf_iterator<char>(boxes), {}};
}

void ClientOnDisplay::AddClientInfo(DPakFixture& data)
{
    static constexpr const char* kClientInfo =
        "<clientinfo><servicetype>america</servicetype><servertype>primary</servertype>"
        "<connection><address>127.0.0.1</address><port>1</port></connection>"
        "</clientinfo>";
    data.Add("sclientinfo.xml", std::string_view(kClientInfo), 0);
}
