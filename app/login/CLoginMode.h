#pragma once

#include "app/CMode.h"
#include "app/login/CHARACTER_INFO2.h"
#include "app/login/CLoginRequest.h"
#include "app/login/LoginConfig.h"
#include "app/login/ServerRecord.h"
#include "foundation/crypto/CAES.h"
#include "foundation/crypto/CRijndael.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/system/TestAccess.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ILoginWindows;
struct LoginBackdrop;
class PacketReader;
struct ServerAddr;

// What the login mode uses beyond the connection and the session: the windows, the
// message texts, the login-data ciphers and a few switches. Start-up fills it; tests give
// their own windows.
struct LoginServices
{
    ILoginWindows* windows = nullptr;
    std::function<std::string(int msgId)> msgStr = [](int msgId) { return std::string(MsgStr(msgId)); };
    CLoginRequest::BlockCipher encryptLoginBlock32 = EncryptLoginBlock32;
    CLoginRequest::BlockCipher encryptLoginBlock24 = EncryptLoginBlock24;
    CLoginRequest::BlockCipher encryptDefaultKey24 = [](const uint8_t* in, uint8_t* out) {
        EncryptBlockWithDefaultKey(in, out, 24);
    };
    std::function<void(const std::string& url)> openUrl;
    std::function<void()> processAsyncWork; // completes finished web requests
    std::function<void()> runSchedules;     // the time scheduler's due schedules
    // The text whispered back while the player is away; an accepted login sets the default.
    std::function<void(const std::string& text)> setAwayText;
    // A new account login starts: what was learned of the last server's players goes.
    std::function<void()> newLoginConnection;
    // The account enters a character server: the party-booking data of the last character
    // (search results, registration) goes.
    std::function<void()> charServerEntry;
    // The window manager's interface follows the data language: right to left in Arabic.
    std::function<void(bool arabic)> setArabicInterface;
    // The name a map is shown with, from its world-file name; empty when the map table
    // has none.
    std::function<std::string(const std::string& rswName)> mapDisplayName;
    // The select window comes back: what the last character left in the game goes before
    // the next one enters. Its view of the map always (screen wave, map property, ammunition);
    // with wholeCharacter also its notices, quests, letters, store search, equipment,
    // inventory and cart (the character select, not the user-server selection).
    std::function<void(bool wholeCharacter)> characterSelectReset;
    // The login has just started: the opening video, when the options ask for it.
    std::function<void()> startOpeningVideo;
    bool replay = false;                    // started to play a replay: no network
    // Replay playback chosen at the login: the files to choose from, opening the chosen
    // one (false when it can't be opened or was made for another server) and starting
    // its playback, which answers the world to enter (empty: none).
    struct ReplayPlayback
    {
        std::function<std::vector<std::string>()> listFiles;
        std::function<bool()> openSelected;
        std::function<std::string()> start;
    } playback;
    // The map entry for the game mode's ping log (server name, map server's address, map):
    // a block in "PingLog.txt" while the log is on, and its pending samples emptied.
    std::function<void(const std::string&, const std::string&, const std::string&)> noteMapEntry;
    // The web-backed settings: the login window's state forgets the last account's and
    // rebuilds the request addresses; the login server's accept hands over the web token;
    // the account's entry to the character server loads its settings and the character's
    // entry to the map server loads the character's.
    struct WebData
    {
        std::function<void()> reset;
        std::function<void()> tokenReceived;
        std::function<void()> accountEntersCharServer;
        std::function<void()> characterEntersMapServer;
    } webData;
};

extern LoginServices g_loginServices;

