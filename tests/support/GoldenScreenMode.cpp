#include "tests/support/GoldenScreenMode.h"

#include "app/login/CLoginMode.h"
#include "app/login/ILoginWindows.h"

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
        std::ofstream(m_readyFile) << "ready";
}
