#include "tests/support/GoldenScreenMode.h"

#include "app/CMouse.h"
#include "app/MainWindow.h"
#include "app/login/CLoginMode.h"
#include "app/login/ILoginWindows.h"
#include "foundation/shell/AppGlobals.h"
#include "tests/support/ManualClock.h"
#include "ui/UIWindowMgr.h"

#include <filesystem>
#include <fstream>

GoldenScreenMode::~GoldenScreenMode() = default;

void GoldenScreenMode::OnInit(const char* /*world*/)
{
    // The frame clock starts on the next whole second after the wall clock, so that time
    // moves on from where start-up left it and a blink or a cycle of a second or a part of
    // one starts the scene in the same phase in every run.
    const uint32_t now = platform::Clock::Milliseconds();
    m_clock = std::make_unique<testsupport::ManualClock>((now / 1000 + 1) * 1000);
    // The mouse stands off the screen until a scene moves it: the pictures show no cursor.
    g_mouse.SetX(-100);
    g_mouse.SetY(-100);
    Place();
}

int GoldenScreenMode::OnRun()
{
    // The mode loop's passes, then the fade out on the wall clock: the fade lasts until the
    // clock has moved on, which the frame clock does only from one frame to the next.
    while (GetRunFlag() && !g_quitFlag.load())
        RunPass();
    m_clock.reset();
    FadeOut(false);
    return 1;
}

void GoldenScreenMode::OnUpdate()
{
    if (m_frames >= kFramesToReady)
    {
        if (m_scene + 1 < m_scenes && std::filesystem::exists(GoOnFile(m_readyFile, m_scene)))
        {
            g_windowMgr.RemoveAllWindows();
            m_frames = 0;
            PlaceScene(++m_scene);
        }
        else
        {
            // The ready frame stays on the screen; only the window's messages (a close) are
            // taken.
            PumpWindowMessages();
            platform::Clock::SleepMs(10);
            return;
        }
    }
    if (ILoginWindows* windows = g_loginServices.windows)
    {
        windows->Frame();
        windows->ProcessInput();
        windows->Draw(LoginBackdrop{}, {});
    }
    m_clock->Advance(kFrameMs);
    if (++m_frames == kFramesToReady)
        std::ofstream(ReadyFile(m_readyFile, m_scene)) << "ready";
}

std::string GoldenScreenMode::ReadyFile(const std::string& readyFile, int scene)
{
    return scene == 0 ? readyFile : readyFile + "." + std::to_string(scene);
}

std::string GoldenScreenMode::GoOnFile(const std::string& readyFile, int scene)
{
    return readyFile + ".read." + std::to_string(scene);
}
