#include "tests/support/GoldenScreenMode.h"

#include "app/login/CLoginMode.h"
#include "app/login/ILoginWindows.h"
#include "ui/UIWindowMgr.h"

#include <filesystem>
#include <fstream>

int GoldenScreenMode::OnRun()
{
    RunLoop(false);
    return 1;
}

void GoldenScreenMode::OnUpdate()
{
    if (g_loginServices.windows)
        g_loginServices.windows->Frame();
    if (++m_frames == 20)
        std::ofstream(ReadyFile(m_readyFile, m_scene)) << "ready";
    if (m_frames > 20 && m_scene + 1 < m_scenes && std::filesystem::exists(GoOnFile(m_readyFile, m_scene)))
    {
        g_windowMgr.RemoveAllWindows();
        m_frames = 0;
        PlaceScene(++m_scene);
    }
}

std::string GoldenScreenMode::ReadyFile(const std::string& readyFile, int scene)
{
    return scene == 0 ? readyFile : readyFile + "." + std::to_string(scene);
}

std::string GoldenScreenMode::GoOnFile(const std::string& readyFile, int scene)
{
    return readyFile + ".read." + std::to_string(scene);
}
