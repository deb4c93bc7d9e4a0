#include "app/login/LoginModeSetup.h"

#include "app/CModeMgr.h"
#include "app/login/CLoginMode.h"
#include "app/login/LoginConfig.h"

void InstallLoginMode()
{
    g_loginConfig.LoadFromClientConfig();
    g_modeMgr.SetFactory(CModeMgr::MODE_LOGIN, [] { return new CLoginMode; });
}
