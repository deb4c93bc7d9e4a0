#include "tests/support/LoginTestEnvironment.h"
#include "tests/support/CModeMgrAccess.h"

#include "app/CModeMgr.h"
#include "app/login/CLoginMode.h"
#include "app/login/CLoginSession.h"
#include "app/login/LoginGlobals.h"
#include "app/net/CReassemblyPacketMgr.h"
#include "app/net/CVelConnection.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/shell/CShellHooks.h"

namespace
{

void ResetGlobals()
{
    g_shellHooks.session.setStateFlag = nullptr;
    CVelConnection* conn = InstanceCVelConnection();
    conn->Disconnect();
    conn->ResetQueues();
    conn->Poll(); // drops a pending broken-stream notice
    conn->m_sendDisabled = false;
    conn->m_notBeforeTime = 0;
    conn->SetHoldSends(false);
    g_loginSession = CLoginSession{};
    g_loginConfig = LoginConfig{};
    g_loginServices = LoginServices{};
    g_loginStartState = 3;
    g_quitFlag = 0;
    TestAccess<CModeMgr>::Reset(g_modeMgr);
    g_modeMgr.SetFactory(CModeMgr::MODE_LOGIN, nullptr);
    g_modeMgr.SetFactory(CModeMgr::MODE_GAME, nullptr);
    g_serviceType = 0;
    g_serverType = 0;
    g_expectAccountIdEcho = 0;
    g_wrongPasswordCount = 0;
    g_workCharInfo.Clear();
    g_charServerAddr.Clear();
    g_zoneServerAddr.Clear();
    CReassemblyPacketMgr::DestroyInstance();
}

} // namespace

LoginTestEnvironment::LoginTestEnvironment()
{
    ResetGlobals();
    CReassemblyPacketMgr::CreateInstance();
    g_loginServices.windows = &windows;
}

LoginTestEnvironment::~LoginTestEnvironment()
{
    ResetGlobals();
}

void LoginTestEnvironment::Arrive(const std::vector<uint8_t>& bytes)
{
    CVelConnection* conn = InstanceCVelConnection();
    std::vector<uint8_t> all(static_cast<size_t>(conn->GetRecvSize()));
    conn->Recv(all.data(), static_cast<int>(all.size()), true);
    all.insert(all.end(), bytes.begin(), bytes.end());
    conn->PushFrontRecv(static_cast<int>(all.size()), all.data());
}
