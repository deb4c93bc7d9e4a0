#include "app/login/CLoginMode.h"

#include "3dlib/CRenderSystem.h"
#include "app/CCashCategorySetting.h"
#include "app/CClientConfig.h"
#include "app/CModeMgr.h"
#include "app/CSoundMgr.h"
#include "app/MainWindow.h"
#include "app/login/CLoginSession.h"
#include "app/login/ILoginWindows.h"
#include "app/login/LoginGlobals.h"
#include "app/login/LoginMessageTable.h"
#include "app/net/CVelConnection.h"
#include "app/net/PacketIdGenerator.h"
#include "app/net/PacketReader.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/shell/CShellHooks.h"
#include "foundation/shell/ErrorBox.h"
#include "platform/net/HostInfo.h"
#include "platform/net/TcpSocket.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <iterator>
#include <utility>

LoginServices g_loginServices;
LoginConfig g_loginConfig;

namespace
{

// Texts of the client's own code page.
const char kBoxTitle[] = "\xB8\xDE\xBD\xC3\xC1\xF6";
const char kBoxTitleAlt[] = "\xB8\xDE\xBC\xBC\xC1\xF6";
const char kWarningBmp[] = "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\login_interface\\warning.bmp";
const char kLoginMusic[] = "bgm\\01.mp3";
const char kWarning2Bmp[] = "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\login_interface\\warning2.bmp";
const char kChangePasswordText[] =
    "\xBA\xF1\xB9\xD0 \xB9\xF8\xC8\xA3 \xBA\xAF\xB0\xE6 \xC8\xC4, \xB4\xD9\xBD\xC3 \xC1\xA2\xBC\xD3 "
    "\xC7\xD8\xC1\xD6\xBD\xC3\xB1\xE2 \xB9\xD9\xB6\xF8\xB4\xCF\xB4\xD9.";
const char kThreeRefusalsText[] =
    "\xBA\xF1\xB9\xD0\xB9\xF8\xC8\xA3\xB8\xA6 3\xC8\xB8 \xC0\xDF\xB8\xF8\xC0\xD4\xB7\xC2\xC7\xCF\xBF\xB4\xBD\xC0"
    "\xB4\xCF\xB4\xD9. \xBA\xF1\xB9\xD0\xB9\xF8\xC8\xA3\xB8\xA6 \xC8\xAE\xC0\xCE\xC7\xD8\xC1\xD6\xBC\xBC\xBF\xE4."
    "              \xC5\xAC\xB6\xF3\xC0\xCC\xBE\xF0\xC6\xAE \xBD\xC7\xC7\xE0\xC0\xBB \xC1\xBE\xB7\xE1\xC7\xD5\xB4\xCF"
    "\xB4\xD9.";

constexpr int kMaxPageRequests = 23;

std::string FormatMsg(const std::string& format, std::initializer_list<std::string> args)
{
    return FormatMsgText(format, args);
}

template <size_t N> void CopyText(char (&dst)[N], const char* src)
{
    CLoginRequest::Wipe(dst, N);
    if (src)
        std::memcpy(dst, src, strnlen(src, N - 1));
}

bool IsWebAddress(const std::string& url)
{
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// A map name becomes file names: nothing that leaves the data folder is taken.
bool IsSafeMapName(const std::string& name)
{
    if (name.empty() || name.find("..") != std::string::npos)
        return false;
    return name.find_first_of("/\\:") == std::string::npos;
}

CVelConnection* Conn()
{
    return InstanceCVelConnection();
}

} // namespace

CLoginMode::CLoginMode()
    : m_servers(kMaxServers), m_chars(kMaxCharacters)
{
    m_nextKeepAliveTime = Now() + kKeepAliveMs;
    // Texts of the login screens carry no charset tags.
    m_savedMultiLanguage = g_multiLanguage;
    g_multiLanguage = false;
}

CLoginMode::~CLoginMode()
{
    g_multiLanguage = m_savedMultiLanguage;
    WipeSecrets();
    CLoginRequest::Wipe(m_confirmation, sizeof m_confirmation);
}

uint32_t CLoginMode::Now() const
{
    return platform::Clock::Milliseconds();
}

std::string CLoginMode::Msg(int msgId) const
{
    if (g_loginServices.msgStr)
        return g_loginServices.msgStr(msgId);
    return "MSG " + std::to_string(msgId);
}

int CLoginMode::Box(int msgId, const std::string& text, int type)
{
    if (!g_loginServices.windows)
        return ILoginWindows::ANSWER_OK;
    LoginBox box;
    box.msgId = msgId;
    box.text = text;
    box.type = type;
    box.title = kBoxTitle;
    return g_loginServices.windows->ErrorMsg(box);
}

int CLoginMode::BoxMsg(int msgId, int type)
{
    return Box(msgId, Msg(msgId), type);
}

int CLoginMode::BoxCode(int msgId, int code, int type)
{
    return Box(msgId, Msg(msgId) + "(" + std::to_string(code) + ")", type);
}

void CLoginMode::OpenWaitWindow(int msgId)
{
    if (g_loginServices.windows)
        g_loginServices.windows->ShowWaitMessage(msgId);
    m_waitWindowOpen = true;
}

void CLoginMode::SetWallpaper()
{
    if (g_loginServices.windows)
        g_loginServices.windows->SetWallpaper(m_backgroundName);
}

void CLoginMode::SetSessionFlag(int key, int value)
{
    if (g_shellHooks.session.setStateFlag)
        g_shellHooks.session.setStateFlag(key, value);
}

void CLoginMode::Send(std::vector<uint8_t>&& packet)
{
    Conn()->SendPacket(static_cast<int>(packet.size()), packet.data());
}

void CLoginMode::SendSecret(std::vector<uint8_t>&& packet)
{
    // The one copy of the secret is the caller's packet: the queue clears what it sent,
    // and this clears the packet before it is freed.
    Conn()->SendPacket(static_cast<int>(packet.size()), packet.data());
    CLoginRequest::Wipe(packet.data(), packet.size());
}

void CLoginMode::WipeSecrets()
{
    CLoginRequest::Wipe(m_password, sizeof m_password);
    CLoginRequest::Wipe(m_otpCode, sizeof m_otpCode);
}

void CLoginMode::ConnectFailed(bool clearEcho)
{
    Conn()->Disconnect();
    // The box has an OK button: one without buttons could only be closed by a key, and a
    // player with the mouse in hand would be left before it with no way back to the login.
    if (BoxMsg(1, 0) != ILoginWindows::ANSWER_CONNECTION_CANCEL)
    {
        if (clearEcho)
            g_expectAccountIdEcho = 0;
        m_pendingState = 3;
    }
}

bool CLoginMode::ConnectTo(const ServerAddr& addr, bool clearEchoOnFailure, int packetIdSteps)
{
    m_connectClearsEcho = clearEchoOnFailure;
    m_flag = Conn()->Connect(addr) ? 1 : 0;
    if (!m_flag)
    {
        ConnectFailed(clearEchoOnFailure);
        return false;
    }
    if (packetIdSteps && g_packetIdGenerator)
        g_packetIdGenerator->Step(packetIdSteps);
    return true;
}

void CLoginMode::ReturnToAccountLogin()
{
    g_expectAccountIdEcho = 0;
    m_pendingState = 3;
}

void CLoginMode::SwitchDataLanguage(int accountServer)
{
    const bool arabic = accountServer == 1;
    if (g_language)
    {
        g_language->SetLanguageFolder(arabic ? "uae\\" : "english\\");
        g_language->SetFolderLanguageId(arabic ? 1 : 9);
    }
    // Texts carry their charset tags in Arabic; the login mode keeps that off while it
    // runs and hands the flag on when it ends.
    m_savedMultiLanguage = arabic;
    if (g_loginServices.setArabicInterface)
        g_loginServices.setArabicInterface(arabic);
    if (g_shellHooks.session.reloadLanguageTables)
        g_shellHooks.session.reloadLanguageTables();
}

void CLoginMode::DropConnectionAndOfferRetry()
{
    Conn()->Disconnect();
    if (BoxMsg(1) != ILoginWindows::ANSWER_CONNECTION_CANCEL)
    {
        m_stateEntryTime = Now();
        ReturnToAccountLogin();
    }
}

void CLoginMode::ApplyNameBalloonFlags()
{
    if (g_serviceType == 6 || g_serviceType == 10 || g_serviceType == 12)
        g_loginSession.balloonFlag = 0;
    const bool shown = g_loginSession.balloonFlag != 0;
    g_clientConfig.SetNameBalloonFlags(shown, shown);
}

void CLoginMode::FailToLogin()
{
    if (g_loginSession.loginWindowShown)
        m_pendingState = 3;
    else
    {
        g_modeMgr.Quit();
        m_runFlag = 0;
    }
}

// ---------------------------------------------------------------------------------------
// Mode operations

void CLoginMode::OnInit(const char* /*worldName*/)
{
    if (g_soundMgr)
        g_soundMgr->StopStream();
    const int params[8] = {5, 5, 5, 5, 5, 5, 0, 1};
    std::memcpy(m_newCharParams, params, sizeof params);
    std::memset(m_newCharName, 0, sizeof m_newCharName);
    m_backgroundName.clear();
    m_runFlag = 1;
    std::memset(m_confirmation, 0, sizeof m_confirmation);
    m_state = g_loginStartState;
    m_framesInState = 0;
    m_pendingState = -1;
    OnChangeState(m_state);
    g_loginStartState = 3;
    g_firstMapEntry = true;
    g_loginSession.ResetForLogin();
    // The session's own part of a new login: the last character's lists, cash-shop
    // lists, shortcut bars and owned-actor marks go; the common sprites stay loaded.
    const CShellHooks& hooks = g_shellHooks;
    if (hooks.session.resetForLogin)
        hooks.session.resetForLogin();
    if (hooks.data.clearGuildRecord)
        hooks.data.clearGuildRecord();
    if (g_soundMgr && g_soundMgr->m_musicOn)
        g_soundMgr->PlayStream(kLoginMusic, 0);
    if (hooks.data.resetEntryQueue)
        hooks.data.resetEntryQueue();
    m_serverCount = 0;
    m_charCount = 0;
    m_replyReceived = m_codeRequested = m_codeTimedOut = false;
    m_restrictionSeconds = 0;
    m_openingVideoPending = true;
}

int CLoginMode::OnRun()
{
    RunLoop(false);
    return 1;
}

void CLoginMode::OnExit()
{
    WipeSecrets();
    if (g_soundMgr)
        g_soundMgr->StopAllSamples();
    const CShellHooks& hooks = g_shellHooks;
    if (hooks.resources.unloadUnlocked)
        hooks.resources.unloadUnlocked();
    if (hooks.render.clearTextureAtlas)
        hooks.render.clearTextureAtlas();
}

void CLoginMode::OnUpdate()
{
    RunFrame(true);
    ++m_framesInState;
}

void CLoginMode::OnRedraw(int pollSocket)
{
    if (pollSocket)
        Conn()->CheckSocket();
    else if (!m_runFlag || g_quitFlag.load())
        return;
    RunFrame(false);
}

void CLoginMode::RunFrame(bool update)
{
    ILoginWindows* windows = g_loginServices.windows;
    if (windows)
        windows->Frame();
    PollNetwork();
    KeepAlive();
    if (windows)
        windows->ProcessInput();
    if (m_runFlag)
    {
        CheckTimeouts();
        ExpireTransBalloon();
    }
    // A redraw inside a long operation keeps the screen alive only: no schedule falls due
    // and no web request completes there.
    if (update)
    {
        if (g_loginServices.runSchedules)
            g_loginServices.runSchedules();
        if (g_loginServices.processAsyncWork)
            g_loginServices.processAsyncWork();
    }
    // Surfaces lost while the program was in the background come back, every window
    // paints itself again and the wallpaper is built anew.
    if (g_restoreSurfacesRequest)
    {
        g_restoreSurfacesRequest = 0;
        CRenderSystem::GetInstance().RestoreSurfaces();
        if (windows)
            windows->InvalidateAllWindows();
        SetWallpaper();
    }
    const bool inactiveFullScreen =
        !IsAppActive() && g_shellHooks.render.isFullScreen && g_shellHooks.render.isFullScreen();
    if (!inactiveFullScreen && windows)
        windows->Draw(Backdrop(m_state, !update),
                      [this]
                      {
                          DrawCursor();
                          DrawFadeIn();
                      });
    ProcessScreenShot();
    if (m_openingVideoPending)
    {
        m_openingVideoPending = false;
        if (g_loginServices.startOpeningVideo)
            g_loginServices.startOpeningVideo();
    }
}

// Most services draw the window manager's background layer behind the login windows and
// show the wallpaper over it only in the first notice (state 0); the others show the
// wallpaper in every state and no background layer. A redraw inside a long operation
// counts service 15 with the others.
LoginBackdrop CLoginMode::Backdrop(int state, bool redraw)
{
    static const int kLayeredServices[] = {0, 1, 3, 4, 5, 7, 8, 9, 10, 11, 12, 14, 15, 20};
    const bool layered = std::find(std::begin(kLayeredServices), std::end(kLayeredServices), g_serviceType) !=
                             std::end(kLayeredServices) &&
                         !(redraw && g_serviceType == 15);
    LoginBackdrop backdrop;
    backdrop.background = layered;
    backdrop.wallpaper = !layered || state == 0;
    return backdrop;
}

void CLoginMode::PollNetwork()
{
    if (g_loginServices.replay)
        return;
    std::memset(g_packetBuffer, 0, sizeof g_packetBuffer);
    CVelConnection* conn = Conn();
    if (!conn->Poll())
    {
        if (conn->TakeDeferredConnectFailure())
        {
            m_flag = 0;
            ConnectFailed(m_connectClearsEcho);
            return;
        }
        SendMsg(LOGIN_MSG_CONNECTION_CLOSED);
    }
    if (g_expectAccountIdEcho == 1)
    {
        uint8_t echo[4];
        if (conn->Recv(echo, 4, true) == 4)
            g_expectAccountIdEcho = 0;
        return;
    }
    m_stopPolling = false;
    uint16_t length = 0;
    while (!m_stopPolling && conn->RecvPacket(g_packetBuffer, &length))
    {
        const uint16_t id = CVelConnection::GetPacketId(g_packetBuffer);
        PacketReader packet(g_packetBuffer, length);
        if (!HandlePacket(id, packet))
        {
            conn->ResetQueues();
            break;
        }
    }
}

void CLoginMode::KeepAlive()
{
    if (m_state != 7 && m_state != 8 && m_state != 11 && m_state != 19)
        return;
    const uint32_t now = Now();
    if (!(now > m_nextKeepAliveTime))
        return;
    m_nextKeepAliveTime = now + kKeepAliveMs;
    Send(CLoginRequest::KeepAlive(g_loginSession.accountId));
}

void CLoginMode::CheckTimeouts()
{
    const uint32_t t = Now() - m_stateEntryTime;
    switch (m_state)
    {
    case 4:
    {
        const bool slow = g_serviceType == 5 || g_serviceType == 7;
        if (t > (slow ? 120000u : 15000u))
            SendMsg(LOGIN_MSG_LOGIN_TIMEOUT);
        else if (slow && t > 15000u && g_loginServices.windows)
        {
            g_loginServices.windows->MakeWindow(WND_WAIT);
            g_loginServices.windows->SendWindowMsg(WND_WAIT, 88);
        }
        break;
    }
    case 5:
    case 12:
        if (t > (m_state == 5 ? 80000u : 15000u))
            DropConnectionAndOfferRetry();
        break;
    case 6:
        // The account server closed its connection with the list; the choice opens a new
        // one to the character server. Nothing is awaited while the player reads the list,
        // so it waits for the player without a limit; only a connection still open here
        // (nothing of the login keeps one) is given up after 15 s.
        if (t > 15000u && Conn()->IsOpen())
        {
            Conn()->Disconnect();
            if (BoxMsg(1) != ILoginWindows::ANSWER_CONNECTION_CANCEL)
            {
                g_modeMgr.Quit();
                m_runFlag = 0;
            }
        }
        break;
    case 38:
        if (m_codeRequested && t > 60000u)
        {
            Conn()->Disconnect();
            if (m_replyReceived && m_codeRequested)
            {
                m_codeTimedOut = true;
                const bool boxOpen = g_loginServices.windows && g_loginServices.windows->IsMessageBoxOpen();
                if (!boxOpen && BoxMsg(3350) == ILoginWindows::ANSWER_OK)
                {
                    m_codeRequested = m_codeTimedOut = m_replyReceived = false;
                    m_stateEntryTime = Now();
                    m_pendingState = 3;
                }
            }
        }
        else if (!m_codeRequested && t > 80000u)
        {
            Conn()->Disconnect();
            if (!m_replyReceived && BoxMsg(3440) == ILoginWindows::ANSWER_OK)
            {
                m_replyReceived = false;
                m_stateEntryTime = Now();
                m_pendingState = 3;
            }
        }
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------
// Messages from the windows

int CLoginMode::SendMsg(int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    ILoginWindows* windows = g_loginServices.windows;
    switch (msg)
    {
    case LOGIN_MSG_BUTTON:
        switch (a)
        {
        case 10001:
            m_pendingState = 8;
            break;
        case 10002:
            m_pendingState = 9;
            break;
        case 10004:
            m_pendingState = 7;
            break;
        case 10006:
            if (m_state == 7)
            {
                if (windows)
                    windows->RemoveAllWindows();
                Conn()->Disconnect();
                m_pendingState = 6;
            }
            break;
        case 10010:
            m_pendingState = 11;
            break;
        default:
            break;
        }
        return 0;
    case LOGIN_MSG_CONNECTION_CLOSED:
        Conn()->Disconnect();
        if (BoxMsg(2) != ILoginWindows::ANSWER_CONNECTION_CANCEL)
            ReturnToAccountLogin();
        return 0;
    case LOGIN_MSG_FIND_CHARACTER:
        for (int i = 0; i < m_charCount; ++i)
            if (m_chars[static_cast<size_t>(i)].slot == a)
                return static_cast<int>(i) + 1;
        return 0;
    case LOGIN_MSG_SEND_CODE_LONG:
        SendSecret(CLoginRequest::OtpCodeWithValue(m_otpRequestValue, m_otpCode));
        CLoginRequest::Wipe(m_otpCode, sizeof m_otpCode);
        OpenWaitWindow(122);
        return 0;
    case LOGIN_MSG_MENU_CHOICE:
        if (a >= 0 && a < static_cast<intptr_t>(m_menuOptions.size()) && windows &&
            windows->IsWindowOpen(WND_SELECT_CHAR))
        {
            const int option = m_menuOptions[static_cast<size_t>(a)];
            const int control = option == '-' ? 427 : option == '.' ? 428 : 346;
            windows->SendWindowMsg(WND_SELECT_CHAR, 6, control);
        }
        return 0;
    case LOGIN_MSG_TO_LOGIN:
        ReturnToAccountLogin();
        return 0;
    case LOGIN_MSG_SEND_CODE:
        SendSecret(CLoginRequest::OtpCode(m_otpCode));
        CLoginRequest::Wipe(m_otpCode, sizeof m_otpCode);
        OpenWaitWindow(122);
        return 0;
    case LOGIN_MSG_LAST_CHARACTER:
        return m_charCount > 0 ? m_charCount : 0;
    case LOGIN_MSG_TOKEN_READY:
        m_pendingState = 4;
        return 0;
    case LOGIN_MSG_SELECT_SERVER:
        m_selectedServer = static_cast<int>(a);
        if (a >= 0 && a < m_serverCount)
        {
            const ServerRecord& r = m_servers[static_cast<size_t>(a)];
            char ip[16];
            std::snprintf(ip, sizeof ip, "%u.%u.%u.%u", r.ip[0], r.ip[1], r.ip[2], r.ip[3]);
            g_charServerAddr.SetIp(ip);
            g_charServerAddr.port = r.port;
            g_charServerAddr.SetAddr(r.host);
            g_charServerIp = r.Address();
            g_loginSession.selectedServerName = r.name;
            m_pendingState = 5;
        }
        return 0;
    case LOGIN_MSG_MAKE_CHARACTER:
        m_pendingState = 10;
        return 0;
    case LOGIN_MSG_CANCEL:
        if (m_state == 6 || m_state == 27)
        {
            Conn()->Disconnect();
            ReturnToAccountLogin();
        }
        else if (m_state == 30)
            m_pendingState = 7;
        return 0;
    case LOGIN_MSG_SET_PASSWORD:
        CopyText(m_password, reinterpret_cast<const char*>(a));
        return 0;
    case LOGIN_MSG_SET_ACCOUNT_NAME:
        CopyText(m_accountName, reinterpret_cast<const char*>(a));
        // The session's account name, which the launcher fills otherwise: a login that
        // follows takes the typed account.
        g_loginSession.launcherUserId = m_accountName;
        return 0;
    case LOGIN_MSG_SELECT_CHARACTER:
        SelectCharacterIntoSession();
        return 0;
    case LOGIN_MSG_LOGOUT:
        Conn()->Disconnect();
        ReturnToAccountLogin();
        return 0;
    case LOGIN_MSG_SET_CONFIRMATION:
        if (windows)
            windows->InvalidateAllWindows();
        CopyText(m_confirmation, reinterpret_cast<const char*>(a));
        return 0;
    case LOGIN_MSG_GET_CONFIRMATION:
        return 0;
    case LOGIN_MSG_GET_NEW_NAME:
        return 0;
    case LOGIN_MSG_SET_NEW_NAME:
        CopyText(m_newCharName, reinterpret_cast<const char*>(a));
        return 0;
    case LOGIN_MSG_GET_NEW_PARAMS:
        return 0;
    case LOGIN_MSG_SET_NEW_PARAMS:
        if (a)
            std::memcpy(m_newCharParams, reinterpret_cast<const int*>(a), sizeof m_newCharParams);
        return 0;
    case LOGIN_MSG_AGREEMENT:
        if (b == 196)
            SendMsg(MSG_QUIT_PROGRAM);
        else
            m_pendingState = 2;
        return 0;
    case LOGIN_MSG_SELECT_ACCOUNT_SERVER:
        m_selectedAccountServer = static_cast<int>(a);
        g_loginSession.accountServerIndex = static_cast<int>(a);
        if (g_loginConfig.readConnection)
            g_loginConfig.readConnection(static_cast<int>(a), -1);
        if (g_serviceType == 19)
            SwitchDataLanguage(static_cast<int>(a));
        m_pendingState = (g_serviceType == 5 || g_serviceType == 7) ? 13 : 3;
        return 0;
    case LOGIN_MSG_LOGIN_TIMEOUT:
        DropConnectionAndOfferRetry();
        return 0;
    case LOGIN_MSG_SELECT_SUB_SERVER:
        m_selectedSubServer = static_cast<int>(a);
        m_subServers.clear();
        if (g_loginConfig.readConnection)
            g_loginConfig.readConnection(m_selectedAccountServer, static_cast<int>(a));
        m_pendingState = 3;
        return 0;
    case LOGIN_MSG_SET_CODE:
        CopyText(m_otpCode, reinterpret_cast<const char*>(a));
        return 0;
    case LOGIN_MSG_REPLAY_LIST:
        Conn()->m_sendDisabled = true;
        m_pendingState = 27;
        return 0;
    case LOGIN_MSG_REPLAY_START:
        m_pendingState = 28;
        return 0;
    case LOGIN_MSG_SELECT_ZONE:
        if (a >= 0 && a < static_cast<intptr_t>(m_zoneIndexes.size()))
        {
            const int index = m_zoneIndexes[static_cast<size_t>(a)];
            const std::string name = m_zoneNames[static_cast<size_t>(a)];
            m_zoneIndexes.assign(1, index);
            m_zoneNames.assign(1, name);
        }
        m_pendingState = 31;
        return 0;
    case LOGIN_MSG_SET_STATE:
        m_pendingState = static_cast<int>(a);
        return 0;
    case LOGIN_MSG_SET_ACCOUNT_CLASS:
        CopyText(m_accountClass, reinterpret_cast<const char*>(a));
        return 0;
    case 10025:
        return 0;
    default:
        return CMode::SendMsg(msg, a, b, c, d);
    }
}

int CLoginMode::GetHighestUsedSlot() const
{
    int highest = -1;
    for (int i = 0; i < kMaxCharacters && m_chars[static_cast<size_t>(i)].charId != 0; ++i)
        highest = std::max(highest, static_cast<int>(m_chars[static_cast<size_t>(i)].slot));
    return highest;
}

bool CLoginMode::ShowCharacterMenu(int option, bool keep)
{
    ILoginWindows* windows = g_loginServices.windows;
    if (!keep)
    {
        m_menuOptions.clear();
        if (windows)
        {
            windows->DeleteWindow(WND_MENU);
            windows->MakeWindow(WND_MENU);
        }
    }
    else if (!windows || !windows->IsWindowOpen(WND_MENU))
        return !m_menuOptions.empty();
    const int text = option == '-' ? 2163 : option == '.' ? 2164 : option == '/' ? 2165 : 0;
    if (text && windows)
    {
        const std::string item = Msg(text);
        windows->SendWindowMsg(WND_MENU, 31, reinterpret_cast<intptr_t>(item.c_str()));
        windows->SendWindowMsg(WND_MENU, 30);
        m_menuOptions.push_back(option);
    }
    if (!m_menuOptions.empty() && windows && windows->IsWindowOpen(WND_MENU))
        windows->MoveToMouse(WND_MENU);
    return !m_menuOptions.empty();
}

int CLoginMode::PopulationMessage(int userCount)
{
    // The word is chosen from the whole count: cut to 16 bits, 65,536 players would read
    // as the smallest crowd.
    const int n = userCount;
    if (n <= 1000)
        return 825;
    if (n <= 3000)
        return 826;
    if (n <= 6000)
        return 827;
    if (n <= 10000)
        return 828;
    return 829;
}

std::string CLoginMode::GetPopulationText(int userCount)
{
    const int id = PopulationMessage(userCount);
    return g_loginServices.msgStr ? g_loginServices.msgStr(id) : "MSG " + std::to_string(id);
}

int CLoginMode::GetClientType()
{
    // Per service type: server type 0 (and any other), 1, 5.
    static const int kTypes[21][3] = {
        {0, 2, 0},    {1, 14, 0},   {3, 9, 28},   {4, 4, 0},    {5, 5, 0},    {7, 7, 29},   {12, 13, 34},
        {15, 18, 27}, {16, 16, 0},  {17, 17, 0},  {20, 20, 0},  {21, 21, 0},  {22, 22, 0},  {23, 23, 0},
        {25, 25, 0},  {26, 33, 32}, {0, 2, 0},    {30, 2, 0},   {31, 2, 0},   {35, 35, 0},  {36, 36, 0},
    };
    const int column = g_serverType == 1 ? 1 : g_serverType == 5 ? 2 : 0;
    if (g_serviceType < 0 || g_serviceType > 20)
        return column == 1 ? 2 : 0;
    return kTypes[g_serviceType][column];
}

std::string CLoginMode::GetMacAddressText()
{
    uint8_t mac[6];
    if (!platform::HostInfo::FirstAdapterAddress(mac))
        return "11-22-33-44-55-66";
    char text[18];
    std::snprintf(text, sizeof text, "%02X-%02X-%02X-%02X-%02X-%02X", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
    return text;
}

std::string CLoginMode::GetIpText()
{
    std::string ip;
    if (!platform::HostInfo::LocalIPv4(ip))
        return "111.111.111.111";
    return ip;
}

std::string CLoginMode::ServerListText(const ServerRecord& r)
{
    std::string text;
    if (r.isNew == 1)
        text = g_loginServices.msgStr ? g_loginServices.msgStr(482) : "MSG 482";
    text += r.name;
    static const struct
    {
        const char* colour;
        int msg;
    } kStates[4] = {{"^00B509", 3261}, {"^FF7800", 3262}, {"^FF0000", 3263}, {"^BA00FF", 3264}};
    auto msg = [](int id) { return g_loginServices.msgStr ? g_loginServices.msgStr(id) : "MSG " + std::to_string(id); };
    if (r.state < 4)
        text = std::string(kStates[r.state].colour) + msg(kStates[r.state].msg) + "  ^000000" + text;
    if (r.property == 2)
        text += msg(3258);
    else if (r.property == 3)
        text += msg(3259);
    else if (r.property == 4)
        text += msg(3260);
    if (text.size() > 63)
        text.resize(63);
    return text;
}

const CHARACTER_INFO2* CLoginMode::FindCharacterBySlot(int slot) const
{
    for (int i = 0; i < m_charCount; ++i)
        if (m_chars[static_cast<size_t>(i)].slot == slot)
            return &m_chars[static_cast<size_t>(i)];
    return nullptr;
}

CHARACTER_INFO2* CLoginMode::FindCharacterBySlot(int slot)
{
    return const_cast<CHARACTER_INFO2*>(std::as_const(*this).FindCharacterBySlot(slot));
}

// ---------------------------------------------------------------------------------------
// States

void CLoginMode::OnChangeState(int state)
{
    ILoginWindows* windows = g_loginServices.windows;
    m_stateEntryTime = Now();
    if (windows)
        windows->RemoveAllWindows();
    HideTransBalloon();
    m_waitWindowOpen = false;
    m_flag = 1;
    if (g_shellHooks.session.resetLoginFlags)
        g_shellHooks.session.resetLoginFlags();
    const bool keepsBackground = state == 1 || state == 24 || state == 30 || state == 31;
    if (!keepsBackground)
    {
        m_backgroundName.clear();
        SetWallpaper();
    }

    switch (state)
    {
    case 0:
        m_backgroundName = kWarningBmp;
        SetWallpaper();
        if (windows && windows->MakeWindow(WND_NOTICE_CONFIRM))
            windows->SendWindowMsg(WND_NOTICE_CONFIRM, 80, LOGIN_MSG_AGREEMENT);
        break;
    case 1:
        SetWallpaper();
        if (windows && windows->MakeWindow(WND_SAY_DIALOG))
        {
            windows->PlaceInLoginFrame(WND_SAY_DIALOG, 400, 300, 120, 90);
            windows->SendWindowMsg(WND_SAY_DIALOG, 85, 196, reinterpret_cast<intptr_t>("btn_disagree"));
            windows->SendWindowMsg(WND_SAY_DIALOG, 85, 213, reinterpret_cast<intptr_t>("btn_agree"));
            const std::string licence = g_clientConfig.GetLicenceText();
            windows->SendWindowMsg(WND_SAY_DIALOG, 26, reinterpret_cast<intptr_t>(licence.c_str()),
                                   g_serviceType == 6 ? 53 : 58);
            windows->SendWindowMsg(WND_SAY_DIALOG, 80, LOGIN_MSG_AGREEMENT);
        }
        break;
    case 2:
        if (!ReadAccountServerList())
            SendMsg(LOGIN_MSG_TO_LOGIN);
        else
            OpenServerList(LOGIN_MSG_SELECT_ACCOUNT_SERVER, "NUMACCOUNT", m_accountServers);
        break;
    case 3:
        if (g_loginServices.webData.reset)
            g_loginServices.webData.reset();
        EnterLoginWindow();
        break;
    case 4:
        EnterAccountLogin();
        break;
    case 5:
        EnterCharServer();
        break;
    case 6:
        if (windows && windows->MakeWindow(WND_SELECT_SERVER))
        {
            windows->SendWindowMsg(WND_SELECT_SERVER, 80, LOGIN_MSG_SELECT_SERVER,
                                   reinterpret_cast<intptr_t>("NUMSERVER"));
            for (int i = 0; i < m_serverCount; ++i)
                windows->AddListItem(WND_SELECT_SERVER, ServerListText(m_servers[static_cast<size_t>(i)]), "");
            windows->SendWindowMsg(WND_SELECT_SERVER, 40);
        }
        break;
    case 7:
    case 19:
        // A name kept for the making window is given back only after the server refused it.
        std::memset(m_newCharName, 0, sizeof m_newCharName);
        EnterCharacterSelect(state == 7);
        break;
    case 8:
        if (windows)
            windows->MakeWindow(WND_MAKE_CHAR);
        break;
    case 9:
        Send(CLoginRequest::SelectCharacter(g_workCharInfo.slot));
        OpenWaitWindow(122);
        break;
    case 10:
        Send(CLoginRequest::MakeCharacter(g_workCharInfo));
        OpenWaitWindow(123);
        break;
    case 11:
        if (const CHARACTER_INFO2* record = FindCharacterBySlot(g_workCharInfo.slot))
        {
            SendSecret(CLoginRequest::DeleteCharacter(record->charId, m_confirmation, g_serviceType));
            CLoginRequest::Wipe(m_confirmation, sizeof m_confirmation);
            OpenWaitWindow(124);
        }
        else
            m_pendingState = 7; // nothing in the selected slot to delete
        break;
    case 12:
        EnterMapServer();
        break;
    case 13:
        if (!ReadSubServerList(m_selectedAccountServer))
            SendMsg(LOGIN_MSG_TO_LOGIN);
        else
            OpenServerList(LOGIN_MSG_SELECT_SUB_SERVER, "NUMACCOUNT", m_subServers);
        break;
    case 24:
        if (windows)
            windows->MakeWindow(WND_LOGIN_OTP);
        break;
    case 25:
        if (g_loginServices.playback.openSelected && g_loginServices.playback.openSelected())
        {
            m_pendingState = 28;
            break;
        }
        Box(3150, Msg(3150), 4);
        m_pendingState = 26;
        break;
    case 26:
        m_serverCount = 0;
        SendMsg(LOGIN_MSG_REPLAY_LIST);
        [[fallthrough]];
    case 27:
        if (windows && windows->MakeWindow(WND_SELECT_REPLAY))
        {
            if (g_loginServices.playback.listFiles)
                for (const std::string& name : g_loginServices.playback.listFiles())
                    windows->AddListItem(WND_SELECT_REPLAY, name, "");
            windows->SendWindowMsg(WND_SELECT_REPLAY, 40);
        }
        break;
    case 28:
        StartReplayPlayback();
        break;
    case 29:
        ApplyNameBalloonFlags();
        m_backgroundName = kWarning2Bmp;
        SetWallpaper();
        if (windows && windows->MakeWindow(WND_NOTICE_CONFIRM))
            windows->SendWindowMsg(WND_NOTICE_CONFIRM, 80, LOGIN_MSG_REPLAY_LIST);
        break;
    case 30:
        if (windows && windows->MakeWindow(WND_SELECT_SERVER))
        {
            windows->SendWindowMsg(WND_SELECT_SERVER, 80, LOGIN_MSG_SELECT_ZONE, reinterpret_cast<intptr_t>("NUMZONE"));
            for (const std::string& name : m_zoneNames)
            {
                // A map the map table does not name keeps its file name: no line of the
                // list is left blank.
                const std::string rsw = CLoginSession::ToRswName(name.c_str()).substr(0, 16);
                std::string shown = g_loginServices.mapDisplayName ? g_loginServices.mapDisplayName(rsw) : "";
                windows->AddListItem(WND_SELECT_SERVER, shown.empty() ? rsw : shown, "");
            }
            windows->SendWindowMsg(WND_SELECT_SERVER, 40);
        }
        break;
    case 31:
        Send(CLoginRequest::ZoneChoice(g_workCharInfo.slot, m_zoneIndexes.empty() ? 0 : m_zoneIndexes[0]));
        break;
    case 38:
        EnterSignIn();
        break;
    default:
        break;
    }
}

void CLoginMode::OpenServerList(int answerMsg, const char* label,
                                const std::vector<LoginConfig::ServerListEntry>& list)
{
    ILoginWindows* windows = g_loginServices.windows;
    if (!windows || !windows->MakeWindow(WND_SELECT_SERVER))
        return;
    windows->SendWindowMsg(WND_SELECT_SERVER, 80, answerMsg, reinterpret_cast<intptr_t>(label));
    for (const auto& entry : list)
        windows->AddListItem(WND_SELECT_SERVER, entry.display, entry.balloon);
    windows->SendWindowMsg(WND_SELECT_SERVER, 40);
    windows->SendWindowMsg(WND_SELECT_SERVER, 89);
}

// The texts of a server entry as a list shows them, without its sub-connections.
LoginConfig::ServerListEntry CLoginMode::ListedPart(const LoginConfig::ServerListEntry& entry)
{
    LoginConfig::ServerListEntry e;
    e.display = entry.display;
    e.desc = entry.desc;
    e.balloon = entry.balloon;
    return e;
}

bool CLoginMode::ReadAccountServerList()
{
    if (m_accountServers.empty())
    {
        if (!g_loginConfig.hasClientInfo || g_loginConfig.connections.empty())
            return false;
        for (const auto& c : g_loginConfig.connections)
            m_accountServers.push_back(ListedPart(c));
    }
    return !g_loginConfig.hideAccountList;
}

bool CLoginMode::ReadSubServerList(int accountIndex)
{
    if (m_subServers.empty())
    {
        if (accountIndex < 0 || accountIndex >= static_cast<int>(g_loginConfig.connections.size()))
            return false;
        const auto& c = g_loginConfig.connections[static_cast<size_t>(accountIndex)];
        if (c.subs.empty())
            m_subServers.push_back(ListedPart(c));
        for (const auto& sub : c.subs)
            m_subServers.push_back(ListedPart(sub));
    }
    return !g_loginConfig.hideAccountList;
}

void CLoginMode::EnterLoginWindow()
{
    ILoginWindows* windows = g_loginServices.windows;
    // A password is typed anew for every login.
    WipeSecrets();
    if (g_loginSession.loginWindowShown)
    {
        m_stateEntryTime = Now();
        g_expectAccountIdEcho = 0;
        m_replyReceived = m_codeRequested = false;
        g_loginSession.WipeToken();
    }
    if (g_loginSession.signInToken[0] == '\0')
    {
        g_loginSession.loginWindowShown = true;
        if (windows && !windows->IsWindowOpen(WND_LOGIN))
            windows->MakeWindow(WND_LOGIN);
    }
    else if (g_loginSession.launcherDataPresent)
    {
        g_loginSession.launcherDataPresent = false;
        m_pendingState = 4;
    }
    else
    {
        g_modeMgr.Quit();
        m_runFlag = 0;
    }
}

void CLoginMode::EnterCharacterSelect(bool select)
{
    ILoginWindows* windows = g_loginServices.windows;
    if (g_loginServices.characterSelectReset)
        g_loginServices.characterSelectReset(select);
    if (!windows)
        return;
    if (!select)
    {
        windows->MakeWindow(WND_SEL_CHAR_USER_SERVER);
        return;
    }
    windows->MakeWindow(WND_SELECT_CHAR);
    switch (g_loginSession.secondPasswordMode)
    {
    case 2:
    case 3:
        windows->MakeWindow(WND_SECOND_PASSWORD_INPUT);
        if (g_loginSession.secondPasswordMode == 3)
            windows->SendWindowMsg(WND_SECOND_PASSWORD_INPUT, 6, 287);
        break;
    case 4:
        windows->MakeWindow(WND_SECOND_PASSWORD_EDIT);
        windows->SendWindowMsg(WND_SECOND_PASSWORD_EDIT, 6, 287);
        windows->SendWindowMsg(WND_SECOND_PASSWORD_EDIT, 6, 179, 1);
        break;
    case 5:
        windows->MakeWindow(WND_SECOND_PASSWORD_EDIT);
        break;
    default:
        break;
    }
}

void CLoginMode::EnterSignIn()
{
    ServerAddr addr;
    addr.SetAddr(g_loginConfig.agencyAddress.c_str());
    if (!ConnectTo(addr, false, 0))
        return;
    SendSecret(CLoginRequest::SignIn(m_accountName, m_password, m_accountClass, g_loginServices.encryptLoginBlock32));
    m_stateEntryTime = Now();
    OpenWaitWindow(122);
}

void CLoginMode::EnterAccountLogin()
{
    if (g_loginServices.newLoginConnection)
        g_loginServices.newLoginConnection();
    m_backgroundName.clear();
    SetWallpaper();
    ServerAddr addr;
    addr.SetIp(g_loginConfig.accountIp.c_str());
    addr.port = std::atoi(g_loginConfig.accountPort.c_str());
    addr.SetAddr(g_loginConfig.accountDomain.c_str());
    if (!ConnectTo(addr, true, 2))
        return;
    const bool tokenLogin = g_serviceType == 0 || g_serviceType == 12 || g_serviceType == 18;
    // The password goes out as it is only where the configuration turned encryption off:
    // left unsaid, such logins use the key-based form instead.
    const bool plainPassword = !tokenLogin && g_serviceType != 4 && g_serviceType != 7;
    if (g_loginConfig.passwordEncrypt || (plainPassword && !g_loginConfig.allowPlainPassword))
        Send(CLoginRequest::PasswordKeyRequest());
    else if (tokenLogin)
    {
        const std::string name =
            g_loginSession.launcherUserId.empty() ? std::string(m_accountName) : g_loginSession.launcherUserId;
        SendSecret(CLoginRequest::TokenLogin(g_loginConfig.version, GetClientType(), name, GetMacAddressText(),
                                             GetIpText(), g_loginSession.signInToken, CLoginSession::kTokenSize));
        WipeSecrets();
    }
    else
    {
        uint8_t field[24] = {};
        uint8_t plain[24] = {};
        std::memcpy(plain, m_password, strnlen(m_password, 24));
        if (g_serviceType == 7 && g_loginServices.encryptDefaultKey24)
            g_loginServices.encryptDefaultKey24(plain, field);
        else if (g_serviceType == 4 && g_loginServices.encryptLoginBlock24)
            g_loginServices.encryptLoginBlock24(plain, field);
        else if (g_serviceType != 7 && g_serviceType != 4)
            std::memcpy(field, plain, sizeof field);
        SendSecret(CLoginRequest::AccountLogin(g_loginConfig.version, m_accountName, field, GetClientType()));
        CLoginRequest::Wipe(plain, sizeof plain);
        CLoginRequest::Wipe(field, sizeof field);
        WipeSecrets();
    }
    OpenWaitWindow(122);
}

void CLoginMode::EnterCharServer()
{
    SetWallpaper();
    if (g_loginServices.charServerEntry)
        g_loginServices.charServerEntry();
    CVelConnection* conn = Conn();
    if (conn->IsOpen())
        conn->Disconnect();
    if (!ConnectTo(g_charServerAddr, true, 2))
        return;
    g_expectAccountIdEcho = 1;
    if (g_loginServices.webData.accountEntersCharServer)
        g_loginServices.webData.accountEntersCharServer();
    Send(CLoginRequest::CharServerEnter(g_loginSession.accountId, g_loginSession.loginId1, g_loginSession.loginId2,
                                        g_loginSession.accountSex));
    OpenWaitWindow(122);
}

void CLoginMode::EnterMapServer()
{
    if (g_loginServices.webData.characterEntersMapServer)
        g_loginServices.webData.characterEntersMapServer();
    SetWallpaper();
    CVelConnection* conn = Conn();
    if (!ConnectTo(g_zoneServerAddr, true, 1))
        return;
    // The cash window opens on its first category again after a login.
    CCashCategorySetting::Write(0);
    Send(CLoginRequest::MapEnter(g_loginSession.accountId, g_loginSession.charId, g_loginSession.loginId1, Now(),
                                 g_loginSession.sex));
    SetSessionFlag(17, 1);
    conn->SetHoldSends(true);
    OpenWaitWindow(122);
}

// ---------------------------------------------------------------------------------------
// Replies

bool CLoginMode::HandlePacket(uint16_t id, const PacketReader& p)
{
    switch (id)
    {
    case 0x0069:
    case 0x006D:
    case 0x0187:
    case 0x0283:
    case 0x0851:
    case 0x08E3:
    case 0x08E4:
    case 0x099D:
    case 0x09C2:
    case 0x0A4D:
    case 0x0A73:
    case 0x0A79:
    case 0x0A7B:
    case 0x0AE0:
        return true;
    default:
        break;
    }
    return HandleAccountPacket(id, p) || HandleCharPacket(id, p) || HandleSecondPassword(id, p) ||
           HandleMapPacket(id, p);
}

bool CLoginMode::HandleAccountPacket(uint16_t id, const PacketReader& p)
{
    switch (id)
    {
    case 0x0AE3:
        RecvSignInAnswer(p, true);
        return true;
    case 0x0AD1:
        RecvSignInAnswer(p, false);
        return true;
    case 0x01DC:
        RecvPasswordKey(p);
        return true;
    case 0x0AC4:
    case 0x0AC9:
    case 0x0B07:
        RecvAcceptLogin(p, id);
        return true;
    case 0x006A:
        // The text field's last byte is forced to 0: at most 19 characters.
        RefuseLogin(static_cast<int>(p.U8(2)), p.Text(3, 19));
        return true;
    case 0x083E:
        RefuseLogin(p.I32(2), p.Text(6, 19));
        return true;
    case 0x0B02:
        RefuseLogin(p.I32(2), p.Text(6, 20));
        return true;
    case 0x09A5:
        m_restrictionSeconds = p.I32(3);
        RefuseLogin(static_cast<int>(p.U8(2)), "");
        return true;
    case 0x0ACA:
        RecvShortRefusal(p, false);
        return true;
    case 0x0ACD:
        RecvShortRefusal(p, true);
        return true;
    case 0x0081:
        RecvDisconnectReason(static_cast<int>(p.U8(2)));
        return true;
    case 0x09A2:
        m_otpRequestValue = p.U32(2);
        m_pendingState = 24;
        return true;
    case 0x01C7:
        ShowErrorBox("No Packet Encryption !!!");
        return true;
    case 0x01F1:
    {
        const size_t n = p.Size() > 4 ? p.Size() - 4 : 0;
        const std::string text = p.Text(4, n);
        Box(0, text);
        ReturnToAccountLogin();
        return true;
    }
    case 0x023D:
        BoxMsg(1020);
        return true;
    case 0x0986:
    {
        const std::time_t when = static_cast<std::time_t>(p.U32(2));
        std::tm local{};
        localtime_r(&when, &local);
        const std::string text =
            FormatMsg(Msg(2348), {std::to_string(local.tm_year + 1900), std::to_string(local.tm_mon + 1),
                                  std::to_string(local.tm_mday), std::to_string(local.tm_hour),
                                  std::to_string(local.tm_min), std::to_string(local.tm_sec)});
        Box(2348, text);
        // The notices of the time left follow, in the game as well.
        if (g_shellHooks.session.startShutdownCountdown)
            g_shellHooks.session.startShutdownCountdown(static_cast<int32_t>(p.U32(2)), p.I32(6));
        return true;
    }
    case 0x0ADE:
        if (p.I32(2) > 0)
            g_loginSession.value0ADE = p.I32(2);
        return true;
    case 0x0B18:
        // As the game takes it: a negative value would leave fewer than the inventory's
        // 100 places.
        if (p.I16(2) >= 0 && p.I16(2) <= 100)
            g_loginSession.inventoryExpansion = p.I16(2);
        return true;
    default:
        return false;
    }
}

void CLoginMode::RecvSignInAnswer(const PacketReader& p, bool longForm)
{
    ILoginWindows* windows = g_loginServices.windows;
    m_replyReceived = true;
    const int code = p.I32(4);
    if (code == 0)
    {
        g_loginSession.WipeToken();
        const size_t from = longForm ? 28 : 8;
        p.CopyTo(from, static_cast<size_t>(CLoginSession::kTokenSize), g_loginSession.signInToken);
        Conn()->Disconnect();
        SendMsg(LOGIN_MSG_TOKEN_READY);
        return;
    }
    if (code == 400)
    {
        if (windows)
        {
            windows->DeleteWindow(WND_LOGIN_OTP);
            windows->MakeWindow(WND_LOGIN_OTP);
        }
        m_codeRequested = true;
        m_stateEntryTime = Now();
        return;
    }
    const int msg = LoginMessageTable::SignInAnswer(code, longForm);
    if (longForm && code == 900)
    {
        ShowErrorBox(Msg(msg).c_str());
        if (g_loginServices.openUrl && IsWebAddress(g_loginConfig.homePage))
            g_loginServices.openUrl(g_loginConfig.homePage);
        SendMsg(MSG_QUIT_PROGRAM);
        return;
    }
    LoginBox box;
    box.msgId = msg;
    box.type = 5;
    box.title = kBoxTitle;
    if (!longForm && code == 800)
    {
        box.text = Msg(msg);
        box.title = kBoxTitleAlt;
        box.lastFlag = true;
    }
    else
    {
        box.text = Msg(msg) + "(" + std::to_string(code) + ")";
        if (longForm)
            box.text += " [" + p.Text(8, 20) + "]";
    }
    if (windows)
        windows->ErrorMsg(box);
    if (m_codeTimedOut)
        return;
    if (code == 500)
    {
        m_stateEntryTime = Now();
        if (windows)
        {
            windows->DeleteWindow(WND_LOGIN_OTP);
            windows->MakeWindow(WND_LOGIN_OTP);
        }
        return;
    }
    if (windows)
        windows->DeleteWindow(WND_LOGIN_OTP);
    m_replyReceived = m_codeRequested = false;
    Conn()->Disconnect();
    m_stateEntryTime = Now();
    m_pendingState = 3;
}

void CLoginMode::RecvPasswordKey(const PacketReader& p)
{
    const std::vector<uint8_t> key = p.Slice(4, p.Size() > 4 ? p.Size() - 4 : 0);
    uint8_t digest[16];
    CLoginRequest::KeyDigest(m_password, key.data(), key.size(), g_loginConfig.passwordEncrypt2, digest);
    uint16_t id = 0x01DD;
    if (g_serviceType == 5)
        id = 0x01FA;
    else if (g_serviceType == 2)
        id = 0x027C;
    const uint8_t extra =
        static_cast<uint8_t>(g_loginSession.accountServerIndex + (g_loginSession.pcFlag ? 10 : 0));
    SendSecret(CLoginRequest::KeyLogin(id, g_loginConfig.version, m_accountName, digest, GetClientType(), extra));
    CLoginRequest::Wipe(digest, sizeof digest);
    WipeSecrets();
    OpenWaitWindow(122);
}

void CLoginMode::RecvAcceptLogin(const PacketReader& p, uint16_t id)
{
    g_loginSession.acceptedLoginTime = Now();
    if (g_loginServices.setAwayText)
        g_loginServices.setAwayText(Msg(940));
    g_loginSession.loginId1 = p.U32(4);
    g_loginSession.accountId = p.U32(8);
    g_loginSession.loginId2 = p.U32(12);
    g_loginSession.lastLoginIp = p.U32(16);
    g_loginSession.lastLoginTime = p.Text(20, 26);
    int sex = static_cast<int>(p.U8(46));
    if (sex >= 10)
        sex -= 10;
    g_loginSession.sex = sex & 1;
    g_loginSession.accountSex = sex;
    ApplyNameBalloonFlags();

    size_t from = 0;
    if (id == 0x0AC9)
        from = 47;
    else if (id == 0x0AC4)
    {
        p.CopyTo(47, std::min<size_t>(16, sizeof g_loginSession.webToken), g_loginSession.webToken);
        g_loginSession.socialByte = static_cast<uint8_t>(p.U8(63));
        if (g_loginServices.webData.tokenReceived)
            g_loginServices.webData.tokenReceived();
        from = 64;
    }
    if (from && p.Size() >= from)
    {
        // The list holds at most 100 servers; records past that are dropped.
        const int count = std::min(static_cast<int>((p.Size() - from) / ServerRecord::kSize), kMaxServers);
        for (int i = 0; i < count; ++i)
            m_servers[static_cast<size_t>(i)].Read(p.Data() + from + static_cast<size_t>(i) * ServerRecord::kSize);
        m_serverCount = count;
    }
    WipeSecrets();
    Conn()->Disconnect();
    g_wrongPasswordCount = 0;
    m_pendingState = 6;
}

void CLoginMode::RefuseLogin(int code, const std::string& text)
{
    Conn()->Disconnect();
    int msg = LoginMessageTable::Refusal(code);
    std::string boxText = msg ? Msg(msg) : std::string();
    int boxType = 0;
    bool threeRefusals = false;
    switch (code)
    {
    case 1:
        msg = 267;
        boxText = Msg(267);
        if (g_serviceType == 0 && ++g_wrongPasswordCount >= 3)
        {
            msg = 0;
            boxText = kThreeRefusalsText;
            threeRefusals = true;
        }
        break;
    case 5:
        msg = 310;
        boxText = Msg(310);
        break;
    case 6:
        msg = 449;
        boxText = FormatMsg(Msg(449), {text});
        break;
    case 16:
        msg = 0;
        boxText = g_serviceType == 0 ? kChangePasswordText : "";
        break;
    case 17:
        msg = 1380;
        boxText = FormatMsg(Msg(1380), {text});
        boxType = 2;
        break;
    case 36:
    {
        const int hours = m_restrictionSeconds / 3600;
        const int minutes = (m_restrictionSeconds % 3600 + 59) / 60;
        msg = 3453;
        boxText = FormatMsg(Msg(3453), {std::to_string(hours), std::to_string(minutes)});
        break;
    }
    case 99:
        msg = 368;
        boxText = Msg(368);
        break;
    case 100:
    case 101:
    case 5012:
        msg = code == 100 ? 809 : code == 101 ? 810 : 823;
        boxText = FormatMsg(Msg(msg), {text});
        break;
    case 110:
        msg = 2345;
        boxText = Msg(2345);
        break;
    default:
        if (!msg)
        {
            msg = 9;
            boxText = Msg(9) + "(" + std::to_string(code) + ")";
        }
        break;
    }
    int answer = 0;
    if (!boxText.empty())
        answer = Box(msg, boxText, boxType);
    if (code == 5 || code == 99)
        SendMsg(MSG_QUIT_PROGRAM);
    else if (threeRefusals && answer == ILoginWindows::ANSWER_OK)
    {
        if (g_loginServices.openUrl && IsWebAddress(g_loginConfig.homePage))
            g_loginServices.openUrl(g_loginConfig.homePage);
        g_modeMgr.Quit();
        m_runFlag = 0;
    }
    else if (code == 16 && g_serviceType == 0 && answer == ILoginWindows::ANSWER_OK)
    {
        if (g_loginServices.openUrl && IsWebAddress(g_loginConfig.passwordPage))
            g_loginServices.openUrl(g_loginConfig.passwordPage);
        g_modeMgr.Quit();
        m_runFlag = 0;
    }
    else if (code == 17 && answer == ILoginWindows::ANSWER_YES)
    {
        g_modeMgr.Quit();
        m_runFlag = 0;
    }
    else if (code == 110 && answer == ILoginWindows::ANSWER_OK)
    {
        // The page address is the text of a message: only a web address is opened.
        const std::string page = Msg(2346);
        if (g_loginServices.openUrl && IsWebAddress(page))
            g_loginServices.openUrl(page);
        g_modeMgr.Quit();
        m_runFlag = 0;
    }
    FailToLogin();
}

void CLoginMode::RecvShortRefusal(const PacketReader& p, bool withText)
{
    const int code = static_cast<int>(p.U8(2));
    const int msg = LoginMessageTable::ShortRefusal(code, withText);
    std::string text = Msg(msg);
    int shown = msg;
    if (withText && code == 101)
    {
        shown = 449;
        text = FormatMsg(Msg(449), {p.Text(3, 20)});
    }
    Conn()->Disconnect();
    Box(shown, text + "(" + std::to_string(code) + ")");
    ReturnToAccountLogin();
}

void CLoginMode::RecvDisconnectReason(int code)
{
    Conn()->Disconnect();
    if (code == 107)
    {
        if (g_serviceType == 0)
            Box(1429, FormatMsg(Msg(1429), {"9"}) + "(107)");
    }
    else
        BoxCode(LoginMessageTable::DisconnectReason(code), code);
    if (g_loginSession.loginWindowShown)
        m_pendingState = 3;
    else
        SendMsg(MSG_QUIT_PROGRAM);
}

void CLoginMode::RewriteMapNames()
{
    for (int i = 0; i < m_charCount; ++i)
    {
        CHARACTER_INFO2& c = m_chars[static_cast<size_t>(i)];
        const std::string rsw = CLoginSession::ToRswName(c.mapName);
        CopyText(c.mapName, rsw.c_str());
    }
}

void CLoginMode::StoreCharacters(const uint8_t* data, int count, int at)
{
    for (int i = 0; i < count && at + i < kMaxCharacters; ++i)
        m_chars[static_cast<size_t>(at + i)].Read(data + static_cast<size_t>(i) * CHARACTER_INFO2::kSize);
}

void CLoginMode::RecvCharacterPage(const PacketReader& p)
{
    const int body = static_cast<int>(p.Size()) - 4;
    const int count = body / CHARACTER_INFO2::kSize;
    char text[128];
    if (body % CHARACTER_INFO2::kSize != 0)
    {
        std::snprintf(text, sizeof text, "CHARACTER_INFO2 size error!! CHARACTER_INFO2 size : %d",
                      CHARACTER_INFO2::kSize);
        Box(0, text);
        return;
    }
    if (m_charsReceived + count > kMaxCharacters)
    {
        std::snprintf(text, sizeof text, "CHARACTER_INFO2 Cnt Over %d / %d", m_charsReceived + count, kMaxCharacters);
        Box(0, text);
        return;
    }
    StoreCharacters(p.Data() + 4, count, m_charsReceived);
    const uint32_t epoch = static_cast<uint32_t>(std::time(nullptr));
    for (int i = m_charsReceived; i < m_charsReceived + count; ++i)
    {
        CHARACTER_INFO2& c = m_chars[static_cast<size_t>(i)];
        if (c.sex == 99)
            c.sex = static_cast<uint8_t>(g_loginSession.accountSex);
        if (c.deleteTime != 0)
            c.deleteTime += epoch;
        if (c.job >= 4001 && c.job <= 4007 && c.clothesColor < 1)
            c.clothesColor = 1;
    }
    m_charsReceived += count;
    if (count == 3)
        return;
    m_charCount = m_charsReceived;
    g_loginSession.charCount = m_charsReceived;
    m_charsReceived = 0;
    m_refreshPending = false;
    RewriteMapNames();
    m_pendingState = 7;
}

bool CLoginMode::HandleCharPacket(uint16_t id, const PacketReader& p)
{
    ILoginWindows* windows = g_loginServices.windows;
    const int size = static_cast<int>(p.Size());
    switch (id)
    {
    case 0x006B:
    {
        if (size < 27)
            return true; // too short to hold its header: ignored
        const int body = size - 27;
        const int count = std::min(body / CHARACTER_INFO2::kSize, kMaxCharacters);
        if (body % CHARACTER_INFO2::kSize != 0)
        {
            char text[128];
            std::snprintf(text, sizeof text,
                          "CHARACTER_INFO2 size error!! character num : %d  CHARACTER_INFO2 size : %d", count,
                          CHARACTER_INFO2::kSize);
            Box(0, text);
        }
        StoreCharacters(p.Data() + 27, count, 0);
        m_charCount = count;
        g_loginSession.charCount = count;
        RewriteMapNames();
        return true;
    }
    case 0x082D:
        g_loginSession.slotNormal = static_cast<uint8_t>(p.U8(4));
        g_loginSession.slotPremium = static_cast<uint8_t>(p.U8(5));
        g_loginSession.slotExtra = static_cast<uint8_t>(p.U8(6));
        g_loginSession.slotCreatable = static_cast<uint8_t>(p.U8(7));
        g_loginSession.slotUsable = static_cast<uint8_t>(p.U8(8));
        for (auto& c : m_chars)
            c.Clear();
        m_charsReceived = 0;
        g_loginSession.charCount = 0;
        return true;
    case 0x0B72:
        RecvCharacterPage(p);
        return true;
    case 0x0448:
    {
        const int count = std::min((size - 4) / CHARACTER_INFO2::kSize, kMaxCharacters);
        StoreCharacters(p.Data() + 4, count, 0);
        m_charCount = count;
        g_loginSession.charCount = count;
        m_pendingState = 7;
        return true;
    }
    case 0x028B:
    {
        if (size < 24)
            return true;
        const int body = size - 24;
        const int count = std::min(body / CHARACTER_INFO2::kSize, kMaxCharacters);
        StoreCharacters(p.Data() + 24 + body % CHARACTER_INFO2::kSize, count, 0);
        m_charCount = count;
        g_loginSession.userServerCharCount = count;
        m_pendingState = 19;
        return true;
    }
    case 0x09A0:
    {
        // No list has more pages than 68 characters fill three at a time.
        const uint32_t pages = std::min<uint32_t>(p.U32(2), kMaxPageRequests);
        for (uint32_t i = 0; i < pages; ++i)
            Send(CLoginRequest::PageRequest());
        return true;
    }
    case 0x020D:
        g_loginSession.blockList.clear();
        for (int at = 4; at + 24 <= size; at += 24)
            g_loginSession.blockList.push_back({p.U32(static_cast<size_t>(at)), p.Text(static_cast<size_t>(at) + 4, 20)});
        return true;
    case 0x006C:
    {
        const int code = static_cast<int>(p.U8(2));
        Conn()->Disconnect();
        BoxMsg(LoginMessageTable::EntryRefused(code));
        if (code == 118 || code == 119)
            m_pendingState = 6;
        else
            ReturnToAccountLogin();
        return true;
    }
    case 0x006E:
        BoxMsg(LoginMessageTable::MakeRefused(static_cast<int>(p.U8(2))));
        // Back to the making window, which shows the name it kept (10015), so that the
        // player changes the name instead of choosing the slot and typing it again.
        m_pendingState = 8;
        return true;
    case 0x0B6F:
        if (m_charCount >= kMaxCharacters)
        {
            m_pendingState = 7; // the table is full: the new record has no place
            return true;
        }
        g_workCharInfo.Read(p.Data() + 2);
        m_chars[static_cast<size_t>(m_charCount)] = g_workCharInfo;
        {
            CHARACTER_INFO2& c = m_chars[static_cast<size_t>(m_charCount)];
            CopyText(c.mapName, CLoginSession::ToRswName(c.mapName).c_str());
        }
        ++m_charCount;
        ++g_loginSession.charCount;
        m_pendingState = 7;
        return true;
    case 0x006F:
    {
        auto end = std::remove_if(m_chars.begin(), m_chars.begin() + m_charCount,
                                  [](const CHARACTER_INFO2& c) { return c.slot == g_workCharInfo.slot; });
        const int removed = static_cast<int>(m_chars.begin() + m_charCount - end);
        for (auto it = end; it != m_chars.begin() + m_charCount; ++it)
            it->Clear();
        m_charCount -= removed;
        g_loginSession.charCount = std::max(0, g_loginSession.charCount - removed);
        m_pendingState = 7;
        return true;
    }
    case 0x0070:
        BoxMsg(LoginMessageTable::DeleteRefused(static_cast<int>(p.U8(2)), g_serviceType));
        m_pendingState = 7;
        return true;
    case 0x082A:
    {
        const int result = p.I32(6);
        if (result == 1)
        {
            m_refreshPending = true;
            return true;
        }
        BoxMsg(LoginMessageTable::DeleteResult(result));
        if (!m_refreshPending)
            m_pendingState = 7;
        return true;
    }
    case 0x0828:
    case 0x082C:
    {
        const uint32_t charId = p.U32(2);
        const int result = p.I32(6);
        if (result == 1)
        {
            for (int i = 0; i < m_charCount; ++i)
                if (m_chars[static_cast<size_t>(i)].charId == charId)
                    m_chars[static_cast<size_t>(i)].deleteTime =
                        id == 0x0828 ? p.U32(10) + static_cast<uint32_t>(std::time(nullptr)) : 0;
            m_pendingState = 7;
        }
        else if (id == 0x0828 && result != 2)
            BoxMsg(LoginMessageTable::DeleteReservation(result));
        else if (id == 0x082C)
            BoxMsg(result == 2 ? 1817 : 1816);
        return true;
    }
    case 0x028E:
    {
        if (p.U16(2) != 0)
        {
            const std::string text = FormatMsg(Msg(1213), {g_loginSession.renameNewName});
            if (Box(1213, text, 2) == ILoginWindows::ANSWER_YES)
            {
                Send(CLoginRequest::RenameConfirm(g_loginSession.renameCharId));
                return true;
            }
        }
        else if (BoxMsg(10) != ILoginWindows::ANSWER_OK)
            return true;
        if (windows && windows->IsWindowOpen(WND_SELECT_CHAR))
            windows->SendWindowMsg(WND_SELECT_CHAR, 6, 346);
        return true;
    }
    case 0x0290:
    case 0x08FD:
    {
        const int result = id == 0x0290 ? p.U16(2) : p.I32(2);
        struct Outcome
        {
            int result, msg, control; // control -1: delete the rename window
        };
        static const Outcome k0290[] = {{0, 1214, 347}, {1, 1218, 180}, {2, 1219, 180}, {5, 2022, 180},
                                        {6, 2023, 180}, {10, 2024, 180}, {3, 1215, 346}, {4, 1220, 346}};
        static const Outcome k08FD[] = {{0, 0, 347},     {2, 1219, 180},  {1, 1218, -1},   {3, 1215, -1},
                                        {5, 2022, -1},   {6, 2023, -1},   {10, 2024, -1},  {4, 1220, 346},
                                        {7, 2027, 346},  {8, 2028, 346},  {9, 2029, 346}};
        auto find = [result](const Outcome* o, const Outcome* end) -> const Outcome* {
            for (; o != end; ++o)
                if (o->result == result)
                    return o;
            return nullptr;
        };
        const Outcome* found =
            id == 0x0290 ? find(std::begin(k0290), std::end(k0290)) : find(std::begin(k08FD), std::end(k08FD));
        if (!found)
            return true;
        const int answer = found->msg ? BoxMsg(found->msg) : ILoginWindows::ANSWER_OK;
        // A finished rename tells the select window at once; failures after the box's OK.
        if (answer != ILoginWindows::ANSWER_OK && !(id == 0x0290 && result == 0))
            return true;
        if (found->control == 347)
        {
            // The accepted name becomes the character's before the selection shows it.
            for (int i = 0; i < m_charCount; ++i)
                if (m_chars[static_cast<size_t>(i)].charId == g_loginSession.renameCharId)
                    CopyText(m_chars[static_cast<size_t>(i)].name, g_loginSession.renameNewName.c_str());
        }
        if (found->control == -1)
        {
            if (windows && windows->IsWindowOpen(WND_RENAME))
                windows->DeleteWindow(WND_RENAME);
        }
        else if (windows && windows->IsWindowOpen(WND_SELECT_CHAR))
            windows->SendWindowMsg(WND_SELECT_CHAR, 6, found->control);
        return true;
    }
    case 0x0B71:
    {
        CHARACTER_INFO2 record;
        record.Read(p.Data() + 2);
        for (int i = 0; i < m_charCount; ++i)
        {
            CHARACTER_INFO2& c = m_chars[static_cast<size_t>(i)];
            if (c.slot == record.slot)
            {
                if (c.charId == g_loginSession.renameCharId)
                {
                    c = record;
                    CopyText(c.mapName, CLoginSession::ToRswName(c.mapName).c_str());
                    m_pendingState = 7;
                }
                break;
            }
        }
        return true;
    }
    case 0x08D5:
    case 0x0B70:
        if (p.U16(4) == 1)
            BoxMsg(2017);
        return true;
    case 0x0840:
    {
        const int body = size - 4;
        if (body % 20 != 0)
        {
            char text[64];
            std::snprintf(text, sizeof text, "mismatch MapState size(size = %d)", 20);
            Box(0, text);
            m_pendingState = 7;
            return true;
        }
        m_zoneIndexes.clear();
        m_zoneNames.clear();
        for (int i = 0; i < body / 20; ++i)
        {
            const size_t at = 4 + static_cast<size_t>(i) * 20;
            if (p.I32(at) == 0)
            {
                m_zoneIndexes.push_back(i);
                m_zoneNames.push_back(p.Text(at + 4, 16));
            }
        }
        if (m_zoneIndexes.empty())
        {
            BoxMsg(1811);
            m_pendingState = 7;
        }
        else
            m_pendingState = 30;
        return true;
    }
    default:
        return false;
    }
}

bool CLoginMode::HandleSecondPassword(uint16_t id, const PacketReader& p)
{
    ILoginWindows* windows = g_loginServices.windows;
    auto deleteWindow = [windows](int w) {
        if (windows)
            windows->DeleteWindow(w);
    };
    switch (id)
    {
    case 0x0AE9:
    case 0x08B9:
    {
        g_loginSession.secondPasswordSeed = p.U32(2);
        const int state = p.U16(10);
        switch (state)
        {
        case 0:
            deleteWindow(WND_SECOND_PASSWORD_INPUT);
            g_loginSession.secondPasswordMode = 0;
            m_pendingState = 7;
            break;
        case 1:
        case 2:
        case 3:
        case 4:
            g_loginSession.secondPasswordValue = p.U32(6);
            g_loginSession.secondPasswordMode = state == 1 ? 2 : state == 2 ? 4 : state == 3 ? 3 : 5;
            if (state == 1)
                m_wrongCodeCount = 0;
            m_pendingState = 7;
            break;
        case 5:
        case 6:
            m_pendingState = 7;
            BoxMsg(state == 5 ? 1896 : 1897);
            break;
        case 7:
            g_loginSession.secondPasswordMode = 1;
            m_pendingState = 7;
            break;
        case 8:
            deleteWindow(WND_SECOND_PASSWORD_INPUT);
            if (id == 0x0AE9)
            {
                const int left = static_cast<int>(p.U8(12));
                if (left > 0)
                {
                    m_pendingState = 7;
                    Box(1892, FormatMsg(Msg(1892), {std::to_string(left)}));
                }
                else
                {
                    BoxMsg(3454);
                    SendMsg(MSG_QUIT_PROGRAM);
                }
            }
            else
            {
                ++m_wrongCodeCount;
                m_pendingState = 7;
                if (3 - m_wrongCodeCount > 0)
                    Box(1892, FormatMsg(Msg(1892), {std::to_string(3 - m_wrongCodeCount)}));
                else
                {
                    BoxMsg(1907);
                    SendMsg(MSG_QUIT_PROGRAM);
                }
            }
            break;
        case 9:
        case 10:
        case 11:
            BoxCode(3201, state);
            break;
        default:
            break;
        }
        return true;
    }
    case 0x08BB:
    case 0x08BD:
    case 0x08BF:
    case 0x08C4:
    case 0x08C6:
    {
        if (id != 0x08C6)
            g_loginSession.secondPasswordSeed = p.U32(4);
        const int result = p.U16(2);
        struct Outcome
        {
            int result, msg;
            bool toSelect;
        };
        static const Outcome kMake[] = {{0, 1889, false}, {1, 1898, true}, {2, 1896, true}, {3, 1897, true},
                                        {4, 1893, true}};
        static const Outcome kDelete[] = {{0, 1890, false}, {1, 1894, true}};
        static const Outcome kChange[] = {{0, 1891, false}, {1, 1895, true}, {2, 1896, true}, {3, 1897, true}};
        static const Outcome kOff[] = {{0, 1901, false}, {1, 1902, true}};
        static const Outcome kOn[] = {{0, 1903, false}, {1, 1904, true}};
        const Outcome* begin = kMake;
        const Outcome* end = std::end(kMake);
        int window = WND_SECOND_PASSWORD_EDIT;
        if (id == 0x08BD)
            begin = kDelete, end = std::end(kDelete);
        else if (id == 0x08BF)
            begin = kChange, end = std::end(kChange), window = WND_SECOND_PASSWORD_INPUT;
        else if (id == 0x08C4)
            begin = kOff, end = std::end(kOff), window = WND_SECOND_PASSWORD_INPUT;
        else if (id == 0x08C6)
            begin = kOn, end = std::end(kOn), window = WND_SECOND_PASSWORD_INPUT;
        deleteWindow(window);
        for (const Outcome* o = begin; o != end; ++o)
        {
            if (o->result != result)
                continue;
            if (o->toSelect)
                m_pendingState = 7;
            BoxMsg(o->msg);
            if (id == 0x08C4 && result == 0)
                g_loginSession.secondPasswordMode = 1;
            break;
        }
        return true;
    }
    default:
        return false;
    }
}

bool CLoginMode::HandleMapPacket(uint16_t id, const PacketReader& p)
{
    switch (id)
    {
    case 0x0071:
        RecvNotifyZoneServer(p, false);
        return true;
    case 0x0AC5:
        RecvNotifyZoneServer(p, true);
        return true;
    case 0x0074:
        BoxMsg(9);
        Conn()->Disconnect();
        ReturnToAccountLogin();
        return true;
    case 0x02EB:
        RecvAcceptEnter(p, true);
        return true;
    case 0x0073:
        RecvAcceptEnter(p, false);
        return true;
    default:
        return false;
    }
}

void CLoginMode::RecvNotifyZoneServer(const PacketReader& p, bool withHost)
{
    g_loginSession.charId = p.U32(2);
    SendMsg(LOGIN_MSG_SELECT_CHARACTER);
    if (g_loginServices.windows && g_loginServices.windows->IsWindowOpen(WND_SELECT_CHAR))
        g_loginServices.windows->DeleteWindow(WND_SELECT_CHAR);
    std::string map = p.Text(6, 16);
    if (map.size() >= 4)
        map.resize(map.size() - 4);
    if (!IsSafeMapName(map))
    {
        // The name becomes file names: one that could leave the data folder is refused.
        BoxMsg(9);
        Conn()->Disconnect();
        ReturnToAccountLogin();
        return;
    }
    g_loginSession.mapName = map;
    char ip[16];
    platform::TcpSocket::InetNtoa(p.U32(22), ip);
    g_zoneServerAddr.Clear();
    g_zoneServerAddr.SetIp(ip);
    g_zoneServerAddr.port = p.I16(26);
    if (withHost)
        g_zoneServerAddr.SetAddr(p.Text(28, 128).c_str());
    Conn()->Disconnect();
    m_pendingState = 12;
}

void CLoginMode::SelectCharacterIntoSession()
{
    g_loginSession.selectedSlot = g_workCharInfo.slot;
    if (g_loginServices.windows)
        g_loginServices.windows->LoadShortcutItems();
    const CHARACTER_INFO2* record = FindCharacterBySlot(g_workCharInfo.slot);
    if (!record)
        return;
    g_loginSession.character = *record;
    if (record->job >= 4001 && record->job <= 4007 && g_loginSession.character.clothesColor < 1)
        g_loginSession.character.clothesColor = 1;
    g_loginSession.hasCharacter = true;
}

// The chosen replay plays in the game mode, on the world its recording started on; the
// recording's character stands in for the login's.
void CLoginMode::StartReplayPlayback()
{
    if (ILoginWindows* windows = g_loginServices.windows)
        windows->DeleteWindow(WND_ROULETTE);
    const std::string world = g_loginServices.playback.start ? g_loginServices.playback.start() : std::string();
    if (world.empty())
    {
        Box(3150, Msg(3150), 4);
        m_pendingState = 26;
        return;
    }
    g_modeMgr.Switch(CModeMgr::MODE_GAME, world.c_str());
    m_runFlag = 0;
}

void CLoginMode::RecvAcceptEnter(const PacketReader& p, bool longForm)
{
    g_loginSession.serverTime = p.U32(2);
    if (longForm)
        SetSessionFlag(11, 1);
    const uint32_t b0 = p.U8(6), b1 = p.U8(7), b2 = p.U8(8);
    g_loginSession.cellX = static_cast<int>(b0 * 4 + (b1 >> 6));
    g_loginSession.cellY = static_cast<int>((b1 & 0x3F) * 16 + (b2 >> 4));
    g_loginSession.direction = static_cast<int>(b2 & 0x0F);
    if (longForm)
        g_loginSession.entryByte = static_cast<uint8_t>(p.U8(11));
    const std::string world = g_loginSession.mapName + ".rsw";
    g_modeMgr.Switch(CModeMgr::MODE_GAME, world.c_str());
    m_runFlag = 0;
    OpenWaitWindow(121);
    Conn()->SetHoldSends(false);
    if (longForm)
        SetSessionFlag(17, 0);
    if (g_loginServices.noteMapEntry)
        g_loginServices.noteMapEntry(g_loginSession.selectedServerName, g_zoneServerAddr.ip, g_loginSession.mapName);
    if (longForm)
    {
        g_loginSession.charNames.clear();
        for (const auto& c : m_chars)
            g_loginSession.charNames.emplace_back(c.name);
        for (auto& c : m_chars)
            c.Clear();
    }
    m_stopPolling = true;
}