// Mode 0 of the mode manager: carries the player from the account server through the
// server and character selection to the map server, then hands over to the game mode.
class CLoginMode : public CMode
{
public:
    enum Msg
    {
        LOGIN_MSG_BUTTON = 0,
        LOGIN_MSG_CONNECTION_CLOSED = 1,
        LOGIN_MSG_FIND_CHARACTER = 8,
        LOGIN_MSG_SEND_CODE_LONG = 23,
        LOGIN_MSG_MENU_CHOICE = 24,
        LOGIN_MSG_TO_LOGIN = 28,
        LOGIN_MSG_SEND_CODE = 39,
        LOGIN_MSG_LAST_CHARACTER = 258,
        LOGIN_MSG_TOKEN_READY = 10000,
        LOGIN_MSG_SELECT_SERVER = 10003,
        LOGIN_MSG_MAKE_CHARACTER = 10005,
        LOGIN_MSG_CANCEL = 10006,
        LOGIN_MSG_SET_PASSWORD = 10007,
        LOGIN_MSG_SET_ACCOUNT_NAME = 10008,
        LOGIN_MSG_SELECT_CHARACTER = 10009,
        LOGIN_MSG_LOGOUT = 10011,
        LOGIN_MSG_SET_CONFIRMATION = 10012,
        LOGIN_MSG_GET_CONFIRMATION = 10013,
        LOGIN_MSG_GET_NEW_NAME = 10014,
        LOGIN_MSG_SET_NEW_NAME = 10015,
        LOGIN_MSG_GET_NEW_PARAMS = 10016,
        LOGIN_MSG_SET_NEW_PARAMS = 10017,
        LOGIN_MSG_AGREEMENT = 10018,
        LOGIN_MSG_SELECT_ACCOUNT_SERVER = 10019,
        LOGIN_MSG_LOGIN_TIMEOUT = 10021,
        LOGIN_MSG_SELECT_SUB_SERVER = 10022,
        LOGIN_MSG_SET_CODE = 10024,
        LOGIN_MSG_REPLAY_LIST = 10026,
        LOGIN_MSG_REPLAY_START = 10027,
        LOGIN_MSG_SELECT_ZONE = 10028,
        LOGIN_MSG_SET_STATE = 10037,
        LOGIN_MSG_SET_ACCOUNT_CLASS = 10038,
    };

    // Window ids the mode opens.
    enum Window
    {
        WND_SELECT_SERVER = 2,
        WND_LOGIN = 3,
        WND_WAIT = 6,
        WND_SAY_DIALOG = 16,
        WND_MENU = 18,
        WND_NOTICE_CONFIRM = 20,
        WND_SEL_CHAR_USER_SERVER = 127,
        WND_RENAME = 128,
        WND_LOGIN_OTP = 180,
        WND_SELECT_REPLAY = 186,
        WND_ROULETTE = 269,
        WND_SECOND_PASSWORD_INPUT = 199,
        WND_SECOND_PASSWORD_EDIT = 200,
        WND_SELECT_CHAR = 277,
        WND_MAKE_CHAR = 278,
    };

    static constexpr int kMaxServers = 100;
    static constexpr int kMaxCharacters = 68;
    static constexpr uint32_t kKeepAliveMs = 12000;

    CLoginMode();
    ~CLoginMode() override;

    int OnRun() override;
    void OnInit(const char* worldName) override;
    void OnExit() override;
    void OnUpdate() override;
    void OnRedraw(int pollSocket) override;
    int SendMsg(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0, intptr_t d = 0) override;
    void OnChangeState(int state) override;

    int GetPendingState() const { return m_pendingState; }

    int GetHighestUsedSlot() const;
    // Typed answers of the messages that hand back records and texts (8, 258, 10013,
    // 10014, 10016): a pointer never travels through a message argument.
    const CHARACTER_INFO2* FindCharacterBySlot(int slot) const;
    // The same record for the character selection, which writes the account's sex and the
    // normalised hair style back into it.
    CHARACTER_INFO2* FindCharacterBySlot(int slot);
    const char* GetConfirmation() const { return m_confirmation; }
    char* GetNewName() { return m_newCharName; }
    int* GetNewParams() { return m_newCharParams; }
    bool ShowCharacterMenu(int option, bool keep);
    // The population of a server as a message id (825 to 829) and as its text; the game's
    // count of players online shows it.
    static int PopulationMessage(int userCount);
    static std::string GetPopulationText(int userCount);
    static int GetClientType();
    static std::string GetMacAddressText();
    static std::string GetIpText();
    // The list line of a server record (state 6), cut to 63 characters.
    static std::string ServerListText(const ServerRecord& record);

    int GetServerCount() const { return m_serverCount; }
    const ServerRecord& GetServer(int i) const { return m_servers[static_cast<size_t>(i)]; }
    int GetCharacterCount() const { return m_charCount; }
    const CHARACTER_INFO2& GetCharacter(int i) const { return m_chars[static_cast<size_t>(i)]; }
    int GetConnectResult() const { return m_flag; }
    int GetRestrictionSeconds() const { return m_restrictionSeconds; }
    const std::vector<int>& GetZoneIndexes() const { return m_zoneIndexes; }

private:
    template <class> friend struct ::TestAccess;

    // One frame in the order of the mode's update; a redraw (update false) leaves out the
    // schedules and the web work.
    void RunFrame(bool update);
    // What stands behind the windows of the frame in this state.
    static LoginBackdrop Backdrop(int state, bool redraw);
    void PollNetwork();
    void KeepAlive();
    void CheckTimeouts();
    bool HandlePacket(uint16_t id, const PacketReader& p);
    bool HandleAccountPacket(uint16_t id, const PacketReader& p);
    bool HandleCharPacket(uint16_t id, const PacketReader& p);
    bool HandleSecondPassword(uint16_t id, const PacketReader& p);
    bool HandleMapPacket(uint16_t id, const PacketReader& p);

