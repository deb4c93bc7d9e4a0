#include "tests/support/LoginFlowDriver.h"

#include "app/CModeMgr.h"
#include "app/login/CLoginMode.h"
#include "app/login/LoginGlobals.h"
#include "tests/support/RecordingLoginWindows.h"
#include "tests/support/ScriptedAccountServer.h"

#include <memory>
#include <string>

namespace loginflow
{

void PointAt(const ScriptedAccountServer& accounts, bool keyLogin)
{
    g_loginConfig.agencyAddress = "127.0.0.1:" + std::to_string(accounts.SignInPort());
    g_loginConfig.accountIp = "127.0.0.1";
    g_loginConfig.accountPort = std::to_string(accounts.AccountPort());
    g_loginConfig.passwordEncrypt = keyLogin;
}

void PlayThrough(RecordingLoginWindows& windows, int slot)
{
    struct Progress
    {
        bool typed = false, chose = false, started = false;
    };
    auto progress = std::make_shared<Progress>();
    RecordingLoginWindows* shown = &windows;
    windows.onFrame = [progress, shown, slot] {
        auto* mode = static_cast<CLoginMode*>(g_modeMgr.GetLoginMode());
        if (!mode)
            return;
        if (mode->GetState() == 3 && !progress->typed && shown->IsWindowOpen(CLoginMode::WND_LOGIN))
        {
            progress->typed = true;
            mode->SendMsg(CLoginMode::LOGIN_MSG_SET_ACCOUNT_NAME, reinterpret_cast<intptr_t>("tester"));
            mode->SendMsg(CLoginMode::LOGIN_MSG_SET_PASSWORD, reinterpret_cast<intptr_t>("secret"));
            mode->SendMsg(CLoginMode::LOGIN_MSG_SET_ACCOUNT_CLASS, reinterpret_cast<intptr_t>("G000"));
            mode->SendMsg(CLoginMode::LOGIN_MSG_SET_STATE, 38);
        }
        else if (mode->GetState() == 6 && !progress->chose)
        {
            progress->chose = true;
            mode->SendMsg(CLoginMode::LOGIN_MSG_SELECT_SERVER, 0);
        }
        else if (mode->GetState() == 7 && !progress->started)
        {
            progress->started = true;
            g_workCharInfo.slot = static_cast<uint8_t>(slot);
            mode->SendMsg(CLoginMode::LOGIN_MSG_BUTTON, 10002);
        }
    };
}

} // namespace loginflow
