#include "tests/support/ClientOnDisplay.h"

#include "app/CModeMgr.h"
#include "app/ClientMain.h"
#include "app/login/CLoginMode.h"
#include "entry/ClientServices.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "tests/support/MessageBoxAccess.h"
#include "tests/support/RegistryAccess.h"
#include "tests/support/VirtualDisplay.h"
#include "tools/sampledata/SampleData.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string_view>
#include <thread>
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
    if (!TestAccess<platform::Registry>::Load(store, path))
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
    return TestAccess<platform::Registry>::Save(store);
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
    ChildProcess::Setup setup;
    setup.name = "the client";
    setup.folder = m_folder.Path();
    setup.environment = {{"DISPLAY", display.Name()},
                         {"SDL_VIDEODRIVER", "x11"},
                         {"SDL_AUDIODRIVER", "dummy"},
                         {"VELKARIS_HEADLESS", ""},
                         {"VELKARIS_REGISTRY_FILE", registry},
                         {"VELKARIS_RUN_FRAMES", "100000"},
                         {"VELKARIS_TRACE", m_folder / "trace.txt"}};
    const std::string boxes = m_folder / kStartUpBoxesFile;
    m_child.Fork(
        [registry, boxes, prepare]
        {
            TestAccess<platform::Registry>::Load(platform::Registry::Instance(), registry);
            // A box window on the display would wait for a click. Each box of start-up
            // (before the first mode begins) is noted in the folder, for the test to see
            // what start-up missed.
            TestAccess<platform::MessageBox>::SetHook(
                [boxes](const platform::MessageBox::Shown& box)
                {
                    if (g_modeMgr.GetCurMode() != nullptr)
                        return platform::IDOK;
                    if (std::FILE* file = std::fopen(boxes.c_str(), "a"))
                    {
                        std::fprintf(file, "%s\n",
                                     platform::MessageBox::ReportLine(box.text, box.title).c_str());
                        std::fclose(file);
                    }
                    return platform::IDOK;
                });
            WireClientServices();
            // A first start's options ask for the intro video, which would cover the login
            // screen these tests look at.
            g_loginServices.startOpeningVideo = nullptr;
            if (prepare)
                prepare();
            std::string name = "velkaris", token = "1vel1";
            char* argv[] = {name.data(), token.data(), nullptr};
            return ClientMain(2, argv);
        },
        setup);
}

bool ClientOnDisplay::Running()
{
    return m_child.Running();
}

bool ClientOnDisplay::WaitEnded(int seconds, int& status)
{
    const bool ended = m_child.Wait(seconds);
    status = m_child.Status();
    return ended;
}

ClientOnDisplay::~ClientOnDisplay()
{
    // Closed like the window would be, and killed when it does not end in time.
    m_child.Stop(5);
}

std::string ClientOnDisplay::Trace() const
{
    std::ifstream trace(m_folder / "trace.txt");
    return {std::istreambuf_iterator<char>(trace), {}};
}

bool ClientOnDisplay::WaitForFirstFrame(int seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (Trace().find("first frame") == std::string::npos && std::chrono::steady_clock::now() < deadline &&
           Running())
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return Trace().find("first frame") != std::string::npos;
}

std::string ClientOnDisplay::ReadFile(const std::string& relativePath) const
{
    std::ifstream in(m_folder / relativePath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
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