    // State entries.
    void EnterSignIn();
    void EnterAccountLogin();
    void EnterCharServer();
    void EnterMapServer();
    void StartReplayPlayback();
    void EnterLoginWindow();
    void EnterCharacterSelect(bool withQuestAndMail);
    void OpenServerList(int answerMsg, const char* label, const std::vector<LoginConfig::ServerListEntry>& list);
    static LoginConfig::ServerListEntry ListedPart(const LoginConfig::ServerListEntry& entry);
    bool ReadAccountServerList();
    bool ReadSubServerList(int accountIndex);

    // Replies.
    void RecvSignInAnswer(const PacketReader& p, bool longForm);
    void RecvPasswordKey(const PacketReader& p);
    void RecvAcceptLogin(const PacketReader& p, uint16_t id);
    void RefuseLogin(int code, const std::string& text);
    void RecvShortRefusal(const PacketReader& p, bool withText);
    void RecvDisconnectReason(int code);
    void StoreCharacters(const uint8_t* data, int count, int at);
    void RecvCharacterPage(const PacketReader& p);
    void RecvNotifyZoneServer(const PacketReader& p, bool withHost);
    void RecvAcceptEnter(const PacketReader& p, bool longForm);
    void SelectCharacterIntoSession();
    void RewriteMapNames();

    // Helpers.
    // The packet is sent in place (the connection changes its id bytes), never copied.
    void Send(std::vector<uint8_t>&& packet);
    void SendSecret(std::vector<uint8_t>&& packet);
    void OpenWaitWindow(int msgId);
    void SetWallpaper();
    int Box(int msgId, const std::string& text, int type = 0);
    int BoxMsg(int msgId, int type = 0);
    int BoxCode(int msgId, int code, int type = 0);
    std::string Msg(int msgId) const;
    void ConnectFailed(bool clearEcho);
    // Connects the login connection; on failure shows the box of ConnectFailed and answers
    // false, else advances the packet-id sequence by the given steps. A connect that fails
    // later, once its host name is resolved, shows the same box from PollNetwork.
    bool ConnectTo(const ServerAddr& addr, bool clearEchoOnFailure, int packetIdSteps);
    // The next state is the account login, with no account id echo awaited.
    void ReturnToAccountLogin();
    // Closes the connection after a timeout; unless the user cancels, the account login
    // starts again.
    void DropConnectionAndOfferRetry();
    // Service type 19 takes its data language from the account server chosen: the Arabic
    // folder for the second, English for any other; the language tables follow.
    void SwitchDataLanguage(int accountServer);
    // The name balloons' two flags follow the session's flag (off for service types 6, 10
    // and 12).
    void ApplyNameBalloonFlags();
    void FailToLogin();
    void WipeSecrets();
    void SetSessionFlag(int key, int value);
    uint32_t Now() const;

    std::string m_backgroundName;
    uint32_t m_stateEntryTime = 0;
    uint32_t m_nextKeepAliveTime = 0;
    int m_newCharParams[8] = {};
    char m_newCharName[64] = {};
    char m_confirmation[128] = {};
    char m_password[64] = {};
    char m_accountName[64] = {};
    char m_otpCode[24] = {};
    char m_accountClass[8] = {};
    int m_serverCount = 0;
    int m_selectedServer = -1;
    std::vector<ServerRecord> m_servers;
    int m_charCount = 0;
    int m_charsReceived = 0;
    bool m_refreshPending = false;
    std::vector<CHARACTER_INFO2> m_chars;
    bool m_waitWindowOpen = false;
    int m_wrongCodeCount = 0;
    std::vector<int> m_menuOptions;
    uint32_t m_otpRequestValue = 0;
    std::vector<LoginConfig::ServerListEntry> m_accountServers;
    std::vector<LoginConfig::ServerListEntry> m_subServers;
    bool m_savedMultiLanguage = false;
    int m_selectedAccountServer = -1;
    int m_selectedSubServer = 0;
    std::vector<int> m_zoneIndexes;
    std::vector<std::string> m_zoneNames;
    bool m_replyReceived = false;
    bool m_codeRequested = false;
    bool m_codeTimedOut = false;
    int m_restrictionSeconds = 0;
    // Asked for once the login's first frame is up, so that the video window is made over
    // a running screen.
    bool m_openingVideoPending = false;
    bool m_stopPolling = false;
    bool m_connectClearsEcho = false; // of the last ConnectTo, for a connect that fails later
};
