#include "app/ClientServices.h"
#include "app/ClientLuaFunctions.h"
#include "app/AppGlobals.h"
#include "app/CClientConfig.h"
#include "app/CCommandLine.h"
#include "app/CModeMgr.h"
#include "app/CShellHooks.h"
#include "app/CShellLoginWindows.h"
#include "app/ManagerSingletons.h"
#include "app/XmlDocument.h"
#include "app/login/CLoginMode.h"
#include "app/login/CLoginSession.h"
#include "app/login/LoginConfig.h"

#include "foundation/file/CFileMgr.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "platform/system/Shell.h"

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace
{

CShellLoginWindows g_shellLoginWindows;

void OnTerminate(int)
{
    // Ends the mode loop like closing the window does.
    g_quitFlag.store(1);
}

std::string Text(XmlNode* parent, const char* name)
{
    XmlNode* n = parent ? parent->FindChild(name) : nullptr;
    return n ? n->GetText() : std::string();
}

LoginConfig::ServerListEntry ReadEntry(XmlNode* element)
{
    LoginConfig::ServerListEntry e;
    e.display = Text(element, "display");
    e.desc = Text(element, "desc");
    e.balloon = Text(element, "balloon");
    for (XmlNode* sub = element->FindChild("subconnection"); sub; sub = sub->FindNext("subconnection"))
        e.subs.push_back(ReadEntry(sub));
    return e;
}

void CopyConnectionValues()
{
    g_loginConfig.accountIp = g_clientConfig.address;
    g_loginConfig.accountPort = g_clientConfig.port;
    g_loginConfig.accountDomain = g_clientConfig.domain;
    g_loginConfig.agencyAddress = g_clientConfig.agencyAddress;
    g_loginConfig.version = static_cast<uint32_t>(g_clientConfig.version);
    g_loginConfig.passwordEncrypt = g_clientConfig.passwordEncrypt;
    g_loginConfig.passwordEncrypt2 = g_clientConfig.passwordEncrypt2;
    g_loginConfig.hideAccountList = g_clientConfig.hideAccountList;
}

} // namespace

void CopyLoginConfig()
{
    CopyConnectionValues();
    XmlNode* root = g_clientConfig.GetClientInfoRoot();
    g_loginConfig.hasClientInfo = root != nullptr;
    g_loginConfig.connections.clear();
    if (root)
        for (XmlNode* c = root->FindChild("connection"); c; c = c->FindNext("connection"))
            g_loginConfig.connections.push_back(ReadEntry(c));
    g_loginConfig.readConnection = [](int account, int sub) {
        if (sub < 0)
            g_clientConfig.ReadConnection(account);
        else
            g_clientConfig.ReadConnection(account, sub);
        CopyConnectionValues();
    };
    g_loginConfig.homePage = kServiceHomePage;

    // Launcher data goes to the login session; the command line forgets its copy.
    g_loginSession.launcherDataPresent = g_commandLine.HasLauncherData();
    g_loginSession.launcherUserId = g_commandLine.UserId();
    std::memset(g_loginSession.signInToken, 0, sizeof g_loginSession.signInToken);
    std::strncpy(g_loginSession.signInToken, g_commandLine.Token().c_str(), sizeof g_loginSession.signInToken - 1);
    g_commandLine.ClearToken();
    g_loginServices.replay = g_commandLine.IsReplay();
}

void WireClientServices()
{
    g_shellHooks.files.load = [](const std::string& name, std::string& bytes) {
        int size = 0;
        void* block = g_fileMgr.LoadFile(name.c_str(), &size, false);
        if (!block)
            return false;
        bytes.assign(static_cast<const char*>(block), static_cast<size_t>(size));
        g_fileMgr.FreeBuffer(block);
        return true;
    };
    g_shellHooks.files.addPak = [](const std::string& name) { return g_fileMgr.AddPak(name.c_str()); };
    g_shellHooks.files.setReadFolder = [](bool diskFirst) { g_readFolder = diskFirst; };
    g_shellHooks.resources.exists = [](const std::string& name) { return g_fileMgr.IsExist(name.c_str(), false); };
    g_shellHooks.web.processResponses = [](int max) {
        if (CAsyncWorkMgr::GetInstance())
            CAsyncWorkMgr::GetInstance()->ProcessResponses(static_cast<unsigned>(max));
    };
    g_shellHooks.language.select = [](int languageId, int codePage, int serviceType) {
        g_multiLanguage = g_clientConfig.multiLanguage;
        CLanguage::Select(languageId, codePage, serviceType);
    };
    g_shellHooks.language.onImeMessage = [](uint32_t msg, uint32_t wParam, uint32_t lParam, bool& handled) -> intptr_t {
        handled = false;
        if (!g_language)
            return 0;
        return g_language->OnImeMessage(msg, wParam, static_cast<intptr_t>(static_cast<int32_t>(lParam)), &handled);
    };
    g_shellHooks.language.onChar = [](uint32_t ch, uint32_t) {
        if (g_language)
            g_language->OnChar(static_cast<int>(ch));
    };
    g_shellHooks.language.localizedPath = [](const std::string& path) {
        return std::string(g_language ? g_language->GetLocalizedPath(path.c_str()) : path.c_str());
    };
    // Until the window manager routes keys, typed keys go to the language object.
    g_shellHooks.windows.onTextKeyDown = [](uint32_t vk, uint32_t lParam) {
        if (g_language)
            g_language->OnKeyDown(static_cast<int>(vk), static_cast<intptr_t>(static_cast<int32_t>(lParam)));
    };
    // The message texts load once the archives are known.
    g_shellHooks.session.init = [] { LoadMsgStringTable(); };

    WireBuiltManagers();
    CLuaBridge::AddOpenHook(RegisterClientLuaFunctions);

    g_loginServices.windows = &g_shellLoginWindows;
    g_loginServices.msgStr = [](int id) { return std::string(MsgStr(id)); };
    g_loginServices.openUrl = [](const std::string& url) { platform::Shell::OpenUrl(url); };
    g_loginServices.processAsyncWork = [] {
        if (CAsyncWorkMgr::GetInstance())
            CAsyncWorkMgr::GetInstance()->ProcessResponses(1000);
    };
    g_modeMgr.SetFactory(CModeMgr::MODE_LOGIN, []() -> CMode* { return new CLoginMode; });

    if (const char* frames = std::getenv("VELKARIS_RUN_FRAMES"))
        g_shellLoginWindows.SetFrameLimit(std::strtoull(frames, nullptr, 10));
    std::signal(SIGINT, OnTerminate);
    std::signal(SIGTERM, OnTerminate);
}
